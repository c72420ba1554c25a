// The employees page of the club finances dialog: the coach, the manager
// and the goalkeeper coach with their contracts, what they will probably
// cost and what they have cost. From it the user searches a new coach or
// goalkeeper coach in the nation's pools.
#include <algorithm>
#include <vector>

#include "engine/ScreenWords.h"
#include "finance/InterestRates.h"
#include "platform/Text.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageParts.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// Competence sits in the low four bits of the staff codes; the coach's attitude index sits above
// them.
constexpr int kCompetenceMask = 0x0F;
// Each column: its header, up to ten items and a button.
constexpr int kColumnRows = 12;
// Columns span page units 1 to 11 from the content's top; the cost rows start one unit below them.
constexpr int kColumnTopUnits = 1;
constexpr int kColumnBottomUnits = 11;
// Pixels kept free below the cost rows.
constexpr int kCostsBottomRoom = 60;
constexpr int kFrameRings = 4;
// The label bar's share of a column's width, in twentieths.
constexpr int kLabelTwentieths = 11;
// Taken off each bar's width when fitting its text.
constexpr int kTextPadding = 6;

struct Item {
    std::string label;
    std::string value;
};

std::string Years(uint32_t term) { return Format("%d year(s)", static_cast<int>(term)); }
std::string YesNo(bool flag) { return flag ? "yes" : "no"; }
std::string Euros(uint32_t amount) { return FormatEuros(amount); }

// A column's rows from the top: the header, the items, then its button;
// without a contract the button stands two page units below the header.
class EmployeeColumn {
public:
    // Rows are handed out top down by Next, so Header, then Items or Gap, then Button must be
    // called in that order; it keeps a reference to the device context and lives only for one
    // column's drawing.
    EmployeeColumn(const Rect& column, DeviceContext& dc)
        : column_(column), rowHeight_(column.Height() / kColumnRows), top_(column.top), dc_(dc) {
        DrawShadowFrame(column, kFrameRings, Skin(kFinanceValueColour), kShadeLimit, dc);
        dc.SelectFont(FontForHeight(rowHeight_ * 3 / 4));
    }
    void Header(const std::string& text) { DrawFinanceHeader(Next(), text, dc_); }
    // Labels and values are written at the largest size at which each fits its bar.
    void Items(const std::vector<Item>& items) {
        // The label bar takes eleven twentieths of the column: 110 of 200 pixels.
        const int labelWidth = column_.Width() * kLabelTwentieths / 20;
        std::vector<std::string> labels;
        std::vector<std::string> values;
        for (const Item& item : items) {
            labels.push_back(item.label);
            values.push_back(item.value);
        }
        const int tenths = FittingTenths(dc_, labels, labelWidth - kTextPadding, kTenthsPerPixelOfHeight * rowHeight_ * 3 / 4);
        FittingTenths(dc_, values, column_.Width() - labelWidth - kTextPadding, tenths);
        const Colour before = dc_.SetTextColour(Skin(kTextColour));
        // Each item takes one row: a left-aligned label on the highlight colour, a right-aligned
        // value on the value colour.
        for (const Item& item : items) {
            const Rect row = Next();
            const int middle = row.left + labelWidth;
            const Rect label{row.left, row.top, middle, row.bottom};
            const Rect value{middle, row.top, row.right, row.bottom};
            FillGradientRect(label, Skin(kFinanceHighlightColour), false, kShadeLimit, dc_);
            FillGradientRect(value, Skin(kFinanceValueColour), false, kShadeLimit, dc_);
            dc_.DrawText(item.label, Rect{label.left + 4, label.top, label.right - 2, label.bottom},
                         TextLeft | TextVCenter | TextSingleLine);
            dc_.DrawText(item.value, Rect{value.left + 2, value.top, value.right - 4, value.bottom},
                         TextRight | TextVCenter | TextSingleLine);
        }
        dc_.SetTextColour(before);
    }
    // Shifts every later row down by the given pixels.
    void Gap(int pixels) { top_ += pixels; }
    // The button is inset by an eighth of the column on each side and a pixel above and below; the
    // column's text size is selected again after it is drawn.
    Rect Button(const std::string& text) {
        const Rect row = Next();
        const int inset = column_.Width() / 8;
        const Rect r = DrawFinanceButton(Rect{row.left + inset, row.top + 1, row.right - inset, row.bottom - 1}, text,
                                         kFinanceButtonColour, dc_);
        dc_.SelectFont(FontForHeight(rowHeight_ * 3 / 4));
        return r;
    }

private:
    Rect Next() {
        const Rect r{column_.left, top_, column_.right, top_ + rowHeight_};
        top_ = r.bottom;
        return r;
    }
    Rect column_;
    int rowHeight_;
    int top_;
    DeviceContext& dc_;
};

