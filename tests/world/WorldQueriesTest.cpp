/*
 * Tests the world's player queries on a generated sample world: the name, mask, nation and count
 * filters of SearchPlayers, the flags of ContainsPlayer, IsNationalPlayer, and whether
 * CollectClubPlayers agrees with ContainsPlayer. Before each test the fixture rebuilds the world
 * and rewrites one league player, the target. It gives him a known name, strength-talent byte,
 * skills and position. Each test can then tell from his presence whether a filter let him through.
 * Tests change the target or the filter between searches and compare the result lists.
 */
#include <gtest/gtest.h>

#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/World.h"

namespace world_queries_test {

class WorldQueriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = MakeSampleWorld();
        g_gameDate = Date(2004, 8, 1);
        // The target is the fourth player of the third club in the second league of the first
        // nation of the second continent, so he plays for a league club, the kind of team the
        // searches walk.
        CTeam& club = *world->continents[1]->nations[0]->leagues[1]->clubs[2];
        target = club.squad[3].get();
        target->firstName = "Jan";
        target->lastName = "Van Berk";
        target->strengthTalent = 0xC3;  // class 12, talent 3
        // He starts with no skill words, so each test sets the skills it needs; a player without
        // skills fails the skill test.
        target->skillWords = {0, 0};
        target->positions = 2;  // right back
    }
    // Clears the manager's world pointer before the fixture's unique_ptr frees the world, so the
    // global does not refer to it afterwards.
    void TearDown() override { g_manager.world = nullptr; }

    std::vector<CPlayer*> Search(const PlayerSearchFilter& filter) const {
        std::vector<CPlayer*> found;
        world->SearchPlayers(found, filter);
        return found;
    }

    std::unique_ptr<CWorld> world;
    CPlayer* target = nullptr;
};

TEST_F(WorldQueriesTest, NameTextSplitsAtTheFirstBlank) {
    PlayerSearchFilter filter;
    filter.skillMask = 0x3FF;  // any field skill: the target has none
    // Gives him a skill so the skill mask passes and only the name text decides each case.
    target->skillWords = {0x4000, 0};
    // The outcomes show the rules. "jan Van" misses, so the comparison is case-sensitive. "Ja Van
    // B" hits, so each part need only begin its name. A single word is tried against the last
    // name, so "Van" hits and "Jan" misses. " Van" does not find "Van Berk".
    const struct {
        const char* text;
        bool found;
    } cases[] = {{"Jan Van", true}, {"Ja Van B", true}, {"jan Van", false}, {"Van", true},
                 {" Van", false}, {"Jan", false}};
    for (const auto& c : cases) {
        filter.name = c.text;
        const auto found = Search(filter);
        EXPECT_EQ(std::find(found.begin(), found.end(), target) != found.end(), c.found) << c.text;
    }
    // A last name that itself starts with a blank is found by that same text, and no other sample
    // player matches it.
    target->lastName = " Van";
    filter.name = " Van";
    EXPECT_EQ(Search(filter), std::vector<CPlayer*>{target});
}

TEST_F(WorldQueriesTest, MasksWidenAsTheScreensOfferThem) {
    target->skillWords = {0x2000, 0};  // skill 0 at level 2
    PlayerSearchFilter filter;
    filter.name = "Jan Van";
    // Bit 10 stands for "10 and above", which takes in his class 12; bit 3 matches his talent 3.
    filter.strengthMask = 1u << 10;  // "10 and above"
    filter.talentMask = 1u << 3;
    // Exactly one hit: no other sample player passes the name and both masks.
    EXPECT_EQ(Search(filter).size(), 1u);
    filter.skillMask = 1u << 1;  // another skill than his
    EXPECT_TRUE(Search(filter).empty());
    // Bit 0 selects skill 0, the one he holds at level 2.
    filter.skillMask = 1u << 0;
    EXPECT_EQ(Search(filter).size(), 1u);
    target->skillWords = {0, 0};
    filter.skillMask = 0;
    EXPECT_TRUE(Search(filter).empty()) << "no skill at all passes no skill test";
}

TEST_F(WorldQueriesTest, OnlyLeaguePlayersAreFoundAndTheLimitStopsTheWalk) {
    PlayerSearchFilter all;
    // With a default filter, the first nation's extra-team player and free player are both
    // missing, since only league clubs are searched.
    const auto found = Search(all);
    CNation& nation = *world->continents[0]->nations[0];
    EXPECT_EQ(std::count(found.begin(), found.end(), nation.extraTeams[0]->squad[0].get()), 0);
    EXPECT_EQ(std::count(found.begin(), found.end(), nation.freePlayers[0].get()), 0);
    all.maxResults = 5;
    // maxResults caps the list: the sample world holds more than five matches, yet exactly five
    // come back.
    EXPECT_EQ(Search(all).size(), 5u);
    all.maxResults = 0;
    all.oneNation = true;
    all.nationNumber = nation.nationNumber;
    // With oneNation set, every result must carry the nation's number as nationality.
    for (CPlayer* p : Search(all))
        EXPECT_EQ(p->nationality, nation.nationNumber);
}

TEST_F(WorldQueriesTest, ContainsPlayerLooksWhereItIsAsked) {
    CNation& nation = *world->continents[0]->nations[1];
    const CPlayer* freePlayer = nation.freePlayers[0].get();
    const CPlayer* extra = nation.extraTeams[1]->squad[0].get();
    // The flags read as (player, extra teams, free players). A league player is found with both
    // off. A free player is found only with the second flag, an extra-team player only with the
    // first.
    EXPECT_TRUE(world->ContainsPlayer(target, false, false));
    EXPECT_FALSE(world->ContainsPlayer(freePlayer, true, false));
    EXPECT_TRUE(world->ContainsPlayer(freePlayer, false, true));
    EXPECT_FALSE(world->ContainsPlayer(extra, false, true));
    EXPECT_TRUE(world->ContainsPlayer(extra, true, false));
    // A national-team squad member counts as a national player; an extra-team member does not.
    EXPECT_TRUE(world->IsNationalPlayer(nation.nationalTeam.squad[0].get()));
    EXPECT_FALSE(world->IsNationalPlayer(extra));
}

TEST_F(WorldQueriesTest, ClubPlayersAnswerContainsPlayerForAll) {
    CNation& nation = *world->continents[0]->nations[1];
    const CPlayer* asked[] = {target, nation.freePlayers[0].get(), nation.extraTeams[1]->squad[0].get(),
                              nation.nationalTeam.squad[0].get()};
    for (const bool extraTeams : {false, true}) {
        // For both settings, membership in the collected set must match ContainsPlayer with the
        // same extra-teams flag and free players off. This holds for a league player, a free
        // player, an extra-team player and a national-team player.
        const auto clubPlayers = world->CollectClubPlayers(extraTeams);
        for (const CPlayer* player : asked)
            EXPECT_EQ(clubPlayers.count(player) == 1, world->ContainsPlayer(player, extraTeams, false))
                << player->GetDisplayName(false) << (extraTeams ? " with" : " without") << " extra teams";
    }
}

}  // namespace world_queries_test
