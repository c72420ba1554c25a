#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/InterestRates.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/WindowSystem.h"
#include "screens/money/FinanceDetailDlg.h"
#include "tests/finance/LeagueOfSix.h"
#include "tests/screens/money/FinanceDialogFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Arena.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace finance_stadium_page_test {

using Dlg = CFinanceDetailDlg;
constexpr int kForecastPage = Dlg::kStadiumPage | Dlg::kForecastMode;
constexpr uint32_t kNewLinePrice = 3 * 40800;  // a line of the new arena's three blocks

// A click on the page: an area, or with a block the block of the drawing.
struct Click {
    int area;
    int column = -1;
    int row = -1;
};
Click Block(int column, int row) { return {Dlg::kArenaDrawingRect, column, row}; }
const Click kTop{Dlg::kNewTopRowRect};
const Click kBottom{Dlg::kNewBottomRowRect};
const Click kRight{Dlg::kNewRightColumnRect};
const Click kMorePlaces{Dlg::kMorePlacesRect};
const Click kToSeats{Dlg::kToSeatsRect};
const Click kImprove{Dlg::kImproveRect};

// The user's professional club, first of a top league of six, in a new
// arena: three columns, the field's two rows and a row of three blocks of
// 100 standing places below it, no score board.
class FinanceStadiumPageTest : public FinanceDialogFixture<Dlg> {
protected:
    void SetUp() override {
        FinanceDialogFixture::SetUp();
        MakeLeagueOfSix(league, "HC Arena");
        g_manager.club = &Club();
    }
    void TearDown() override {
        g_manager.club = nullptr;
        FinanceDialogFixture::TearDown();
    }
    CFinance& Account() { return Club().account; }
    CArena& Arena() { return Club().arena; }
    const CArena& Copy() const { return *dlg.ArenaCopy(); }

    void Run(int page, const std::vector<std::function<void()>>& steps) {
        RunOnScreen(steps, [&] { dlg.Open(&Club(), &league, &nation, &page); });
    }
    // The middle of the area, or of the block in the drawing of the copy.
    Point PointOf(const Click& c) const {
        const Rect& r = dlg.ClickRects()[static_cast<size_t>(c.area)];
        if (c.column < 0)
            return r.Center();
        const int columns = Copy().GetColumnCount(), rows = Copy().GetRowCount();
        return {r.left + (2 * c.column + 1) * r.Width() / (2 * columns),
                r.top + (2 * c.row + 1) * r.Height() / (2 * rows)};
    }
    // Each click on the page as drawn after the click before.
    std::vector<std::function<void()>> Clicks(const std::vector<Click>& clicks) {
        std::vector<std::function<void()>> steps;
        for (const Click& c : clicks)
            steps.push_back([this, c] { dlg.OnLButtonDown(0, PointOf(c)); });
        return steps;
    }
    bool HasArea(int area) const { return !dlg.ClickRects()[static_cast<size_t>(area)].IsEmpty(); }
    int64_t CreditLimit() {
        const uint32_t income = Account().CalcSeasonIncome(league, Club(), g_interestRates.investmentBase);
        return Account().CalcCreditLimit(income, Club().capital, true);
    }
    // The capital that makes the credit limit come to `limit`.
    void SetCreditLimit(int64_t limit) {
        Club().capital = 0;
        Club().capital = static_cast<int32_t>(limit - CreditLimit());
        ASSERT_EQ(CreditLimit(), limit);
    }

    CNation nation;
};

