#include <gtest/gtest.h>

#include <numeric>

#include "career/CoachingSkillTables.h"
#include "platform/Random.h"
#include "tests/career/ManagerFixture.h"
#include "world/Vocabulary.h"

namespace manager_skills_test {

int PointSum() { return std::accumulate(g_manager.skillGroupPoints.begin(), g_manager.skillGroupPoints.end(), 0); }

void GiveSkills(size_t count) {
    while (g_manager.coachingSkills.size() < count)
        g_manager.coachingSkills.push_back(std::make_unique<CCoachingSkill>());
}

// The board's chance moves his level a step; a move takes his groups, his
// club's levels and the distribution of his points with it.
TEST(ManagerLevel, MovesByTheBoardsChance) {
    const struct {
        const char* what;
        int level;
        int chance;
        bool ownClub;
        bool result;
        int after;
        const char* dialog;  // "" none
        std::array<uint8_t, 6> groups;
    } cases[] = {
        {"a rise", 4, 100, false, true, 5, "improved by 1 level", {5, 3, 2, 0, 5, 5}},
        {"a descent", 4, -100, false, true, 3, "worsened by 1 level", {3, 3, 2, 0, 3, 3}},
        {"no chance", 4, 0, false, true, 4, "", {4, 3, 2, 0, 4, 4}},
        {"no descent at his own club", 4, -100, true, false, 4, "", {4, 3, 2, 0, 4, 4}},
        {"a rise at his own club", 4, 100, true, true, 5, "improved by 1 level", {5, 3, 2, 0, 5, 5}},
        {"nothing beyond 10", 10, 100, false, false, 10, "", {4, 3, 2, 0, 4, 4}},
        {"nothing below 1", 1, -100, false, true, 1, "", {4, 3, 2, 0, 4, 4}},
    };
    for (const auto& c : cases) {
        ManagerAtClub m;
        g_manager.coachingLevel = static_cast<uint8_t>(c.level);
        g_manager.skillGroupLevel = {4, 3, 2, 0, 4, 4};
        g_manager.skillGroupPoints.fill(static_cast<uint8_t>(c.level));
        if (c.ownClub)
            m.Club().flags |= kTeamJobSafetyCounter;
        m.Club().coachSurname.clear();

        EXPECT_EQ(g_manager.CheckLevelUp(c.chance), c.result) << c.what;

        EXPECT_EQ(g_manager.coachingLevel, c.after) << c.what;
        if (*c.dialog == '\0') {
            EXPECT_TRUE(m.runner.Records().empty()) << c.what;
            continue;
        }
        EXPECT_EQ(g_manager.skillGroupLevel, c.groups) << c.what;
        ASSERT_EQ(m.runner.Records().size(), 1u) << c.what;
        EXPECT_EQ(m.runner.Records()[0].title, "distribut skills") << c.what;
        EXPECT_EQ(m.runner.Records()[0].text, c.dialog) << c.what;
        EXPECT_EQ(PointSum(), 6 * c.after) << c.what;
        EXPECT_EQ(m.Club().managerCompetence, c.after) << c.what;
        EXPECT_EQ(m.Club().coachCode, c.after) << "the club has no assistant coach: " << c.what;
    }
}

// Ten times the levels his work deserves beyond his own, raised by a fifth
// for each: five levels more make a rise certain.
TEST(ManagerLevel, TheBoardsChanceGrowsWithTheLevelsDeserved) {
    const struct {
        int beyond;
        int chance;
    } cases[] = {{0, 0}, {1, 12}, {-1, -12}, {2, 28}, {5, 123}};
    for (const auto& c : cases) {
        ManagerAtClub m;
        // Without a club his titles alone count: these deserve level 16.
        g_manager.club = &g_noClubTeam;
        g_manager.championships = 100;
        ASSERT_EQ(g_manager.EvaluateWork(), 16);
        g_manager.coachingLevel = static_cast<uint8_t>(16 - c.beyond);
        EXPECT_EQ(g_manager.LevelChangeChance(), c.chance) << c.beyond;
    }
}

// The points come to six times the level, a point at a time, each group
// kept within 1-15.
TEST(ManagerLevel, RebalancingBringsThePointsToSixTimesTheLevel) {
    const struct {
        int level;
        std::array<uint8_t, 6> before;
        std::array<uint8_t, 6> after;
    } cases[] = {
        {4, {15, 15, 15, 15, 15, 15}, {4, 4, 4, 4, 4, 4}},
        {10, {1, 1, 1, 1, 1, 1}, {10, 10, 10, 10, 10, 10}},
        {5, {4, 4, 4, 4, 4, 4}, {5, 5, 5, 5, 5, 5}},
        {5, {1, 15, 1, 1, 1, 1}, {3, 15, 3, 3, 3, 3}},
        {1, {1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1}},
    };
    for (const auto& c : cases) {
        ManagerAtClub m;
        g_manager.coachingLevel = static_cast<uint8_t>(c.level);
        g_manager.skillGroupPoints = c.before;
        g_manager.RebalanceSkillPoints();
        EXPECT_EQ(g_manager.skillGroupPoints, c.after) << c.level;
    }
}

// Monday's work: progress in the groups he works in, and a new skill of a
// group's level once its progress passes the threshold, while he may hold
// more.
TEST(ManagerWorkSkills, AGroupPastItsThresholdBringsASkill) {
    const struct {
        const char* what;
        int level;
        size_t held;
        bool added;
    } cases[] = {
        {"room for more", 4, 2, true},
        {"his level's limit", 4, 7, false},
        {"fifteen at level 10", 10, 15, false},
        {"fourteen at level 10", 10, 14, true},
    };
    for (const auto& c : cases) {
        ManagerAtClub m;
        g_manager.coachingLevel = static_cast<uint8_t>(c.level);
        g_manager.skillGroupLevel = {3, 0, 0, 0, 0, 0};
        g_manager.skillGroupPoints.fill(static_cast<uint8_t>(c.level));
        g_manager.skillGroupProgress = {g_skillProgressThresholds[3] + 1, 0, 0, 0, 0, 0};
        GiveSkills(c.held);

        g_manager.AwardWorkSkills();

        EXPECT_EQ(g_manager.skillGroupProgress[0], 0) << c.what;
        ASSERT_EQ(g_manager.coachingSkills.size(), c.held + (c.added ? 1 : 0)) << c.what;
        ASSERT_EQ(m.runner.Records().size(), c.added ? 1u : 0u) << c.what;
        if (!c.added)
            continue;
        const CCoachingSkill& skill = *g_manager.coachingSkills.back();
        EXPECT_TRUE(skill.isBrightSpot || (skill.level == 3 && skill.group == 0)) << c.what;
        EXPECT_EQ(m.runner.Records()[0].title, "successful work") << c.what;
        EXPECT_EQ(m.runner.Records()[0].extra, 2) << c.what;
    }
}

// A group he does not work in never progresses; the others share his
// level's steps a week by their points.
TEST(ManagerWorkSkills, AGroupOfLevelZeroNeverProgresses) {
    ManagerAtClub m;
    g_manager.coachingLevel = 10;
    g_manager.skillGroupLevel = {0, 10, 10, 10, 0, 10};
    g_manager.skillGroupPoints = {15, 9, 9, 9, 9, 9};
    GiveSkills(15);
    SeedRandom(3);
    for (int week = 0; week < 30; ++week)
        g_manager.AwardWorkSkills();
    EXPECT_EQ(g_manager.skillGroupProgress[0], 0);
    EXPECT_EQ(g_manager.skillGroupProgress[4], 0);
    int progress = 0;
    for (const int32_t p : g_manager.skillGroupProgress)
        progress += p;
    EXPECT_GT(progress, 0);
    EXPECT_TRUE(m.runner.Records().empty());
}

// A title's skill is worth levels above his own and is named after it.
TEST(ManagerHonours, ATitleBringsASkillNamedAfterIt) {
    ManagerAtClub m;
    const std::string nation = NationName(m.Nation().nationNumber);
    const struct {
        const char* what;
        const char* competition;
        int bonus;
        bool championship;
        bool promotion;
        std::string caption;
    } cases[] = {
        {"the league", "", 2, true, false, "championship " + nation},
        {"a promotion", "", 1, false, true, "promotion " + g_manager.league->name},
        {"a cup", "Cup of Nations", 4, false, false, "victory Cup of Nations"},
    };
    for (const auto& c : cases) {
        m.runner.ClearRecords();
        g_manager.DeleteOwnedItems();
        g_manager.AddHonourSkill(c.competition, c.bonus, c.championship, c.promotion);
        ASSERT_EQ(g_manager.coachingSkills.size(), 1u) << c.what;
        const CCoachingSkill& skill = *g_manager.coachingSkills[0];
        EXPECT_TRUE(skill.isBrightSpot || skill.level == 4 + c.bonus) << c.what;
        ASSERT_EQ(m.runner.Records().size(), 1u) << c.what;
        EXPECT_EQ(m.runner.Records()[0].title, c.caption) << c.what;
        EXPECT_EQ(m.runner.Records()[0].extra, 8) << c.what;
    }
    GiveSkills(g_usableSkillsByLevel[4]);
    m.runner.ClearRecords();
    g_manager.AddHonourSkill("Cup", 4, false, false);
    EXPECT_EQ(g_manager.coachingSkills.size(), g_usableSkillsByLevel[4]) << "no room left";
    EXPECT_TRUE(m.runner.Records().empty());
}

// A new game starts him with a skill of his level for every two levels,
// at least one.
TEST(ManagerNewGameSkills, ASkillForEveryTwoLevels) {
    for (const auto& [level, count] : {std::pair{1, 1u}, std::pair{3, 1u}, std::pair{4, 2u}, std::pair{10, 5u}}) {
        ManagerAtClub m;
        g_manager.coachingLevel = static_cast<uint8_t>(level);
        g_manager.PrepareNewGame();
        ASSERT_EQ(g_manager.coachingSkills.size(), count) << level;
        for (const auto& skill : g_manager.coachingSkills)
            EXPECT_TRUE(skill->isBrightSpot || skill->level == level) << level;
    }
}

}  // namespace manager_skills_test