// A term of 0 counts as no employee, so the column shows a search button instead of the contract.
bool HasContract(const ContractRecord& c) { return c.term >= 1; }

}  // namespace

// Season income at the investment base rate feeds the credit limit, which is clamped to
// 0..UINT32_MAX because the entries it caps hold no sign; both the division and the employee
// entries use it.
uint32_t CFinanceDetailDlg::CreditLimit() const {
    const CFinance& account = team_->account;
    const uint32_t income = account.CalcSeasonIncome(*league_, *team_, g_interestRates.investmentBase);
    return static_cast<uint32_t>(std::clamp<int64_t>(account.CalcCreditLimit(income, team_->capital, true), 0, UINT32_MAX));
}

void CFinanceDetailDlg::DrawEmployeesPage(const Rect& content, DeviceContext& dc) {
    clickRects_.fill(Rect{});
    const int unit = content.Height() / kFinancePageUnits;
    const int third = content.Width() / 3;
    // Three equal thirds, each one unit in on both sides, stored in the three slots from
    // kCoachColumnRect onward.
    for (int i = 0; i < 3; ++i)
        clickRects_[static_cast<size_t>(kCoachColumnRect + i)] = {
            content.left + i * third + unit, content.top + kColumnTopUnits * unit,
            content.left + (i + 1) * third - unit, content.top + kColumnBottomUnits * unit};
    DrawCoachColumn(clickRects_[kCoachColumnRect], unit, dc);
    DrawManagerColumn(clickRects_[kManagerColumnRect], unit, dc);
    DrawKeeperCoachColumn(clickRects_[kKeeperCoachColumnRect], unit, dc);

    const CFinance& account = team_->account;
    const ContractRecord coach = account.GetContract(kContractCoach);
    const ContractRecord manager = account.GetContract(kContractManager);
    // Only the coach and the manager add a target bonus; summed in 64 bits: 100000 + 20000 + 80000
    // + 10000 + 30000 gives 240000.
    const int64_t probable = int64_t{coach.amount} + coach.targetBonus + manager.amount + manager.targetBonus +
                             account.GetContract(kContractKeeperCoach).amount;
    const bool forecast = ForecastMode();
    const int64_t costs = forecast ? g_manager.forecastCost[CManager::kForecastEmployeeCost]
                                   : account.GetFigure(kCostEmployees);
    const int w = content.Width();
    // Cost rows start one unit below the columns, with a thirty-second of the width as margin on
    // each side.
    FinancePageRows rows({content.left + w / 32, content.top + (kColumnBottomUnits + 1) * unit, content.right - w / 32,
                          content.bottom - kCostsBottomRoom},
                         unit);
    dc.SelectFont(FontForHeight(unit));
    DrawFinanceHeader(rows.Next(2), "probably costs", dc);
    DrawFinanceSideShadedValueBar(rows.Next(4), probable, kFinanceValueColour, dc);
    rows.Skip(1);
    DrawFinanceHeader(rows.Next(2), forecast ? "calculated costs" : "actual costs", dc);
    const Rect bar = rows.Next(4);
    // Outside forecast mode the bar fills the row and no change button exists; kEmployeeCostsRect
    // then stays empty from the clearing above, so its click can only hit in forecast mode.
    if (!forecast)
        return DrawFinanceValueBar(bar, costs, kFinanceValueColour, dc);
    DrawFinanceValueBar(FinanceBarPart(bar), costs, kFinanceValueColour, dc);
    const Rect part = FinanceButtonPart(bar);
    const int middle = (part.top + part.bottom) / 2;
    // The button is one unit tall, centred on the button part of the bar.
    clickRects_[kEmployeeCostsRect] = DrawFinanceButton(Rect{part.left, middle - unit / 2, part.right, middle + unit / 2},
                                                        "change", kFinanceButtonColour, dc);
}

