#include <gtest/gtest.h>

#include <memory>

#include "engine/CompetitionShown.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/World.h"

namespace {

constexpr CompetitionMask kTop = DayCode::kTopLeagues;
constexpr CompetitionMask kLower = DayCode::kLowerLeagues;
constexpr uint8_t kPastTheSeason = 250;

// A nation with three divisions, the manager in one of them.
class CompetitionShownTest : public ::testing::Test {
protected:
    void SetUp() override {
        SampleWorldSize size;
        size.leagues = 3;
        world = MakeSampleWorld(size);
        nation = world->continents[0]->nations[0].get();
        manager.continent = world->continents[0].get();
        manager.nation = nation;
    }
    CLeague* League(int i) { return nation->leagues[static_cast<size_t>(i)].get(); }

    std::unique_ptr<CWorld> world;
    CNation* nation = nullptr;
    CManager manager;
};

TEST_F(CompetitionShownTest, TheManagersLeagueWhenItPlaysElseTheFirstOfHisNationThatDoes) {
    struct Case {
        CompetitionMask mask;
        int managersLeague;
        int shown;  // -1: none
    };
    const Case cases[] = {
        {kTop, 0, 0}, {kLower, 2, 2}, {kTop, 1, 0}, {kLower, 0, 1}, {kTop | kLower, 2, 2}, {0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << ' ' << c.managersLeague);
        manager.league = League(c.managersLeague);
        const ShownCompetition shown = FindCompetitionToShow(c.mask, manager, *world);
        EXPECT_EQ(shown.league, c.shown < 0 ? nullptr : League(c.shown));
        EXPECT_FALSE(shown.IsCup());
    }
}

TEST_F(CompetitionShownTest, TheArrowsStepThroughTheLeaguesThatPlayAndWrapRound) {
    struct Case {
        CompetitionMask mask;
        int from;
        bool forward;
        int to;
    };
    const Case cases[] = {
        {kTop | kLower, 1, true, 2},  {kTop | kLower, 2, true, 0},  {kTop | kLower, 0, false, 2},
        {kLower, 2, true, 1},         {kLower, 1, false, 2},        {kTop, 0, true, 0},  // none other plays
    };
    manager.league = League(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mask << ' ' << c.from << ' ' << c.forward);
        const ShownCompetition next = FindNextCompetition({League(c.from), nullptr}, c.mask, manager, c.forward);
        EXPECT_EQ(next.league, League(c.to));
    }
}

TEST_F(CompetitionShownTest, ALeagueWhoseSeasonIsOverIsPassedBy) {
    League(1)->currentMatchDay = kPastTheSeason;
    manager.league = League(1);
    EXPECT_EQ(FindCompetitionToShow(kLower, manager, *world).league, League(2));
    EXPECT_EQ(FindNextCompetition({League(0), nullptr}, kTop | kLower, manager, true).league, League(2));
}

}  // namespace
