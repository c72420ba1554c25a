/*
 * Tests the employees, youth and amateur pages of the finance detail dialog, together with the
 * staff search dialog and the staff salary demands. Each fixture test sets up club, contract or
 * pool state, then scripts the modal answers that the dialog's clicks will use, in the order they
 * will be asked. It runs a page with one or more steps that click areas and read the painted
 * texts. Afterwards it checks the account, the manager's forecast array and the recorded modal
 * calls. Every click that opens a modal uses up the next scripted answer, so the number and order
 * of Script calls must match the dialogs the clicks open.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "finance/IncomeFormulae.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageParts.h"
#include "screens/money/StaffSearchDlg.h"
#include "tests/screens/market/PartialPaint.h"
#include "squad/StaffHiring.h"
#include "tests/finance/LeagueOfSix.h"
#include "tests/screens/money/FinanceDetailFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace finance_department_pages_test {

using Dlg = CFinanceDetailDlg;
// Or-ed onto a page number to open that page in forecast mode, as in kEmployeesPage | kForecast.
constexpr int kForecast = Dlg::kForecastMode;

// The user's professional club, first of a top league of six, in a nation
// with three free coaches and two free goalkeeper coaches.
class FinanceDepartmentPagesTest : public FinanceDetailFixture {
protected:
    // The pools are filled after the club is made, so the three coaches are Number0 to Number2 in
    // pool order, and the coach tests pick them by index.
    void SetUp() override {
        FinanceDetailFixture::SetUp();
        CTeam& club = MakeLeagueOfSix(league, "HC Departments");
        FillArena(club, 9, 5);
        g_manager.club = &club;
        for (int i = 0; i < 3; ++i)
            nation.coachPool.push_back({"Coach", "Number" + std::to_string(i), 0x07A80101, uint8_t(0x20 | (4 + i))});
        nation.keeperCoachPool.push_back({"Kai Keeper", 6});
        nation.keeperCoachPool.push_back({"Leo Gloves", 3});
    }
    // Writes all four fields of the coach contract at once; a term of 0 is the case the employees
    // test expects to read "no coach".
    void SetCoachContract(uint32_t amount, uint32_t bonus, uint32_t term, uint32_t target) {
        ContractRecord c;
        c.amount = amount;
        c.targetBonus = bonus;
        c.term = term;
        c.target = target;
        Account().SetContract(kContractCoach, c);
    }
    // Each player is named "Young PlayerN" with N counting from 0, so the list tests can find rows
    // by that text; all of them get the same strengthTalent and the given salary.
    void AddPlayers(PlayerList& list, int count, uint32_t salary) {
        for (int i = 0; i < count; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->firstName = "Young";
            p->lastName = "Player" + std::to_string(i);
            p->strengthTalent = 0x31;
            p->SetSalary(salary);
            list.push_back(std::move(p));
        }
    }
    // Recomputed on each call from the season income and the club's current capital, so it follows
    // a capital change such as the one in ASubsidyStopsAtTheCreditLimit.
    uint32_t CreditLimit() {
        const uint32_t income = Account().CalcSeasonIncome(league, Club(), 0);
        return static_cast<uint32_t>(Account().CalcCreditLimit(income, Club().capital, true));
    }
};

// Each column shows its contract or its search; an ended coach contract
// adds no salary to the probable costs but still its success bonus.
TEST_F(FinanceDepartmentPagesTest, TheEmployeesColumnsShowTheirContracts) {
    // term and target go into the coach contract; shown and hidden list texts that must and must
    // not appear on the page.
    struct Case {
        uint32_t term, target;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {0, 0, {"no coach", "search coach", "no goalkeeper coach", "search for a goalkeeper coach"}, {"new coach"}},
        {2, 0, {"coach", "none", "new coach", "2 year(s)"}, {"no coach", "search coach"}},
        {2, 4, {"4. table position", "new coach"}, {"none"}},
    };
    Club().coachCode = 0x35;  // "tough": no attitude reads "none"
    for (const Case& c : cases) {
        // Labels the cases 0, 20 and 24.
        SCOPED_TRACE(c.term * 10 + c.target);
        SetCoachContract(50000, 7000, c.term, c.target);
        Run(Dlg::kEmployeesPage, {[&] {
                const std::vector<std::string> texts = Texts();
                for (const char* text : c.shown)
                    EXPECT_TRUE(Shows(texts, text)) << text;
                for (const char* text : c.hidden)
                    EXPECT_FALSE(Shows(texts, text)) << text;
                // Probable costs: the coach salary only while his contract runs, the 7000 bonus
                // always, plus the manager's amount and bonus. For term 2 that is 50000 + 7000 +
                // manager.
                const uint32_t salary = c.term == 0 ? 0 : Account().GetContract(kContractCoach).amount;
                const uint32_t manager = Account().GetContract(kContractManager).amount +
                                         Account().GetContract(kContractManager).targetBonus;
                // Widened to int64_t so that adding the manager's figures cannot wrap around in
                // uint32_t.
                EXPECT_TRUE(Shows(texts, FormatEuros(int64_t{salary} + 7000 + manager)));
            }});
    }
}

// With firstFlag set on a running one-year manager contract, the page shows exactly one "yes" and
// one "no", and offers no manager search.
TEST_F(FinanceDepartmentPagesTest, TheManagersOptionsReadYesAndNo) {
    ContractRecord c;
    c.amount = 30000;
    c.term = 1;
    c.firstFlag = true;
    Account().SetContract(kContractManager, c);
    Run(Dlg::kEmployeesPage, {[&] {
            const std::vector<std::string> texts = Texts();
            EXPECT_TRUE(Shows(texts, "manager"));
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "yes"), 1);
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "no"), 1);
            EXPECT_FALSE(Shows(texts, "search manager"));
        }});
}

// The forecast's employee costs are entered up to the credit limit; in
// booked mode there is no "change" and "search manager" does nothing.
TEST_F(FinanceDepartmentPagesTest, TheCalculatedEmployeeCostsStayWithinTheCreditLimit) {
    // A reference into the global forecast array, so the checks after Run see what the dialog
    // wrote there.
    int32_t& costs = g_manager.forecastCost[CManager::kForecastEmployeeCost];
    costs = 1234;
    // Answers are used in order. The booked-mode click on the manager button opens nothing
    // (checked below), so both answers are left for the forecast run: Cancel for the first costs
    // click, and the huge input for the second.
    windowless.Script(ModalAnswer::Cancel());
    windowless.Script(ModalAnswer::Input("999999999"));
    Run(Dlg::kEmployeesPage, {[&] {
            EXPECT_FALSE(HasArea(Dlg::kEmployeeCostsRect));
            Click(Dlg::kManagerButtonRect);
        }});
    // No modal was opened by the booked-mode run.
    EXPECT_TRUE(windowless.Records().empty());
    Run(Dlg::kEmployeesPage | kForecast, {[&] {
            Click(Dlg::kEmployeeCostsRect);
            // The cancelled entry leaves the 1234 as it was.
            EXPECT_EQ(costs, 1234);
            Click(Dlg::kEmployeeCostsRect);
        }});
    const int limit = static_cast<int>(CreditLimit());
    // 999999999 is capped to the credit limit. Entries lists both prompts, the cancelled one
    // included, each with the limit as its maximum.
    EXPECT_EQ(costs, limit);
    EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, int>>{{"change calculated costs", limit},
                                                                    {"change calculated costs", limit}}));
}

// "new coach": the search, the talks with the one picked and, once he
// signs, the old coach back in the pool with his compensation booked.
TEST_F(FinanceDepartmentPagesTest, ANewCoachSignsAndTheOldOneReturnsToThePool) {
    Club().coachFirstName = "Old";
    Club().coachSurname = "Coach";
    Club().coachCode = 0x35;
    SetCoachContract(40000, 0, 2, 0);
    // Choice(1) picks Coach Number1 from the search, and the accept choice signs him in the
    // contract talks that follow.
    windowless.Script(ModalAnswer::Choice(1));
    windowless.Script(ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice));
    // The second step checks that the page now paints the new coach's name.
    Run(Dlg::kEmployeesPage, {[&] { Click(Dlg::kCoachButtonRect); },
                              [&] { EXPECT_TRUE(Shows(Texts(), "Coach Number1")); }});
    EXPECT_EQ(Club().coachSurname, "Number1");
    EXPECT_EQ(Club().coachCode, 0x25);
    // The pool keeps three entries: the signed coach leaves it, the old coach is appended at its
    // end, and Number2 moves up to index 1.
    ASSERT_EQ(nation.coachPool.size(), 3u);
    EXPECT_EQ(nation.coachPool[2].surname, "Coach");
    EXPECT_EQ(nation.coachPool[1].surname, "Number2");
    // The booked employee cost is compared with the staff salary formula rather than a fixed
    // number.
    EXPECT_EQ(Account().GetFigure(kCostEmployees), CalcStaffSalary(5, league.division, true) / 6);
    const ContractRecord c = Account().GetContract(kContractCoach);
    // Terms are drawn between 1 and 3 years, the same range the StaffDemands test checks.
    EXPECT_GE(c.term, 1u);
    EXPECT_LE(c.term, 3u);
    EXPECT_GT(c.amount, 0u);
    ASSERT_GE(windowless.Records().size(), 2u);
    // The first modal is the search and the second the talks with the picked coach, carrying
    // kStaffClaim as its extra.
    EXPECT_EQ(windowless.Records()[0].title, "search for a assistant coach");
    EXPECT_EQ(windowless.Records()[1].kind, "contract offer");
    EXPECT_EQ(windowless.Records()[1].title, "Coach Number1");
    EXPECT_EQ(windowless.Records()[1].extra, kStaffClaim);
}

// A candidate who refuses keeps his figures and shows "refused" when the
// search opens again; picking him again gives no choice, and OK without a
// choice ends the search with nothing changed. A new search draws anew.
TEST_F(FinanceDepartmentPagesTest, ARefusedGoalkeeperCoachStaysRefused) {
    // Three answers: pick the first keeper coach, fail the talks, then pick him again in the
    // reopened search. Because he refused, that last pick yields no choice and the search ends.
    windowless.Script(ModalAnswer::Choice(0));
    windowless.Script(ModalAnswer::Cancel());   // the talks fail
    windowless.Script(ModalAnswer::Choice(0));  // refused: no choice
    const std::string before = Club().keeperCoach;
    Run(Dlg::kEmployeesPage, {[&] { Click(Dlg::kKeeperCoachButtonRect); }});
    // Nothing was signed: the keeper coach name, the pool size, the employee costs and the
    // contract term are all unchanged.
    EXPECT_EQ(Club().keeperCoach, before);
    EXPECT_EQ(nation.keeperCoachPool.size(), 2u);
    EXPECT_EQ(Account().GetFigure(kCostEmployees), 0u);
    EXPECT_EQ(Account().GetContract(kContractKeeperCoach).term, 0u);
    std::vector<std::string> kinds;
    for (const ModalRecord& r : windowless.Records())
        kinds.push_back(r.kind + " " + std::to_string(r.extra));
    // Search, offer, search. The searches carry -1 as their extra.
    EXPECT_EQ(kinds, (std::vector<std::string>{"staff search -1", "contract offer 3", "staff search -1"}));

    // Here the search dialog is used directly. BuildCandidateList runs it as a modal and returns
    // -1 when it is cancelled or ends without a choice.
    CStaffSearchDlg search;
    windowless.Script(ModalAnswer::Cancel());
    EXPECT_EQ(search.BuildCandidateList(nation, league, true), -1);
    const std::vector<StaffDemand> first = search.Demands();
    // After candidate 1 is marked refused, the next build keeps candidate 0's salary and gives
    // candidate 1 a salary of 0. Picking him then still returns -1.
    search.MarkRefused(1);
    windowless.Script(ModalAnswer::Choice(1));
    EXPECT_EQ(search.BuildCandidateList(nation, league, true), -1);
    EXPECT_EQ(search.Demands()[0].salary, first[0].salary);
    EXPECT_EQ(search.Demands()[1].salary, 0u);
    RecordingDeviceContext dc(&search.Surface());
    search.OnInitDialog();
    search.OnPaint(dc);
    EXPECT_TRUE(Shows(RecordedTexts(dc), "refused"));
    EXPECT_TRUE(Shows(RecordedTexts(dc), "search for goalkeeper coach"));
}

// The candidates' texts stand at half their row's height, a column smaller
// only where one of its texts would be cut. Below the last candidate the
// dialog's picture shows.
TEST_F(FinanceDepartmentPagesTest, TheStaffSearchPaintsOnlyTheCandidatesRows) {
    // A colour nothing else paints, so any pixel still holding it was left untouched by OnPaint.
    constexpr Colour kBehind = Rgb(1, 2, 3);
    // Gives the second coach a code different from the other two.
    nation.coachPool[1].code = 0x47;
    CStaffSearchDlg search;
    windowless.Script(ModalAnswer::Cancel());
    // false builds the coach list; the keeper test above passes true and gets "search for
    // goalkeeper coach".
    EXPECT_EQ(search.BuildCandidateList(nation, league, false), -1);
    search.OnInitDialog();
    Bitmap& surface = search.Surface();
    // The whole surface is filled first, so the row pixels sampled below show what OnPaint
    // covered.
    DeviceContext(&surface).FillRect({0, 0, surface.Width(), surface.Height()}, kBehind);
    RecordingDeviceContext dc(&surface);
    search.OnPaint(dc);
    const auto first = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                    [](const TextRecord& t) { return t.utf8 == "Coach Number0"; });
    ASSERT_NE(first, dc.Texts().end());
    // The row height is taken from the first candidate's name rectangle.
    const Rect row0 = first->rect;
    const int h = row0.Height();
    // Each column's texts, by where the column stands.
    std::map<std::pair<int, int>, std::vector<TextRecord>> columns;
    // Texts are grouped by their rectangle's left and right edges, starting at the first
    // candidate, so headings before it are left out.
    for (auto t = first; t != dc.Texts().end(); ++t)
        columns[{t->rect.left, t->rect.right}].push_back(*t);
    int atHalfTheRow = 0;
    for (const auto& [where, texts] : columns) {
        DeviceContext measure(&surface);
        // The font each column would use at row height h, used to measure whether every text of
        // the column fits its rectangle.
        measure.SelectFont(Font::Point(texts[0].font.face, kTenthsPerPixelOfHeight * h));
        const bool fits = std::all_of(texts.begin(), texts.end(), [&](const TextRecord& t) {
            return measure.MeasureText(Utf8ToCp1252(t.utf8)).x <= t.rect.Width();
        });
        for (const TextRecord& t : texts) {
            // A column is written in that size exactly when all its texts fit; either way, each
            // text's ink stays inside its rectangle.
            EXPECT_EQ(t.font.tenthsOfPoint == kTenthsPerPixelOfHeight * h, fits) << t.utf8;
            EXPECT_LE(TextInk(dc, t).Width(), t.rect.Width()) << t.utf8;
        }
        atHalfTheRow += fits;
    }
    EXPECT_GT(atHalfTheRow, 0);
    // Samples the pixel in the middle of row k, at the left edge of the first name.
    const auto rowPixel = [&](int k) { return surface.GetPixel(row0.left, row0.top + k * h + h / 2); };
    // The three coaches fill rows 0 to 2; row 3 and the last row keep the fill colour.
    for (int k : {0, 1, 2})
        EXPECT_NE(rowPixel(k), kBehind) << k;
    for (int k : {3, CStaffSearchDlg::kRows - 1})
        EXPECT_EQ(rowPixel(k), kBehind) << k;
}

// A click on a candidate paints the list at once, as a whole paint would.
TEST_F(FinanceDepartmentPagesTest, AClickPaintsTheStaffListAtOnce) {
    CStaffSearchDlg search;
    windowless.Script(ModalAnswer::Cancel());
    search.BuildCandidateList(nation, league, false);
    search.OnInitDialog();
    RecordingDeviceContext dc(&search.Surface());
    search.OnPaint(dc);
    const auto second = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                     [](const TextRecord& t) { return t.utf8 == "Coach Number1"; });
    ASSERT_NE(second, dc.Texts().end());
    // Clicks the centre of the second coach's name, which selects index 1.
    search.OnLButtonDown(0, second->rect.Center());
    EXPECT_EQ(search.Selected(), 1);
    // The list painted by the click must match what a full paint produces.
    EXPECT_TRUE(PaintsAsTheWhole(search));
}

// Before his mood and length a goalkeeper coach asks half the staff
// salary, a coach four fifths; the drawn demands stay within the steps.
TEST(StaffDemands, AKeeperCoachAsksHalfACoachFourFifths) {
    // Runs without the fixture, on a bare league of division 2 and a nation of 40 equal keeper
    // coaches.
    CLeague league;
    league.division = 2;
    const uint32_t salary = CalcStaffSalary(6, 2, league.IsProfessional());
    // The keeper coach base is half the staff salary and the coach base four fifths: a salary of
    // 10000 gives 5000 and 8000.
    EXPECT_EQ(StaffDemandBase(6, league, true), salary >> 1);
    EXPECT_EQ(StaffDemandBase(6, league, false), salary * 4 / 5);
    CNation nation;
    nation.keeperCoachPool.assign(40, KeeperCoachPerson{"Keeper", 6});
    for (const StaffDemand& d : DrawStaffDemands(nation, league, true)) {
        EXPECT_GE(d.years, 1);
        EXPECT_LE(d.years, 3);
        // Salaries are drawn in whole hundreds.
        EXPECT_EQ(d.salary % 100, 0u);
        const uint32_t base = salary >> 1;
        // The upper bound is base plus 29%; the lower is base minus a tenth, times 85%, with 100
        // of slack for the rounding. For a base of 5000 that gives 6450 and 3825.
        EXPECT_LE(d.salary, base + base * 29 / 100);
        EXPECT_GE(d.salary + 100, (base - base / 10) * 85 / 100);
    }
}

// The youth page offers the youth costs without the salaries and stores
// them with; a booked increase goes to the youth costs. Both stop at the
// credit limit; a cancelled entry changes nothing.
TEST_F(FinanceDepartmentPagesTest, TheYouthSubsidyLeavesOutTheSalaries) {
    // Three youth salaries of 10000 make 30000. The forecast entry offers 45000 - 30000 = 15000;
    // Cancel keeps 45000, and 50000 is stored as 50000 + 30000 = 80000.
    AddPlayers(Club().youth, 3, 10000);
    int32_t& youth = g_manager.forecastCost[CManager::kForecastYouthCost];
    youth = 45000;
    windowless.Script(ModalAnswer::Cancel());
    windowless.Script(ModalAnswer::Input("50000"));
    Run(Dlg::kYouthPage | kForecast, {[&] {
            EXPECT_TRUE(Shows(Texts(), "change amount"));
            EXPECT_TRUE(Shows(Texts(), "calculated total costs"));
            Click(Dlg::kDivisionButtonRect);
            EXPECT_EQ(youth, 45000);
            Click(Dlg::kDivisionButtonRect);
        }});
    EXPECT_EQ(youth, 80000);
    EXPECT_EQ(windowless.Records()[0].inputText, "15000");
    EXPECT_EQ(windowless.Records()[0].title, "change subsidy");

    // Booked mode: the entered 20000 goes to the youth costs, the balance drops by the same
    // amount, and the page shows 20000 - 30000 as the youth result.
    const int64_t balance = Account().GetBalance();
    const int limit = static_cast<int>(CreditLimit());
    windowless.ClearRecords();
    windowless.Script(ModalAnswer::Input("20000"));
    Run(Dlg::kYouthPage, {[&] { Click(Dlg::kDivisionButtonRect); },
                          [&] { EXPECT_TRUE(Shows(Texts(), FormatEuros(20000 - 30000))); }});
    EXPECT_EQ(Account().GetFigure(kCostYouthTeam), 20000u);
    EXPECT_EQ(Account().GetBalance(), balance - 20000);
    // The increase prompt offers the credit limit as its maximum.
    EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, int>>{{"increase subsidy", limit}}));
}

TEST_F(FinanceDepartmentPagesTest, ASubsidyStopsAtTheCreditLimit) {
    // Capital this negative brings the credit limit to 0, which the assert confirms before
    // anything is entered.
    Club().capital = -2'000'000'000;
    ASSERT_EQ(CreditLimit(), 0u);
    for (int page : {Dlg::kYouthPage, Dlg::kAmateurPage}) {
        windowless.ClearRecords();
        windowless.Script(ModalAnswer::Input("5000"));
        Run(page, {[&] { Click(Dlg::kDivisionButtonRect); }});
        // Both pages offer 0 as the maximum, and the 5000 entered is not booked to either cost.
        EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, int>>{{"increase subsidy", 0}}));
    }
    EXPECT_EQ(Account().GetFigure(kCostYouthTeam), 0u);
    EXPECT_EQ(Account().GetFigure(kCostAmateurTeam), 0u);
    int32_t& amateurs = g_manager.forecastCost[CManager::kForecastAmateurCost];
    // In forecast mode the entered 5000 is capped to the limit, so the amateur costs end at 0, not
    // 700.
    amateurs = 700;
    windowless.Script(ModalAnswer::Input("5000"));
    Run(Dlg::kAmateurPage | kForecast, {[&] { Click(Dlg::kDivisionButtonRect); }});
    EXPECT_EQ(amateurs, 0);
}

// 20 youth players scroll 0 to 6, 25 amateurs 0 to 6; the list alone is
// drawn again, and the top of the track shows the first player.
TEST_F(FinanceDepartmentPagesTest, TheDivisionListsScroll) {
    // Both lists end at offset 6. The moves below run from 0 to 1, then 4 after a -360 wheel, then
    // 6, which a larger wheel turn or another down click does not pass.
    AddPlayers(Club().youth, 20, 0);
    AddPlayers(Club().amateurs, 25, 0);
    const auto wheel = [&](int delta) { dlg.OnMouseWheel(0, delta, Point{}); };
    // Clicks the track at its top pixel or its bottom pixel, at the track's horizontal centre.
    const auto track = [&](bool bottom) {
        const Rect& t = dlg.ClickRects()[Dlg::kDivisionTrackRect];
        dlg.OnLButtonDown(0, Point{t.Center().x, bottom ? t.bottom - 1 : t.top});
    };
    for (int page : {Dlg::kYouthPage, Dlg::kAmateurPage}) {
        SCOPED_TRACE(page);
        Run(page, {[&] {
                struct Move {
                    std::function<void()> act;
                    int offset;
                };
                const Move moves[] = {{[&] { Click(Dlg::kDivisionUpRect); }, 0},
                                      {[&] { Click(Dlg::kDivisionDownRect); }, 1},
                                      {[&] { wheel(-360); }, 4},
                                      {[&] { wheel(-1200); }, 6},
                                      {[&] { Click(Dlg::kDivisionDownRect); }, 6},
                                      {[&] { track(false); }, 0},
                                      {[&] { track(true); }, 6},
                                      {[&] { dlg.OnLButtonDown(0, Point{1, 1}); }, 6}};
                for (const Move& m : moves) {
                    m.act();
                    EXPECT_EQ(dlg.ListOffset(), m.offset);
                    // Scrolling redraws only the list and never invalidates the whole dialog.
                    EXPECT_FALSE(dlg.IsInvalid());
                }
            }});
    }
}

// A division list starts a unit below its button. Its heading stands on a
// bar and each player on his row; below the last row the page shows through.
TEST_F(FinanceDepartmentPagesTest, TheDivisionListsPaintOnlyTheHeadingAndThePlayersRows) {
    AddPlayers(Club().youth, 2, 10000);
    AddPlayers(Club().amateurs, 2, 0);
    constexpr Colour kBehind = Rgb(1, 2, 3);
    const struct {
        int page;
        int rows;
    } cases[] = {{Dlg::kYouthPage, Dlg::kYouthListPlayerRows + 1}, {Dlg::kAmateurPage, Dlg::kAmateurListPlayerRows + 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        Run(c.page, {[&] {
                const Rect list = dlg.ClickRects()[Dlg::kDivisionListRect];
                // The unit is half the up button's height.
                const int unit = dlg.ClickRects()[Dlg::kDivisionUpRect].Height() / 2;
                EXPECT_EQ(list.top, dlg.ClickRects()[Dlg::kDivisionButtonRect].bottom + unit);
                DeviceContext dc(&dlg.Surface());
                dc.FillRect(list, kBehind);
                if (c.page == Dlg::kYouthPage)
                    dlg.DrawYouthList(list, dc);
                else
                    dlg.DrawAmateurList(list, dc);
                const int h = list.Height() / c.rows;
                const auto row = [&](int i) { return dlg.Surface().GetPixel(list.left + 1, list.top + i * h + h / 2); };
                // Row 0 is the heading and rows 1 and 2 the two players. Row 3 and the last row
                // keep the fill colour.
                for (int i : {0, 1, 2})
                    EXPECT_NE(row(i), kBehind) << i;
                EXPECT_EQ(row(3), kBehind);
                EXPECT_EQ(row(c.rows - 1), kBehind);
            }});
    }
}

// The youth list is written in the page's size; only a column whose text
// would be cut is written smaller.
TEST_F(FinanceDepartmentPagesTest, TheYouthListKeepsThePagesSizeWhereItFits) {
    AddPlayers(Club().youth, 3, 10000);
    const struct {
        const char* what;
        std::string name;
        bool namesInPageSize;
    } cases[] = {{"short names", "Player0", true}, {"a name too long for its column", std::string(18, 'W'), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Club().youth[0]->lastName = c.name;
        Run(Dlg::kYouthPage, {[&] {
                RecordingDeviceContext dc(&dlg.Surface());
                dlg.OnPaint(dc);
                const auto find = [&](const std::string& text) {
                    const std::vector<TextRecord>& all = dc.Texts();
                    const auto it = std::find_if(all.begin(), all.end(), [&](const TextRecord& t) { return t.utf8 == text; });
                    EXPECT_NE(it, all.end()) << text;
                    return it == all.end() ? TextRecord{} : *it;
                };
                // The youth cost on the bar gives the page's font size.
                const int page = find("-30000 €").font.tenthsOfPoint;  // the youth teams' cost on its bar
                const TextRecord name = find("Young " + c.name);
                // The name heading keeps the page size only when every name fits; the names share
                // the heading's size, while the age and salary columns stay at the page size.
                EXPECT_EQ(find("name").font.tenthsOfPoint == page, c.namesInPageSize);
                EXPECT_EQ(name.font.tenthsOfPoint, find("name").font.tenthsOfPoint);
                EXPECT_EQ(find("age").font.tenthsOfPoint, page);
                EXPECT_EQ(find("10000 €").font.tenthsOfPoint, page);
                EXPECT_LE(TextInk(dc, name).Width(), name.rect.Width());
            }});
    }
}

// A club whose amateur team plays in the nation lists its squad with
// strength numbers; without one its own amateurs with rating icons.
TEST_F(FinanceDepartmentPagesTest, TheAmateurListIsTheAmateurTeamsSquadWhenThereIsOne) {
    // The club has two amateurs of its own; the separate team has four squad players, the last
    // renamed "Teamplayer".
    AddPlayers(Club().amateurs, 2, 0);
    nation.extraTeams.push_back(std::make_unique<CTeam>());
    CTeam& second = *nation.extraTeams.back();
    second.name = "HC Departments II";
    AddPlayers(second.squad, 4, 0);
    second.squad[3]->lastName = "Teamplayer";
    const auto listTexts = [&] {
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.DrawAmateurList(dlg.ClickRects()[Dlg::kDivisionListRect], dc);
        return RecordedTexts(dc);
    };
    // With no amateur team name the list shows the club's own amateurs and no strength number "3".
    Club().amateurTeamName = "";
    Run(Dlg::kAmateurPage, {[&] {
            const std::vector<std::string> texts = listTexts();
            EXPECT_TRUE(Shows(texts, "Young Player1"));
            EXPECT_FALSE(Shows(texts, "3"));
        }});
    // When the name matches the extra team, its four squad players are listed, each with a "3".
    Club().amateurTeamName = "HC Departments II";
    Run(Dlg::kAmateurPage, {[&] {
            const std::vector<std::string> texts = listTexts();
            EXPECT_TRUE(Shows(texts, "Young Teamplayer"));
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "3"), 4);
        }});
}

}  // namespace finance_department_pages_test
