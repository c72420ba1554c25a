#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "platform/Date.h"
#include "platform/Random.h"
#include "world/Player.h"
#include "world/Team.h"

namespace team_helpers_test {

TEST(SeasonDayIndex, CountsFromTheFirstMondayOfJuly) {
    struct Case {
        Date date;
        int index;
    };
    // 1 July 2025 is a Tuesday, so that season starts on 7 July 2025;
    // 1 July 2024 was a Monday.
    const Case cases[] = {
        {Date(2025, 7, 7), 0},
        {Date(2025, 7, 8), 1},
        {Date(2025, 7, 6), Date(2025, 7, 6).DaysSince(Date(2024, 7, 1))},
        {Date(2025, 6, 30), Date(2025, 6, 30).DaysSince(Date(2024, 7, 1))},
        {Date(2024, 7, 1), 0},
        {Date(2026, 1, 1), Date(2026, 1, 1).DaysSince(Date(2025, 7, 7))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetSeasonDayIndex(c.date), c.index) << c.date.Year() << "-" << c.date.Month() << "-" << c.date.Day();
    EXPECT_EQ(GetSeasonDayIndex(Date(2025, 7, 6)), 370);
}

TEST(SeasonDayIndex, DaysPastAnArraysEndHaveNoSlot) {
    // 6 July 2025 counts 370 days from 1 July 2024: past the 366 day codes
    // and the 370 diary days alike.
    const int lateJuly = GetSeasonDayIndex(Date(2025, 7, 6));
    EXPECT_EQ(SeasonDaySlot(lateJuly, 366), -1);
    EXPECT_EQ(SeasonDaySlot(lateJuly, 370), -1);
    EXPECT_EQ(SeasonDaySlot(GetSeasonDayIndex(Date(2025, 7, 5)), 370), 369);
    EXPECT_EQ(SeasonDaySlot(365, 366), 365);
    EXPECT_EQ(SeasonDaySlot(0, 366), 0);
    EXPECT_EQ(SeasonDaySlot(-1, 366), -1);
}

TEST(DrawRandomPosition, FollowsTheCumulativeShares) {
    // The first position whose running share exceeds the draw below 100.
    const std::array<int, 7> upTo = {14, 21, 28, 46, 64, 82, 100};
    for (uint32_t seed = 0; seed < 500; ++seed) {
        SeedRandom(seed);
        const int r = RandBelow(100);
        int expected = 0;
        while (upTo[expected] <= r)
            ++expected;
        SeedRandom(seed);
        EXPECT_EQ(DrawRandomPosition(), expected) << "draw " << r;
    }
}

// Buckets of strength class, strongest first, 10 to 15 sharing the first;
// within a bucket the list's order stays; class 0 has no bucket and ends
// the list. Cases give the classes of the list and the indices of the
// players in the sorted list.
TEST(SortPlayerList, BucketsOfStrengthClassStrongestFirst) {
    struct Case {
        std::vector<int> classes;
        std::vector<size_t> sorted;
    };
    const Case cases[] = {
        {{10, 15, 11, 10, 13}, {0, 1, 2, 3, 4}},
        {{9, 12, 10}, {1, 2, 0}},
        {{3, 9, 3, 14, 1, 10, 3}, {3, 5, 1, 0, 2, 6, 4}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {{0, 5, 0, 1}, {1, 3, 0, 2}},
        {{0}, {0}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<CPlayer> players(c.classes.size());
        std::vector<CPlayer*> list;
        for (size_t i = 0; i < players.size(); ++i) {
            players[i].strengthTalent = static_cast<uint8_t>(c.classes[i] << 4 | 2);
            list.push_back(&players[i]);
        }
        SortPlayerList(list);
        std::vector<size_t> sorted;
        for (const CPlayer* p : list)
            sorted.push_back(static_cast<size_t>(p - players.data()));
        EXPECT_EQ(sorted, c.sorted) << ::testing::PrintToString(c.classes);
    }
}

TEST(MakeShorthand, ShortWordsWholeLongWordsByInitialEmptyWordsCount) {
    const std::pair<const char*, const char*> cases[] = {
        {"TV Grosswallstadt", "TVG"},
        {"SG Flensburg Handewitt", "SGFH"},
        {"HSV Hamburg", "HH"},
        {"Rhein Neckar Loewen Mannheim", "RNL"},
        {"VfL", "V"},
        {"  SC  Magdeburg ", "SC"},  // two empty words take two of the three places
        {"A  B C", "AB"},
        {"handball club", "hc"},
        {"Magdeburg ", "M"},
        {"", ""},
        {"A", "A"},
    };
    for (auto [name, shorthand] : cases)
        EXPECT_EQ(MakeShorthand(name), shorthand) << '"' << name << '"';
}

TEST(TeamQueries, MatchColourAvoidsTheOpponentsShirt) {
    CTeam team, opponent;
    team.homeColour = 0x0000FF;
    team.awayColour = 0x00FF00;
    opponent.homeColour = 0x00FF00;
    team.nextOpponent = &opponent;
    EXPECT_EQ(team.GetMatchColour(), 0x0000FFu);  // at home
    team.flags = kTeamAwayMatch;
    EXPECT_EQ(team.GetMatchColour(), 0x0000FFu);
    opponent.homeColour = 0xFFFFFF;
    EXPECT_EQ(team.GetMatchColour(), 0x00FF00u);
    // No opponent: nothing to clash with.
    g_noClubTeam.homeColour = 0x00FF00;
    team.nextOpponent = &g_noClubTeam;
    EXPECT_EQ(team.GetMatchColour(), 0x00FF00u);
    g_noClubTeam.homeColour = CTeam::kWhite;
}

TEST(TeamQueries, ArticleAndStanding) {
    CTeam team;
    const std::pair<uint8_t, const char*> articles[] = {{0, ""}, {1, "The"}, {2, "The"}, {3, "The"}};
    for (auto [article, text] : articles) {
        team.article = article;
        EXPECT_EQ(team.GetArticle(), text);
    }
    team.clubConfidence = 100;
    team.fanReputation = 100;
    EXPECT_EQ(team.GetSupportLevel(), IntRoot(10000, 2));
}

}  // namespace team_helpers_test
