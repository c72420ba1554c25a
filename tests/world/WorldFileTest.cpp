/*
 * Writes a world to a memory file and reads it back in both forms chosen by the saveGame byte, 0
 * for the world file and 1 for the save game. Reading runs with g_manager.world pointing at the
 * target, so tests that read reset that pointer afterwards. Besides byte-for-byte round trips, the
 * tests check that read cups and matches point at the copy's own teams, that cut or malformed
 * input fails, that Clear leaves tournaments with only their settings, and how national squads
 * survive a clubless player or more than 255 entries.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/BinaryFile.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/World.h"

namespace world_file_test {

// Fails the calling test if Write reports failure, yet still returns whatever was written.
std::vector<uint8_t> WriteWorld(const CWorld& world, uint8_t saveGame) {
    MemoryFile f;
    EXPECT_TRUE(world.Write(f, saveGame));
    return f.Bytes();
}

bool ReadWorld(CWorld& world, std::vector<uint8_t> bytes, uint8_t saveGame) {
    // Points the global manager at the target world before reading; callers reset it to null when
    // done.
    g_manager.world = &world;
    MemoryFile f(std::move(bytes));
    return world.Read(f, saveGame);
}

// Adds up, over every nation, the listed players, open talks, agreed transfers and national squad
// members.
size_t CountDeals(const CWorld& world) {
    size_t deals = 0;
    for (const auto& continent : world.continents)
        for (const auto& nation : continent->nations)
            deals += nation->listedPlayers.size() + nation->transferTalks.size() + nation->agreedTransfers.size() +
                     nation->nationalTeam.squad.size();
    return deals;
}

class WorldFileTest : public ::testing::TestWithParam<uint8_t> {
protected:
    void TearDown() override { g_manager.world = nullptr; }
};

TEST_P(WorldFileTest, ReadAndWrittenAgainGivesTheSameBytes) {
    const uint8_t saveGame = GetParam();
    auto original = MakeSampleWorld();
    const auto bytes = WriteWorld(*original, saveGame);

    CWorld copy;
    ASSERT_TRUE(ReadWorld(copy, bytes, saveGame));
    // Writing the read copy must reproduce the input byte for byte; the counts below are those of
    // the sample world.
    EXPECT_EQ(WriteWorld(copy, saveGame), bytes);
    ASSERT_EQ(copy.continents.size(), 2u);
    EXPECT_EQ(copy.continents[1]->nations[1]->leagues[1]->clubs[5]->squad.size(), 14u);
    EXPECT_EQ(copy.DroppedNationalPlayers(), 0u);
    // The save game carries squads and deals; the world file neither.
    EXPECT_EQ(CountDeals(copy), saveGame ? CountDeals(*original) : 0u);
    // Keeps the deal check from passing trivially on a sample without deals.
    EXPECT_GT(CountDeals(*original), 0u);
}

TEST(WorldFileFormTest, ClubsOfCupsAndMatchesAreTheReadWorldsOwn) {
    auto original = MakeSampleWorld();
    CLeague& league = *original->continents[1]->nations[0]->leagues[0];
    // Starting the season and pairing the match day gives the league matches, so the save game has
    // match teams to resolve.
    league.StartSeason();
    league.SetMatchDayOpponents();
    ASSERT_FALSE(league.matches.empty());
    const auto bytes = WriteWorld(*original, 1);

    CWorld copy;
    ASSERT_TRUE(ReadWorld(copy, bytes, 1));
    const CLeague& read = *copy.continents[1]->nations[0]->leagues[0];
    ASSERT_EQ(read.matches.size(), league.matches.size());
    for (size_t i = 0; i < read.matches.size(); ++i) {
        int home = -1, away = -1;
        // Each read match must name a club of the read league, at the same club index as in the
        // original.
        ASSERT_TRUE(read.FindTeam(read.matches[i]->home.team, home));
        ASSERT_TRUE(read.FindTeam(read.matches[i]->away.team, away));
        int originalHome = -1;
        league.FindTeam(league.matches[i]->home.team, originalHome);
        EXPECT_EQ(home, originalHome);
    }
    const CCup& cup = *copy.continents[0]->nations[0]->cups[CNation::kNationalCup];
    ASSERT_FALSE(cup.participants.empty());
    for (const CTeam* team : cup.participants)
        EXPECT_EQ(copy.ResolveTeam(copy.GetTeamRef(team)), team);
    ASSERT_FALSE(copy.worldCup.participants.empty());
    EXPECT_EQ(copy.worldCup.participants[0], &copy.continents[0]->nations[0]->nationalTeam);
}

TEST_P(WorldFileTest, CutFileFailsAndClearLeavesAnEmptyWorld) {
    const uint8_t saveGame = GetParam();
    auto original = MakeSampleWorld();
    const auto bytes = WriteWorld(*original, saveGame);
    std::vector<size_t> cuts;
    // Cuts every 97 bytes through the file and at each of the last 64 bytes, so every truncation
    // inside the final fields is tried.
    for (size_t cut = 0; cut < bytes.size(); cut += 97)
        cuts.push_back(cut);
    for (size_t cut = bytes.size() > 64 ? bytes.size() - 64 : 0; cut < bytes.size(); ++cut)
        cuts.push_back(cut);
    for (size_t cut : cuts) {
        CWorld world;
        EXPECT_FALSE(ReadWorld(world, std::vector<uint8_t>(bytes.begin(), bytes.begin() + cut), saveGame)) << cut;
        // Clear must leave an empty world even after a read that failed part way.
        world.Clear();
        EXPECT_TRUE(world.continents.empty());
        EXPECT_TRUE(world.worldCup.drawnRounds.empty());
    }
}

// Runs each parameterized test once for the world file (0) and once for the save game (1).
INSTANTIATE_TEST_SUITE_P(WorldFileAndSaveGame, WorldFileTest, ::testing::Values(0, 1));

// Serializes one cup into memory, with its running state when withState is set and its settings
// alone otherwise.
std::vector<uint8_t> CupBytes(const CCup& cup, bool withState) {
    MemoryFile f;
    EXPECT_TRUE(cup.Write(f, withState));
    return f.Bytes();
}

// Emptied, the world names none of its teams any more, whatever season its
// tournaments stood in: they keep their settings alone, and their running
// state is a cup's that has only been read from the world file.
TEST(WorldClearTest, TheTournamentsKeepOnlyTheirSettings) {
    auto world = MakeSampleWorld();
    CTeam& team = world->continents[0]->nations[0]->nationalTeam;
    std::vector<std::vector<uint8_t>> settings;
    for (CCup* cup : {&world->worldCup, &world->olympia}) {
        cup->participants.assign(2, &team);
        cup->participantNations = {0, 0};
        cup->ranking = {&team};
        cup->drawnRounds = {{0, 1}};
        cup->roundRecords = {{3, 2}};
        cup->groupWins = {1, 0};
        cup->groupLosses = {0, 1};
        cup->matches.push_back(std::make_unique<CMatch>());
        cup->currentMatchDay = 3;
        cup->takesPlace = 1;
        cup->bestCrowd = 9000;
        cup->bestCrowdHost = "Arena";
        cup->teamOfDay.fill(0x0101);
        cup->teamOfDayGrades.fill(7);
        // The settings bytes are taken after every state field is filled, to show later that Clear
        // leaves them unchanged.
        settings.push_back(CupBytes(*cup, false));
    }
    world->Clear();
    auto expected = settings.begin();
    for (const CCup* cup : {&world->worldCup, &world->olympia}) {
        SCOPED_TRACE(cup->name);
        EXPECT_EQ(CupBytes(*cup, false), *expected);
        CCup read;
        MemoryFile f(*expected++);
        ASSERT_TRUE(read.Read(f, false));
        // With state included, the cleared cup must write exactly as a cup read only from those
        // settings.
        EXPECT_EQ(CupBytes(*cup, true), CupBytes(read, true));
        EXPECT_EQ(cup->bestCrowd, 0);
        EXPECT_EQ(cup->bestCrowdHost, "");
        EXPECT_EQ(cup->teamOfDay, read.teamOfDay);
        EXPECT_EQ(cup->teamOfDayGrades, read.teamOfDayGrades);
    }
}

TEST(WorldFileFormTest, EmptyWorldIsCountTournamentsNamesBirthdayAndYear) {
    CWorld world;
    world.shorthand = "HFW";
    world.startYear = 2005;
    const auto bytes = WriteWorld(world, 0);
    // The smallest file: a count byte, a name-length byte, the three letters, one byte, four bytes
    // and a two-byte year, 12 in all.
    ASSERT_GE(bytes.size(), 1u + 1 + 3 + 1 + 4 + 2);
    EXPECT_EQ(bytes.front(), 0);
    const std::vector<uint8_t> tail(bytes.end() - 11, bytes.end());
    // The year 2005 is 0x07D5, written low byte first as 0xD5, 0x07.
    EXPECT_EQ(tail, (std::vector<uint8_t>{3, 'H', 'F', 'W', 0, 0x01, 0x01, 0x9E, 0x07, 0xD5, 0x07}));
    CWorld copy;
    ASSERT_TRUE(ReadWorld(copy, bytes, 0));
    EXPECT_EQ(copy.startYear, 2005);
    g_manager.world = nullptr;
}

// The save game cannot name a national player without a club: he is
// written as nobody and dropped on loading, which counts him. The lineup
// and the captains keep naming the players that stay.
TEST(WorldFileFormTest, ClublessNationalPlayerIsDroppedAndCountedOnLoad) {
    auto world = MakeSampleWorld();
    CNation& nation = *world->continents[0]->nations[0];
    CTeam& team = nation.nationalTeam;
    ASSERT_GE(team.squad.size(), 2u);
    CPlayer* freePlayer = nation.freePlayers.front().get();
    // The free player has no club; lent in at index 1, he leaves one player standing behind him.
    team.squad.insert(team.squad.begin() + 1, LendPlayer(freePlayer));
    team.lineup.fill(0);
    team.lineup[0] = 1;  // the first player
    team.lineup[1] = 2;  // the clubless one
    team.lineup[2] = 3;  // the one behind him
    // Captains are zero-based: 2 is the player behind him, 1 the clubless one.
    team.captains = {2, 1};
    const std::string behind = team.squad[2]->lastName;

    const auto bytes = WriteWorld(*world, 1);
    CWorld copy;
    ASSERT_TRUE(ReadWorld(copy, bytes, 1));
    EXPECT_EQ(copy.DroppedNationalPlayers(), 1u);
    const CTeam& read = copy.continents[0]->nations[0]->nationalTeam;
    EXPECT_EQ(read.squad.size(), team.squad.size() - 1);
    // Slot 0 still names the first player, the clubless one's slot is emptied, and the slot of the
    // one behind drops from 3 to 2 as he moves up; only that captain stays, now as index 1.
    EXPECT_EQ(read.lineup[0], 1);
    EXPECT_EQ(read.lineup[1], 0);
    ASSERT_EQ(read.lineup[2], 2);
    EXPECT_EQ(read.squad[1]->lastName, behind);
    EXPECT_EQ(read.captains, (std::vector<uint8_t>{1}));
    g_manager.world = nullptr;
}

// The squad's count is one byte: the save game writes as many players as
// that byte says, and stays readable.
TEST(WorldFileFormTest, ANationalSquadBeyondAByteKeepsItsCountModulo256) {
    auto world = MakeSampleWorld();
    std::vector<CPlayer*> clubPlayers;
    for (const auto& nation : world->continents[0]->nations)
        for (const auto& league : nation->leagues)
            for (const auto& club : league->clubs)
                for (const auto& player : club->squad)
                    clubPlayers.push_back(player.get());
    // More than four club players make the first four entries four different players, so the name
    // check below means something.
    ASSERT_GT(clubPlayers.size(), 4u);
    auto& squad = world->continents[0]->nations[0]->nationalTeam.squad;
    squad.clear();
    // 260 entries leave a count byte of 260 mod 256 = 4, so the four read back must be the first
    // four of the list.
    for (size_t i = 0; i < 260; ++i)
        squad.push_back(LendPlayer(clubPlayers[i % clubPlayers.size()]));

    const auto bytes = WriteWorld(*world, 1);
    CWorld copy;
    ASSERT_TRUE(ReadWorld(copy, bytes, 1));
    const auto& read = copy.continents[0]->nations[0]->nationalTeam.squad;
    ASSERT_EQ(read.size(), 4u);
    for (size_t i = 0; i < read.size(); ++i)
        EXPECT_EQ(read[i]->GetDisplayName(true), clubPlayers[i]->GetDisplayName(true)) << i;
    g_manager.world = nullptr;
}

TEST(WorldFileFormTest, DealThatDoesNotFitTheWorldFailsTheRead) {
    auto world = MakeSampleWorld();
    g_manager.world = world.get();
    CNation& nation = *world->continents[0]->nations[0];
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {"squad index beyond the squad", {1, 0, 0, 0, 0, 0, 200}},
        {"club of no continent", {1, 0, 0, 0, 0, 0x20, 0}},
        {"odd pair list", {0, 0, 1, 0}},
        {"entries not parallel to players", {0, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 4, 0, 0}},
        {"huge count, short file", {0xFF, 0xFF, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        MemoryFile f(c.bytes);
        // Each malformed byte sequence, labelled by its case, must make the read fail.
        EXPECT_FALSE(nation.ReadTransferDeals(f, *world)) << c.what;
    }
    g_manager.world = nullptr;
}

}  // namespace world_file_test
