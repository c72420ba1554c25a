/*
 * Tests the packed references that name continents, nations, leagues, teams and players in a
 * generated world. The world has two continents of three nations each, and every nation has five
 * extra teams. The expected values give one byte each to continent, nation, league and team, from
 * the high byte down. The league byte is 0xFF for teams that belong to the nation itself, and 0xFF
 * in the lower bytes stops a lookup at a higher level. Tests check GetTeamRef, GetPlayerRef,
 * ResolveRef and ResolveTeam, their fallbacks kRefNotFound and g_noClubTeam, and that references
 * follow teams and players after the tree is rearranged.
 */
#include <gtest/gtest.h>

#include <utility>

#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/World.h"

namespace world_refs_test {

class WorldRefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        SampleWorldSize size;
        size.nations = 3;
        size.extraTeams = 5;
        world = MakeSampleWorld(size);
    }
    // Clears the global world pointer before the fixture frees the world.
    void TearDown() override { g_manager.world = nullptr; }

    // Returns the resolved object only if the variant holds a T*; any other alternative gives
    // nullptr, which the comparison then reports.
    template <typename T>
    T* Resolve(WorldRef ref, RefLevel level) const {
        const WorldObject found = world->ResolveRef(ref, level);
        T* const* object = std::get_if<T*>(&found);
        return object ? *object : nullptr;
    }

    CNation& ThirdNationOfSecondContinent() const { return *world->continents[1]->nations[2]; }

    std::unique_ptr<CWorld> world;
};

TEST_F(WorldRefsTest, NationLevelTeamsOfThirdNationOfSecondContinent) {
    CNation& nation = ThirdNationOfSecondContinent();
    // Continent 1, nation 2, league byte 0xFF for a nation-level team, team byte 00 for the
    // national team; extra team i gets i + 1, so the first is 01.
    EXPECT_EQ(world->GetTeamRef(&nation.nationalTeam), 0x0102FF00u);
    EXPECT_EQ(world->GetTeamRef(nation.extraTeams[0].get()), 0x0102FF01u);
    // The shared no-club team has no place in the tree, so it gets kRefNotFound.
    EXPECT_EQ(world->GetTeamRef(&g_noClubTeam), kRefNotFound);

    EXPECT_EQ(Resolve<CTeam>(0x0102FF00, RefLevel::kLeague), &nation.nationalTeam);
    // Resolved at league level, the national team's reference still gives the team, but the first
    // extra team's gives g_noClubTeam.
    EXPECT_EQ(Resolve<CTeam>(0x0102FF01, RefLevel::kLeague), &g_noClubTeam);
    // 0xFF05 is the fifth extra team, index 4; after pop_back it is out of range and falls back to
    // g_noClubTeam.
    EXPECT_EQ(world->ResolveTeam(0x0102FF05), nation.extraTeams[4].get());
    nation.extraTeams.pop_back();
    EXPECT_EQ(world->ResolveTeam(0x0102FF05), &g_noClubTeam);
}

TEST_F(WorldRefsTest, LevelFlagsStopAtTheirLevelAndOutOfRangeGivesNoClub) {
    CNation& nation = ThirdNationOfSecondContinent();
    // 0xFF in the team byte stops at the league, so 0x010201FF is the second league; 0xFF from the
    // league byte down names the nation, and from the nation byte down the continent.
    EXPECT_EQ(Resolve<CLeague>(0x010201FF, RefLevel::kLeague), nation.leagues[1].get());
    EXPECT_EQ(Resolve<CNation>(0x0102FFFF, RefLevel::kNation), &nation);
    EXPECT_EQ(Resolve<CContinent>(0x01FFFFFF, RefLevel::kContinent), world->continents[1].get());
    // Each bad reference overruns the sample size in one byte: continent 2 of two, nation 3 of
    // three, league 2 of two, club 6 of six in league 0.
    for (WorldRef bad : {kRefNotFound, 0x02000000u, 0x01030000u, 0x01020200u, 0x01020006u})
        EXPECT_EQ(Resolve<CTeam>(bad, RefLevel::kTeam), &g_noClubTeam) << std::hex << bad;
    // An out-of-range nation gives the no-club team, not a null pointer, even when resolution
    // stops at nation level.
    EXPECT_EQ(Resolve<CTeam>(0x01030000, RefLevel::kNation), &g_noClubTeam);
}

TEST_F(WorldRefsTest, EveryTeamResolvesBackToItself) {
    size_t teams = 0;
    // Counts every team visited, so the final check proves the walk covered the whole tree.
    auto check = [&](CTeam* team) {
        ++teams;
        EXPECT_EQ(world->ResolveTeam(world->GetTeamRef(team)), team) << team->name;
    };
    for (const auto& continent : world->continents)
        for (const auto& nation : continent->nations) {
            for (const auto& league : nation->leagues)
                for (const auto& club : league->clubs)
                    check(club.get());
            check(&nation->nationalTeam);
            for (const auto& extra : nation->extraTeams)
                check(extra.get());
        }
    // 2 continents × 3 nations × (2 leagues × 6 clubs + 1 national team + 5 extra teams) = 108
    // teams.
    EXPECT_EQ(teams, 2u * 3 * (2 * 6 + 1 + 5));
}

