#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "career/OwnClubFounding.h"
#include "career/OwnClubSteps.h"
#include "platform/BinaryFile.h"
#include "tests/career/ManagerFixture.h"
#include "world/Arena.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"

namespace own_club_founding_test {

using Shares = std::array<uint32_t, OwnClubPlan::kShares>;

TEST(OwnClubFounding, OnlyTheHighestLevelFoundsAClubAndOnlyInJune) {
    struct Case {
        uint8_t level;
        int month;
        bool allowed;
    };
    for (const Case& c : {Case{10, 6, true}, Case{9, 6, false}, Case{10, 5, false}, Case{10, 7, false},
                          Case{1, 6, false}}) {
        g_manager.coachingLevel = c.level;
        g_gameDate = Date(2004, c.month, 10);
        EXPECT_EQ(CanFoundOwnClub(g_manager), c.allowed) << int{c.level} << " " << c.month;
    }
}

TEST(OwnClubFounding, ASharesAmountIsReckonedPerThousandEurosAboveAMillion) {
    struct Case {
        uint32_t capital, share, amount;
    };
    for (const Case& c : {Case{1200000, 200, 240000}, Case{1000000, 200, 200000}, Case{999999, 333, 332999},
                          Case{1234567, 1, 1234}, Case{4000000000u, 1000, 4000000000u}, Case{0, 1000, 0}})
        EXPECT_EQ(InvestmentAmount(c.capital, c.share), c.amount) << c.capital << " " << c.share;
}

TEST(OwnClubFounding, TheOtherSharesGiveWaySoThatTheySumToTheWhole) {
    struct Case {
        Shares before;
        int k, v;
        Shares after;
    };
    const Shares even{200, 200, 200, 200, 200};
    for (const Case& c : {
             // A rise leaves the others, and the surplus is cut a permille at a time.
             Case{even, 0, 600, {520, 120, 120, 120, 120}},
             Case{even, 2, 1000, {40, 40, 840, 40, 40}},
             // A fall lifts every share by a quarter of it.
             Case{even, 0, 0, {0, 250, 250, 250, 250}},
             // Rounded towards minus infinity: a fall of 3 still lifts by 1.
             Case{{0, 0, 0, 0, 1000}, 4, 997, {0, 1, 1, 1, 997}},
             // Shares that fall short of the whole are filled up in turn.
             Case{{0, 0, 0, 0, 0}, 0, 0, {200, 200, 200, 200, 200}},
             // A value beyond the bar counts as the whole.
             Case{even, 1, 1400, {40, 840, 40, 40, 40}},
         }) {
        Shares shares = c.before;
        RebalanceShares(shares, c.k, c.v);
        EXPECT_EQ(shares, c.after) << c.k << " " << c.v;
    }
}

TEST(OwnClubFounding, InvestmentStepsClimbAThresholdThatDoubles) {
    struct Case {
        uint32_t amount, average, times;
        int from, most, steps;
    };
    for (const Case& c : {
             Case{100, 100, 1, 0, 7, 0},  // equal is not more
             Case{101, 100, 1, 0, 7, 1},
             Case{201, 100, 1, 0, 7, 2},
             Case{4000000000u, 100, 1, 0, 7, 7},
             Case{401, 100, 2, 3, 8, 5},
             // Without any income in the league the threshold starts at 2^30.
             Case{240000, 0, 2, 3, 8, 3},
             Case{1u << 30, 0, 4, 0, 7, 0},
             Case{(1u << 30) + 1, 0, 1, 0, 7, 1},
         })
        EXPECT_EQ(CountInvestmentSteps(c.amount, c.average, c.times, c.from, c.most), c.steps)
            << c.amount << " " << c.average;
}

// Every block of the arena but the field's, by its kind.
std::vector<uint8_t> StandKinds(const CArena& arena) {
    std::vector<uint8_t> kinds;
    for (int row = 0; row < arena.GetRowCount(); ++row)
        for (int column = 0; column < arena.GetColumnCount(); ++column)
            if (!arena.IsFieldBlock(column, row))
                kinds.push_back(arena.GetBlockKinds()[static_cast<size_t>(row * arena.GetColumnCount() + column)]);
    return kinds;
}

TEST(OwnClubFounding, TheMatchPlaceShareBuysAScoreBoardGridLinesAndLargerBlocks) {
    struct Case {
        uint32_t share, averageIncome;
        int scoreBoard, columns, rows;
        std::vector<uint8_t> stands;  // row by row
    };
    const uint8_t s = kStandingSmall, m = kStandingMiddle, l = kStandingLarge;
    const uint8_t smallSeats = kSeatsSmall, seats = kSeatsMiddle;
    for (const Case& c : {
             // Nothing to spend: the arena of a new club.
             Case{0, 100000, 0, 3, 3, {m, m, m}},
             // A twentieth for two score-board levels (2,000 and 10,000),
             // a line of small standing blocks on top (122,400), and the
             // rest, too little for another line, enlarges every block.
             Case{240000, 135232, 2, 3, 4, {m, m, m, l, l, l}},
             // A share above twice the income: the lines hold seats. The
             // twentieth pays a third score-board level it overdraws; the
             // enlargements stop after the one that overdraws the rest.
             Case{300000, 100000, 3, 3, 5, {seats, seats, seats, l, l, m, seats, seats, smallSeats}},
             // Without income in the league, more than the grid can take:
             // once no side takes a line, every block is enlarged.
             Case{20000000, 0, 4, 13, 12, {}},
         }) {
        CArena arena;
        BuildOwnClubArena(arena, c.share, c.averageIncome, 0);
        EXPECT_EQ(arena.GetScoreBoard(), c.scoreBoard) << c.share;
        EXPECT_EQ(arena.GetColumnCount(), c.columns) << c.share;
        EXPECT_EQ(arena.GetRowCount(), c.rows) << c.share;
        const std::vector<uint8_t> stands = StandKinds(arena);
        if (c.stands.empty()) {
            EXPECT_EQ(std::count(stands.begin(), stands.end(), s), 0) << "a small block left";
        } else {
            EXPECT_EQ(stands, c.stands) << c.share;
        }
    }
}

// Two leagues of a third division side by side on the map: the west one on
// the left half, the east one on the right.
struct TwoRegions : ManagerAtClub {
    TwoRegions() {
        for (const char* name : {"West", "East"}) {
            auto league = std::make_unique<CLeague>();
            league->division = 3;
            league->name = name;
            Nation().leagues.push_back(std::move(league));
        }
        West().areaRight = 124;
        East().areaLeft = 125;
    }
    CLeague& West() { return *Nation().leagues[2]; }
    CLeague& East() { return *Nation().leagues[3]; }
};

TEST(OwnClubFounding, TheLeagueOfTheDivisionNearestToTheMapPointIsChosen) {
    TwoRegions world;
    struct Case {
        int division;
        Point point;
        Size map;
        const char* league;  // empty: none
    };
    for (const Case& c : {
             Case{3, {0, 0}, {300, 300}, "West"},  // no point chosen: (0,0)
             Case{3, {30, 150}, {300, 300}, "West"},
             Case{3, {270, 150}, {300, 300}, "East"},
             Case{3, {540, 150}, {600, 300}, "East"},  // scaled by the map's size
             Case{3, {270, 150}, {0, 0}, "West"},       // a map without size: no point
             Case{1, {270, 150}, {300, 300}, "League 1.1"},
             Case{4, {0, 0}, {300, 300}, ""},
         }) {
        const CLeague* chosen = ChooseLeagueFromMap(world.Nation(), c.division, c.point, c.map);
        EXPECT_EQ(chosen ? chosen->name : std::string(), c.league) << c.division << " " << c.point.x;
    }
    // On equal distances the first league of the list.
    world.East().areaLeft = 0;
    world.East().areaRight = 124;
    EXPECT_EQ(ChooseLeagueFromMap(world.Nation(), 3, {270, 150}, {300, 300}), &world.West());
}

TEST(OwnClubFounding, TheMapPointBecomesAPlaceOnTheNationsMap) {
    EXPECT_EQ(NationMapPosition({0, 0}, {300, 200}), (Point{0, 0}));
    EXPECT_EQ(NationMapPosition({150, 100}, {300, 200}), (Point{75, 75}));
    EXPECT_EQ(NationMapPosition({299, 199}, {300, 200}), (Point{149, 149}));
    EXPECT_EQ(NationMapPosition({10, 10}, {0, 200}), (Point{0, 0}));
}

// What a refused founding must leave as it was.
struct WorldSnapshot {
    int32_t balance;
    CTeam* club;
    size_t extraTeams;
    std::vector<std::vector<CTeam*>> leagues;

