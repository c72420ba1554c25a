#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/ScreenWords.h"
#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/LeagueRankingTables.h"
#include "ui/PaintSettings.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace league_ranking_tables_test {

constexpr Rect kArea{0, 0, 800, 400};
constexpr int kRows = 20;
constexpr int kNationalitiesPage = 5;
constexpr int kGoalGettersPage = 1;
constexpr int kOwnGoalsPage = 7;
constexpr int kHomeTablePage = 8;
constexpr int kBestPlayerPage = 6;
constexpr int kFinanceHealthPage = 3;
constexpr int kRichestClubsPage = 5;
constexpr int kEarningsPage = 8;
constexpr int kCostStructurePage = 6;
constexpr int kRevenueSharesPage = 7;

void Professional(CFinance& account) {
    account.SetProfessional(1);
    account.ApplyProfessionalSize();
}

// Three clubs, "A", "B" and "C", of two, one and two nationalities; one
// round; on match day 1, played, every club scored 20: the two that met
// drew, the third rested.
class LeagueRankingTables : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"A", "B", "C"}) {
            league.clubs.push_back(std::make_unique<CTeam>());
            league.clubs.back()->name = name;
            Professional(league.clubs.back()->account);
        }
        AddPlayer(0, 1, 0);
        AddPlayer(0, 2, 0);
        AddPlayer(1, 1, 0);
        AddPlayer(2, 3, 0);
        AddPlayer(2, 4, 0);
        league.rounds = 1;
        league.currentMatchDay = 2;
        league.wins = {0, 0, 0};
        league.draws = {0, 0, 0};
        league.losses = {0, 0, 0};
        league.matchDayResults = {{20, 0, 0}, {20, 0, 0}, {20, 0, 0}};
    }
    void TearDown() override { g_manager.club = nullptr; }

    CPlayer& AddPlayer(int club, uint16_t nationality, uint16_t goals) {
        auto p = std::make_unique<CPlayer>();
        p->nationality = nationality;
        p->leagueGoals = goals;
        p->firstName = "F";
        const size_t place = league.clubs[static_cast<size_t>(club)]->squad.size();
        p->lastName = "P" + std::to_string(club) + std::to_string(place);
        CPlayer& player = *p;
        league.clubs[static_cast<size_t>(club)]->squad.push_back(std::move(p));
        return player;
    }

    std::vector<TextRecord> Draw(bool finance, int page, const Rect& area = kArea) {
        Bitmap surface(area.Width(), area.Height());
        RecordingDeviceContext dc(&surface);
        if (finance)
            league.DrawFinanceRankings(page, kRows, first, sortColumn, total, title, area, dc);
        else
            league.DrawStatistics(page, kRows, first, sortColumn, total, title, area, dc);
        return dc.Texts();
    }
    // The texts below the heading of the cells that start at `left` (their
    // text kept a few pixels clear of the edge), in ranking order.
    std::vector<std::string> Column(const std::vector<TextRecord>& texts, int left) {
        constexpr int kInsetAtMost = 10;
        std::vector<std::string> column;
        for (const TextRecord& t : texts)
            if (t.rect.left >= left && t.rect.left < left + kInsetAtMost && t.rect.top > 0)
                column.push_back(t.utf8);
        return column;
    }

    CLeague league;
    int first = 0;
    int sortColumn = 0;
    int total = 0;
    std::string title;
};

