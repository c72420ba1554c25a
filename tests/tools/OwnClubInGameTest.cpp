#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unordered_set>
#include <vector>

#include "app/GameView.h"
#include "platform/ModalRunner.h"
#include "career/OwnClubFounding.h"
#include "career/ManagerPosts.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/match-day-save/OwnClubJune.h"
#include "tools/simulate/WorldStructure.h"
#include "world/Arena.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace own_club_in_game_test {

const std::filesystem::path kProgramFolder = CORVANTA_PROGRAM_DIR;
constexpr const char* kClub = "SV Zellmouth";
constexpr uint32_t kSeed = 3;
constexpr uint32_t kCapital = 1200000;
constexpr uint32_t kShareAmount = 240000;  // a fifth of the capital
const std::vector<std::string> kNames{"Ada Lind", "Ben Ott", "Cleo Marsh", "Dag Holm", "Eva Stone"};

// A game of the shipped world on 10 June of its first season, its manager
// at the top level with money for a club of his own.
struct JuneGame : ::testing::Test {
    HeadlessGameWindow game{{kProgramFolder / "Welt.kwl", {}}};

    void SetUp() override {
        ASSERT_EQ(game.Error(), "");
        ASSERT_TRUE(game.StartNewGame(kClub, kSeed));
        PrepareOwnClubJune();
    }

    OwnClubPlan Plan() const {
        OwnClubPlan plan;
        plan.clubName = "HC Founders Town";
        plan.fansNickname = "the Founders";
        plan.arenaName = "Founders Hall";
        plan.logoFile = "own.bmp";
        plan.startingCapital = kCapital;
        plan.namePool = kNames;
        plan.division = g_manager.nation->GetMaxDivision();
        plan.league = ChooseLeagueFromMap(*g_manager.nation, plan.division, {0, 0}, {300, 300});
        return plan;
    }

    std::vector<std::string> StructureFaults() const {
        std::vector<std::string> faults = CheckClubPlaces(*g_manager.world);
        for (std::string& fault : CheckPlayerOwners(*g_manager.world))
            faults.push_back(std::move(fault));
        return faults;
    }
};

// The game the save tool writes for the real-window test: loaded again, it
// lets him found his club.
TEST_F(JuneGame, TheSavedJuneGameLetsTheManagerFoundAClubWhenLoaded) {
    game.Boxes().Script(ModalAnswer::Input("june"));
    ASSERT_TRUE(game.View().SaveGame(false));
    g_manager.coachingLevel = 1;
    g_manager.balance = 0;
    g_gameDate = Date(2004, 7, 1);
    game.Boxes().Script(ModalAnswer::Input("june"));
    ASSERT_TRUE(game.View().LoadGame());
    EXPECT_TRUE(CanFoundOwnClub(g_manager));
    EXPECT_EQ(g_manager.balance, kOwnClubSavings);
    EXPECT_EQ(g_gameDate.Month(), kSeasonEndMonth);
}

TEST_F(JuneGame, TheNewClubTakesTheLastPlaceNotRelegatedAndTheDisplacedClubStaysInTheNation) {
    const OwnClubPlan plan = Plan();
    ASSERT_NE(plan.league, nullptr);
    CLeague& league = *plan.league;
    CNation& nation = *g_manager.nation;
    const int lastSafePlace = league.GetTeamCount() - league.relegatedPlaces;
    size_t slot = 0;
    while (slot < league.clubs.size() && league.GetTablePositionAfterUpdate(league.clubs[slot].get()) != lastSafePlace)
        ++slot;
    ASSERT_LT(slot, league.clubs.size());
    CTeam* displaced = league.clubs[slot].get();
    CTeam* oldClub = g_manager.club;
    const size_t clubsInLeague = league.clubs.size();
    const size_t extraTeams = nation.extraTeams.size();
    const std::unordered_set<const CPlayer*> before = g_manager.world->CollectClubPlayers(true);
    const int32_t balance = g_manager.balance;
    CTeam* shown = oldClub;
    g_manager.shownTeam = &shown;

    ASSERT_EQ(FoundOwnClub(g_manager, plan), "");

    CTeam& club = *league.clubs[slot];
    EXPECT_EQ(club.name, plan.clubName);
    EXPECT_EQ(league.clubs.size(), clubsInLeague);
    ASSERT_EQ(nation.extraTeams.size(), extraTeams + 1);
    EXPECT_EQ(nation.extraTeams.back().get(), displaced);
    EXPECT_EQ(league.GetTablePositionAfterUpdate(&club), lastSafePlace);
    EXPECT_EQ(StructureFaults(), std::vector<std::string>{});

    // He has left his old club for the new one, which he cannot lose.
    EXPECT_EQ(g_manager.club, &club);
    EXPECT_EQ(g_manager.league, &league);
    EXPECT_EQ(g_manager.nation, &nation);
    EXPECT_EQ(shown, &club);
    EXPECT_NE(oldClub->managerSurname, g_manager.lastName);
    EXPECT_TRUE(IsOwnClub(club));
    EXPECT_EQ(g_manager.balance, balance - static_cast<int32_t>(kCapital));

    // The default split: a fifth of the capital each.
    EXPECT_EQ(club.capital, static_cast<int32_t>(kShareAmount));
    EXPECT_EQ(club.arena.GetName(), plan.arenaName);
    EXPECT_GE(club.arena.GetScoreBoard(), 1);
    EXPECT_EQ(club.clubConfidence, 100);
    EXPECT_EQ(club.chiefSurname, g_manager.lastName);
    EXPECT_EQ(club.amateurTeamName, "HC Founders Town II");
    EXPECT_EQ(club.shorthand, "HCFT");
    EXPECT_EQ(club.mapPosition, 0);
    EXPECT_EQ(club.squad.size(), 3u);
    ASSERT_EQ(club.youth.size(), club.amateurs.size());
    ASSERT_GE(club.youth.size(), 3u);

    // No player lost or doubled: the old ones are all there (his own
    // player only left the squad), the new ones are the new club's.
    const std::unordered_set<const CPlayer*> after = g_manager.world->CollectClubPlayers(true);
    for (const CPlayer* player : before) {
        if (player != g_manager.ownPlayer.get()) {
            EXPECT_TRUE(after.count(player)) << player->lastName;
        }
    }
    size_t added = 0;
    for (const CPlayer* player : after)
        added += before.count(player) == 0;
    EXPECT_EQ(added, club.squad.size());
}

