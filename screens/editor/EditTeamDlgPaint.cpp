// The club editor's pictures: the nation map or a player's card, the
// jersey colours and their palette, and the budget line; their clicks.
#include <algorithm>

#include "editor/EditContext.h"
#include "screens/editor/EditTeamDlg.h"
#include "ui/CrestBitmap.h"
#include "ui/EditorFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/League.h"
#include "world/Player.h"

namespace {

constexpr int kBudgetStripColour = 3;
constexpr int kBudgetStripInset = 100;
constexpr int kBudgetStripHeight = 30;
constexpr int kBudgetTenths = 150;
constexpr Colour kDotColour = Rgb(255, 0, 0);
constexpr int kDotRadius = 2;  // a dot five pixels wide
// The league's area is in map units, 250 across the 150 pixels of the map.
constexpr int kAreaScaleNumerator = 3;
constexpr int kAreaScaleDenominator = 5;
constexpr int kAreaInnerFrameFrom = 6;  // a wider and higher frame gets a second one inside
constexpr int kAreaInnerFrameInset = 2;
constexpr int kPaletteColumns = 9;
constexpr int kPaletteRows = 3;
constexpr int kSwatchSide = 20;
constexpr int kColourStep = 127;
constexpr int kEditedFrame = 4;
constexpr int kOtherFrame = 1;
constexpr int kHomeSwatchEnd = 560;    // a click left of it picks the home colour
constexpr int kAwaySwatchStart = 619;  // a click right of it the away colour

bool StrictlyInside(const Rect& r, Point p) { return p.x > r.left && p.x < r.right && p.y > r.top && p.y < r.bottom; }

// Inside the frame: the map's or the card's square.
Rect MapInside() {
    const Rect& f = CEditTeamDlg::kMapFrame;
    return {f.left + 1, f.top + 1, f.right, f.bottom};
}

void FrameWidth(DeviceContext& dc, Rect r, int width, Colour c) {
    for (int i = 0; i < width; ++i) {
        dc.FrameRect(r, Brush::Solid(c));
        r.Inflate(-1, -1);
    }
}

}  // namespace

// The frame's last pixel row and column would make a fourth step, a channel
// past 255: the point is held to the swatches' last pixel.
uint32_t PaletteColourAt(Point p) {
    const Rect& f = CEditTeamDlg::kPaletteFrame;
    const int x = std::min(p.x - f.left, kPaletteColumns * kSwatchSide - 1);
    const int y = std::min(p.y - f.top, kPaletteRows * kSwatchSide - 1);
    const int red = y / kSwatchSide * kColourStep;
    const int green = x / (3 * kSwatchSide) * kColourStep;
    const int blue = x % (3 * kSwatchSide) / kSwatchSide * kColourStep;
    return Rgb(red, green, blue);
}

void CEditTeamDlg::ShowMap() {
    showsMap_ = true;
    cardPlayer_ = nullptr;
    location_.Enable(true);
    playerPreview_.Enable(false);
}

unsigned CEditTeamDlg::ClickPicture(Point p) {
    if (StrictlyInside(kMapFrame, p)) {
        values.mapPosition = static_cast<uint16_t>((p.x - kMapFrame.left) + 256 * (p.y - kMapFrame.top));
        // In place of a card the map also turns the two labels over it.
        const unsigned labels = showsMap_ ? kNothing : kControls;
        ShowMap();
        return kMapOrCard | labels;
    }
    if (StrictlyInside(kSwatchArea, p)) {
        if (p.x < kHomeSwatchEnd)
            edited_ = kHome;
        else if (p.x > kAwaySwatchStart)
            edited_ = kAway;
        return kJerseys;
    }
    if (StrictlyInside(kPaletteFrame, p)) {
        (edited_ == kHome ? values.homeColour : values.awayColour) = PaletteColourAt(p);
        // Shown at once: a jersey left as it was would show the old colour, and so would a card in the home colour.
        return kJerseys | (edited_ == kHome && !showsMap_ ? kMapOrCard : kNothing);
    }
    return kNothing;
}

void CEditTeamDlg::OnPaint(DeviceContext& dc) {
    PlaceControls();
    // Worked out on every whole paint, so one after a cache move matches the squad.
    UpdateBudget();
    const int saved = dc.Save();
    PaintWhole(dc);
    dc.Restore(saved);
}

// The controls come last, over the pictures, so a dropped list lies on top.
void CEditTeamDlg::PaintWhole(DeviceContext& dc) {
    PaintEditorFrame(dc, ClientRect(), "edit team");
    DrawMapOrCard(dc);
    DrawPalette(dc);
    DrawJerseys(dc);
    DrawBudgetLine(dc);
    PaintControls(dc);
}

void CEditTeamDlg::Repaint(unsigned pieces) {
    DeviceContext dc(&Surface());
    const int saved = dc.Save();
    // A list that folded up gives its area back to what lies beneath it.
    if ((pieces & kControls) && !droppedArea_.IsEmpty()) {
        dc.SetClipRect(droppedArea_);
        PaintWhole(dc);
        dc.SetClipRect({});
    }
    if (pieces & kMapOrCard)
        DrawMapOrCard(dc);
    if (pieces & kJerseys)
        DrawJerseys(dc);
    if (pieces & kBudget)
        DrawBudgetLine(dc);
    if (pieces & kControls)
        PaintControls(dc);
    dc.Restore(saved);
}

