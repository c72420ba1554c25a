/*
 * Tests NominateNationalSquads on small worlds, checking who becomes a candidate, how many are
 * taken, and what happens around the squad. Candidates are the three best of each position who
 * pass the eligibility flags and have a nation in the world. From these, the 13 best field players
 * and every goalkeeper candidate are taken. Two flags choose whether the user's national team is
 * rebuilt, a nation short of players gets free players, and squads only lend their players.
 * OneClubNation gives a world whose only club holds exactly the players a test adds, so each
 * result depends on those players alone.
 */
#include <gtest/gtest.h>

#include <functional>

#include "tests/world/CalendarWorldFixture.h"

namespace world_nomination_test {

// FindPlayer needs an index to write; only whether the player was found matters here.
bool InSquad(const CTeam& team, const CPlayer* player) {
    size_t index = 0;
    return team.FindPlayer(player, index);
}

// One club whose squad is exactly the given players.
struct OneClubNation {
    // playersPerPosition 0 leaves the club empty, and the second nation gives a player of
    // nationality 2 a squad to join.
    CalendarWorld fixture{{.continents = 1, .nations = 2, .leagues = 1, .clubs = 1, .playersPerPosition = 0}};
    CNation& nation = fixture.Nation(0, 0);
    CTeam& club = *fixture.League(0, 0).clubs[0];

