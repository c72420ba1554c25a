/*
 * Tests the club finances dialog's pages and the free functions that compute their texts, colours,
 * figures and layout. The plain TEST cases call those functions directly with fixed inputs. The
 * TEST_F cases open the dialog through the fixture on a page word, optionally ORed with the
 * forecast bit. Each step clicks areas and reads painted texts, and the scripted modal runner
 * answers every value entry in the order the answers were queued. Results are then checked on the
 * account, on the global manager and on the recorded entries and message boxes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "finance/IncomeFormulae.h"
#include "finance/MatchTakings.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/shell/ChangeValueLayout.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/money/FinancePageFigures.h"
#include "screens/money/FinancePageParts.h"
#include "tests/finance/LeagueOfSix.h"
#include "tests/screens/money/FinanceDetailFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace finance_pages_test {

using Dlg = CFinanceDetailDlg;
// ORed into a page word, this opens the same page on its forecast figures, whose areas accept
// entries that the booked page does not offer.
constexpr int kForecast = Dlg::kForecastMode;
// Compared byte for byte with the shown message text, so the wording has to stay exactly as it is.
constexpr const char* kFeeLocked = "The admission fee can't be change just before homematches.";

// The user's professional club, first of a top league of six, in an arena
// of 3000 large seats, with a squad of `players`.
class FinancePagesTest : public FinanceDetailFixture {
protected:
    // The base SetUp must run first so that the scripted window system is installed before
    // anything is painted. The fees are in cents, so bench 12.00, seat 18.00 and season ticket
    // 9.00, which is what the spectators page later shows.
    void SetUp() override {
        FinanceDetailFixture::SetUp();
        CTeam& club = MakeLeagueOfSix(league, "HC Pages");
        FillArena(club, 9, 5);
        // The global manager is pointed at this club, because the page figures and forecasts read
        // g_manager rather than the fixture's club.
        g_manager.club = &club;
        Account().SetAdmissionFee(kBenchAdmission, 1200);
        Account().SetAdmissionFee(kSeatAdmission, 1800);
        Account().SetSeasonTicketPrice(900);
    }
    // Each player gets a distinct last name and salary (100 + i). Each also gets a professional
    // two-year contract, which the salary list writes as "2 year(s)".
    void AddSquad(int players) {
        for (int i = 0; i < players; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->firstName = "First";
            p->lastName = "Player" + std::to_string(i);
            p->contractFlags = CPlayer::kProfessional;
            p->contractYears = 2;
            p->salaryHundreds = static_cast<uint16_t>(100 + i);
            p->bonusTens = 20;
            Club().squad.push_back(std::move(p));
        }
    }
    // Only the away bit is set or cleared, the other team flags are kept, and the result is
    // narrowed back to a byte.
    void SetNextMatchAway(bool away) {
        Club().flags = static_cast<uint8_t>(away ? Club().flags | kTeamAwayMatch : Club().flags & ~kTeamAwayMatch);
    }
};

// Cents print with two decimals and a leading zero (5 gives "0.05"), while whole euros keep their
// sign and use no thousands separator.
TEST(FinancePageTexts, PricesReadAsEurosAndCents) {
    EXPECT_EQ(FormatCents(1250), "12.50 \x80");
    EXPECT_EQ(FormatCents(5), "0.05 \x80");
    EXPECT_EQ(FormatCents(60000), "600.00 \x80");
    EXPECT_EQ(FormatEuros(-85000), "-85000 \x80");
}

// The picture has the scarf before the flag.
TEST(FinancePageTexts, EachArticleTakesItsPictureCell) {
    // Only kinds 2 and 3 swap cells; the failure message names the article.
    const int cells[] = {0, 1, 3, 2, 4};
    for (int kind = 0; kind < 5; ++kind)
        EXPECT_EQ(FanArticlePictureCell(kind), cells[kind]) << g_merchandiseNames[kind];
}

TEST(FinancePageTexts, RelativeCostsAreColouredByTheirShare) {
    struct Case {
        uint32_t permille;
        const char* text;
        Colour colour;
    };
    // A permille prints with a decimal comma (95 gives "9,5"). The pairs 9/10 and 39/50 sit on
    // colour boundaries: 9 and 10 differ, 10 and 39 share a colour, 50 has another, and 90 and 95
    // share the yellow one.
    const Case cases[] = {{50, "5,0", Rgb(216, 216, 216)}, {95, "9,5", Rgb(255, 255, 128)},
                          {9, "0,9", Rgb(255, 128, 128)},  {10, "1,0", Rgb(255, 196, 128)},
                          {39, "3,9", Rgb(255, 196, 128)}, {90, "9,0", Rgb(255, 255, 128)}};
    for (const Case& c : cases) {
        const RelativeCostsText r = RelativeCostsOf(c.permille);
        EXPECT_EQ(r.text, c.text);
        EXPECT_EQ(r.colour, c.colour) << c.permille;
    }
}

// A whole list of players where the squad has that many, never before the
// first.
TEST(FinancePageTexts, TheSalaryListKeepsItsFirstRowWithinTheSquad) {
    struct Case {
        int offset;
        size_t squad;
        int clamped;
    };
    // With 20 players the offset stops at 8, so 9 clamps down to 8 and -1 up to 0. A squad of 10,
    // like an empty one, always clamps to 0.
    for (const Case c : {Case{3, 10, 0}, Case{-1, 20, 0}, Case{3, 20, 3}, Case{8, 20, 8}, Case{9, 20, 8},
                         Case{0, 0, 0}})
        EXPECT_EQ(ClampSalaryListOffset(c.offset, c.squad), c.clamped) << c.offset << " of " << c.squad;
}

TEST(FinancePageTexts, ABalanceOfNoLossStandsOnTheHighlightedBar) {
    // Zero counts as no loss and takes the highlight; only a negative balance drops to the value
    // colour.
    EXPECT_EQ(BalanceBarColour(0), kFinanceHighlightColour);
    EXPECT_EQ(BalanceBarColour(1), kFinanceHighlightColour);
    EXPECT_EQ(BalanceBarColour(-1), kFinanceValueColour);
}

// The match income is the spectators' income less the season tickets'; in
// the forecast it is what the gate brings beside the season tickets.
TEST_F(FinancePagesTest, TheSpectatorsFiguresLeaveNoNegativeMatchIncome) {
    const int64_t home = league.GetHomeMatchCount();
    // Without home matches both ticket figures would be zero and the cases below would prove
    // nothing.
    ASSERT_GT(home, 0);
    Account().SellSeasonTickets(500, 0);
    // 500 holders at 900 cents each bring 4500 euros for every home match.
    const int64_t tickets = 500 * 900 / 100 * home;

    // Booking one euro less than the season tickets bring would give a match income of -1, and the
    // figure clamps it to 0. Adding 1001 then leaves exactly 1000.
    Account().Book(kIncomeSpectators, static_cast<uint32_t>(tickets - 1));
    SpectatorPageFigures f = SpectatorFiguresOf(Club(), league, g_manager, false);
    EXPECT_EQ(f.seasonTicketIncome, tickets);
    EXPECT_EQ(f.matchIncome, 0);
    Account().Book(kIncomeSpectators, 1001);
    EXPECT_EQ(SpectatorFiguresOf(Club(), league, g_manager, false).matchIncome, 1000);

    const int64_t capacity = Club().arena.GetCapacity();
    struct Case {
        int32_t average;
        int32_t holders;
        bool gate;
    };
    // There is gate income only where the holders are fewer than the average. An average of 100000
    // with the arena full of holders brings none, and 2500 holders over an average of 2000 give
    // zero rather than a negative figure.
    const Case cases[] = {{2000, 2000, false}, {2000, 2500, false}, {100000, static_cast<int32_t>(capacity), false},
                          {2000, 1999, true},  {100000, 100, true}};
    for (const Case& c : cases) {
        g_manager.forecastSpectators = c.average;
        g_manager.forecastSeasonTickets = c.holders;
        f = SpectatorFiguresOf(Club(), league, g_manager, true);
        EXPECT_EQ(f.matchIncome > 0, c.gate) << c.average << " and " << c.holders;
        // The season ticket income follows the forecast holders even when they outnumber the
        // average.
        EXPECT_EQ(f.seasonTicketIncome, int64_t{900} * c.holders / 100 * home);
        // This is not clamped: an average of 100000 makes the room negative.
        EXPECT_EQ(f.roomToGrow, capacity - c.average);
    }
}

// A fee may change only while the next match is away, or from the
// forecast; a refused change or a cancelled entry leaves it, and no entry
// goes past 600.00 euros.
TEST_F(FinancePagesTest, TheFeesChangeOnlyAwayFromAHomeMatch) {
    struct Case {
        int page;
        bool away;
        int area;
        ModalAnswer answer;
        uint16_t bench, seat;
        const char* message;
    };
    // An away match admits the entry. 99999 is cut to the 60000 maximum, a cancel keeps 1800, a
    // home match refuses with a message, and the forecast bit admits the entry even before a home
    // match.
    const Case cases[] = {
        {Dlg::kSpectatorsPage, true, Dlg::kBenchFeeRect, ModalAnswer::Input("1250"), 1250, 1800, nullptr},
        {Dlg::kSpectatorsPage, true, Dlg::kSeatFeeRect, ModalAnswer::Input("99999"), 1200, 60000, nullptr},
        {Dlg::kSpectatorsPage, true, Dlg::kSeatFeeRect, ModalAnswer::Cancel(), 1200, 1800, nullptr},
        {Dlg::kSpectatorsPage, false, Dlg::kBenchFeeRect, ModalAnswer::Input("1250"), 1200, 1800,
         "bench admission fee changement"},
        {Dlg::kSpectatorsPage, false, Dlg::kSeatFeeRect, ModalAnswer::Input("1250"), 1200, 1800,
         "seat admission fee changement"},
        {Dlg::kSpectatorsPage | kForecast, false, Dlg::kBenchFeeRect, ModalAnswer::Input("2000"), 2000, 1800,
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " area " + std::to_string(c.area) + (c.away ? " away" : " home"));
        // The fees are reset for each case, because the previous case may have changed them.
        Account().SetAdmissionFee(kBenchAdmission, 1200);
        Account().SetAdmissionFee(kSeatAdmission, 1800);
        SetNextMatchAway(c.away);
        // Clearing the records lets Messages and Entries see only this case's boxes.
        windowless.ClearRecords();
        windowless.Script(c.answer);
        std::vector<std::string> texts;
        bool invalid = false;
        // IsInvalid is read in the same step as the click, because the fixture repaints after each
        // step. The texts are read in a second step, once the new fee has been painted.
        Run(c.page, {[&] {
                         Click(c.area);
                         invalid = dlg.IsInvalid();
                     },
                     [&] { texts = Texts(); }});
        EXPECT_EQ(Account().GetAdmissionFee(kBenchAdmission), c.bench);
        EXPECT_EQ(Account().GetAdmissionFee(kSeatAdmission), c.seat);
        // The clicked fee is shown, whether it was changed or kept.
        EXPECT_TRUE(Shows(texts, FormatCents(c.area == Dlg::kBenchFeeRect ? c.bench : c.seat)));
        if (c.message) {
            EXPECT_EQ(Messages(), std::vector<std::string>{std::string(c.message) + ": " + kFeeLocked});
            // The refusal is the only record, so front() is the message box.
            const ModalRecord& box = windowless.Records().front();
            EXPECT_EQ(box.flags, 0x122u);
            EXPECT_EQ(box.extra, 4) << "the picture of the finance pages' notices";
            EXPECT_TRUE(Entries().empty());
            EXPECT_FALSE(invalid);
        } else {
            EXPECT_TRUE(Messages().empty());
            ASSERT_EQ(Entries().size(), 1u);
            EXPECT_EQ(Entries()[0].second, 60000);
            // Only an accepted entry invalidates the dialog; a cancelled one leaves it as painted.
            EXPECT_EQ(invalid, c.answer.ok);
        }
    }
}

// A fee changed on the page is what the next home match's spectators pay.
TEST_F(FinancePagesTest, AChangedFeeMovesTheNextHomeMatchsTakings) {
    // The match must be away, or the seat fee change would be refused.
    SetNextMatchAway(true);
    windowless.Script(ModalAnswer::Input("2500"));
    Run(Dlg::kSpectatorsPage, {[&] { Click(Dlg::kSeatFeeRect); }});
    CMatch match;
    match.home.team = &Club();
    match.away.team = league.clubs[1].get();
    match.spectators = 1000;
    BookMatchFinances(match, true, false, false, false);
    const CArena& arena = Club().arena;
    // Each place pays its own fee, so the mean is weighted by places and truncated. For example,
    // 2000 places at 2500 and 1000 at 1200 give (5000000 + 1200000) / 3000 = 2066 cents, and 1000
    // spectators then bring 20660 euros.
    const uint32_t meanFee = (arena.CountPlaces(true, false) * 2500 + arena.CountPlaces(false, false) * 1200) /
                             arena.GetCapacity();
    EXPECT_EQ(Account().GetFigure(kIncomeSpectators), 1000u * meanFee / 100);
}

// The booked page shows the prices alone; the forecast adds the season
// ticket's price and its own expectations, each within the arena.
TEST_F(FinancePagesTest, TheForecastsEntriesOfTheSpectatorsPage) {
    SetNextMatchAway(true);
    // On the booked page none of the three forecast areas exists and no entry can be opened, so
    // nothing is recorded.
    Run(Dlg::kSpectatorsPage, {[&] {
            for (int area : {Dlg::kSpectatorsAverageRect, Dlg::kSeasonTicketOwnersRect, Dlg::kSeasonTicketPriceRect})
                EXPECT_FALSE(HasArea(area)) << area;
            const std::vector<std::string> texts = Texts();
            EXPECT_TRUE(Shows(texts, "income from matches"));
            EXPECT_TRUE(Shows(texts, "9.00 \x80"));
            EXPECT_FALSE(Shows(texts, "change number"));
        }});
    EXPECT_TRUE(windowless.Records().empty());

    const auto capacity = static_cast<int32_t>(Club().arena.GetCapacity());
    // The answers are consumed in click order. 2400 is accepted, 999999 owners are cut to
    // capacity, a 70000 price is cut to 60000, and the final cancel keeps the average at 2400.
    windowless.Script(ModalAnswer::Input("2400"));
    windowless.Script(ModalAnswer::Input("999999"));
    windowless.Script(ModalAnswer::Input("70000"));
    windowless.Script(ModalAnswer::Cancel());
    Run(Dlg::kSpectatorsPage | kForecast, {[&] {
            Click(Dlg::kSpectatorsAverageRect);
            Click(Dlg::kSeasonTicketOwnersRect);
            Click(Dlg::kSeasonTicketPriceRect);
            Click(Dlg::kSpectatorsAverageRect);
        }});
    EXPECT_EQ(g_manager.forecastSpectators, 2400);
    EXPECT_EQ(g_manager.forecastSeasonTickets, capacity);
    EXPECT_EQ(Account().GetSeasonTicketPrice(), 60000);
    // Each entry records its maximum: the arena's capacity for crowds and 60000 for the price.
    const std::vector<std::pair<std::string, int>> entries = {{"change spectators average", capacity},
                                                               {"change season ticket owner", capacity},
                                                               {"change season ticket price", 60000},
                                                               {"change spectators average", capacity}};
    EXPECT_EQ(Entries(), entries);
    // The crowds are pictured in tens, as the page pictures them; the price as money.
    for (const ModalRecord& r : windowless.Records()) {
        const ValueKind kind = r.title == "change season ticket price" ? ValueKind::kMoney : ValueKind::kRate;
        // Each entry's flags carry the value kind it was opened with.
        EXPECT_EQ(r.flags, static_cast<unsigned>(kind)) << r.title;
    }
}

// A card selects its article; the procurement switch goes back and forth;
// a purchase raises the stock and books its cost at the quantity's price.
TEST_F(FinancePagesTest, TheMerchandisePageSelectsPricesAndBuys) {
    // Both arrays are indexed by article kind, and the dialog opens on article 0. The four answers
    // go to the jersey purchase, the flag purchase, the flag's price and a cancelled second price
    // entry.
    g_manager.merchandisePrice = {4500, 1600, 1200, 1400, 600};
    g_manager.merchandiseStock = {10, 0, 0, 0, 0};
    windowless.Script(ModalAnswer::Input("100"));
    windowless.Script(ModalAnswer::Input("99999"));
    windowless.Script(ModalAnswer::Input("123456"));
    windowless.Script(ModalAnswer::Cancel());
    Run(Dlg::kMerchandisePage,
        {[&] {
             EXPECT_TRUE(Shows(Texts(), "purchases / prices - jersey"));
             // These income and cost areas exist only in the forecast.
             EXPECT_FALSE(HasArea(Dlg::kMerchandiseIncomeRect));
             EXPECT_FALSE(HasArea(Dlg::kMerchandiseCostsRect));
             Click(Dlg::kBuyArticlesRect);
             // Selecting another card invalidates the dialog; selecting the already selected card
             // in the next step does not.
             Click(Dlg::kFirstArticleRect + 2);
             EXPECT_TRUE(dlg.IsInvalid());
         },
         [&] {
             // On this page ListOffset reads back the selected article, here kind 2.
             EXPECT_EQ(dlg.ListOffset(), 2);
             const std::vector<std::string> texts = Texts();
             EXPECT_TRUE(Shows(texts, "purchases / prices - flag"));
             EXPECT_TRUE(Shows(texts, "yes"));
             Click(Dlg::kFirstArticleRect + 2);
             EXPECT_FALSE(dlg.IsInvalid());
             // The procurement switch flips from "yes" to "no", which is stored as noAutoReorder =
             // 1.
             Click(Dlg::kProcurementRect);
         },
         [&] {
             EXPECT_TRUE(Shows(Texts(), "no"));
             Click(Dlg::kBuyArticlesRect);
             Click(Dlg::kArticlePriceRect);
             Click(Dlg::kArticlePriceRect);
         }});
    EXPECT_EQ(g_manager.noAutoReorder, 1);
    // 10 in stock plus the 100 bought.
    EXPECT_EQ(g_manager.merchandiseStock[0], 110);
    // 99999 is cut to the 9999 maximum, and the price entry's 123456 is cut to 99000.
    EXPECT_EQ(g_manager.merchandiseStock[2], 9999);
    EXPECT_EQ(g_manager.merchandisePrice[2], 99000);
    // The cost is the unit price in cents for that quantity times the quantity, divided by 100 in
    // 64 bits, so the product cannot wrap before the division.
    const uint32_t jerseys = static_cast<uint32_t>(int64_t{CalcMerchandisePurchasePrice(0, 100)} * 100 / 100);
    const uint32_t flags = static_cast<uint32_t>(int64_t{CalcMerchandisePurchasePrice(2, 9999)} * 9999 / 100);
    EXPECT_EQ(Account().GetFigure(kCostMerchandise), jerseys + flags);
    // Buying 100 at once lowers the unit price below that of a single article.
    EXPECT_LT(CalcMerchandisePurchasePrice(0, 100), CalcMerchandisePurchasePrice(0, 1));
    const std::vector<std::pair<std::string, int>> entries = {{"buy merchandise products", 9999},
                                                               {"buy merchandise products", 9999},
                                                               {"change admission fee", 99000},
                                                               {"change admission fee", 99000}};
    EXPECT_EQ(Entries(), entries);
}

// The forecast's figures of a page are entered up to 99999999; a cancelled
// entry leaves them.
TEST_F(FinancePagesTest, TheForecastFiguresOfThePagesTakeTheEntries) {
    struct Case {
        int page;
        int area;
        std::function<int32_t&()> figure;
        const char* caption;
    };
    // Each case names a forecast figure by reference so the same steps can set it and read it
    // back.
    const Case cases[] = {
        {Dlg::kMerchandisePage, Dlg::kMerchandiseIncomeRect,
         []() -> int32_t& { return g_manager.forecastIncome[CManager::kForecastMerchandiseIncome]; },
         "change calculated income"},
        {Dlg::kMerchandisePage, Dlg::kMerchandiseCostsRect,
         []() -> int32_t& { return g_manager.forecastCost[CManager::kForecastMerchandiseCost]; },
         "change calculated costs"},
        {Dlg::kSalariesPage, Dlg::kPlayerCostsRect,
         []() -> int32_t& { return g_manager.forecastCost[CManager::kForecastPlayerCost]; }, "change calculated costs"},
        {Dlg::kTransferBalancePage, Dlg::kBalanceIncomeRect,
         []() -> int32_t& { return g_manager.forecastIncome[CManager::kForecastTransferIncome]; },
         "change calculated income"},
        {Dlg::kTransferBalancePage, Dlg::kBalanceCostsRect,
         []() -> int32_t& { return g_manager.forecastCost[CManager::kForecastTransferCost]; }, "change calculated costs"},
        {Dlg::kMiscBalancePage, Dlg::kBalanceIncomeRect,
         []() -> int32_t& { return g_manager.forecastIncome[CManager::kForecastMiscellaneousIncome]; },
         "change calculated income"},
        {Dlg::kMiscBalancePage, Dlg::kBalanceCostsRect,
         []() -> int32_t& { return g_manager.forecastCost[CManager::kForecastMiscellaneousCost]; },
         "change calculated costs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.page) + " area " + std::to_string(c.area));
        // 777 marks the figure so that an unchanged value is visible after the cancel.
        c.figure() = 777;
        windowless.ClearRecords();
        // Cancel is queued before the oversized input, so the first click leaves 777 and the
        // second enters 999999999, which is cut to 99999999.
        windowless.Script(ModalAnswer::Cancel());
        windowless.Script(ModalAnswer::Input("999999999"));
        // The booked page has no area for the figure, and it opens nothing.
        Run(c.page, {[&] { EXPECT_FALSE(HasArea(c.area)); }});
        Run(c.page | kForecast, {[&] {
                Click(c.area);
                EXPECT_EQ(c.figure(), 777);
                Click(c.area);
            }});
        EXPECT_EQ(c.figure(), 99999999);
        EXPECT_EQ(Entries(), (std::vector<std::pair<std::string, int>>{{c.caption, 99999999}, {c.caption, 99999999}}));
    }
}

// The balance of income and costs; entering no miscellaneous income makes
// it the costs' loss.
TEST_F(FinancePagesTest, TheBalancePagesShowIncomeCostsAndTheirBalance) {
    // 180000 in and 265000 out give the -85000 balance that the page must show.
    Account().Book(kIncomeTransfer, 180000);
    Account().Book(kCostTransfer, 265000);
    Run(Dlg::kTransferBalancePage, {[&] {
            const std::vector<std::string> texts = Texts();
            for (const char* text : {"revenues", "expenses", "transfer balance", "180000 \x80", "265000 \x80",
                                     "-85000 \x80"})
                EXPECT_TRUE(Shows(texts, text)) << text;
        }});
    g_manager.forecastIncome[CManager::kForecastMiscellaneousIncome] = 4000;
    g_manager.forecastCost[CManager::kForecastMiscellaneousCost] = 2500;
    // Entering 0 as miscellaneous income leaves the 2500 costs as the balance, -2500, both painted
    // and computed.
    windowless.Script(ModalAnswer::Input("0"));
    Run(Dlg::kMiscBalancePage | kForecast, {[&] { Click(Dlg::kBalanceIncomeRect); },
                                            [&] {
                                                const std::vector<std::string> texts = Texts();
                                                EXPECT_TRUE(Shows(texts, "calculated income"));
                                                EXPECT_TRUE(Shows(texts, "-2500 \x80"));
                                            }});
    EXPECT_EQ(BalanceFiguresOf(Dlg::kMiscBalancePage, Account(), g_manager, true).Balance(), -2500);
}

// The own TV income is what the club earns beyond its league's share.
TEST_F(FinancePagesTest, TheMediaPageSplitsTheTvIncome) {
    const int64_t share = CalcLeagueTvShare(1);
    ASSERT_GT(share, 0);
    struct Case {
        int level;
        uint32_t media;
        int64_t leagueShare, own;
    };
    // At level 1 the league share comes off first, so share + 700 leaves 700 as own income. Level
    // 3 has no share, so all 900 is own. The total is always the booked media income.
    const Case cases[] = {{1, 1000, share, 0}, {1, static_cast<uint32_t>(share) + 700, share, 700}, {3, 900, 0, 900}};
    for (const Case& c : cases) {
        // Each case books into a copy, so the bookings do not add up across cases.
        CFinance account = Account();
        account.Book(kIncomeMedia, c.media);
        const MediaPageFigures f = MediaFiguresOf(account, g_manager, c.level, false);
        EXPECT_EQ(f.leagueShare, c.leagueShare) << c.media;
        EXPECT_EQ(f.ownIncome, c.own) << c.media;
        EXPECT_EQ(f.total, c.media);
    }
    g_manager.forecastIncome[CManager::kForecastMediaIncome] = 999999;
    windowless.Script(ModalAnswer::Input("0"));
    Run(Dlg::kMediaPage, {[&] { EXPECT_FALSE(HasArea(Dlg::kOwnTvIncomeRect)); }});
    // The entry is the own part only: entering 0 stores the league share alone as the forecast
    // media income.
    Run(Dlg::kMediaPage | kForecast, {[&] { Click(Dlg::kOwnTvIncomeRect); }});
    EXPECT_EQ(g_manager.forecastIncome[CManager::kForecastMediaIncome], share);
}

// The arrows, the track and the wheel move the list, which alone is drawn
// again; the clamp undoes a move past either end.
TEST_F(FinancePagesTest, TheSalaryListScrolls) {
    // Twenty players make the list scrollable, up to the offset of 8.
    AddSquad(20);
    const auto wheel = [&](int delta) { dlg.OnMouseWheel(0, delta, Point{}); };
    Run(Dlg::kSalariesPage, {[&] {
            struct Move {
                std::function<void()> act;
                int offset;
            };
            // Up at the top stays at 0. Each 120 of wheel delta moves one row: -360 goes from 1 to
            // 4, and -1200 would go to 14 but is clamped to 8, as is a further step down. The
            // track's top row jumps to 0 and its last pixel row to 8.
            const Move moves[] = {
                {[&] { Click(Dlg::kSalaryUpRect); }, 0},
                {[&] { Click(Dlg::kSalaryDownRect); }, 1},
                {[&] { wheel(-360); }, 4},
                {[&] { wheel(120); }, 3},
                {[&] { wheel(-1200); }, 8},
                {[&] { Click(Dlg::kSalaryDownRect); }, 8},
                {[&] {
                     const Rect& track = dlg.ClickRects()[Dlg::kSalaryTrackRect];
                     dlg.OnLButtonDown(0, Point{track.Center().x, track.top});
                 },
                 0},
                {[&] {
                     const Rect& track = dlg.ClickRects()[Dlg::kSalaryTrackRect];
                     dlg.OnLButtonDown(0, Point{track.Center().x, track.bottom - 1});
                 },
                 8},
            };
            for (const Move& m : moves) {
                m.act();
                EXPECT_EQ(dlg.ListOffset(), m.offset);
                // Scrolling redraws only the list, so the dialog is never left invalid.
                EXPECT_FALSE(dlg.IsInvalid());
            }
        }});
}

// The salary list is 16 row units high and ends a unit above the page's
// bottom, from a unit inside its left edge to four inside its right; the
// scroll column of two units beside it ends above the close picture.
TEST_F(FinancePagesTest, TheSalaryListStandsWhereItsUnitsPutIt) {
    AddSquad(20);
    Run(Dlg::kSalariesPage, {[&] {
            const auto& r = dlg.ClickRects();
            const Rect& list = r[Dlg::kSalaryListRect];
            const Rect& up = r[Dlg::kSalaryUpRect];
            const Rect& down = r[Dlg::kSalaryDownRect];
            const Rect& track = r[Dlg::kSalaryTrackRect];
            // The unit is derived from the up arrow, which is two units high.
            const int unit = up.Height() / 2;
            EXPECT_EQ(list.Height(), 16 * unit);
            for (const Rect& part : {up, down, track}) {
                EXPECT_EQ(part.left, list.right);
                EXPECT_EQ(part.Width(), 2 * unit);
                // The scroll column must not reach into the close picture, or clicks there would
                // close the dialog.
                EXPECT_TRUE(part.Intersect(dlg.CloseRect()).IsEmpty());
            }
            EXPECT_EQ(up.top, list.top);
            EXPECT_EQ(track.top, up.bottom);
            EXPECT_EQ(track.bottom, down.top);
            EXPECT_LE(down.bottom, list.bottom);
            EXPECT_EQ(down.Height(), 2 * unit);
        }});
}

// A value bar leaves its amount the width it needs and the notes the rest,
// so that the notes of one row lie side by side, each covering at most a
// tenth of its neighbour: the costs of a squad on the salaries page's bar
// (the dialog's 770-pixel page, a unit of 24).
TEST(FinancePageTexts, TheNotesOfAValueBarLieSideBySide) {
    // The bar spans 722 by 48 pixels inside the 770-pixel page.
    const Rect bar{24, 36, 746, 84};
    for (int euros : {702400, 660960, 412600, 8300}) {
        SCOPED_TRACE(euros);
        const std::vector<Rect> notes = MoneyNoteRects(euros, FinanceNotesPart(bar, 90));
        // The note at index size/2 starts the other row, so it is not compared with the last note
        // of the first row.
        const size_t firstRow = notes.size() / 2;
        for (size_t i = 0; i < notes.size(); ++i) {
            // Every note lies wholly inside the bar.
            EXPECT_EQ(notes[i].Intersect(bar), notes[i]) << i;
            if (i > 0 && i != firstRow) {
                EXPECT_LE(notes[i].Intersect(notes[i - 1]).Width(), notes[i].Width() / 10) << i;
            }
        }
    }
}

// A small squad never scrolls, and a page without a list ignores the wheel.
TEST_F(FinancePagesTest, AWheelWithoutAListToScrollChangesNothing) {
    AddSquad(10);
    Run(Dlg::kSalariesPage, {[&] {
            // Ten players fit without scrolling, so neither the wheel nor the down arrow moves the
            // list.
            dlg.OnMouseWheel(0, -240, Point{});
            Click(Dlg::kSalaryDownRect);
            EXPECT_EQ(dlg.ListOffset(), 0);
        }});
    // On pages without a list the wheel neither moves an offset nor invalidates the dialog.
    for (int page : {Dlg::kSpectatorsPage, Dlg::kTransferBalancePage, Dlg::kMediaPage}) {
        Run(page, {[&] {
                dlg.OnMouseWheel(0, -240, Point{});
                EXPECT_EQ(dlg.ListOffset(), 0);
                EXPECT_FALSE(dlg.IsInvalid());
            }});
    }
}

// The list's rows: a one-letter nickname gives way to the name, a player
// without a professional contract has no term, one on trial no wages, and
// a player's share of the wage bill is written in its colour.
TEST_F(FinancePagesTest, TheSalaryListWritesEachPlayersTerms) {
    AddSquad(4);
    CPlayer& nick = *Club().squad[0];
    // A one-letter nickname must give way to the name that GetDisplayName(false) returns.
    nick.nickname = "X";
    CPlayer& amateur = *Club().squad[1];
    amateur.contractFlags = 0;
    CPlayer& trial = *Club().squad[2];
    trial.styleTraits = CPlayer::kTrialFromAmateurs;
    Run(Dlg::kSalariesPage, {[&] {
            RecordingDeviceContext dc(&dlg.Surface());
            dlg.DrawSalaryList(dlg.ClickRects()[Dlg::kSalaryListRect], dc);
            const std::vector<std::string> texts = RecordedTexts(dc);
            EXPECT_TRUE(Shows(texts, nick.GetDisplayName(false)));
            EXPECT_TRUE(Shows(texts, "?"));
            // The amateur has no term, and the player on trial shows dashes in four columns.
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "-"), 5);  // the amateur's term, the trial's four
            // Only the nickname player and the last player keep their two-year term in the list.
            EXPECT_EQ(std::count(texts.begin(), texts.end(), "2 year(s)"), 2);
            const uint32_t bill = Club().CalcSquadWageBill(league);
            const uint32_t matches = Club().GetExpectedMatches(league);
            const CPlayer& last = *Club().squad[3];
            const RelativeCostsText share =
                RelativeCostsOf((last.GetSalary() + last.GetBonus() * matches) / (bill / 1000 + 1));
            const auto at = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                         [&](const TextRecord& t) { return t.utf8 == share.text; });
            ASSERT_NE(at, dc.Texts().end());
            // The first text equal to the share's text must carry its colour.
            EXPECT_EQ(at->colour, share.colour);
        }});
}

// A right click on a player's row shows his card; the heading, also with
// the list scrolled, and the rows below the squad show none.
TEST_F(FinancePagesTest, ARightClickOnTheSalaryListShowsTheCard) {
    AddSquad(15);
    HeadlessModalRunner cards;
    Run(Dlg::kSalariesPage, {[&] {
            // Two steps down leave squad[2] in the first player row.
            Click(Dlg::kSalaryDownRect);
            Click(Dlg::kSalaryDownRect);
        },
                             [&] {
                                 const Rect list = dlg.ClickRects()[Dlg::kSalaryListRect];
                                 // The row height splits the list evenly; row 0 is the heading.
                                 const int row = list.Height() / Dlg::kSalaryListRows;
                                 // The card is shown through its own recording runner, so it is
                                 // not taken by the scripted one, and the previous runner is
                                 // restored afterwards.
                                 ModalRunner* previous = SetModalRunner(&cards);
                                 // A click on the heading row opens nothing; only the click on the
                                 // next row opens the card of squad[2].
                                 dlg.OnRButtonDown(0, Point{list.Center().x, list.top + row / 2});
                                 dlg.OnRButtonDown(0, Point{list.Center().x, list.top + row + row / 2});
                                 SetModalRunner(previous);
                             }});
    ASSERT_EQ(cards.Records().size(), 1u);
    EXPECT_EQ(cards.Records()[0].kind, "player card");
    EXPECT_EQ(cards.Records()[0].title, Club().squad[2]->GetDisplayName(true));
    EXPECT_EQ(cards.Records()[0].extra, CPlayer::kOwnPlayerCard);

    // The dialog reopens at offset 0 with five players, so row 8 lies below the squad and opens no
    // card, and the count stays at one.
    Club().squad.resize(5);
    Run(Dlg::kSalariesPage, {[&] {
            const Rect list = dlg.ClickRects()[Dlg::kSalaryListRect];
            const int row = list.Height() / Dlg::kSalaryListRows;
            ModalRunner* previous = SetModalRunner(&cards);
            dlg.OnRButtonDown(0, Point{list.Center().x, list.top + 8 * row + row / 2});
            SetModalRunner(previous);
        }});
    EXPECT_EQ(cards.Records().size(), 1u);
}

}  // namespace finance_pages_test
