#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "platform/Date.h"
#include "squad/LineupRules.h"
#include "squad/SpecialLineup.h"
#include "tests/squad/SquadFixture.h"

namespace special_lineup_test {

constexpr uint8_t kMarks = kAlwaysNominate | kNeverNominate;

// One list's mark alone; both lists or none leave the player unmarked,
// whatever he had before, and the byte's other bits stay.
TEST(SpecialLineup, TheListsSelectionsBecomeTheMarks) {
    struct Case {
        const char* what;
        bool always;
        bool never;
        uint8_t oldMarks;
        uint8_t marks;
    };
    const Case cases[] = {
        {"always only", true, false, kNeverNominate, kAlwaysNominate},
        {"never only", false, true, kAlwaysNominate, kNeverNominate},
        {"both", true, true, kAlwaysNominate, 0},
        {"neither", false, false, kMarks, 0},
    };
    CTeam team;
    for (const Case& c : cases)
        AddPlayer(team, kCentreBack, 5).handAndSlot = static_cast<uint8_t>(c.oldMarks | kCaptainMark | 0x61);
    std::vector<int> always, never;
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        if (cases[i].always)
            always.push_back(i);
        if (cases[i].never)
            never.push_back(i);
    }
    SetNominationMarks(team, always, never);
    EXPECT_EQ(MarkedAlways(team), std::vector<int>{0});
    EXPECT_EQ(MarkedNever(team), std::vector<int>{1});
    for (size_t i = 0; i < std::size(cases); ++i) {
        const uint8_t bits = team.squad[i]->handAndSlot;
        EXPECT_EQ(bits & kMarks, cases[i].marks) << cases[i].what;
        EXPECT_EQ(bits & ~kMarks, kCaptainMark | 0x61) << cases[i].what;
    }
}

// Two goalkeepers who differ only in what the choice ranks by: the
// choice's number must pick the criterion its button names, so the second
// one, better by it, takes the goal from the first.
TEST(SpecialLineup, EachFillChoiceRanksByTheCriterionItNames) {
    struct Case {
        int choice;
        const char* name;
        std::function<void(CPlayer&)> makeBetter;
    };
    const Case cases[] = {
        {1, "fitness", [](CPlayer& p) { p.fitness = 90; }},
        {2, "freshness", [](CPlayer& p) { p.freshness = 90; }},
        {3, "age", [](CPlayer& p) { p.birthday = PackDate(Date(1995, 1, 1)); }},
        {4, "experience", [](CPlayer& p) { p.allMatches = 600; }},
        {5, "height", [](CPlayer& p) { p.height = 200; }},
        {6, "few matches", [](CPlayer& p) { p.leagueMatches = 0; }},
        {7, "best form", [](CPlayer& p) { p.formByte = 18; }},
        {8, "worst form", [](CPlayer& p) { p.formByte = 2; }},
        {9, "best motivation", [](CPlayer& p) { p.motivation = 120; }},
        {10, "worst motivation", [](CPlayer& p) { p.motivation = 20; }},
    };
    for (const Case& c : cases) {
        CTeam team;
        AddSevenStarters(team, 5);
        for (auto& p : team.squad)
            p->leagueMatches = 10;
        CPlayer& second = AddPlayer(team, kGoalkeeper, 5);
        second.leagueMatches = 10;
        c.makeBetter(second);
        PutInSlot(team, kSlotGoalkeeper, 0);
        ApplySpecialLineup(team, c.choice);
        EXPECT_EQ(SlotIndex(team, kSlotGoalkeeper), 7) << c.name;
        EXPECT_EQ(SlotIndex(team, kSlotSubstituteGoalkeeper), 0) << c.name;
    }
}

// The assistant coach lines up a full sheet, in the team's system or one
// he chooses; "clear lineup" leaves every slot empty; no choice changes nothing.
TEST(SpecialLineup, TheCoachsChoicesAndTheClearedLineup) {
    struct Case {
        int choice;
        bool filled;
        bool keepsSystem;
    };
    const Case cases[] = {
        {kGameSystemChoice, true, true},
        {kFreeSystemChoice, true, false},
        {kClearLineupChoice, false, true},
        {kNoSpecialLineup, false, true},
    };
    for (const Case& c : cases) {
        CTeam team;
        AddSevenStarters(team, 5);
        team.defenceSystem = 5;
        team.markingAssignments = 0x30;
        PutInSlot(team, kSlotGoalkeeper, 0);
        const auto before = team.lineup;
        ApplySpecialLineup(team, c.choice);
        if (c.filled) {
            for (int s = kSlotGoalkeeper; s <= kSlotLastOffence; ++s)
                EXPECT_NE(team.lineup[s], 0) << c.choice << " slot " << s;
        } else if (c.choice == kClearLineupChoice) {
            EXPECT_EQ(team.lineup, decltype(team.lineup){}) << c.choice;
        } else {
            EXPECT_EQ(team.lineup, before) << c.choice;
        }
        EXPECT_EQ(team.defenceSystem == 5 && team.markingAssignments == 0x30, c.keepsSystem) << c.choice;
    }
}

// The marks outlast the dialog: every later automatic lineup nominates the
// weak always-marked back and leaves out the strong never-marked one.
TEST(SpecialLineup, TheMarksHoldForTheAutomaticLineups) {
    const std::vector<std::function<void(CTeam&)>> lineups = {
        [](CTeam& t) { t.AutoLineup(false); },
        [](CTeam& t) { t.AutoLineup(true); },
        [](CTeam& t) { t.FillLineupByCriterion(kByStrength); },
    };
    for (size_t k = 0; k < lineups.size(); ++k) {
        CTeam team;
        AddSevenStarters(team, 8);
        AddPlayer(team, kLeftBack, 1);   // 7, always
        AddPlayer(team, kLeftBack, 15);  // 8, never
        SetNominationMarks(team, {7}, {8});
        team.ClearLineup();
        lineups[k](team);
        bool weakNominated = false;
        for (uint8_t value : team.lineup) {
            weakNominated |= value == 8;
            EXPECT_NE(value, 9) << "lineup " << k;
        }
        EXPECT_TRUE(weakNominated) << "lineup " << k;
    }
}

}  // namespace special_lineup_test
