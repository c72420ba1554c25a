#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "tests/screens/PaintedTexts.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Team.h"

namespace league_pages_test {

constexpr Rect kPage{0, 0, 640, 400};
constexpr int kRows = 40;

// Three clubs after the first match day: Corsa beat Bravo 25 : 20 at home,
// Alpha had no match. One round, so three match days.
class LeaguePages : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Alpha", "Bravo", "Corsa"}) {
            league.clubs.push_back(std::make_unique<CTeam>());
            league.clubs.back()->name = name;
        }
        league.rounds = 1;
        league.currentMatchDay = 2;
        league.wins = {0, 0, 1};
        league.draws = {0, 0, 0};
        league.losses = {0, 1, 0};
        league.goalDifference = {0, -5, 5};
        league.tableOrder = {1, 2, 3};
        league.matchDayResults = {{0, 0, 0}, {20, 0, 0}, {25, 0, 0}};
        league.ComputeStandings();
    }
    void TearDown() override { ResetStandingsOrder(); }

    template <typename Draw>
    std::vector<std::string> Texts(Draw draw) {
        RecordingDeviceContext dc(&picture);
        draw(dc);
        return RecordedTexts(dc);
    }

    CLeague league;
    Bitmap picture{kPage.Width(), kPage.Height()};
};

TEST_F(LeaguePages, TheLatestTableListsTheClubsInStandingsOrder) {
    int first = 0, total = 0, page = 0;
    std::string title;
    const auto texts = Texts([&](DeviceContext& dc) { league.DrawLatestTable(kRows, first, total, page, title, kPage, dc); });
    EXPECT_EQ(title, "latest table");
    EXPECT_EQ(total, 4);
    // A club without goals leaves the goals cell empty, the others show 0.
    EXPECT_EQ(texts, (std::vector<std::string>{"pos.", "club", "M", "W", "D", "L", "goals", "GS", "points",
                                               "1.", "Corsa", "1", "1", "0", "0", "25", "+5", "2 : 0",
                                               "2.", "Alpha", "0", "0", "0", "0", "", "0", "0 : 0",
                                               "3.", "Bravo", "1", "0", "0", "1", "20", "-5", "0 : 2"}));
}

TEST_F(LeaguePages, APassiveLeagueEndsItsTableWithTheClubsItDoesNotHold) {
    league.flags |= kLeaguePassive;
    league.storedClubCount = 5;
    int first = 0, total = 0, page = 0;
    std::string title;
    const auto texts = Texts([&](DeviceContext& dc) { league.DrawLatestTable(kRows, first, total, page, title, kPage, dc); });
    EXPECT_EQ(total, 5);
    EXPECT_EQ(texts.back(), "...");
}

struct MatchDayCase {
    const char* what;
    int firstRow;
    std::vector<std::string> texts;
};

class LeagueMatchDays : public LeaguePages, public ::testing::WithParamInterface<MatchDayCase> {};

// Each day a heading, an empty row, one row per pairing with the home side
// first and a bye as "no match", and an empty row; a day not played shows "-".
TEST_P(LeagueMatchDays, ShowPairingsAndResults) {
    int first = GetParam().firstRow, total = 0, page = 0;
    std::string title;
    const auto texts = Texts([&](DeviceContext& dc) { league.DrawMatchDays(5, first, total, page, title, kPage, dc); });
    EXPECT_EQ(title, "match days");
    EXPECT_EQ(total, 3 * 5);
    EXPECT_EQ(first, GetParam().firstRow);
    EXPECT_EQ(texts, GetParam().texts) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Days, LeagueMatchDays,
    ::testing::Values(MatchDayCase{"played", 0, {"1. match day", "Alpha", "no match", "Corsa", "25 : 20", "Bravo"}},
                      MatchDayCase{"not played", 5, {"2. match day", "Bravo", "no match", "Corsa", "-", "Alpha"}},
                      MatchDayCase{"pulled back to the last full page", 10,
                                   {"3. match day", "Alpha", "-", "Bravo", "Corsa", "no match"}}));

TEST_F(LeaguePages, APassiveLeagueHasNoMatchDays) {
    league.flags |= kLeaguePassive;
    league.storedClubCount = 3;
    int first = 0, total = 0, page = 0;
    std::string title = "kept";
    EXPECT_TRUE(Texts([&](DeviceContext& dc) { league.DrawMatchDays(kRows, first, total, page, title, kPage, dc); })
                    .empty());
    EXPECT_EQ(title, "kept");
}

// Pages after the league's own are the play-off cup's rounds, titled with
// its name; a page beyond them is the league's own.
TEST_F(LeaguePages, PagesBeyondThePlayoffRoundsFallBackToTheLeague) {
    auto cup = std::make_unique<CCup>(kCupPlayoff);
    cup->name = "play-off";
    cup->roundCount = 2;
    league.playoffCups.push_back(std::move(cup));
    struct Case {
        int page, expectedPage;
        const char* title;
    };
    for (const Case& c : {Case{1, 1, "x - play-off"}, Case{2, 2, "x - play-off"}, Case{3, 0, "latest table"},
                          Case{-1, 0, "latest table"}}) {
        int first = 0, total = 0, page = c.page;
        std::string title = "x";
        Texts([&](DeviceContext& dc) { league.DrawLatestTable(kRows, first, total, page, title, kPage, dc); });
        EXPECT_EQ(page, c.expectedPage) << c.page;
        EXPECT_EQ(title, c.title) << c.page;
    }
}

}  // namespace league_pages_test
