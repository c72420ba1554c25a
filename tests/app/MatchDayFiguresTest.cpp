#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/MatchDayFigures.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Player.h"
#include "world/Team.h"

namespace match_day_figures_test {

// Three clubs of a league that meet twice, the second with one player.
class MatchDayFigures : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Alpha", "Bravo", "Corsa"}) {
            league.clubs.push_back(std::make_unique<CTeam>());
            league.clubs.back()->name = name;
        }
        auto player = std::make_unique<CPlayer>();
        player->firstName = "Ada";
        player->lastName = "Brink";
        league.clubs[1]->squad.push_back(std::move(player));
        league.rounds = 2;
    }

    // A play-off cup of the given rounds whose drawn rounds are `drawn`
    // (participant indexes), Bravo its participant 0.
    CCup& AddPlayoff(int rounds, std::vector<std::vector<uint16_t>> drawn) {
        auto cup = std::make_unique<CCup>(kCupPlayoff);
        cup->roundCount = static_cast<uint8_t>(rounds);
        cup->participants = {league.clubs[1].get(), league.clubs[2].get()};
        cup->drawnRounds = std::move(drawn);
        league.playoffCups.push_back(std::move(cup));
        return *league.playoffCups.back();
    }

    CLeague league;
};

// A league's regular day shows its match days from the day being played;
// in the play-offs both lists show the latest round holding the club,
// counted over the rounds the cups have drawn (a cup may plan more), and
// the first round when none holds it.
TEST_F(MatchDayFigures, ALeagueDayPlacesItsListsAtTheDayOrTheClubsRound) {
    league.currentMatchDay = 3;
    FigureLists lists = PlaceFigureLists({&league, nullptr}, league.clubs[1].get());
    EXPECT_EQ(lists[kFigureTables].page, 0);
    EXPECT_EQ(lists[kFigureMatchDays].page, 0);
    EXPECT_EQ(lists[kFigureMatchDays].first, 2 * (2 + 3));  // two days of heading, gap, two pairings, gap

    league.currentMatchDay = 7;  // past the six regular days
    AddPlayoff(3, {{1}, {1}});  // its third round is never drawn
    AddPlayoff(2, {{0, 1}, {0}});
    struct Case {
        const CTeam* club;
        int page;
    };
    for (const Case& c : {Case{league.clubs[1].get(), 4}, Case{league.clubs[2].get(), 2}, Case{nullptr, 1}}) {
        lists = PlaceFigureLists({&league, nullptr}, c.club);
        EXPECT_EQ(lists[kFigureTables].page, c.page);
        EXPECT_EQ(lists[kFigureMatchDays].page, c.page);
        EXPECT_EQ(lists[kFigureMatchDays].first, 0);
    }
}

// A cup shows the latest drawn round, its match days from the day being
// played.
TEST_F(MatchDayFigures, ACupDayPlacesItsListsAtTheRoundBeingPlayed) {
    CCup cup(kCupContinental);
    for (const auto& club : league.clubs)
        cup.participants.push_back(club.get());
    cup.participants.push_back(league.clubs[0].get());
    cup.participantNations = {1, 2, 3, 4};
    cup.takesPlace = 1;
    cup.roundCount = 2;
    cup.legs = 1;
    cup.groupRound = 1;
    cup.groups = 1;
    cup.teamsPerGroup = 4;
    cup.groupLegs = 1;
    cup.drawnRounds = {{0, 1, 2, 3}};
    struct Case {
        int day;
        bool laterDay;
    };
    for (const Case& c : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(c.day);
        cup.currentMatchDay = static_cast<uint8_t>(c.day);
        const FigureLists lists = PlaceFigureLists({nullptr, &cup}, nullptr);
        EXPECT_EQ(lists[kFigureTables].page, 1);
        EXPECT_EQ(lists[kFigureMatchDays].page, 1);
        EXPECT_EQ(lists[kFigureMatchDays].first > 0, c.laterDay);
    }
}

// An entry is its player's name, position code, club in brackets and grade
// with its sign; one beyond its club list or squad, and the eighth place,
// stay empty.
TEST_F(MatchDayFigures, AnEntryBeyondItsTeamOrSquadStaysEmpty) {
    league.teamOfDay[3] = 1 << 8 | 0;
    league.teamOfDayGrades[3] = 12;
    league.teamOfDay[4] = 1 << 8 | 5;
    league.teamOfDay[5] = 7 << 8 | 0;
    const auto entry = DayFigure({&league, nullptr}, 3);
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->name, "Ada Brink");
    EXPECT_EQ(entry->position, "CB");
    EXPECT_EQ(entry->team, "(Bravo)");
    EXPECT_EQ(entry->grade, "+12");
    for (int place : {4, 5, 7, -1})
        EXPECT_FALSE(DayFigure({&league, nullptr}, place).has_value()) << place;

    CCup cup(kCupContinental);
    cup.participants = {league.clubs[1].get()};
    cup.teamOfDay.fill(9u << 8);
    cup.teamOfDay[0] = 0;
    EXPECT_TRUE(DayFigure({nullptr, &cup}, 0).has_value());
    EXPECT_FALSE(DayFigure({nullptr, &cup}, 1).has_value());
}

}  // namespace match_day_figures_test
