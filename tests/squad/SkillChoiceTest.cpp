/*
 * Tests the training skill choice: DescribeSkillChoice gives the table row for a player and a
 * choice number (whether it may be chosen, the level and the progress shown), and ApplySkillChoice
 * rewrites skillTraining and skillProgress and reports whether either changed. Choice 0 is general
 * training and choice n trains skill n - 1, stored as kInTraining | level * kLevel1 | skill. Each
 * case builds a player, reads the row first and only then applies the choice, because applying
 * changes what the row would show. The second test checks the list lengths, where the names start
 * and which choice the stored training maps back to.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "squad/SkillChoice.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

namespace skill_choice_test {

// kLevel1 is one level step in the training byte: kInTraining | kLevel1 | 2 is skill 2 trained at
// level 1, and 2 * kLevel1 is level 2.
constexpr uint8_t kInTraining = CPlayer::kSkillInTraining;
// kGeneral1 and kGeneral2 are the training byte of general training at levels 1 and 2, with the
// in-training bit clear.
constexpr uint8_t kGeneral1 = 0x20;
constexpr uint8_t kGeneral2 = 0x40;
constexpr int kLevel1 = 0x20;

struct Case {
    const char* what;
    int position;
    int talent;
    std::vector<std::pair<int, int>> skillLevels;  // skill, level; the others normal
    // The raw skillTraining byte before the choice.
    uint8_t training;
    uint8_t progress;
    // Choice number in the list; -1 and values past the list end are refused.
    int choice;
    // The row as the table shows it.
    bool choosable;
    int level;
    // Progress the row shows; refused rows show 0.
    int shownProgress;
    // The player after the choice was applied.
    bool changed;
    // Expected bytes after ApplySkillChoice; on a refusal they equal the bytes before.
    uint8_t trainingAfter;
    uint8_t progressAfter;
};

// The high nibble of strengthTalent is always 8 and the low nibble is the case's talent, so talent
// alone decides which levels may be chosen.
CPlayer Make(const Case& c) {
    CPlayer p;
    p.positions = static_cast<uint8_t>(c.position);
    p.strengthTalent = static_cast<uint8_t>(8 << 4 | c.talent);
    for (const auto& [skill, level] : c.skillLevels)
        p.SetSkillLevel(skill, level);
    p.skillTraining = c.training;
    p.skillProgress = c.progress;
    return p;
}

// Choosing a skill from general training converts the general progress;
// switching between skills keeps a sixteenth; the refusals leave him as he was.
TEST(SkillChoice, ChoosingReplacingAndRefusing) {
    // Worked numbers: 50 progress under kGeneral2 becomes 200 for a skill, while 100 under
    // kGeneral1 stays 100; replacing a trained skill turns 80 into 80 / 16 = 5, and so does going
    // back to general.
    const Case cases[] = {
        {"a skill from general keeps the progress", kCentreBack, 3, {}, kGeneral1, 100, 3,
         true, 1, 100, true, kInTraining | kLevel1 | 2, 100},
        {"general level 2 counts a level's progress more", kCentreBack, 3, {}, kGeneral2, 50, 2,
         true, 1, 200, true, kInTraining | kLevel1 | 1, 200},
        {"a deficit skill is trained from level 0", kCentreBack, 0, {{4, 0}}, kGeneral1, 100, 5,
         true, 0, 100, true, kInTraining | 4, 100},
        {"another skill replaces the one in training", kCentreBack, 3, {}, kInTraining | kLevel1 | 2, 80, 6,
         true, 1, 5, true, kInTraining | kLevel1 | 5, 5},
        {"general replaces the skill in training", kCentreBack, 3, {}, kInTraining | kLevel1 | 2, 80, 0,
         true, 1, 5, true, kGeneral1, 5},
        {"the skill in training shows its own progress", kCentreBack, 1, {{2, 2}},
         kInTraining | 2 * kLevel1 | 2, 120, 3, true, 2, 120, false, kInTraining | 2 * kLevel1 | 2, 120},
        {"general while in general training", kCentreBack, 3, {}, kGeneral1, 100, 0,
         true, 1, 100, false, kGeneral1, 100},
        {"refused: a skill above his talent", kCentreBack, 1, {{4, 2}}, kGeneral1, 100, 5,
         false, 2, 0, false, kGeneral1, 100},
        {"refused: a skill at the top level", kCentreBack, 4, {{7, 4}}, kGeneral1, 100, 8,
         false, 3, 0, false, kGeneral1, 100},
        {"refused: general above his talent", kCentreBack, 0, {{3, 0}}, kInTraining | 3, 60, 0,
         false, 1, 0, false, kInTraining | 3, 60},
        {"refused: a goalkeeper has five skills", kGoalkeeper, 3, {}, kGeneral1, 100, 6,
         false, 0, 0, false, kGeneral1, 100},
        {"a goalkeeper's last skill", kGoalkeeper, 3, {}, kGeneral1, 100, 5,
         true, 1, 100, true, kInTraining | kLevel1 | 4, 100},
        {"refused: past the field skills", kCentreBack, 3, {}, kGeneral1, 100, 11,
         false, 0, 0, false, kGeneral1, 100},
        {"refused: before general", kCentreBack, 3, {}, kGeneral1, 100, -1,
         false, 0, 0, false, kGeneral1, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPlayer p = Make(c);
        // Read before the apply below, so the row shows the player as he was, with his old
        // training byte.
        const SkillChoiceRow row = DescribeSkillChoice(p, c.choice);
        EXPECT_EQ(row.choosable, c.choosable);
        EXPECT_EQ(row.level, c.level);
        EXPECT_EQ(row.progress, c.shownProgress);
        // Re-choosing the present focus, such as general while in general training, returns false
        // and leaves both bytes unchanged.
        EXPECT_EQ(ApplySkillChoice(p, c.choice), c.changed);
        EXPECT_EQ(p.skillTraining, c.trainingAfter);
        EXPECT_EQ(p.skillProgress, c.progressAfter);
    }
}

// The list's length and the present focus, which a stored skill outside
// his list keeps, so OK without a click leaves it.
TEST(SkillChoice, TheListAndThePresentFocus) {
    CPlayer field;
    field.positions = kCentreBack;
    CPlayer keeper;
    keeper.positions = kGoalkeeper;
    // A field player lists general plus ten skills; a goalkeeper lists general plus five, which is
    // why goalkeeper choice 6 and field choice 11 are refused above.
    EXPECT_EQ(SkillChoiceCount(field), 11);
    EXPECT_EQ(SkillChoiceCount(keeper), 6);
    EXPECT_EQ(SkillChoiceNameIndex(field, 1), 0);
    // A goalkeeper's first skill takes name index 10, while a field player's first skill takes
    // index 0.
    EXPECT_EQ(SkillChoiceNameIndex(keeper, 1), 10);

    EXPECT_EQ(CurrentSkillChoice(field), kGeneralChoice);
    // Stored skill 7 lies beyond a goalkeeper's five skills, yet CurrentSkillChoice still returns
    // 7 + 1 = 8 instead of falling back to general.
    keeper.skillTraining = CPlayer::kSkillInTraining | kLevel1 | 7;
    EXPECT_EQ(CurrentSkillChoice(keeper), 8);
    // Applying the present focus is a no-op, so confirming without picking another row keeps the
    // stored skill.
    EXPECT_FALSE(ApplySkillChoice(keeper, CurrentSkillChoice(keeper)));
    EXPECT_EQ(keeper.skillTraining, CPlayer::kSkillInTraining | kLevel1 | 7);
}

}  // namespace skill_choice_test