// Each change is made on the copy at its price before the price rise; the
// club's arena and account stay as they were until the project starts, and
// closing the page without starting leaves no trace.
TEST_F(FinanceStadiumPageTest, EachChangeOfThePlanAddsItsPrice) {
    struct Case {
        const char* name;
        std::function<void(CArena&)> arena;  // before the dialog opens
        std::vector<Click> clicks;
        uint32_t cost;
        int weeks;  // the longest closure of the copy
        uint32_t standing, seats;  // places of the copy, closed blocks too
    };
    const auto none = [](CArena&) {};
    const auto emptyBlock = [](CArena& a) { a.SetBlockKind(6, kBlockEmpty); };
    const auto topScoreBoard = [](CArena& a) { a.SetScoreBoard(CArena::kMaxScoreBoard); };
    const Case cases[] = {
        {"a new row at the top", none, {kTop}, kNewLinePrice, 24, 300, 0},
        {"a new column at the right, of three rows", none, {kRight}, kNewLinePrice, 24, 300, 0},
        {"two new rows at the top", none, {kTop, kTop}, 2 * kNewLinePrice, 24, 300, 0},
        {"a middle block made large: 90 a place", none, {Block(0, 2)}, 9000, 3, 400, 0},
        {"an empty block made small: 60 a place", emptyBlock, {Block(0, 2)}, 3000, 3, 250, 0},
        {"a small block made middle: 60 a place", emptyBlock, {Block(0, 2), Block(0, 2)}, 6000, 6, 300, 0},
        {"a large block cannot grow", none, {Block(0, 2), Block(0, 2)}, 9000, 3, 400, 0},
        {"middle standing to seats: 30 a place", none, {kToSeats, Block(1, 2)}, 3000, 2, 200, 100},
        {"middle seats made large: 120 a place", none, {kToSeats, Block(1, 2), kMorePlaces, Block(1, 2)}, 15000, 5,
         200, 200},
        {"seats stay seats", none, {kToSeats, Block(1, 2), Block(1, 2)}, 3000, 2, 200, 100},
        {"a field block does not grow", none, {Block(1, 0)}, 0, 0, 300, 0},
        {"an empty block to seats is free but closed", emptyBlock, {kToSeats, Block(0, 2)}, 0, 2, 200, 0},
        {"the score board one level up", none, {kImprove}, 2000, 0, 300, 0},
        {"the score board to the top", none, {kImprove, kImprove, kImprove, kImprove}, 412000, 0, 300, 0},
        {"a score board at the top", topScoreBoard, {kImprove}, 0, 0, 300, 0},
        {"the top side takes five rows",
         none,
         {kTop, kTop, kTop, kTop, kTop, kTop},
         5 * kNewLinePrice,
         24,
         300,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena() = CArena();
        c.arena(Arena());
        const CArena before = Arena();
        const CFinance account = Account();
        windowless.ClearRecords();
        std::vector<std::function<void()>> steps = Clicks(c.clicks);
        steps.push_back([&] {
            EXPECT_EQ(dlg.StadiumValue(), c.cost);
            EXPECT_EQ(Copy().GetLongestBuildTime(), c.weeks);
            EXPECT_EQ(Copy().CountPlaces(false, true), c.standing);
            EXPECT_EQ(Copy().CountPlaces(true, true), c.seats);
            const std::vector<std::string> texts = PaintedTexts(dlg);
            EXPECT_TRUE(Shows(texts, std::to_string(c.cost) + " \x80"));
            EXPECT_TRUE(Shows(texts, std::to_string(c.weeks) + " week(s)"));
        });
        Run(Dlg::kStadiumPage, steps);
        EXPECT_EQ(Arena().GetBlockKinds(), before.GetBlockKinds());
        EXPECT_EQ(Arena().GetScoreBoard(), before.GetScoreBoard());
        EXPECT_EQ(Arena().GetLongestBuildTime(), 0);
        EXPECT_EQ(Account().GetFigure(kCostStadium), account.GetFigure(kCostStadium));
        EXPECT_EQ(Account().GetBalance(), account.GetBalance());
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(dlg.ArenaCopy(), nullptr);
    }
}

// The new line's blocks are closed for 24 weeks, and the places concerned
// show the standing places under work before all of them.
TEST_F(FinanceStadiumPageTest, TheCopyShowsTheLinesUnderWork) {
    Run(Dlg::kStadiumPage, {[&] {
                                dlg.OnLButtonDown(0, PointOf(kBottom));
                                dlg.OnLButtonDown(0, PointOf(Block(2, 3)));
                            },
                            [&] {
                                for (int column = 0; column < 3; ++column)
                                    EXPECT_EQ(Copy().GetBlockStateAt(column, 3), column == 2 ? 0x80 | 27 : 0x80 | 24);
                                EXPECT_TRUE(ShowsPart(PaintedTexts(dlg), "50 (350)"));
                                EXPECT_TRUE(Shows(PaintedTexts(dlg), "27 week(s)"));
                            }});
}

// The planner column's plain rows and the choices' marker rows stand on
// the page, without bars of their own.
TEST_F(FinanceStadiumPageTest, ThePlainRowsHaveNoBars) {
    constexpr Colour kBehind = Rgb(1, 2, 3);
    Run(Dlg::kStadiumPage, {[&] {
            Bitmap& surface = dlg.Surface();
            DeviceContext(&surface).FillRect({0, 0, surface.Width(), surface.Height()}, kBehind);
            RecordingDeviceContext dc(&surface);
            dlg.OnPaint(dc);
            for (const TextRecord& t : dc.Texts()) {
                if (t.utf8 == "bench places" || t.utf8 == "increase number of places" || t.utf8 == "0 week(s)") {
                    EXPECT_EQ(surface.GetPixel(t.rect.left - 1, t.rect.top + 1), kBehind) << t.utf8;
                }
            }
            const Rect& marker = dlg.ClickRects()[Dlg::kMorePlacesRect];
            EXPECT_EQ(surface.GetPixel(marker.left + 1, marker.top + 1), kBehind);
        }});
}

// "start project" books the estimate as stadium costs and makes the copy
// the club's arena; refused, it drops the whole plan and books nothing.
TEST_F(FinanceStadiumPageTest, StartingAProjectChecksSeatsAndMoney) {
    struct Case {
        const char* name;
        std::vector<Click> plan;
        int ticketsSold;
        int64_t limitBeyondCost;  // the credit limit less the cost; none: as the club has it
        const char* message;      // none: started
    };
    constexpr int64_t kAsItIs = INT64_MIN;
    const Case cases[] = {
        {"a plan of nothing books nothing", {}, 0, kAsItIs, nullptr},
        {"a new row", {kTop}, 299, kAsItIs, nullptr},
        {"a cost equal to the limit", {kTop}, 0, 0, nullptr},
        {"a cost above the limit", {kTop}, 0, -1, "not enough money: Your club doesn't have enough funds for that "
                                                  "project, it is cancelled."},
        {"no place beyond the season tickets", {}, 300, kAsItIs,
         "not enough seats: You need seats for the season tickets. You can't rebuild your arena like that."},
        {"closed blocks leave too few places", {Block(0, 2)}, 250, kAsItIs,
         "not enough seats: You need seats for the season tickets. You can't rebuild your arena like that."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Arena() = CArena();
        Account().SellSeasonTickets(c.ticketsSold, 0);
        Club().capital = 0;
        uint32_t cost = 0;
        for (const Click& click : c.plan)
            cost += click.area == Dlg::kNewTopRowRect ? kNewLinePrice : 9000;
        if (c.limitBeyondCost != kAsItIs)
            SetCreditLimit(cost + c.limitBeyondCost);
        const CArena before = Arena();
        const uint32_t stadiumCosts = Account().GetFigure(kCostStadium);
        const int64_t balance = Account().GetBalance();
        windowless.ClearRecords();
        CArena planned;
        std::vector<std::function<void()>> steps = Clicks(c.plan);
        steps.push_back([&] {
            EXPECT_EQ(dlg.StadiumValue(), cost);
            planned = Copy();
            dlg.OnLButtonDown(0, PointOf({Dlg::kStartProjectRect}));
            EXPECT_EQ(dlg.StadiumValue(), 0u);
        });
        steps.push_back([&] {
            // Further planning starts from the arena as it now is.
            EXPECT_EQ(Copy().GetBlockKinds(), Arena().GetBlockKinds());
        });
        Run(Dlg::kStadiumPage, steps);
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<std::string>{c.message});
            EXPECT_EQ(Arena().GetBlockKinds(), before.GetBlockKinds());
            EXPECT_EQ(Arena().GetLongestBuildTime(), 0);
            EXPECT_EQ(Account().GetFigure(kCostStadium), stadiumCosts);
            EXPECT_EQ(Account().GetBalance(), balance);
            continue;
        }
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Arena().GetBlockKinds(), planned.GetBlockKinds());
        EXPECT_EQ(Arena().GetLongestBuildTime(), planned.GetLongestBuildTime());
        EXPECT_EQ(Account().GetFigure(kCostStadium), stadiumCosts + cost);
        EXPECT_EQ(Account().GetBalance(), balance - cost);
    }
}