void CEditTeamDlg::PaintControls(DeviceContext& dc) {
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    controls_.Paint(dc);
    dc.Restore(saved);
    droppedArea_ = DroppedArea();
}

Rect CEditTeamDlg::DroppedArea() const {
    for (const ComboBox* combo : {&article_, &fanAmount_, &maxFans_, &mood_, &finance_, &coachCompetence_,
                                  &coachAttitude_, &managerCompetence_})
        if (combo->IsOpen())
            return combo->DroppedRect();
    return {};
}

void CEditTeamDlg::LoadMap() { mapSize_ = LoadCrestBitmap(NationMapFile(g_editNationNumber), map_); }

// The framed square with the map or the selected player's card.
void CEditTeamDlg::DrawMapOrCard(DeviceContext& dc) const {
    dc.FrameRect(kMapFrame, Brush::Solid(kBlack));
    if (showsMap_)
        DrawMap(dc);
    else
        DrawPlayerCard(dc);
}

void CEditTeamDlg::DrawMap(DeviceContext& dc) const {
    const Rect inside = MapInside();
    dc.SetStretchMode(StretchMode::Filtered);
    dc.StretchBlt(inside, map_, Rect{0, 0, mapSize_.width, mapSize_.height}, RasterOp::Copy);
    if (values.mapPosition != 0) {
        const Point dot{kMapFrame.left + (values.mapPosition & 0xFF), kMapFrame.top + (values.mapPosition >> 8)};
        dc.FillRect(Rect{dot.x - kDotRadius, dot.y - kDotRadius, dot.x + kDotRadius + 1, dot.y + kDotRadius + 1},
                    kDotColour);
    }
    if (!g_editLeague)
        return;
    const CLeague& league = *g_editLeague;
    const auto scaled = [](int32_t units) { return units * kAreaScaleNumerator / kAreaScaleDenominator; };
    Rect area{kMapFrame.left + scaled(league.areaLeft), kMapFrame.top + scaled(league.areaTop),
              kMapFrame.left + scaled(league.areaRight), kMapFrame.top + scaled(league.areaBottom)};
    dc.FrameRect(area, Brush::Solid(kBlack));
    if (area.Width() > kAreaInnerFrameFrom && area.Height() > kAreaInnerFrameFrom) {
        area.Inflate(-kAreaInnerFrameInset, -kAreaInnerFrameInset);
        dc.FrameRect(area, Brush::Solid(kBlack));
    }
}

void CEditTeamDlg::DrawPlayerCard(DeviceContext& dc) const {
    CPlayer* player = cardPlayer_ ? cardPlayer_ : PlayerAtRow(squad_.Selected());
    player->DrawCard(MapInside(), dc, false, values.homeColour, false);
}

// The palette's 27 swatches.
void CEditTeamDlg::DrawPalette(DeviceContext& dc) const {
    dc.FrameRect(kPaletteFrame, Brush::Solid(kBlack));
    for (int i = 0; i < kPaletteColumns * kPaletteRows; ++i) {
        const int row = i / kPaletteColumns, column = i % kPaletteColumns;
        const Colour c = Rgb(i / 9 * kColourStep, i % 9 / 3 * kColourStep, i % 3 * kColourStep);
        const int x = kPaletteFrame.left + 1 + kSwatchSide * column, y = kPaletteFrame.top + 1 + kSwatchSide * row;
        dc.FillRect(Rect{x, y, x + kSwatchSide, y + kSwatchSide}, c);
    }
}

// The two jerseys in their colours, the edited one in a wide frame.
void CEditTeamDlg::DrawJerseys(DeviceContext& dc) const {
    const std::pair<Rect, EditedColour> jerseys[] = {{kHomeSwatch, kHome}, {kAwaySwatch, kAway}};
    for (const auto& [swatch, which] : jerseys) {
        dc.FillRect(swatch, which == kHome ? values.homeColour : values.awayColour);
        FrameWidth(dc, swatch, which == edited_ ? kEditedFrame : kOtherFrame, kBlack);
    }
}

void CEditTeamDlg::DrawBudgetLine(DeviceContext& dc) const {
    const Rect client = ClientRect();
    const Rect strip{client.left + kBudgetStripInset, client.bottom - kBudgetStripHeight,
                     client.right - kBudgetStripInset, client.bottom};
    FillGradientRect(strip, Skin(kBudgetStripColour), true, kShadeLimit, dc);
    if (budgetLine_.empty())
        return;
    dc.SelectFont(Font::Point(g_fontFaceName, kBudgetTenths));
    dc.SetTextColour(Skin(kTextColour));
    dc.SetBackMode(BackMode::Transparent);
    dc.DrawText(budgetLine_, strip, TextCentred);
}