TEST_F(WorldRefsTest, PlayersAreNamedByTheirClubOnly) {
    CNation& nation = ThirdNationOfSecondContinent();
    // Starts at 99 so each check shows that GetPlayerRef wrote the index.
    uint8_t index = 99;
    CTeam& club = *nation.leagues[1]->clubs[3];
    // A player is named by his club's team reference, and his squad position comes back in index:
    // squad[7] gives 7.
    EXPECT_EQ(world->GetPlayerRef(club.squad[7].get(), index), 0x01020103u);
    EXPECT_EQ(index, 7);
    EXPECT_EQ(world->GetPlayerRef(nation.extraTeams[2]->squad[1].get(), index), 0x0102FF03u);
    EXPECT_EQ(index, 1);

    CPlayer* freePlayer = nation.freePlayers.front().get();
    // Lent into the national team, the free player still belongs to no club or extra team, so he
    // gets kRefNotFound and index is reset to 0.
    nation.nationalTeam.squad.push_back(LendPlayer(freePlayer));
    EXPECT_EQ(world->GetPlayerRef(freePlayer, index), kRefNotFound);
    EXPECT_EQ(index, 0);
}

// The place where a player was last found may be stale: he is named by
// where he stands now.
TEST_F(WorldRefsTest, PlayersAreNamedWhereTheyStandAfterTheirSquadsChanged) {
    CNation& nation = ThirdNationOfSecondContinent();
    CLeague& league = *nation.leagues[1];
    CPlayer* player = league.clubs[3]->squad[7].get();
    uint8_t index = 99;
    ASSERT_EQ(world->GetPlayerRef(player, index), 0x01020103u);

    // Removing the first squad member moves him from position 7 to 6; the team reference is
    // unchanged.
    league.clubs[3]->RemovePlayer(league.clubs[3]->squad[0].get());
    EXPECT_EQ(world->GetPlayerRef(player, index), 0x01020103u);
    EXPECT_EQ(index, 6);

    // Swapping the two clubs' slots moves his club to team byte 04.
    std::swap(league.clubs[3], league.clubs[4]);
    EXPECT_EQ(world->GetPlayerRef(player, index), 0x01020104u);
    EXPECT_EQ(index, 6);

    CTeam& buyer = *nation.leagues[0]->clubs[1];
    // After the transfer the buyer names him, league 0 club 1, at the last squad position, where
    // AddPlayer put him.
    buyer.AddPlayer(league.clubs[4]->RemovePlayer(player));
    EXPECT_EQ(world->GetPlayerRef(player, index), 0x01020001u);
    EXPECT_EQ(index, buyer.squad.size() - 1);

    // As a free player he belongs to no club, so he gets kRefNotFound.
    nation.freePlayers.push_back(buyer.RemovePlayer(player));
    EXPECT_EQ(world->GetPlayerRef(player, index), kRefNotFound);
    EXPECT_EQ(index, 0);
}

// Looked for first in a likely nation, a player is named as the search of
// the whole world names him, wherever he plays.
TEST_F(WorldRefsTest, ALikelyNationChangesNoPlayersReference) {
    CNation& nation = ThirdNationOfSecondContinent();
    CNation& other = *world->continents[0]->nations[1];
    // A default-constructed nation outside the world, used as a hint that points nowhere in the
    // tree.
    const CNation outsider;
    struct Case {
        const char* what;
        const CPlayer* player;
        WorldRef ref;
        uint8_t index;
    };
    const Case cases[] = {
        {"league club", nation.leagues[1]->clubs[3]->squad[7].get(), 0x01020103u, 7},
        {"extra team", nation.extraTeams[2]->squad[1].get(), 0x0102FF03u, 1},
        {"free player", nation.freePlayers.front().get(), kRefNotFound, 0},
    };
    for (const Case& c : cases)
        for (const CNation* likely : {&std::as_const(nation), &std::as_const(other), &outsider}) {
            SCOPED_TRACE(::testing::Message() << c.what << ", likely nation " << likely);
            // Clears the cached place each round so no lookup starts from an earlier one;
            // assigning through a pointer to const compiles only because foundAt is mutable.
            c.player->foundAt = {};
            uint8_t index = 99;
            // The hint is the player's own nation, another nation of the world, or the outsider;
            // each time, reference and index must match the whole-world search.
            EXPECT_EQ(world->GetPlayerRef(c.player, index, likely), c.ref);
            EXPECT_EQ(index, c.index);
        }
}

// Where a team was last found may be stale: it is named where it stands now.
TEST_F(WorldRefsTest, TeamsAreNamedWhereTheyStandAfterTheTreeChanged) {
    CNation& nation = ThirdNationOfSecondContinent();
    CLeague& league = *nation.leagues[1];
    const CTeam* club = league.clubs[3].get();
    ASSERT_EQ(world->GetTeamRef(club), 0x01020103u);
    std::swap(league.clubs[3], league.clubs[4]);
    // After the swap the club's reference follows its new slot, and the club now in slot 3 takes
    // 0x01020103.
    EXPECT_EQ(world->GetTeamRef(club), 0x01020104u);
    EXPECT_EQ(world->GetTeamRef(league.clubs[3].get()), 0x01020103u);

    const CTeam* extra = nation.extraTeams.back().get();
    ASSERT_EQ(world->GetTeamRef(extra), 0x0102FF05u);
    // Swapping the first and last extra teams gives the last one team byte 01.
    nation.extraTeams.front().swap(nation.extraTeams.back());
    EXPECT_EQ(world->GetTeamRef(extra), 0x0102FF01u);
    std::unique_ptr<CTeam> gone = std::move(nation.extraTeams.front());
    nation.extraTeams.erase(nation.extraTeams.begin());
    // Once erased from the tree the team has no reference, although it still exists in gone.
    EXPECT_EQ(world->GetTeamRef(gone.get()), kRefNotFound);
    EXPECT_EQ(world->GetTeamRef(&g_noClubTeam), kRefNotFound);
}

}  // namespace world_refs_test
