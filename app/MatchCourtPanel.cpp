#include "app/MatchScreenPanels.h"

#include <algorithm>

#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/SkinFiles.h"
#include "ui/Shading.h"
#include "world/Match.h"
#include "world/Team.h"

namespace {

constexpr Colour kCourtPanelColour = 0x00303030;
constexpr int kPanelRings = 6;
constexpr int kTextMargin = 10;
constexpr int kFiguresPerSide = 7;
constexpr int kAwayFiguresShift = 16;
constexpr int kMoveBits = 3;

// Where figure k of the home side stands, in hundredths of the court, on
// the half it attacks: the wings out, the backs behind, the line player in
// front of the goal area, the goalkeeper (k = 6) in the other goal.
constexpr Point kFigureSpots[kFiguresPerSide] = {{88, 10}, {70, 25}, {66, 50}, {70, 75}, {88, 90}, {82, 50}, {4, 50}};

// A figure's move: the bits of its side's half of the moves from three
// times its number on, as many as the half still holds (the line player
// has one, the goalkeeper none).
uint32_t FigureMove(uint32_t moves, bool away, int i) {
    const int bit = kMoveBits * i;
    const int width = std::min(kMoveBits, kAwayFiguresShift - bit);
    if (width <= 0)
        return 0;
    return (moves >> ((away ? kAwayFiguresShift : 0) + bit)) & ((1u << width) - 1);
}

// Bit k of the figures: figure k of the home side for k < 7, of the away
// side, mirrored, from 7 on. A moving figure stands a little forward.
void DrawFigures(DeviceContext& dc, const Rect& court, const CourtReport::Figures& f, const CMatch& m) {
    const int size = std::max(4, court.Height() / 8);
    for (int k = 0; k < 2 * kFiguresPerSide; ++k) {
        if (!(f.players & (1u << k)))
            continue;
        const bool away = k >= kFiguresPerSide;
        const int i = k % kFiguresPerSide;
        const uint32_t move = FigureMove(f.moves, away, i);
        int x = kFigureSpots[i].x - static_cast<int>(move);
        if (away)
            x = 100 - x;
        const int cx = court.left + court.Width() * x / 100;
        const int cy = court.top + court.Height() * kFigureSpots[i].y / 100;
        const Colour shirt = away ? m.away.team->awayColour : m.home.team->homeColour;
        DrawShadedDot(Rect{cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2}, shirt, dc);
    }
}

}  // namespace

// The panel shows the lines the report has told; only the live tick takes
// the next one: a repaint that took one would show it before its pause ends
// and wipe the lines already shown.
void DrawCourtPanel(DeviceContext& dc, const Rect& r, const CourtReport& court, bool details, const CMatch* shown,
                    const Bitmap& pictures) {
    FillSoftEdgedRect(dc, r, kCourtPanelColour, kPanelRings);
    // The court fills the panel and the report runs over it, so that a
    // line keeps the panel's whole width.
    if (details && !pictures.IsEmpty()) {
        // The small picture is stretched several times over: smoothed, its
        // lines stay lines.
        const int saved = dc.Save();
        dc.SetStretchMode(StretchMode::Filtered);
        dc.StretchBlt(r, pictures, kCourtPicture, RasterOp::Copy);
        dc.Restore(saved);
    }
    if (details && shown)
        DrawFigures(dc, r, court.CurrentFigures(), *shown);
    Rect text = r;
    text.Inflate(-kTextMargin, -kTextMargin);
    const int lineH = text.Height() / static_cast<int>(CourtReport::kShownLines);
    if (lineH <= 0)
        return;
    dc.SetBackMode(BackMode::Transparent);
    dc.SelectFont(Font::Point(g_fontFaceName, 5 * lineH));
    const auto& lines = court.Lines();
    int top = text.top + (static_cast<int>(CourtReport::kShownLines) - static_cast<int>(lines.size())) * lineH;
    for (const CourtReport::Line& line : lines) {
        dc.SetTextColour(line.colour);
        // The lines follow the panel's height; a long one in a narrow window
        // is written smaller rather than lose its end.
        DrawFittingText(dc, line.text, Rect{text.left, top, text.right, top + lineH},
                        TextLeft | TextVCenter | TextSingleLine);
        top += lineH;
    }
}
