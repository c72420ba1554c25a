/*
 * Draws the squad planning page. DrawPlanningPage divides the shared list rectangle into a header
 * row and one box per position. It writes those rectangles into ScreenButton slots and shrinks
 * them in place, so the later steps draw inside them. Each box gets a scroll strip on its left,
 * whose thumb follows g_planningFirstRows; CountPositions first clamps those values to the squad.
 * A Grid of 32 equal units, shared by the header buttons and every box, places the ten columns,
 * and DrawLine fills one player's line from the costs and rating carried in a LineContext.
 */
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/Text.h"
#include "screens/market/PlayerPoolPages.h"
#include "screens/market/PlayerPoolScreen.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

// Page 1 of the player pool: a header and a box per position, each with
// its scroll strip and three lines of players, rated in bars and icons.

namespace {

// The list's height is cut into 30 units: 2 for the header and 4 for each position box.
constexpr int kUnitsPerList = 30;
constexpr int kUnitsAcross = 32;
constexpr int kBoxFill = 0;
constexpr int kBoxEdge = 6;
constexpr int kRisingColour = 14;
constexpr int kLowColour = 16;
constexpr int kRowShade = 32;
constexpr int kBarShade = 64;
constexpr int kCodeUnits = 5;  // the position code's room left of the columns
constexpr int kEdge = 2;
constexpr int kMaxRating = 1500;
constexpr uint32_t kCostScale = 200;  // tenths of a percent a full bar stands for
constexpr int kUnhappyBelow = 70;
constexpr int kHappyAbove = 100;
constexpr int kMostFaces = 3;
constexpr int kOldAmateurAge = 36;
// Players with either trait show only name, strength, talent and age; their planning columns stay
// blank.
constexpr uint16_t kNoPlanning = CPlayer::kStrengthHidden | CPlayer::kNoTransferValue;
constexpr Point kUpArrowCell{0, 40};
constexpr Point kDownArrowCell{40, 40};
constexpr Point kPlanningTableThumbCell{120, 40};
constexpr Point kFaceMask{120, 80};
constexpr Colour kFair = Rgb(255, 196, 128);
constexpr Colour kGood = Rgb(170, 170, 170);
constexpr Colour kTop = Rgb(236, 236, 128);

struct Column {
    const char* heading;
    int unit;
    int width;
};
enum ColumnIndex : int {
    kPlanningTableName,
    kPlanningTableStrength,
    kPlanningTableTalent,
    kAge,
    kContract,
    kBenefit,
    kPoints,
    kContractValue,
    kTrend,
    kCosts
};
// Each column's start and width in grid units; the last column ends at 28 + 4 = 32, which is
// kUnitsAcross.
constexpr std::array<Column, 10> kColumnsAcross = {{{"name", 0, 9},
                                                     {"st", 9, 1},
                                                     {"ta", 10, 1},
                                                     {"ag", 11, 1},
                                                     {"cl", 12, 1},
                                                     {"benefit", 13, 4},
                                                     {"points", 17, 3},
                                                     {"ContVal", 20, 4},
                                                     {"trend", 24, 4},
                                                     {"costs", 28, 4}}};

void StretchPlanningTableCell(DeviceContext& dc, const Rect& r, Point cell) {
    // Stretches one square cell of the scroll-bar bitmap to fill the rectangle.
    dc.StretchBlt(r, g_bmpScrollBar, {cell.x, cell.y, cell.x + kScrollBarCell, cell.y + kScrollBarCell}, RasterOp::Copy);
}

// The columns' grid, shared by the header and the boxes.
struct Grid {
    int left = 0;
    int w = 0;
    Rect Cell(int column, int top, int bottom) const {
        const Column& c = kColumnsAcross[static_cast<size_t>(column)];
        // With w 20 and left 100, the benefit column (unit 13, width 4) spans 360 to 440.
        return {left + c.unit * w, top, left + (c.unit + c.width) * w, bottom};
    }
};

// Rating bands: below 500 the skin's low colour, then fair below 850, good below 1200, and top
// from 1200 up; a rating of 1000 is good.
Colour RatingColour(int v) {
    if (v < 500)
        return Skin(kLowColour);
    if (v < 850)
        return kFair;
    return v < 1200 ? kGood : kTop;
}

// The same four bands apply to a cost share, split at 10, 40 and 90; a share of 50 is good.
Colour CostColour(uint32_t v) {
    if (v < 10)
        return Skin(kLowColour);
    if (v < 40)
        return kFair;
    return v < 90 ? kGood : kTop;
}

// A bar from the cell's right end, an eighth of the unit off its top and bottom.
void DrawRightBar(DeviceContext& dc, const Rect& cell, int length, Colour c, int u) {
    if (length > 0)
        FillTubeRect(c, {cell.right - length, cell.top + u / 8, cell.right, cell.bottom - u / 8}, dc, kBarShade);
}

void DrawTrend(DeviceContext& dc, const Rect& cell, int t, int u) {
    const int middle = cell.left + cell.Width() / 2;
    // The bar's length is the cell width times the trend's size over 1000; a trend of 500 in an
    // 80-wide cell gives 40, and a length of zero draws nothing.
    const int length = cell.Width() * std::abs(t) / 1000;
    if (length == 0)
        return;
    // A positive trend grows leftward from the middle in the rising colour, a negative one
    // rightward in the low colour.
    const Rect bar = t > 0 ? Rect{middle - length, cell.top + u / 8, middle, cell.bottom - u / 8}
                           : Rect{middle, cell.top + u / 8, middle + length, cell.bottom - u / 8};
    FillTubeRect(Skin(t > 0 ? kRisingColour : kLowColour), bar, dc, 0);
}

// One to three faces, glum, content or happy, for how much of his demand
// his contract pays.
void DrawContractFaces(DeviceContext& dc, const Rect& cell, int satisfaction, int u) {
    // Grade 2 below 70, grade 0 above 100, otherwise 1; the grade picks the icon's column in the
    // face strip.
    const int grade = satisfaction < kUnhappyBelow ? 2 : satisfaction > kHappyAbove ? 0 : 1;
    // The face count is the number of tens above the grade's floor of 40, 70 or 100, held between
    // one and three: satisfaction 85 gives grade 1 and (85 - 70) / 10 + 1 = 2 faces, while 120
    // gives 3.
    const int n = std::clamp((satisfaction - (100 - 30 * grade)) / 10 + 1, 1, kMostFaces);
    for (int i = 0; i < n; ++i)
        DrawMaskedIcon(dc, {cell.left + i * u, cell.top, cell.left + (i + 1) * u, cell.top + u},
                       {kFaceMask, Point{kIconCell * grade, 80}});
}

std::string AgeText(const CPlayer& p, int leagueLevel) {
    const int age = p.GetAge();
    // An amateur is starred only when older than 36 and also older than twice the league level
    // plus 34; at level 2 that means 39 or more.
    const bool tooOld = !p.IsProfessional() && age > kOldAmateurAge && age > 2 * leagueLevel + 34;
    return Format("%d", age) + (tooOld ? "*" : "");
}

std::string ContractText(const CPlayer& p) {
    if (!p.IsProfessional() || p.contractYears == 0)
        return "-";
    // A one-year contract is starred to mark its last year.
    return Format("%d", p.contractYears) + (p.contractYears == 1 ? "*" : "");
}

// Here the transfer list outshines a change of team.
int LineColour(const CPlayer& p) {
    if (p.IsOnTransferList(false))
        return kListedColour;
    return p.HasChangedTeam() ? kChangedTeamColour : kTextColour;
}

struct LineContext {
    Grid grid;
    int u = 0;
    SquadCosts costs;
    int rating = CTeam::kNeutralRating;
};

void DrawLine(DeviceContext& dc, const CPlayer& p, int top, const LineContext& c) {
    const int bottom = top + c.u;
    // Every cell spans one unit's height down from top.
    auto cell = [&](int column) { return c.grid.Cell(column, top, bottom); };
    dc.SetTextColour(Skin(LineColour(p)));
    dc.DrawText(p.GetDisplayName(false), cell(kPlanningTableName), TextCentred);
    dc.DrawText(p.styleTraits & CPlayer::kStrengthHidden ? "?" : Format("%d", p.GetStrengthClass()),
                cell(kPlanningTableStrength), TextCentred);
    const Rect talent = cell(kPlanningTableTalent);
    // The badge's size is four fifths of the smaller of the cell width and the unit.
    DrawTalentBadge(dc, talent, p.GetTalent(), std::min(talent.Width(), c.u) * 4 / 5);
    dc.DrawText(AgeText(p, c.costs.leagueLevel), cell(kAge), TextCentred);
    if (p.styleTraits & kNoPlanning)
        return;
    const int permille = g_manager.GetInflationPermille();
    dc.DrawText(ContractText(p), cell(kContract), TextCentred);
    const Rect benefit = cell(kBenefit);
    // The benefit bar is the rating over 1500 of the cell width, drawn from the right, so a rating
    // of 750 fills half the cell.
    DrawRightBar(dc, benefit, benefit.Width() * c.rating / kMaxRating, RatingColour(c.rating), c.u);
    // The wage demand is shown divided by 100, with a "p" after it.
    dc.DrawText(Format("%u p", p.GetWageDemand(p.IsProfessional(), c.costs.leagueLevel, true, false, permille) / 100),
                cell(kPoints), TextCentred);
    DrawContractFaces(dc, cell(kContractValue),
                      p.GetContractSatisfaction(p.IsProfessional(), c.costs.leagueLevel,
                                                static_cast<int>(c.costs.expectedMatches), permille),
                      c.u);
    DrawTrend(dc, cell(kTrend), p.GetDevelopmentTrend(), c.u);
    // The share is capped at kCostScale for the bar's length, so 100 fills half the cell and 300
    // fills all of it, while the colour comes from the uncapped share.
    const uint32_t share = c.costs.ShareOf(p);
    const Rect costs = cell(kCosts);
    DrawRightBar(dc, costs, static_cast<int>(static_cast<uint32_t>(costs.Width()) * std::min(share, kCostScale) /
                                             kCostScale),
                 CostColour(share), c.u);
}

// Counts the squad per position, then clamps each position's first shown row to between 0 and the
// count less 2. This keeps the page's scroll state in range after the squad changes: with 5
// players a first row of 4 becomes 3, and an empty position gives 0.
void CountPositions(const CTeam& team, std::array<int, kPositionCount>& counts) {
    counts = {};
    // The position is four bits of a byte and may hold up to 15; the table has fewer rows.
    for (const auto& p : team.squad)
        if (p->GetPosition() < kPositionCount)
            ++counts[static_cast<size_t>(p->GetPosition())];
    for (int i = 0; i < kPositionCount; ++i) {
        int& first = g_planningFirstRows[static_cast<size_t>(i)];
        if (first >= counts[static_cast<size_t>(i)] - 1)
            first = counts[static_cast<size_t>(i)] - 2;
        first = std::max(first, 0);
    }
}

void DrawScrollStrip(DeviceContext& dc, const Rect& row, int u, int count, int first) {
    // The up and down arrows are unit squares at the top and bottom of the strip, and the gradient
    // band fills the space between them.
    const Rect up{row.left, row.top, row.left + u, row.top + u};
    const Rect down{row.left, row.bottom - u, row.left + u, row.bottom};
    StretchPlanningTableCell(dc, up, kUpArrowCell);
    StretchPlanningTableCell(dc, down, kDownArrowCell);
    const Rect band{row.left, up.bottom, row.left + u, down.top};
    FillGradientRectHorz(band, Skin(kFrameColour), true, kShadeLimit, dc);
    // The thumb appears only when the position has more players than lines shown, which also keeps
    // the divisor positive; as first grows, the thumb's top moves from the band's top toward its
    // bottom less half a unit.
    if (count > kPlanningLinesShown) {
        const int y = band.top + (band.Height() - u / 2) * first / (count - kPlanningLinesShown);
        // The whole picture, squeezed to half its width's height.
        StretchPlanningTableCell(dc, {band.left, y, band.right, y + u / 2}, kPlanningTableThumbCell);
    }
}

void DrawPositionBox(DeviceContext& dc, const CTeam& team, int position, LineContext& c,
                     const std::vector<uint16_t>& ratings) {
    const Rect& row = ScreenButton(kFirstPositionRow + position);
    // The box starts one unit right of the row, leaving room for the scroll strip, and reaches
    // kEdge beyond the row at top and bottom.
    DrawEdgedBox(dc, {row.left + c.u - kEdge, row.top - kEdge, row.right, row.bottom + kEdge}, Skin(kBoxEdge),
                 Skin(kBoxFill));
    const int first = g_planningFirstRows[static_cast<size_t>(position)];
    int n = 0;
    int line = 0;
    // Walks the squad in order, skipping other positions and the rows scrolled past, until the
    // box's lines are full.
    for (size_t i = 0; i < team.squad.size() && line < kPlanningLinesShown; ++i) {
        const CPlayer& p = *team.squad[i];
        if (p.GetPosition() != position || n++ < first)
            continue;
        // Ratings are indexed by squad position; a missing entry, as when there is no league,
        // falls back to the neutral rating.
        c.rating = i < ratings.size() ? ratings[i] : CTeam::kNeutralRating;
        DrawLine(dc, p, row.top + line * c.u, c);
        ++line;
    }
}

}  // namespace

