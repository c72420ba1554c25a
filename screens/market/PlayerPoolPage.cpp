/*
 * Paints page 0 of the player pool inside g_screenListRect: a header row with scroll arrows and a
 * thumb, a column of labels, up to six squad players' columns starting at g_screenListTop, and two
 * summary rows below them. DrawPoolPage divides the list into rows of height r and equal columns
 * of width cw, clamps the scroll position, and hands each visible player to DrawPlayerColumn. That
 * function places its cells with RowRect and takes their texts from RowText. The header's
 * rectangle goes into g_screenButtonRects so the click code can hit-test it. One SquadCosts from
 * CostsOf feeds both each player's share row and the wage bill summary.
 */
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

#include "finance/FormatMoney.h"
#include "finance/InterestRates.h"
#include "platform/Text.h"
#include "screens/market/PlayerPoolPages.h"
#include "screens/market/PlayerPoolScreen.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

// Page 0 of the player pool: a column of labels and six players' columns,
// with the club's wage bill and its share of the season's income below.

namespace {

// The list's height divided by this gives r. The header, the 19 table rows and the two summary
// rows take 22 of these rows, and the budget bar runs down through the rest.
constexpr int kRowsPerList = 24;
// One label column plus the player columns; the list's width is divided by this to get cw.
constexpr int kColumns = kPoolPlayerColumns + 1;
constexpr int kPoolCardRows = 5;
constexpr int kDataRows = 14;
// For example, 5 card rows plus 14 data rows make 19, so with the header the table ends 20 rows
// below the list's top.
constexpr int kPlayerPoolTableRows = kPoolCardRows + kDataRows;  // in rows of r below the header
// Skin colour roles for the trend bar: one for a rising player, one for a falling one.
constexpr int kGainColour = 11;
constexpr int kLossColour = 13;
// The width in pixels of the gradient strip at each player column's right edge, which runs down to
// the list's bottom.
constexpr int kStripWidth = 4;
constexpr int kShareCap = 200;  // percent of the income the budget bar shows at most
// Shares above this percentage paint the budget bar in kOverBudgetColour.
constexpr int kOverBudget = 100;
constexpr Colour kOverBudgetColour = Rgb(135, 70, 200);
// Source cells in the scroll bar bitmap for the header's left arrow, right arrow and thumb.
constexpr Point kLeftArrowCell{80, 40};
constexpr Point kRightArrowCell{120, 40};
constexpr Point kPlayerPoolThumbCell{40, 40};

// In the order of DataRow, so kLabels[row] names the table row of that index.
constexpr std::array<const char*, kDataRows> kLabels = {
    "talent",      "age",          "motivation", "trend",       "yearly salary",    "match bonus", "prof. player",
    "contract length", "valid from", "opt. Club", "opt. Player", "fixed transf. fee", "worth",      "Share of costs"};
// The index into kLabels and the data row of a player column; data row i is drawn at RowRect(...,
// i + 1), because row 0 is the card.
enum DataRow : int {
    kTalentRow,
    kAgeRow,
    kMotivationRow,
    kTrendRow,
    kSalaryRow,
    kBonusRow,
    kProfessionalRow,
    kContractLengthRow,
    kValidFromRow,
    kClubOptionRow,
    kPlayerOptionRow,
    kFixedFeeRow,
    kWorthRow,
    kShareRow,
};

// Prints a value kept in tenths; the remainder's digit is printed without its sign, so -15 gives
// "-1.5 %" and 42 gives "4.2 %".
std::string PlayerPoolTenths(int v) { return Format("%d.%d %%", v / 10, std::abs(v % 10)); }
std::string PlayerPoolYesNo(bool yes) { return yes ? "yes" : "no"; }

// These status bits hide a player's contract (a player on trial carries
// them), and the contract's terms are hidden for anyone without a
// professional contract.
constexpr uint16_t kNoContractData = CPlayer::kTransferMarked | CPlayer::kStrengthHidden;
bool HidesContract(const CPlayer& p) { return p.styleTraits & kNoContractData; }
bool HidesTerms(const CPlayer& p) { return HidesContract(p) || !p.IsProfessional(); }

// A change of team this season outshines the transfer list.
int ContractColour(const CPlayer& p) {
    if (p.HasChangedTeam())
        return kChangedTeamColour;
    return p.IsOnTransferList(false) ? kListedColour : kTextColour;
}

// Contracts of one year or less get a star: 1 gives "1 year(s)*", while 2 gives "2 year(s)".
std::string ContractLength(const CPlayer& p) {
    std::string text = Format("%d year(s)", p.contractYears);
    if (p.contractYears <= 1)
        text += "*";
    return text;
}

// The text of one data row for a player. The talent row falls to the default and returns an empty
// text, because DrawPlayerColumn draws it as a badge instead. The inflation per mille is passed
// only to the worth row's transfer value.
std::string RowText(const CPlayer& p, int row, const SquadCosts& costs) {
    const int permille = g_manager.GetInflationPermille();
    // The rows from contract length to fixed fee read "-" whenever the terms are hidden. Salary
    // and bonus are checked apart below, and only against the contract itself being hidden.
    if (row >= kContractLengthRow && row <= kFixedFeeRow && HidesTerms(p))
        return "-";
    switch (row) {
    case kAgeRow: return Format("%d", p.GetAge());
    case kMotivationRow: return Format("%d", p.motivation);
    case kTrendRow: return PlayerPoolTenths(p.GetDevelopmentTrend());
    case kSalaryRow: return HidesContract(p) ? "-" : Format("%u ", p.GetSalary());
    case kBonusRow: return HidesContract(p) ? "-" : Format("%u ", p.GetBonus());
    case kProfessionalRow: return PlayerPoolYesNo(p.IsProfessional());
    case kContractLengthRow: return ContractLength(p);
    // A clause of 0 shows "-"; any other value is shown as a division, e.g. 2 gives "2. Division".
    case kValidFromRow: return p.GetContractClause() == 0 ? "-" : Format("%d. Division", p.GetContractClause());
    case kClubOptionRow: return PlayerPoolYesNo(p.HasExtensionOption(false));
    case kPlayerOptionRow: return PlayerPoolYesNo(p.HasExtensionOption(true));
    case kFixedFeeRow: return p.fixedFeeHundreds == 0 ? "-" : Format("%u ", p.GetFixedTransferFee());
    case kWorthRow: return Format("%u ", p.GetTransferValue(permille));
    // ShareOf returns tenths of a percent, so 125 prints as "12.5 %".
    case kShareRow: {
        const uint32_t share = costs.ShareOf(p);
        return Format("%u.%u %%", share / 10, share % 10);
    }
    default: return {};
    }
}

// The bar of a trend starts at the cell's middle: a rising player's grows
// to the left, a falling one's to the right.
void DrawTrendBar(DeviceContext& dc, const Rect& cell, int trend) {
    // A trend of ±1000 fills half the cell. For example, a cell 100 wide with trend 500 gives
    // length 500 * 50 / 1000 = 25, so the bar spans middle-25 to middle. Trends too small to reach
    // one pixel draw nothing.
    const int middle = cell.left + cell.Width() / 2;
    const int length = std::abs(trend) * (cell.Width() / 2) / 1000;
    if (length == 0)
        return;
    const Rect bar = trend >= 0 ? Rect{middle - length, cell.top, middle, cell.bottom}
                                : Rect{middle, cell.top, middle + length, cell.bottom};
    FillTubeRect(Skin(trend >= 0 ? kGainColour : kLossColour), bar, dc, 0);
}

// Records the row as the header button so OnPoolHeader can hit-test it; each arrow is an r by r
// square at one end.
void DrawPlayerPoolHeader(DeviceContext& dc, const Rect& row, int r, int squadSize) {
    g_screenButtonRects[kPoolHeaderRow] = row;
    FillGradientRect(row, Skin(kFrameColour), true, kShadeLimit, dc);
    StretchScrollBarCell(dc, {row.left, row.top, row.left + r, row.top + r}, kLeftArrowCell);
    StretchScrollBarCell(dc, {row.right - r, row.top, row.right, row.top + r}, kRightArrowCell);
    if (squadSize > kPoolPlayerColumns) {
        // The thumb is r wide and moves between the arrows over Width - 3r pixels, in proportion
        // to g_screenListTop against the last possible top. Example: width 700, r 20 and a squad
        // of 10 give a last top of 4, so top 2 puts x at left + 20 + 640 * 2 / 4 = left + 340. The
        // test above keeps the divisor above zero.
        const int x = row.left + r + (row.Width() - 3 * r) * g_screenListTop / (squadSize - kPoolPlayerColumns);
        StretchScrollBarCell(dc, {x, row.top, x + r, row.top + r}, kPlayerPoolThumbCell);
    }
}

// Row 0 is the card, five rows high from top; row k of 1 or more starts (4 + k) rows below top and
// is one row high. With r = 10, row 1 spans top+50 to top+60.
Rect RowRect(int left, int right, int top, int r, int row) {
    const int y = row == 0 ? top : top + (kPoolCardRows + row - 1) * r;
    return {left, y, right, row == 0 ? top + kPoolCardRows * r : y + r};
}

// The cell above the cards gets an empty button, so the label column lines up with the players'
// cards.
void DrawLabels(DeviceContext& dc, int left, int right, int top, int r) {
    DrawCushionButton(RowRect(left, right, top, r, 0), "", Skin(kFrameColour), dc, kShadeLimit);
    for (int row = 0; row < kDataRows; ++row)
        DrawCushionButton(RowRect(left, right, top, r, row + 1), kLabels[static_cast<size_t>(row)],
                          Skin(kFrameColour), dc, kShadeLimit);
}

// The parity of the squad index flips the gradient's direction, so neighbouring columns alternate
// in shading.
void DrawPlayerColumn(DeviceContext& dc, CPlayer& p, int index, int left, int right, int top, int r,
                      const SquadCosts& costs, Colour shirt) {
    for (int row = 0; row <= kDataRows; ++row)
        FillGradientRect(RowRect(left, right, top, r, row), Skin(kFrameColour), index & 1, kShadeLimit, dc);
    // The card is drawn after the background fills, on top of them.
    p.DrawCard(RowRect(left, right, top, r, 0), dc, false, shirt, false);
    for (int row = 0; row < kDataRows; ++row) {
        const Rect cell = RowRect(left, right, top, r, row + 1);
        // Talent shows as a badge four fifths of the cell's height, with no text.
        if (row == kTalentRow) {
            DrawTalentBadge(dc, cell, p.GetTalent(), cell.Height() * 4 / 5);
            continue;
        }
        // The trend bar goes under the trend's tenths text, which is drawn next.
        if (row == kTrendRow)
            DrawTrendBar(dc, cell, p.GetDevelopmentTrend());
        // Only the contract length row takes ContractColour; every other row uses the plain text
        // colour.
        dc.SetTextColour(Skin(row == kContractLengthRow ? ContractColour(p) : kTextColour));
        dc.DrawText(RowText(p, row, costs), cell, TextCentred);
    }
    // This strip reaches the list's bottom, past the table, and so separates the columns through
    // the summary area as well.
    FillGradientRectHorz({right - kStripWidth, top, right, g_screenListRect.bottom}, Skin(kFrameColour), true,
                         kShadeLimit, dc);
}

// The label at the row's left end, the value at its right end.
void DrawSummaryTexts(DeviceContext& dc, const Rect& row, const std::string& label, const std::string& value) {
    dc.DrawText(label, row, TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(value, row, TextRight | TextVCenter | TextSingleLine);
}

void DrawSummaryRow(DeviceContext& dc, const Rect& row, const std::string& label, const std::string& value) {
    FillGradientRect(row, Skin(kFrameColour), false, kShadeLimit, dc);
    DrawSummaryTexts(dc, row, label, value);
}

// Without a season income worth a hundredth there is no share to tell.
void DrawBudgetRow(DeviceContext& dc, const Rect& row, const CTeam& team, const CLeague* league, uint32_t bill) {
    // Without a league the income is 0, and the row shows "-".
    const uint32_t income =
        league ? team.account.CalcSeasonIncome(*league, team, g_interestRates.investmentBase) : 0;
    const uint32_t hundredth = income / 100;
    if (hundredth == 0) {
        DrawSummaryRow(dc, row, "share of budget", "-");
        return;
    }
    // Share in percent: a bill of 500000 against an income of 1000000 gives a hundredth of 10000
    // and a share of 50.
    const uint32_t share = bill / hundredth;
    const int third = row.Width() / 3;
    const int capped = static_cast<int>(std::min<uint32_t>(share, kShareCap));
    // The bar grows leftwards from the right end across the right two thirds of the row, in
    // proportion to the share capped at 200. A share of 50 starts at left + third + (W - third) *
    // 150 / 200, covering a quarter of that span. A share of 200 or more covers all of it.
    const int start = row.left + third + (row.Width() - third) * (kShareCap - capped) / kShareCap;
    FillGradientRect(row, Skin(kFrameColour), false, kShadeLimit, dc);
    // Above 100 percent the bar switches to the over-budget colour.
    FillTubeRect(share > kOverBudget ? kOverBudgetColour : Skin(kFrameColour), {start, row.top, row.right, row.bottom},
                 dc, 0);
    DrawSummaryTexts(dc, row, "share of budget", Format("%u %%", share));
}

}  // namespace

// Besides painting, this may change g_screenListTop by clamping it to the current squad.
void DrawPoolPage(CTeam& team, DeviceContext& dc, const CLeague* league) {
    const Rect& list = g_screenListRect;
    const int r = list.Height() / kRowsPerList;
    const int cw = list.Width() / kColumns;
    const int squadSize = static_cast<int>(team.squad.size());
    // A squad smaller since the last scroll would show too few columns and put the thumb past its arrow.
    g_screenListTop = std::clamp(g_screenListTop, 0, std::max(squadSize - kPoolPlayerColumns, 0));
    // The font's point size is five times the row height.
    dc.SelectFont(Font::Point(g_fontFaceName, 5 * r));
    dc.SetTextColour(Skin(kTextColour));
    DrawPlayerPoolHeader(dc, {list.left, list.top, list.right, list.top + r}, r, squadSize);
    const int top = list.top + r;
    DrawLabels(dc, list.left, list.left + cw, top, r);
    const SquadCosts costs = CostsOf(team, league);
    const Colour shirt = team.GetMatchColour();
    // Column 0 holds the labels. The loop ends at the squad's end or after six players, leaving
    // column as the first unused column.
    int column = 1;
    for (int index = g_screenListTop; index < squadSize && column < kColumns; ++index, ++column) {
        const int left = list.left + column * cw;
        DrawPlayerColumn(dc, *team.squad[static_cast<size_t>(index)], index, left, left + cw, top, r, costs, shirt);
    }
    const int tableBottom = top + kPlayerPoolTableRows * r;
    // Blanks the columns no player filled. For example, a squad of 3 at top 0 leaves column at 4,
    // so columns 4 to 6 are filled with the frame colour.
    dc.FillRect({list.left + column * cw, top, list.right, list.bottom}, Skin(kFrameColour));
    // Clears everything below the table before the summary rows are drawn over it.
    dc.FillRect({list.left, tableBottom, list.right, list.bottom}, Skin(kFrameColour));
    dc.SetTextColour(Skin(kTextColour));
    FillGradientRect({list.left, tableBottom, list.right, tableBottom + r}, Skin(kFrameColour), true, kShadeLimit, dc);
    DrawSummaryRow(dc, {list.left, tableBottom + r, list.right, tableBottom + 2 * r}, "probably player costs",
                   FormatMoney(costs.wageBill));
    // The budget row takes whatever height remains down to the list's bottom.
    DrawBudgetRow(dc, {list.left, tableBottom + 2 * r, list.right, list.bottom}, team, league, costs.wageBill);
}