// "cancel project" throws the plan away and starts again from the club's
// arena.
TEST_F(FinanceStadiumPageTest, CancelDropsThePlan) {
    Run(Dlg::kStadiumPage, {[&] { dlg.OnLButtonDown(0, PointOf(kTop)); },
                            [&] {
                                EXPECT_EQ(dlg.StadiumValue(), kNewLinePrice);
                                dlg.OnLButtonDown(0, PointOf({Dlg::kCancelProjectRect}));
                                EXPECT_EQ(dlg.StadiumValue(), 0u);
                                EXPECT_EQ(Copy().GetRowCount(), 3);
                                EXPECT_EQ(Copy().GetLongestBuildTime(), 0);
                            }});
}

// From the forecast the plan is an estimate: there is no "start project",
// the figure is the forecast's and can be changed there.
TEST_F(FinanceStadiumPageTest, TheForecastPlansButDoesNotBuild) {
    g_manager.forecastCost[CManager::kForecastStadiumCost] = 4500;
    const CArena before = Arena();
    const uint32_t stadiumCosts = Account().GetFigure(kCostStadium);
    windowless.Script(ModalAnswer::Cancel());
    windowless.Script(ModalAnswer::Input("123456"));
    std::vector<std::function<void()>> steps = Clicks({kTop, kImprove});
    steps.push_back([&] {
        EXPECT_FALSE(HasArea(Dlg::kStartProjectRect));
        EXPECT_TRUE(HasArea(Dlg::kCalcCostsRect));
        const std::vector<std::string> texts = PaintedTexts(dlg);
        EXPECT_TRUE(Shows(texts, "calc. costs"));
        EXPECT_TRUE(Shows(texts, "4500 \x80"));
        EXPECT_FALSE(Shows(texts, "start project"));
        EXPECT_EQ(dlg.StadiumValue(), kNewLinePrice + 2000);
        dlg.OnLButtonDown(0, PointOf({Dlg::kCalcCostsRect}));
        EXPECT_EQ(g_manager.forecastCost[CManager::kForecastStadiumCost], 4500);
        dlg.OnLButtonDown(0, PointOf({Dlg::kCalcCostsRect}));
    });
    Run(kForecastPage, steps);
    EXPECT_EQ(g_manager.forecastCost[CManager::kForecastStadiumCost], 123456);
    EXPECT_EQ(Arena().GetBlockKinds(), before.GetBlockKinds());
    EXPECT_EQ(Arena().GetScoreBoard(), before.GetScoreBoard());
    EXPECT_EQ(Account().GetFigure(kCostStadium), stadiumCosts);
    g_manager.forecastCost = {};
}