TEST_F(JuneGame, ThePoolsNamesGoToYouthAndAmateursInTurn) {
    OwnClubPlan plan = Plan();
    ASSERT_EQ(FoundOwnClub(g_manager, plan), "");
    const CTeam& club = *g_manager.club;
    // The shares of a club in a third division buy three of each.
    ASSERT_EQ(club.youth.size(), 3u);
    const auto name = [](const PlayerPtr& p) { return p->firstName + " " + p->lastName; };
    EXPECT_EQ(name(club.youth[0]), "Ada Lind");
    EXPECT_EQ(name(club.amateurs[0]), "Ben Ott");
    EXPECT_EQ(name(club.youth[1]), "Cleo Marsh");
    EXPECT_EQ(name(club.amateurs[1]), "Dag Holm");
    EXPECT_EQ(name(club.youth[2]), "Eva Stone");
}

// The founded club, the displaced one and his place in the world come back
// from a save game.
TEST_F(JuneGame, TheFoundedClubIsSavedAndLoadedWithTheGame) {
    const OwnClubPlan plan = Plan();
    ASSERT_EQ(FoundOwnClub(g_manager, plan), "");
    const std::string displaced = g_manager.nation->extraTeams.back()->name;
    game.Boxes().Script(ModalAnswer::Input("founded"));
    ASSERT_TRUE(game.View().SaveGame(false));
    game.Boxes().Script(ModalAnswer::Input("founded"));
    ASSERT_TRUE(game.View().LoadGame());
    ASSERT_TRUE(g_manager.HasClub());
    EXPECT_EQ(g_manager.club->name, plan.clubName);
    EXPECT_TRUE(IsOwnClub(*g_manager.club));
    EXPECT_EQ(g_manager.club->capital, static_cast<int32_t>(kShareAmount));
    EXPECT_EQ(g_manager.nation->extraTeams.back()->name, displaced);
    EXPECT_EQ(StructureFaults(), std::vector<std::string>{});
}

// A visit to a player of his old club would name a player of the new one:
// it goes with the old club.
TEST_F(JuneGame, WhatHeBookedAtHisOldClubGoesWithIt) {
    const int day = GetSeasonDayIndex(g_gameDate) + 2;
    ASSERT_TRUE(g_manager.BookAppointment(DiaryKind::kHospitalVisit, day, g_manager.club->squad.back().get()));
    ASSERT_EQ(FoundOwnClub(g_manager, Plan()), "");
    EXPECT_EQ(g_manager.daySlots[static_cast<size_t>(day)], 0);
}

// The season goes on with the new club in its league: it plays its
// matches of the next season, even with no more than its first players.
TEST_F(JuneGame, TheFoundedClubPlaysItsLeagueMatchesOfTheNextSeason) {
    ASSERT_EQ(FoundOwnClub(g_manager, Plan()), "");
    CTeam* club = g_manager.club;
    constexpr int kMatchesWanted = 3;
    constexpr int kDayLimit = 200;
    const int foundedInSeason = SeasonYearOf(g_gameDate);
    int played = 0;
    for (int day = 0; day < kDayLimit && played < kMatchesWanted; ++day) {
        ASSERT_TRUE(game.RunDay()) << "day " << day;
        ASSERT_EQ(g_manager.club, club);
        // The table of the season it was founded in is the displaced club's.
        if (SeasonYearOf(g_gameDate) == foundedInSeason)
            continue;
        int number = 0;
        ASSERT_TRUE(g_manager.league->FindTeam(club, number));
        const auto n = static_cast<size_t>(number);
        played = n < g_manager.league->wins.size()
                     ? g_manager.league->wins[n] + g_manager.league->draws[n] + g_manager.league->losses[n]
                     : 0;
    }
    EXPECT_EQ(played, kMatchesWanted);
    EXPECT_EQ(StructureFaults(), std::vector<std::string>{});
}

}  // namespace own_club_in_game_test
