/*
 * Paints the day's results list into the layout's results panel, together with its own scroll
 * arrows and thumb. The caller gives the first line shown, and VisibleResultLines decides how many
 * lines fit. The thumb's place is first scaled over the number of matches that do not fit.
 */
#include "app/MatchScreenPanels.h"
#include "platform/Text.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinPictureCells.h"
#include "world/Match.h"
#include "world/Team.h"

namespace {

constexpr Colour kListColour = 0x00604830;
constexpr Colour kNormalText = 0x00E0E0E0;
constexpr Colour kLeaderText = 0x0040FFFF;
constexpr int kListRings = 8;
constexpr int kScoreParts = 5;  // the score takes the middle fifth of a line

}  // namespace

void DrawResultsList(DeviceContext& dc, const MatchScreenLayout& l, const std::vector<CMatch*>& matches,
                     int first) {
    FillSoftEdgedRect(dc, l.results, kListColour, kListRings);
    const int h = l.resultsLineHeight;
    // Lines without height leave only the background, with no text and no scroll bar.
    if (h <= 0)
        return;
    dc.SetBackMode(BackMode::Transparent);
    dc.SelectFont(Font::Point(g_fontFaceName, 5 * h));
    const Rect& area = l.resultsLines;
    const int w = area.Width(), score = w / kScoreParts;
    const int shown = VisibleResultLines(l);
    for (int i = 0; i < shown && first + i < static_cast<int>(matches.size()); ++i) {
        const CMatch& m = *matches[static_cast<size_t>(first + i)];
        const int top = area.top + i * h;
        // Each line is split in three. Example: a width of 300 gives a score 60 wide and names 120
        // wide each, so home covers 0..120 right-aligned, the score 120..180, and away the rest up
        // to 300.
        const int nameW = (w - score) / 2;
        const Rect home{area.left, top, area.left + nameW, top + h};
        const Rect result{home.right, top, home.right + score, top + h};
        const Rect away{result.right, top, area.right, top + h};
        // Only the side with more goals is lit; a draw leaves both names plain.
        dc.SetTextColour(m.home.goals > m.away.goals ? kLeaderText : kNormalText);
        dc.DrawText(m.home.team->name, home, TextRight | TextVCenter | TextSingleLine);
        dc.SetTextColour(kNormalText);
        dc.DrawText(Format("%d : %d", m.home.goals, m.away.goals), result, TextCentred);
        dc.SetTextColour(m.away.goals > m.home.goals ? kLeaderText : kNormalText);
        dc.DrawText(m.away.team->name, away, TextLeft | TextVCenter | TextSingleLine);
    }
    StretchScrollBarCell(dc, l.resultsControls[kResultsUp], kScrollUpCell);
    StretchScrollBarCell(dc, l.resultsControls[kResultsDown], kScrollDownCell);
    const Rect& bar = l.resultsControls[kResultsBar];
    const int last = static_cast<int>(matches.size()) - shown;
    const int travel = bar.Height() - h;
    // When every match fits, last is zero or less and the thumb stays at the top. Otherwise, for
    // example, 30 matches with 10 shown and first at 10 put the thumb halfway down its travel.
    const int y = bar.top + (last > 0 ? travel * first / last : 0);
    StretchScrollBarCell(dc, Rect{bar.left, y, bar.right, y + h}, kScrollThumbCell);
}