void DrawPlanningPage(CTeam& team, DeviceContext& dc, const CLeague* league) {
    const Rect& list = g_screenListRect;
    const int u = list.Height() / kUnitsPerList;
    // The header row and each position row are written into the screen's button slots, and the
    // rest of the page reads them back from there.
    ScreenButton(kPlanningHeaderRow) = {list.left, list.top, list.right, list.top + 2 * u};
    for (int i = 0; i < kPositionCount; ++i) {
        const int top = list.top + 2 * u + 4 * u * i;
        ScreenButton(kFirstPositionRow + i) = {list.left, top, list.right, top + 4 * u};
    }
    dc.SetTextColour(Skin(kTextColour));
    dc.SelectFont(Font::Point(g_fontFaceName, 14 * u));
    for (int entry = kPlanningHeaderRow; entry < kFirstPositionRow + kPositionCount; ++entry) {
        Rect& row = ScreenButton(entry);
        DrawShadedRoundRect(row, Skin(kFrameColour), u / 4, kRowShade, dc);
        // Once its rounded frame is drawn, each row shrinks by half a unit on every side; the
        // scroll strips and boxes are then drawn inside this smaller rectangle.
        row = {row.left + u / 2, row.top + u / 2, row.right - u / 2, row.bottom - u / 2};
        // Only position rows get their two-character code from g_positionCodes; every row then
        // moves its left edge past the code's five units.
        if (entry >= kFirstPositionRow)
            dc.DrawText(std::string(g_positionCodes + 2 * (entry - kFirstPositionRow), 2), row,
                        TextLeft | TextVCenter | TextSingleLine);
        row.left += kCodeUnits * u;
    }
    std::array<int, kPositionCount> counts{};
    CountPositions(team, counts);
    for (int i = 0; i < kPositionCount; ++i)
        DrawScrollStrip(dc, ScreenButton(kFirstPositionRow + i), u, counts[static_cast<size_t>(i)],
                        g_planningFirstRows[static_cast<size_t>(i)]);
    LineContext c;
    c.u = u;
    c.costs = CostsOf(team, league);
    const Rect& header = ScreenButton(kPlanningHeaderRow);
    c.grid.left = header.left + u;
    // The grid leaves one unit for the scroll strip and splits the rest into 32 units; a header
    // 660 wide with u at 20 gives w of 20.
    c.grid.w = (header.Width() - u) / kUnitsAcross;
    dc.SelectFont(Font::Point(g_fontFaceName, 5 * u));
    for (int k = 0; k < static_cast<int>(kColumnsAcross.size()); ++k)
        DrawCushionButton(c.grid.Cell(k, header.top, header.bottom), kColumnsAcross[static_cast<size_t>(k)].heading,
                          Skin(kFrameColour), dc, kShadeLimit);
    // Without a league no ratings are computed, and every line gets the neutral rating.
    const std::vector<uint16_t> ratings = league ? team.RateSquadPlayers(*league) : std::vector<uint16_t>{};
    for (int i = 0; i < kPositionCount; ++i) {
        // Each box's grid starts one unit right of its own shrunk row.
        c.grid.left = ScreenButton(kFirstPositionRow + i).left + u;
        DrawPositionBox(dc, team, i, c, ratings);
    }
}
