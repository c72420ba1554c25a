/*
 * Checks how CCup lays out a cup: round names, the repair of place totals and entry rounds,
 * group-round team and match-day counts, the owner-dependent checks per cup kind, and losers
 * passed between further cups. Each test sets roundCount, cumulativePlaces and any group settings,
 * then calls PrepareStructure with a CupOwnerView for the nation, continent or world that owns the
 * cup. TakesPlace and the fitted arrays are read only after that call. PassesStructureCheck is
 * expected to judge the same conditions while leaving the cup untouched.
 */
#include <gtest/gtest.h>

#include "world/Cup.h"

namespace cup_structure_test {

// A continental cup of `nations` slots with the given running totals.
CupOwnerView Continent(int nations) {
    // Only the nation count is set; every other field of the view keeps its default, so there are
    // no leagues, linked cups or world cup.
    CupOwnerView owner;
    owner.nationCount = nations;
    return owner;
}

// With six rounds the last is the final and the three before it count back as 1/2, 1/4 and 1/8;
// earlier rounds are numbered.
TEST(CupStructure, RoundNames) {
    CCup cup(kCupNational);
    cup.roundCount = 6;
    const char* expected[] = {"1. round", "2. round", "1/8 final", "1/4 final", "1/2 final", "final"};
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(cup.GetRoundName(r), expected[r - 1]);

    // The group round's name replaces that round's knockout name.
    cup.groupRound = 2;
    EXPECT_EQ(cup.GetRoundName(2), "group phase");

    // A play-off's last round keeps its number instead of being called the final.
    CCup playoff(kCupPlayoff);
    playoff.roundCount = 3;
    EXPECT_EQ(playoff.GetRoundName(3), "3. round");
}

// Four rounds halve 16 teams down to one winner; 15 cannot be halved evenly.
TEST(CupStructure, SixteenPlacesBalanceFourRoundsFifteenDoNot) {
    CCup cup(kCupContinental);
    cup.roundCount = 4;
    cup.cumulativePlaces = {4, 8, 12, 16};
    EXPECT_TRUE(cup.PrepareStructure(Continent(4)));
    EXPECT_TRUE(cup.TakesPlace());
    // With no group round or late entrants, each of the 16 places enters in round 1.
    EXPECT_EQ(cup.entryRounds, std::vector<uint8_t>(16, 1));
    EXPECT_EQ(cup.loserLinks.size(), 4u);
    // roundPoints holds one entry more than there are rounds.
    EXPECT_EQ(cup.roundPoints.size(), 5u);

    // A failed preparation also marks the cup as not taking place.
    cup.cumulativePlaces = {4, 8, 12, 15};
    EXPECT_FALSE(cup.PrepareStructure(Continent(4)));
    EXPECT_FALSE(cup.TakesPlace());
}

TEST(CupStructure, DecreasingPlacesAreRepairedAndEntryRoundsFollow) {
    CCup cup(kCupNational);
    cup.roundCount = 4;
    cup.cumulativePlaces = {4, 2, 7, 1};
    cup.flags = kCupExtraPlace;
    cup.entryRounds = {0, 9, 3, 3, 2, 2};
    CupOwnerView nation;
    nation.leagues = {{8, 8}, {8, 8}};
    cup.PrepareStructure(nation);
    // The drop from 4 to 2 is raised to the previous total, and the list is cut to three totals
    // for a nation of two leagues.
    EXPECT_EQ(cup.cumulativePlaces, (std::vector<uint16_t>{4, 4, 7}));
    ASSERT_EQ(cup.entryRounds.size(), 8u);  // the titleholder's place added
    // Entry rounds outside the cup, 0 and 9 here, become round 1.
    EXPECT_EQ(cup.entryRounds[0], 1);
    EXPECT_EQ(cup.entryRounds[1], 1);
    EXPECT_EQ(cup.entryRounds[7], 1);
    // The sum weights places entering in rounds 1, 2 and 3 by 1, 2 and 4, since each later round
    // faces a field halved once more.
    EXPECT_TRUE(cup.TakesPlace());  // 4 + 2 * 2 + 2 * 4 = 16 = 2^4
    // Slot places are differences of the totals: 4, then 4 - 4 = 0, then 7 - 4 = 3, and nothing
    // past the list.
    EXPECT_EQ(cup.GetQualificationPlaces(0), 4);
    EXPECT_EQ(cup.GetQualificationPlaces(1), 0);
    EXPECT_EQ(cup.GetQualificationPlaces(2), 3);
    EXPECT_EQ(cup.GetQualificationPlaces(3), 0);
    EXPECT_EQ(cup.GetSlotOfPlace(3), 0);
    // Place 4 skips slot 1, which holds no places, and lands in slot 2; place 7 is the extra place
    // past the last total.
    EXPECT_EQ(cup.GetSlotOfPlace(4), 2);
    EXPECT_EQ(cup.GetSlotOfPlace(7), 3);
}

TEST(CupStructure, GroupRoundCountsTeamsAndDays) {
    CCup cup(kCupContinental);
    cup.roundCount = 4;
    cup.groupRound = 2;
    cup.groups = 4;
    cup.teamsPerGroup = 4;
    cup.cumulativePlaces = {32};
    ASSERT_TRUE(cup.PrepareStructure(Continent(1)));
    // Round 2 is the group round, so 32 teams halve to 16 = 4 groups of 4, each group sends one
    // team on, and the final has two.
    EXPECT_EQ(cup.GetTeamsInRound(1), 32);
    EXPECT_EQ(cup.GetTeamsInRound(2), 16);
    EXPECT_EQ(cup.GetTeamsInRound(3), 4);
    EXPECT_EQ(cup.GetTeamsInRound(4), 2);
    EXPECT_EQ(cup.GetTeamsInRound(5), 0);
    EXPECT_EQ(cup.stageSettings.size(), 4u);  // points per group position
    // A knockout round takes two days; the group round adds 6, and rounds 3 and 4 bring the total
    // to 8 + 2 + 2 = 12.
    EXPECT_EQ(cup.GetMatchDaysUpToRound(1), 2);
    EXPECT_EQ(cup.GetMatchDaysUpToRound(2), 8);  // a group of 4, 2 legs: 6 days
    EXPECT_EQ(cup.GetLastMatchDay(), 12);
    EXPECT_EQ(cup.GetMatchDaysUpToRound(0), 0);

    // 31 entrants cannot halve into the 16 group places.
    cup.cumulativePlaces = {31};
    EXPECT_FALSE(cup.PrepareStructure(Continent(1)));
}

TEST(CupStructure, GroupQualifiersMustBeFewerThanTheGroupTeams) {
    CCup cup(kCupChampionship);
    cup.roundCount = 2;
    cup.groupRound = 1;
    cup.groups = 1;
    cup.teamsPerGroup = 2;
    cup.cumulativePlaces = {1, 2};
    CupOwnerView continent = Continent(8);
    // A group of two that must send both teams to the final fails; a group of four sending two
    // passes.
    EXPECT_FALSE(cup.PrepareStructure(continent));  // the final needs both

    cup.teamsPerGroup = 4;
    cup.cumulativePlaces = {1, 4};
    EXPECT_TRUE(cup.PrepareStructure(continent));
}

TEST(CupStructure, KindChecks) {
    CCup national(kCupNational);
    national.roundCount = 2;
    national.cumulativePlaces = {0, 4};
    CupOwnerView nation;
    nation.leagues = {{3, 4}};
    // The national cup passes with a league of {3, 4}, fails with {3, 3}, and fails for an
    // inactive nation.
    EXPECT_TRUE(national.PrepareStructure(nation));
    nation.leagues = {{3, 3}};
    EXPECT_FALSE(national.PrepareStructure(nation));
    nation.leagues = {{4, 0}};
    nation.nationInactive = true;
    EXPECT_FALSE(national.PrepareStructure(nation));

    CCup worldCup(kCupWorldCup);
    CCup olympia(kCupOlympia);
    olympia.roundCount = 2;
    olympia.cumulativePlaces = {4};
    CupOwnerView world;
    world.worldCup = &worldCup;
    worldCup.ranking.assign(3, nullptr);
    // Four olympic places need at least four nations in the world cup's ranking.
    EXPECT_FALSE(olympia.PrepareStructure(world));
    worldCup.ranking.assign(4, nullptr);
    EXPECT_TRUE(olympia.PrepareStructure(world));

    CCup superCup(kCupContinentalSuper);
    superCup.roundCount = 1;
    superCup.cumulativePlaces = {1, 2};
    CCup mainCup(kCupContinental), further(kCupContinental);
    CupOwnerView continent;
    continent.mainClubCup = &mainCup;
    continent.furtherCups = {&further};
    // The super cup fails until both the main club cup and the further cup are marked as taking
    // place.
    EXPECT_FALSE(superCup.PrepareStructure(continent));
    mainCup.takesPlace = 1;
    further.takesPlace = 1;
    EXPECT_TRUE(superCup.PrepareStructure(continent));
}

TEST(CupStructure, AGroupRoundWithoutTeamsFails) {
    CCup cup(kCupChampionship);
    cup.roundCount = 1;
    cup.groupRound = 1;
    cup.teamsPerGroup = 0;
    // A group round with no teams per group fails.
    EXPECT_FALSE(cup.PrepareStructure(Continent(4)));
}

// The losers of the first round of one further cup fill the second round
// of another.
TEST(CupStructure, LateEntrantsFromAnotherCupBalanceTheRounds) {
    CCup giving(kCupContinental), taking(kCupContinental);
    giving.roundCount = 3;
    giving.cumulativePlaces = {8};
    taking.roundCount = 4;
    taking.cumulativePlaces = {8};
    CupOwnerView continent = Continent(1);
    ASSERT_TRUE(giving.PrepareStructure(continent));
    // The links are set after giving was prepared, so its own preparation never saw them; round 1
    // of its eight teams has four losers to pass.
    giving.loserLinks = {2, 0, 0};  // round 1 to further cup 1
    EXPECT_EQ(giving.GetLosersPassedToCup(1, 1), 4);
    EXPECT_EQ(giving.GetLosersPassedToCup(0, 1), 0);

    // taking's eight first-round teams leave 4 for round 2, which needs 8 to halve down to one
    // winner over four rounds.
    EXPECT_FALSE(taking.PrepareStructure(continent));
    // Once giving and taking are listed as further cups, giving's four round-1 losers fill
    // taking's round 2 to 8.
    continent.furtherCups = {&giving, &taking};
    EXPECT_TRUE(taking.PrepareStructure(continent));
}

// The check alone changes nothing: a prepared cup passes it until its
// owner or its own settings change under it, and then fails without
// having its arrays fitted anew.
TEST(CupStructure, TheCheckAloneSeesWhatChangedSinceThePreparation) {
    struct Case {
        const char* change;
        void (*apply)(CCup& cup, CupOwnerView& owner);
    };
    const Case cases[] = {
        {"the nation gained a league", [](CCup&, CupOwnerView& owner) { owner.leagues.push_back({8, 8}); }},
        {"the nation became inactive", [](CCup&, CupOwnerView& owner) { owner.nationInactive = true; }},
        {"a league shrank below its places", [](CCup&, CupOwnerView& owner) { owner.leagues[1] = {3, 3}; }},
        {"an entry round past the last", [](CCup& cup, CupOwnerView&) { cup.entryRounds[0] = 5; }},
        {"places changed under their entry rounds", [](CCup& cup, CupOwnerView&) { cup.cumulativePlaces = {0, 8, 15}; }},
        {"a round more than the places fill", [](CCup& cup, CupOwnerView&) { ++cup.roundCount; }},
    };
    for (const Case& c : cases) {
        CCup cup(kCupNational);
        cup.roundCount = 4;
        cup.cumulativePlaces = {0, 8, 16};
        CupOwnerView nation;
        nation.leagues = {{8, 8}, {8, 8}};
        // Four rounds with 16 places across two leagues of {8, 8} balance, so each case starts
        // from a passing cup.
        ASSERT_TRUE(cup.PrepareStructure(nation));
        EXPECT_TRUE(cup.PassesStructureCheck(nation));

        c.apply(cup, nation);
        const std::vector<uint8_t> entryRounds = cup.entryRounds;
        // Each change must make the check fail on its own, with no new preparation.
        EXPECT_FALSE(cup.PassesStructureCheck(nation)) << c.change;
        // The check leaves the takes-place flag and the entry rounds exactly as the preparation
        // set them.
        EXPECT_TRUE(cup.TakesPlace()) << c.change;
        EXPECT_EQ(cup.entryRounds, entryRounds) << c.change;
    }
}

}  // namespace cup_structure_test