    static WorldSnapshot Take(const CNation& nation) {
        WorldSnapshot s{g_manager.balance, g_manager.club, nation.extraTeams.size(), {}};
        for (const auto& league : nation.leagues) {
            s.leagues.emplace_back();
            for (const auto& club : league->clubs)
                s.leagues.back().push_back(club.get());
        }
        return s;
    }
    bool operator==(const WorldSnapshot&) const = default;
};

TEST(OwnClubFounding, AFoundingThatCannotBeDoneChangesNothing) {
    struct Case {
        const char* what;
        void (*arrange)(TwoRegions&, OwnClubPlan&);
    };
    const Case cases[] = {
        {"no league chosen", [](TwoRegions&, OwnClubPlan& plan) { plan.league = nullptr; }},
        {"a league of another nation",
         [](TwoRegions& w, OwnClubPlan& plan) { plan.league = &w.fixture.League(0, 1); }},
        {"a league without clubs", [](TwoRegions& w, OwnClubPlan& plan) { plan.league = &w.East(); }},
        {"a passive league",
         [](TwoRegions& w, OwnClubPlan& plan) {
             plan.league = &w.fixture.League(0, 0);
             plan.league->flags |= kLeaguePassive;
         }},
        {"more than his money",
         [](TwoRegions&, OwnClubPlan& plan) { plan.startingCapital = static_cast<uint32_t>(g_manager.balance) + 1; }},
        {"a nation without leagues", [](TwoRegions& w, OwnClubPlan&) { g_manager.nation = &w.fixture.Nation(0, 1); }},
        {"no room among the clubs outside the leagues",
         [](TwoRegions& w, OwnClubPlan&) {
             for (size_t i = 0; i < CNation::kMaxListSize; ++i)
                 w.Nation().extraTeams.push_back(std::make_unique<CTeam>());
         }},
    };
    for (const Case& c : cases) {
        TwoRegions world;
        g_manager.balance = 2000000;
        OwnClubPlan plan;
        plan.clubName = "HC Own";
        plan.startingCapital = 1200000;
        plan.league = &world.fixture.League(0, 0);
        c.arrange(world, plan);
        if (g_manager.nation != &world.Nation())
            world.fixture.Nation(0, 1).leagues.clear();
        const WorldSnapshot before = WorldSnapshot::Take(*g_manager.nation);
        EXPECT_NE(FoundOwnClub(g_manager, plan), "") << c.what;
        EXPECT_TRUE(WorldSnapshot::Take(*g_manager.nation) == before) << c.what;
    }
}

// A club name as long as the name line takes leaves its amateur team a
// name cut to the longest a file holds, so that the game can be saved.
TEST(OwnClubFounding, TheAmateurTeamsNameFitsTheFile) {
    for (const size_t length : {size_t{10}, size_t{252}, size_t{253}, kLongestStoredString}) {
        SCOPED_TRACE(length);
        TwoRegions world;
        g_manager.balance = 2000000;
        OwnClubPlan plan;
        plan.clubName = std::string(length, 'H');
        plan.startingCapital = 1200000;
        plan.league = &world.fixture.League(0, 0);
        ASSERT_EQ(FoundOwnClub(g_manager, plan), "");
        const std::string amateurs = plan.clubName + " II";
        EXPECT_EQ(g_manager.club->amateurTeamName, amateurs.substr(0, kLongestStoredString));
        MemoryFile file;
        EXPECT_TRUE(g_manager.club->Write(file, 1));
    }
}

// The media weigh the whole capital the founder brings, however he splits
// it: a large one draws their attention even with nothing in its first
// share.
TEST(OwnClubFounding, TheMediaWeighTheWholeStartingCapital) {
    std::vector<int> media;
    for (const Shares& shares : {Shares{1000, 0, 0, 0, 0}, Shares{0, 250, 250, 250, 250}}) {
        TwoRegions world;
        g_manager.balance = 2000000000;
        OwnClubPlan plan;
        plan.clubName = "HC Own";
        plan.startingCapital = 1500000000;
        plan.shares = shares;
        plan.league = &world.fixture.League(0, 0);
        ASSERT_EQ(FoundOwnClub(g_manager, plan), "");
        media.push_back(g_manager.club->GetMediaAttention());
    }
    EXPECT_GT(media[0], 0);
    EXPECT_EQ(media[1], media[0]);
}

// A pool name sets the first and last name only; a nickname stays.
TEST(OwnClubFounding, APoolNameSetsFirstAndLastName) {
    const struct {
        const char* name;
        const char* first;
        const char* last;
    } cases[] = {
        {"Ada Lind", "Ada", "Lind"},
        {"Ada van Lind", "Ada", "van Lind"},
        {"Lind", "", "Lind"},
    };
    for (const auto& c : cases) {
        CPlayer player;
        player.firstName = "Old";
        player.nickname = "Ace";
        player.lastName = "Name";
        GiveName(player, c.name);
        EXPECT_EQ(player.firstName, c.first) << c.name;
        EXPECT_EQ(player.lastName, c.last) << c.name;
        EXPECT_EQ(player.nickname, "Ace") << c.name;
    }
}

}  // namespace own_club_founding_test