// Booked mode shows the stadium costs booked this season and no "change".
TEST_F(FinanceStadiumPageTest, TheBookedPageShowsTheExpenses) {
    Account().Book(kCostStadium, 7700);
    Run(Dlg::kStadiumPage, {[&] {
                                const std::vector<std::string> texts = PaintedTexts(dlg);
                                EXPECT_TRUE(Shows(texts, "expenses"));
                                EXPECT_TRUE(Shows(texts, "7700 \x80"));
                                EXPECT_TRUE(Shows(texts, "no score board"));
                                EXPECT_TRUE(Shows(texts, "0 (300)"));
                                EXPECT_FALSE(HasArea(Dlg::kCalcCostsRect));
                                EXPECT_TRUE(HasArea(Dlg::kStartProjectRect));
                            }});
}

// The planner's column ends above the close picture, and of the score
// board's row only its marker, the unit at the right end, answers a click.
TEST_F(FinanceStadiumPageTest, TheColumnStaysClearOfTheClosePicture) {
    Run(Dlg::kStadiumPage, {[&] {
                                RecordingDeviceContext dc(&dlg.Surface());
                                dlg.OnPaint(dc);
                                const Rect& close = dlg.CloseRect();
                                const int unit = dlg.ClickRects()[Dlg::kToSeatsRect].Height();  // a row
                                for (const TextRecord& t : dc.Texts()) {
                                    SCOPED_TRACE(t.utf8);
                                    EXPECT_TRUE(t.rect.Intersect(close).IsEmpty());
                                }
                                for (const Rect& r : dlg.ClickRects())
                                    EXPECT_TRUE(r.Intersect(close).IsEmpty());
                                const Rect& improve = dlg.ClickRects()[Dlg::kImproveRect];
                                EXPECT_EQ(improve.Width(), unit);
                                EXPECT_EQ(improve.Height(), unit);
                                EXPECT_EQ(improve.right, dlg.ClickRects()[Dlg::kToSeatsRect].right);
                                const Point word{improve.left - unit, improve.top + unit / 2};
                                dlg.OnLButtonDown(0, word);
                                EXPECT_EQ(dlg.StadiumValue(), 0u);
                            }});
}

// The pointing hand shows over the drawing of the page opened from the
// screens only, and the arrow comes back when the dialog closes.
TEST_F(FinanceStadiumPageTest, TheHandPointsAtTheDrawingFromTheScreensOnly) {
    for (int page : {int{Dlg::kStadiumPage}, kForecastPage}) {
        SCOPED_TRACE(page);
        const bool screens = page == Dlg::kStadiumPage;
        Run(page, {[&] {
                       const Rect& drawing = dlg.ClickRects()[Dlg::kArenaDrawingRect];
                       dlg.OnMouseMove(0, drawing.Center());
                       EXPECT_EQ(dlg.CursorShown(), screens);
                       EXPECT_EQ(screen.Cursor(), screens ? MouseCursor::kPointingHand : MouseCursor::kArrow);
                       dlg.OnMouseMove(0, {drawing.left - 1, drawing.top});
                       EXPECT_FALSE(dlg.CursorShown());
                       EXPECT_EQ(screen.Cursor(), MouseCursor::kArrow);
                       dlg.OnMouseMove(0, drawing.Center());
                   }});
        EXPECT_EQ(screen.Cursor(), MouseCursor::kArrow);
    }
}

}  // namespace finance_stadium_page_test