void CFinanceDetailDlg::DrawCoachColumn(const Rect& column, int unit, DeviceContext& dc) {
    EmployeeColumn c(column, dc);
    const ContractRecord contract = team_->account.GetContract(kContractCoach);
    // Without a contract the column is header, a two-unit gap and the search button.
    if (!HasContract(contract)) {
        c.Header("no coach");
        c.Gap(2 * unit);
        clickRects_[kCoachButtonRect] = c.Button("search coach");
        return;
    }
    c.Header("coach");
    // Ten items plus header and button fill the twelve rows exactly.
    c.Items({{"name", team_->coachFirstName + " " + team_->coachSurname},
             {"competence", Format("%d", team_->coachCode & kCompetenceMask)},
             // A world file may hold an attitude beyond the eight names.
             {"qualities", g_staffAttitudeNames[(team_->coachCode >> 4) % kStaffAttitudeCount]},
             {"age", Format("%d", AgeFromPackedDate(team_->coachBirthday))},
             {"yearly salary", Euros(contract.amount)},
             {"success bonus", Euros(contract.targetBonus)},
             {"goal for this reason",
              contract.target == 0 ? std::string("none") : Format("%d. table position", static_cast<int>(contract.target))},
             {"bonus per point", Euros(contract.nationalCupOrPointBonus)},
             {"championship bonus", Euros(contract.continentalOrTitleBonus)},
             {"term of the contract", Years(contract.term)}});
    clickRects_[kCoachButtonRect] = c.Button("new coach");
}

// No operation hires a manager from here: his button has no action.
void CFinanceDetailDlg::DrawManagerColumn(const Rect& column, int unit, DeviceContext& dc) {
    EmployeeColumn c(column, dc);
    const ContractRecord contract = team_->account.GetContract(kContractManager);
    if (!HasContract(contract)) {
        c.Header("no manager");
        c.Gap(2 * unit);
        clickRects_[kManagerButtonRect] = c.Button("search manager");
        return;
    }
    c.Header("manager");
    // Nine items and no button row follow the header.
    c.Items({{"name", team_->managerFirstName + " " + team_->managerSurname},
             {"competence", Format("%d", team_->managerCompetence & kCompetenceMask)},
             {"age", Format("%d", AgeFromPackedDate(team_->managerBirthday))},
             {"yearly salary", Euros(contract.amount)},
             {"bonus for balance profit", Euros(contract.targetBonus)},
             {"championship bonus", Euros(contract.continentalOrTitleBonus)},
             {"opt.manager", YesNo(contract.firstFlag)},
             {"opt. club", YesNo(contract.secondFlag)},
             {"term of the contract", Years(contract.term)}});
}

void CFinanceDetailDlg::DrawKeeperCoachColumn(const Rect& column, int unit, DeviceContext& dc) {
    EmployeeColumn c(column, dc);
    const ContractRecord contract = team_->account.GetContract(kContractKeeperCoach);
    if (!HasContract(contract)) {
        c.Header("no goalkeeper coach");
        c.Gap(2 * unit);
        clickRects_[kKeeperCoachButtonRect] = c.Button("search for a goalkeeper coach");
        return;
    }
    c.Header("goalkeeper coach");
    // Four items, then the button.
    c.Items({{"name", team_->keeperCoach},
             {"competence", Format("%d", team_->keeperCoachCompetence & kCompetenceMask)},
             {"yearly salary", Euros(contract.amount)},
             {"term of the contract", Years(contract.term)}});
    clickRects_[kKeeperCoachButtonRect] = c.Button("new goalkeeper coach");
}

CFinanceDetailDlg::Repaint CFinanceDetailDlg::OnEmployeesPageClick(Point p) {
    const auto hit = [&](int area) { return clickRects_[static_cast<size_t>(area)].Contains(p); };
    // This rect is set only in forecast mode.
    if (hit(kEmployeeCostsRect)) {
        int32_t& costs = g_manager.forecastCost[CManager::kForecastEmployeeCost];
        // The entry holds no sign: a figure below 0 starts at 0 rather than wrapped.
        auto value = static_cast<uint32_t>(std::max(costs, 0));
        if (!EnterFinanceValue("change calculated costs", value, CreditLimit(), kForecastFigureEntry))
            return Repaint::kNothing;
        costs = static_cast<int32_t>(value);
        return Repaint::kPage;
    }
    // A click anywhere else than the two search buttons, or a dialog without a nation, does
    // nothing.
    const bool coach = hit(kCoachButtonRect);
    if ((!coach && !hit(kKeeperCoachButtonRect)) || !nation_)
        return Repaint::kNothing;
    // The last argument is true for the goalkeeper coach; the page repaints since a hire changes
    // the columns.
    nation_->HireStaffByDialog(*team_, *league_, !coach);
    return Repaint::kPage;
}