    // The default nationality 1 is the first nation's, and 2 is the second's, as
    // APlayerJoinsTheSquadOfHisNationality shows.
    CPlayer* Add(int position, int strength, int offset = 0, int nationality = 1) {
        auto player = MakeCalendarPlayer(nationality, position, strength);
        player->strengthOffset = static_cast<int8_t>(offset);
        club.squad.push_back(std::move(player));
        return club.squad.back().get();
    }
};

TEST(WorldNomination, ThirteenBestFieldPlayersAndEveryGoalkeeper) {
    OneClubNation n;
    std::vector<CPlayer*> field;
    // Positions 1 + i % 6 give each of the six field positions three players, all of them
    // candidates. Equal strength with offset i ranks them by i, so the 13 best are i = 5…17. With
    // the three keepers that makes 16.
    for (int i = 0; i < 18; ++i)
        field.push_back(n.Add(1 + i % 6, 5, i));
    std::vector<CPlayer*> keepers = {n.Add(0, 1), n.Add(0, 2), n.Add(0, 3)};

    n.fixture.world.NominateNationalSquads(false, false);

    const CTeam& squad = n.nation.nationalTeam;
    EXPECT_EQ(squad.squad.size(), 16u);
    for (int i = 0; i < 18; ++i)
        EXPECT_EQ(InSquad(squad, field[i]), i >= 5) << "field player " << i;
    for (CPlayer* keeper : keepers)
        EXPECT_TRUE(InSquad(squad, keeper));
}

TEST(WorldNomination, FewFieldCandidatesAreAllTaken) {
    OneClubNation n;
    for (int position = 1; position <= 6; ++position) {
        // Two players per position are fewer than three, so all 12 field players are candidates
        // and all fit under 13; with the keeper that makes 13.
        n.Add(position, 4);
        n.Add(position, 7);
    }
    n.Add(0, 3);
    n.fixture.world.NominateNationalSquads(false, false);
    EXPECT_EQ(n.nation.nationalTeam.squad.size(), 13u);
}

TEST(WorldNomination, OnlyTheThreeBestOfAPositionAreCandidates) {
    OneClubNation n;
    CPlayer* weakest = n.Add(0, 2);
    // Of four keepers with strengths 2, 9, 5 and 7, only the three best (9, 7 and 5) may be
    // candidates.
    std::vector<CPlayer*> best = {n.Add(0, 9), n.Add(0, 5), n.Add(0, 7)};
    n.fixture.world.NominateNationalSquads(false, false);
    EXPECT_FALSE(InSquad(n.nation.nationalTeam, weakest));
    for (CPlayer* keeper : best)
        EXPECT_TRUE(InSquad(n.nation.nationalTeam, keeper));
}

// Strength times motivation runs past 16 bits for the best players; it
// must not wrap round below the others.
TEST(WorldNomination, TheStrongestScoreDoesNotWrapRound) {
    OneClubNation n;
    CPlayer* strongest = n.Add(0, 15);
    strongest->motivation = 120;
    // Three keepers of strength 6 fill the other candidate places. If the strongest's score
    // wrapped below theirs, he would rank fourth and be dropped.
    for (int i = 0; i < 3; ++i)
        n.Add(0, 6);
    n.fixture.world.NominateNationalSquads(false, false);
    EXPECT_TRUE(InSquad(n.nation.nationalTeam, strongest));
}

struct EligibilityCase {
    const char* name;
    std::function<void(CPlayer&)> change;
    bool nominated;
};

TEST(WorldNomination, WhoMayBeNominated) {
    // Each case changes a single keeper, the only player in the world, so the flag alone decides.
    // A transfer mark excludes him unless kNoTransferValue is set too, the transfer list does not,
    // and nationality 150 has no nation in the fixture.
    const EligibilityCase cases[] = {
        {"plain", [](CPlayer&) {}, true},
        {"former international", [](CPlayer& p) { p.popularityHealth |= CPlayer::kFormerInternational; }, false},
        {"marked for transfer", [](CPlayer& p) { p.styleTraits |= CPlayer::kTransferMarked; }, false},
        {"strength hidden", [](CPlayer& p) { p.styleTraits |= CPlayer::kStrengthHidden; }, false},
        {"marked, value waived",
         [](CPlayer& p) { p.styleTraits |= CPlayer::kTransferMarked | CPlayer::kNoTransferValue; }, true},
        {"on the transfer list", [](CPlayer& p) { p.styleTraits |= CPlayer::kOnTransferList; }, true},
        {"nation not in the world", [](CPlayer& p) { p.nationality = 150; }, false},
        // Unsigned, his negative score would have beaten everybody.
        {"negative score",
         [](CPlayer& p) {
             // Zero motivation and a large negative offset push his score below zero; with no
             // rival at all he must still stay out.
             p.motivation = 0;
             p.strengthOffset = -50;
         },
         false},
    };
    for (const EligibilityCase& c : cases) {
        OneClubNation n;
        CPlayer* keeper = n.Add(0, 6);
        c.change(*keeper);
        n.fixture.world.NominateNationalSquads(false, false);
        EXPECT_EQ(InSquad(n.nation.nationalTeam, keeper), c.nominated) << c.name;
    }
}

TEST(WorldNomination, APlayerJoinsTheSquadOfHisNationality) {
    OneClubNation n;
    CPlayer* foreigner = n.Add(0, 6, 0, 2);
    n.fixture.world.NominateNationalSquads(false, false);
    EXPECT_FALSE(InSquad(n.nation.nationalTeam, foreigner));
    EXPECT_TRUE(InSquad(n.fixture.Nation(0, 1).nationalTeam, foreigner));
}

TEST(WorldNomination, TheUsersSquadByTheFlags) {
    struct FlagCase {
        bool includeUser, onlyUser;
        bool userRebuilt, otherRebuilt;
    };
    // No flags rebuild only the other nations, includeUser rebuilds both, and onlyUser rebuilds
    // only the user's team. Each case uses a fresh world whose squads start empty, so a non-empty
    // squad means it was rebuilt.
    const FlagCase cases[] = {
        {false, false, false, true},
        {true, false, true, true},
        {false, true, true, false},
    };
    for (const FlagCase& c : cases) {
        CalendarWorld fixture;
        CTeam& user = fixture.Nation(0, 0).nationalTeam;
        CTeam& other = fixture.Nation(0, 1).nationalTeam;
        g_manager.nationalTeam = &user;
        fixture.world.NominateNationalSquads(c.includeUser, c.onlyUser);
        EXPECT_EQ(!user.squad.empty(), c.userRebuilt) << c.includeUser << c.onlyUser;
        EXPECT_EQ(!other.squad.empty(), c.otherRebuilt) << c.includeUser << c.onlyUser;
    }
}

// A squad of fewer than 12 leaves 16 minus its size new free players for
// the clubs to find.
TEST(WorldNomination, ANationShortOfPlayersGetsFreePlayers) {
    OneClubNation n;
    for (int i = 0; i < 3; ++i)
        n.Add(0, 5);
    n.fixture.world.NominateNationalSquads(false, false);
    // Three keepers make a squad of 3, below 12, so 16 − 3 = 13 free players are added. The second
    // nation has no players at all and gets 16.
    EXPECT_EQ(n.nation.nationalTeam.squad.size(), 3u);
    EXPECT_EQ(n.nation.freePlayers.size(), 13u);
    EXPECT_EQ(n.fixture.Nation(0, 1).freePlayers.size(), 16u);
}

// Rebuilding empties the squad without taking the players from their clubs.
TEST(WorldNomination, TheSquadLendsItsPlayers) {
    CalendarWorld fixture;
    CTeam& national = fixture.Nation(0, 0).nationalTeam;
    // Nominating twice checks that rebuilding a squad of lent players neither frees them nor takes
    // them from their clubs.
    fixture.world.NominateNationalSquads(false, false);
    fixture.world.NominateNationalSquads(false, false);
    ASSERT_FALSE(national.squad.empty());
    for (const auto& player : national.squad) {
        // A deleter that does not own the player means the squad entry would not destroy him.
        EXPECT_FALSE(player.get_deleter().Owns());
        EXPECT_TRUE(fixture.world.ContainsPlayer(player.get(), false, false));
    }
    for (const auto& club : fixture.League(0, 0).clubs)
        EXPECT_EQ(club->squad.size(), 14u);
}

}  // namespace world_nomination_test
