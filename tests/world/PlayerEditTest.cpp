/*
 * Checks CPlayer::EditInDialog: filling the dialog from the record, storing the edited values on
 * OK, clamping the offset and the number to their bytes, taking a goalkeeper's skills from the
 * keeper list, and changing nothing on cancel. A scripted dialog stands for the user in most
 * checks, and the last one goes through a headless modal runner instead. Records are compared
 * field by field through StoredPlayerFields' show functions. An OK clears the low five bits of
 * characterTraits and the low six of styleTraits, which the checks mask out of the original before
 * comparing.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/HeadlessModalRunner.h"
#include "screens/editor/EditPlayerDlg.h"
#include "tests/world/PlayerSamples.h"
#include "world/Player.h"

namespace player_edit_test {

// Stands for the user: notes what the dialog was filled with, changes what
// the test asks for, and presses OK or cancel.
class ScriptedEditPlayerDlg : public CEditPlayerDlg {
public:
    // Called by EditInDialog once the dialog is filled: the copy is taken before edit runs, so
    // filled shows what EditInDialog put in, and the return value stands for OK or cancel.
    bool Open() override {
        filled = *this;
        if (edit)
            edit(*this);
        return pressOk;
    }

    // The dialog's values as EditInDialog filled them, before any scripted edit.
    EditPlayerValues filled;
    // Optional change applied to the dialog before it closes; empty means the user changes
    // nothing.
    std::function<void(CEditPlayerDlg&)> edit;
    // Defaults to OK; set to false to cancel.
    bool pressOk = true;
};

TEST(PlayerEdit, FillsTheDialogFromTheRecord) {
    CPlayer p = MakeFullPlayer();
    // Normal skill words first, so only the two skills set next stand out in the dialog.
    p.skillWords = {CPlayer::kNormalSkillWord, CPlayer::kNormalSkillWord};
    p.SetSkillLevel(2, 3);
    p.SetSkillLevel(7, 0);
    ScriptedEditPlayerDlg dlg;
    dlg.pressOk = false;
    p.EditInDialog(dlg);

    const EditPlayerValues& d = dlg.filled;
    EXPECT_EQ(d.fieldSkills, (std::array<int, 2>{3, 8}));
    EXPECT_EQ(d.keeperSkills, (std::array<int, 2>{3, 8}));
    EXPECT_EQ(d.skillLevels, (std::array<int, 2>{2, 0}));
    // The trait lists show two entries each, whatever bits the record holds.
    EXPECT_EQ(d.characterTraits, (std::array<int, 2>{1, 5}));  // leader, nervous
    EXPECT_EQ(d.styleTraits, (std::array<int, 2>{2, 7}));  // fair player, flexible
    EXPECT_EQ(d.strengthOffset, -7);
    EXPECT_TRUE(d.international);
    EXPECT_FALSE(d.formerInternational);
    EXPECT_TRUE(d.formerCaptain);
    EXPECT_EQ(d.popularity, 1);
    EXPECT_EQ(d.healthType, 2);
    EXPECT_TRUE(d.leftHand);
    EXPECT_EQ(d.number, 7);
    EXPECT_EQ(d.firstName, "Jan");
    EXPECT_EQ(d.nickname, "Jo");
    EXPECT_EQ(d.lastName, "Berg");
    EXPECT_EQ(d.birthday, Date(1985, 6, 14));
    EXPECT_EQ(d.talent, 3);
    EXPECT_EQ(d.strengthIndex, 8);
    EXPECT_EQ(d.height, 195);
    EXPECT_EQ(d.position, kRightBack);
    EXPECT_EQ(d.altPositionPlusOne, 5);
    EXPECT_EQ(d.nationality, 34);
    EXPECT_EQ(d.secondNationality, 45);
    EXPECT_TRUE(d.professional);
}

TEST(PlayerEdit, OkWithoutChangesKeepsTheRecordButTheTraitWordsLowBits) {
    CPlayer original = MakeFullPlayer();
    original.skillWords = {CPlayer::kNormalSkillWord, CPlayer::kNormalSkillWord};
    original.SetSkillLevel(2, 3);
    original.SetSkillLevel(7, 0);
    CPlayer p = original;
    ScriptedEditPlayerDlg dlg;
    ASSERT_TRUE(p.EditInDialog(dlg));

    // Masks the bits that an OK clears, so the remaining fields must all come back unchanged.
    original.characterTraits &= 0xFFE0;
    original.styleTraits &= 0xFFC0;
    for (const PlayerField& field : StoredPlayerFields())
        EXPECT_EQ(field.show(original), field.show(p)) << field.name;
}

TEST(PlayerEdit, OkStoresTheEditedValues) {
    CPlayer p = MakeFullPlayer();
    ScriptedEditPlayerDlg dlg;
    dlg.edit = [](CEditPlayerDlg& d) {
        d.fieldSkills = {10, 1};
        d.skillLevels = {3, 0};
        // Entering one trait twice sets one bit, so characterTraits holds exactly the greedy bit.
        d.characterTraits = {4, 4};  // the same trait twice is one bit
        d.styleTraits = {0, 10};
        d.popularity = 2;
        d.healthType = 4;
        d.international = false;
        d.formerInternational = true;
        d.leftHand = false;
        d.strengthIndex = 4;
        d.talent = 1;
        d.professional = false;
        d.secondNationality = -1;
        d.birthday = Date(1990, 2, 3);
    };
    ASSERT_TRUE(p.EditInDialog(dlg));
    // Dialog skill 10 at level 3 lands at index 9 with level 4, and skill 1 at level 0 at index 0
    // with level 0; every other skill is normal.
    EXPECT_EQ(p.GetSkillLevel(9), 4);
    EXPECT_EQ(p.GetSkillLevel(0), 0);
    for (int s = 1; s < 9; ++s)
        EXPECT_EQ(p.GetSkillLevel(s), kNormalSkill) << s;
    EXPECT_EQ(p.characterTraits, CPlayer::TraitBit(kGreedyForMoney));
    EXPECT_EQ(p.styleTraits, CPlayer::TraitBit(kSpecialist));
    EXPECT_EQ(p.popularityHealth, CPlayer::kFormerInternational | CPlayer::kFormerCaptain | 4 << 2 | 2);
    // Left hand is cleared while the lineup slot bits are kept.
    EXPECT_EQ(p.handAndSlot, 0x40);  // the lineup slot stays
    // Strength index 4 stores class 5 in the high nibble beside talent 1.
    EXPECT_EQ(p.strengthTalent, 0x51);
    EXPECT_EQ(p.contractFlags, 0x65);  // only the professional bit changes
    EXPECT_EQ(p.secondNationality, -1);
    // Date(1990, 2, 3) packed with the year above the month and day bytes.
    EXPECT_EQ(p.birthday, 0x07C60203u);
}

// The offset is kept as its signed byte holds it, beyond the game's own
// range too; an entry past the byte stops at its end; so does the number.
TEST(PlayerEdit, OffsetAndNumberKeepWhatTheirByteHolds) {
    struct Case {
        int offset;
        int number;
        int8_t storedOffset;
        uint8_t storedNumber;
    };
    // 200 and -200 stop at 127 and -128, 300 and -1 at 255 and 0; -90 lies outside the game's
    // range but still fits the byte, so it is kept.
    const Case cases[] = {{40, 12, 40, 12}, {-90, 255, -90, 255}, {200, 300, 127, 255}, {-200, -1, -128, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        CPlayer p = MakeFullPlayer();
        ScriptedEditPlayerDlg dlg;
        // Captures the case by reference; the lambda runs inside EditInDialog during the same
        // iteration, so the reference is still live.
        dlg.edit = [&c](CEditPlayerDlg& d) {
            d.strengthOffset = c.offset;
            d.number = c.number;
        };
        ASSERT_TRUE(p.EditInDialog(dlg));
        EXPECT_EQ(p.strengthOffset, c.storedOffset);
        EXPECT_EQ(p.number, c.storedNumber);
    }
}

TEST(PlayerEdit, GoalkeeperTakesTheGoalkeeperSkills) {
    CPlayer p;
    ScriptedEditPlayerDlg dlg;
    dlg.edit = [](CEditPlayerDlg& d) {
        d.position = kGoalkeeper;
        d.altPositionPlusOne = 0;
        d.fieldSkills = {7, 8};
        // Field skills are ignored for a goalkeeper; keeper skill 3 entered twice keeps the second
        // level, stored at index 2 as 3.
        d.keeperSkills = {3, 3};  // one skill twice: the second level wins
        d.skillLevels = {1, 2};
    };
    ASSERT_TRUE(p.EditInDialog(dlg));
    EXPECT_EQ(p.GetSkillLevel(2), 3);
    EXPECT_EQ(p.GetSkillLevel(6), kNormalSkill);
    EXPECT_EQ(p.GetSkillLevel(7), kNormalSkill);
}

TEST(PlayerEdit, CancelChangesNothing) {
    const CPlayer original = MakeFullPlayer();
    CPlayer p = original;
    ScriptedEditPlayerDlg dlg;
    dlg.pressOk = false;
    dlg.edit = [](CEditPlayerDlg& d) { d.lastName = "Other"; };
    // Cancel returns false even though the scripted edit changed the last name.
    EXPECT_FALSE(p.EditInDialog(dlg));
    for (const PlayerField& field : StoredPlayerFields())
        EXPECT_EQ(field.show(original), field.show(p)) << field.name;
}

// Without a window the runner's answer decides: cancel keeps the record,
// OK gives back what was filled in.
TEST(PlayerEdit, AWindowlessRunnerCancelsOrTakesTheFilledValues) {
    HeadlessModalRunner runner;
    // The previous runner is kept and put back before the ASSERT, so a failing size check cannot
    // leave this runner installed.
    ModalRunner* previous = SetModalRunner(&runner);
    CPlayer original = MakeFullPlayer();
    original.skillWords = {CPlayer::kNormalSkillWord, CPlayer::kNormalSkillWord};
    original.SetSkillLevel(4, 0);
    CPlayer p = original;
    // Only the first call is scripted; the second has no answer queued and ends as OK.
    runner.Script(ModalAnswer::Cancel());
    EXPECT_FALSE(p.EditInDialog());
    EXPECT_EQ(p.characterTraits, original.characterTraits);
    EXPECT_TRUE(p.EditInDialog());
    SetModalRunner(previous);
    // One record per dialog, labelled with its kind.
    ASSERT_EQ(runner.Records().size(), 2u);
    EXPECT_EQ(runner.Records()[0].kind, "edit player");
    original.characterTraits &= 0xFFE0;
    original.styleTraits &= 0xFFC0;
    for (const PlayerField& field : StoredPlayerFields())
        EXPECT_EQ(field.show(original), field.show(p)) << field.name;
}

}  // namespace player_edit_test