TEST_F(LeagueRankingTables, EqualValuesPutTheLaterClubFirstOnTheStatisticsPages) {
    // Nationalities 2, 1, 2: C before A, then B.
    const auto texts = Draw(false, kNationalitiesPage);
    EXPECT_EQ(title, "nationalities");
    EXPECT_EQ(Column(texts, 50), (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(total, 4 - (kRows - 1));
}

TEST_F(LeagueRankingTables, EqualValuesKeepTheListOrderOnTheFinancePages) {
    for (const auto& club : league.clubs)
        club->account.Book(kIncomeSponsors, 1000);
    league.clubs[1]->account.Book(kIncomeSponsors, 500);
    const auto texts = Draw(true, 1);
    EXPECT_EQ(title, "actual revenue");
    EXPECT_EQ(Column(texts, 50), (std::vector<std::string>{"B", "A", "C"}));
}

TEST_F(LeagueRankingTables, NegativeNetAssetsRankLastWithAMinus) {
    league.clubs[0]->capital = -5000;
    league.clubs[1]->capital = 0;
    league.clubs[2]->capital = 3000;
    const auto texts = Draw(true, kRichestClubsPage);
    EXPECT_EQ(Column(texts, 50), (std::vector<std::string>{"C", "B", "A"}));
    const std::vector<std::string> amounts = Column(texts, 9 * 50);
    ASSERT_EQ(amounts.size(), 3u);
    EXPECT_EQ(amounts[2].rfind("- 5", 0), 0u) << amounts[2];
    EXPECT_EQ(amounts[0].find('-'), std::string::npos);
}

// Net assets beyond the 32 bits of a ranking key rank by their sign, the
// richest first and the deepest debt last, rather than wrap round.
TEST_F(LeagueRankingTables, NetAssetsBeyondThirtyTwoBitsKeepTheirSign) {
    league.clubs[0]->capital = INT32_MAX;
    league.clubs[0]->account.Book(kIncomeSponsors, 1000000000);
    league.clubs[1]->capital = 0;
    league.clubs[2]->capital = INT32_MIN;
    league.clubs[2]->account.Book(kCostPlayer, 1000000000);
    const auto texts = Draw(true, kRichestClubsPage);
    EXPECT_EQ(Column(texts, 50), (std::vector<std::string>{"A", "B", "C"}));
}

// A share beyond 255 per cent (a total that wrapped round) ranks as 255 in
// its own byte of the key and leaves the sorted share's byte alone.
TEST_F(LeagueRankingTables, AShareBeyond255PerCentStaysInItsByte) {
    constexpr int kSpectatorsColumn = 1;
    CFinance& a = league.clubs[0]->account;
    a.Book(kIncomeSponsors, 0xFFFFFF00u);
    a.Book(kIncomeMedia, 0x200);  // the total wraps round to 256
    CFinance& b = league.clubs[1]->account;
    b.Book(kIncomeSponsors, 900);
    b.Book(kIncomeSpectators, 100);
    sortColumn = kSpectatorsColumn;
    const auto texts = Draw(true, kRevenueSharesPage);
    const std::vector<std::string> clubs = Column(texts, 50);
    ASSERT_FALSE(clubs.empty());
    EXPECT_EQ(clubs.front(), "B") << "10 per cent of spectators before A's none";
}

// Health is shown against 100 per cent: nothing at 100, up to 100 above it.
TEST_F(LeagueRankingTables, HealthAboveTwiceTheNeutralShowsAHundred) {
    struct Case {
        uint32_t income;
        uint32_t costs;
        const char* shown;
    };
    const Case cases[] = {{1000, 1000, "0 %"}, {150, 0, "100 %"}, {1000, 1500, "-50 %"}, {1000, 3000, "-100 %"}};
    for (const Case& c : cases) {
        CFinance& account = league.clubs[1]->account;
        account = CFinance{};
        Professional(account);
        account.Book(kIncomeSponsors, c.income);
        account.Book(kCostStadium, c.costs);
        const auto texts = Draw(true, kFinanceHealthPage);
        EXPECT_TRUE(Shows(Column(texts, 14 * 50), c.shown)) << c.income << " " << c.costs;
    }
}

TEST_F(LeagueRankingTables, APassiveLeaguesOwnMoneyPagesStayBlank) {
    league.flags |= kLeaguePassive;
    const bool shown[] = {true, false, true, false, true, true, false, false, false};
    for (int page = 0; page < 9; ++page) {
        title.clear();
        const auto texts = Draw(true, page);
        EXPECT_EQ(texts.empty(), !shown[page]) << page;
        EXPECT_FALSE(title.empty()) << page;
    }
}

TEST_F(LeagueRankingTables, TheSortColumnStaysWithinThePagesColumns) {
    struct Case {
        bool finance;
        int page;
        int before;
        int after;
    };
    const Case cases[] = {
        {false, 3, 5, 2}, {false, 4, -1, 0}, {false, kOwnGoalsPage, 1, 1}, {false, 0, 2, 0},
        {true, kCostStructurePage, 9, 3}, {true, 7, -2, 0}, {true, 0, 9, 9},  // a page of one ranking keeps it
    };
    for (const Case& c : cases) {
        sortColumn = c.before;
        Draw(c.finance, c.page);
        EXPECT_EQ(sortColumn, c.after) << c.finance << " " << c.page;
    }
}

TEST_F(LeagueRankingTables, TheHeadingsOfSortableColumnsChooseThem) {
    // Units of 50, the heading 20 high.
    struct Case {
        bool finance;
        int page;
        Point p;
        int column;
    };
    const Case cases[] = {
        {false, 3, {9 * 50 + 5, 10}, 0},   {false, 3, {12 * 50, 10}, 1}, {false, kOwnGoalsPage, {15 * 50, 10}, 2},
        {false, 3, {12 * 50, 30}, -1},     {false, 0, {12 * 50, 10}, -1}, {false, 3, {100, 10}, -1},
        {true, kCostStructurePage, {8 * 50 + 2 * 100 + 5, 10}, 2}, {true, 7, {799, 10}, 3}, {true, 0, {700, 10}, -1},
    };
    for (const Case& c : cases) {
        const int column = c.finance ? FinanceRankingSortColumnAt(c.page, kArea, kRows, c.p)
                                     : LeagueStatisticsSortColumnAt(c.page, kArea, kRows, c.p);
        EXPECT_EQ(column, c.column) << c.finance << " " << c.page << " " << c.p.x;
    }
}

// The four share cells are whole eighths of the width from unit 8, the last
// to the edge: 1006 pixels give units of 62 and eighths of 125, so the
// cells start at 496, 621, 746 and 871.
TEST_F(LeagueRankingTables, TheShareCellsAreWholeEighthsOfTheWidth) {
    const Rect wide{0, 0, 1006, 400};
    struct Case {
        int x, column;
    };
    for (const Case& c : {Case{495, -1}, Case{496, 0}, Case{620, 0}, Case{621, 1}, Case{745, 1}, Case{746, 2},
                          Case{870, 2}, Case{871, 3}, Case{1005, 3}})
        EXPECT_EQ(FinanceRankingSortColumnAt(kCostStructurePage, wide, kRows, {c.x, 10}), c.column) << c.x;
}

TEST_F(LeagueRankingTables, TheHomeAndAwayRecordsCountTheDrawOnItsSide) {
    int homeDraws = 0, awayDraws = 0, rested = 0;
    for (int club = 0; club < 3; ++club) {
        const uint16_t home = league.GetHomeAwayRecord(club, false), away = league.GetHomeAwayRecord(club, true);
        homeDraws += home;
        awayDraws += away;
        rested += home + away == 0;
    }
    EXPECT_EQ(homeDraws, 1);  // draws in the low byte, no win
    EXPECT_EQ(awayDraws, 1);
    EXPECT_EQ(rested, 1);
    EXPECT_EQ(league.GetHomeAwayRecord(3, false), 0);
    // The home draw ranks first, the others tie: the later club first.
    std::vector<std::string> order;
    for (int club = 2; club >= 0; --club)
        if (league.GetHomeAwayRecord(club, false) == 0)
            order.push_back(league.clubs[static_cast<size_t>(club)]->name);
    for (int club = 0; club < 3; ++club)
        if (league.GetHomeAwayRecord(club, false) != 0)
            order.insert(order.begin(), league.clubs[static_cast<size_t>(club)]->name);
    EXPECT_EQ(Column(Draw(false, kHomeTablePage), 50), order);
}

TEST_F(LeagueRankingTables, TheGoalGettersListScorersOnlyTheFirstFoundFirst) {
    auto texts = Draw(false, kGoalGettersPage);
    EXPECT_EQ(total, 1 - (kRows - 1));  // the heading alone
    EXPECT_EQ(Column(texts, 50), std::vector<std::string>{});
    league.clubs[2]->squad[0]->leagueGoals = 7;
    league.clubs[0]->squad[1]->leagueGoals = 7;
    league.clubs[1]->squad[0]->leagueGoals = 9;
    texts = Draw(false, kGoalGettersPage);
    EXPECT_EQ(Column(texts, 50), (std::vector<std::string>{"F P10", "F P01", "F P20"}));
}

TEST_F(LeagueRankingTables, TheUsersClubIsWrittenInYellow) {
    g_manager.club = league.clubs[1].get();
    for (const TextRecord& t : Draw(false, kNationalitiesPage))
        if (t.utf8 == "B" || t.utf8 == "A") {
            EXPECT_EQ(t.colour, t.utf8 == "B" ? Rgb(255, 255, 0) : Skin(kTextColour)) << t.utf8;
        }
}

TEST_F(LeagueRankingTables, TheBestPlayerPageNamesEachPositionAndEveryEarnerIsListed) {
    auto texts = Draw(false, kBestPlayerPage);
    EXPECT_TRUE(Shows(Column(texts, 0), "GK"));
    EXPECT_TRUE(Shows(Column(texts, 0), "LP"));
    for (const auto& club : league.clubs)
        for (const auto& p : club->squad)
            EXPECT_EQ(p->GetSlot(), CPlayer::kNoSlot);
    texts = Draw(true, kEarningsPage);
    EXPECT_EQ(total, 6 - (kRows - 1));
}

// A text has the whole of its cell, from the edge of its first unit to the
// edge of its last.
TEST_F(LeagueRankingTables, TextsHaveTheirWholeCells) {
    constexpr int kRowHeight = 20;
    const auto texts = Draw(false, kNationalitiesPage);
    for (const auto& [text, rect] : {std::pair<std::string, Rect>{"1.", {0, kRowHeight, 50, 2 * kRowHeight}},
                                     std::pair<std::string, Rect>{"C", {50, kRowHeight, 450, 2 * kRowHeight}}}) {
        const auto t =
            std::find_if(texts.begin(), texts.end(), [&wanted = text](const TextRecord& r) { return r.utf8 == wanted; });
        ASSERT_NE(t, texts.end()) << text;
        EXPECT_EQ(t->rect, rect) << text;
    }
}

// Each page heads a column once: no heading is drawn over another.
TEST_F(LeagueRankingTables, NoHeadingIsDrawnOverAnother) {
    for (int page = 0; page < kLeagueStatPageCount; ++page) {
        std::vector<TextRecord> headings;
        for (const TextRecord& t : Draw(false, page))
            if (t.rect.top == kArea.top)
                headings.push_back(t);
        for (size_t i = 0; i < headings.size(); ++i)
            for (size_t k = i + 1; k < headings.size(); ++k)
                EXPECT_TRUE(headings[i].rect.Intersect(headings[k].rect).IsEmpty())
                    << "page " << page << ": \"" << headings[i].utf8 << "\" under \"" << headings[k].utf8 << "\"";
    }
}

// On an area whose width is no multiple of sixteen the last heading reaches
// the right edge, while the data cell under it ends with the last unit.
TEST_F(LeagueRankingTables, OnlyTheLastHeadingReachesTheEdgeLeftOverByTheUnits) {
    constexpr int kRowHeight = 20;
    const auto texts = Draw(false, kNationalitiesPage, {0, 0, 808, 400});
    for (const auto& [text, rect] :
         {std::pair<std::string, Rect>{"nationalities", {450, 0, 808, kRowHeight}},
          std::pair<std::string, Rect>{"2", {450, kRowHeight, 800, 2 * kRowHeight}}}) {
        const auto t =
            std::find_if(texts.begin(), texts.end(), [&wanted = text](const TextRecord& r) { return r.utf8 == wanted; });
        ASSERT_NE(t, texts.end()) << text;
        EXPECT_EQ(t->rect, rect) << text;
    }
}

// Every player list, not only the best players', leaves every player of the
// league out of any lineup slot.
TEST_F(LeagueRankingTables, EveryPlayerListLeavesTheLeagueOutOfTheLineup) {
    for (const TopPlayerKind kind :
         {TopPlayerKind::Goals, TopPlayerKind::SevenMeterGoals, TopPlayerKind::BestOfPosition}) {
        for (const auto& club : league.clubs)
            for (const auto& p : club->squad)
                p->handAndSlot = static_cast<uint8_t>(2 << CPlayer::kSlotShift | CPlayer::kLeftHand);
        std::vector<uint16_t> entries, values;
        league.CollectTopPlayers(kind, entries, values);
        for (const auto& club : league.clubs)
            for (const auto& p : club->squad) {
                EXPECT_EQ(p->GetSlot(), CPlayer::kNoSlot) << static_cast<int>(kind);
                EXPECT_TRUE(p->ThrowsLeft()) << static_cast<int>(kind);
            }
    }
}

}  // namespace league_ranking_tables_test
