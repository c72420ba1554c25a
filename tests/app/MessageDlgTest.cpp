/*
 * Tests CMessageDlg against the fixture's scripted runner, which answers each modal box with the
 * next scripted answer, or with the default answer once the script is used up, and records every
 * box it shows. The tests cover how a box's title, text and flags are recorded, how boxes are
 * skipped while g_optShowEvents is off, choice buttons, the entry line, AskPlayer, and the
 * modeless progress window.
 */
#include <gtest/gtest.h>

#include "app/MessageDlg.h"
#include "app/PaintedMessages.h"
#include "tests/app/MessageBoxFixture.h"

namespace message_dlg_test {

using MessageDlg = MessageBoxFixture;

// The first Open takes the scripted Cancel and returns false. The second finds the script empty
// and gets the default OK. The record keeps title, text, flags and extra exactly as given.
TEST_F(MessageDlg, OpenRecordsTheBoxWordForWordAndReturnsTheScriptedAnswer) {
    runner.Script(ModalAnswer::Cancel());
    CMessageDlg box;
    box.title = "saving is not possible";
    box.text = "Error while saving, the file 'a.ksv'couldn't be saved.";
    EXPECT_FALSE(box.Open(0x164, 4));
    EXPECT_TRUE(box.Open(0x164, 4));  // the script is empty: the default, OK

    ASSERT_EQ(runner.Records().size(), 2u);
    const ModalRecord& r = runner.Records()[0];
    EXPECT_EQ(r.kind, "message");
    EXPECT_EQ(r.title, "saving is not possible");
    EXPECT_EQ(r.text, "Error while saving, the file 'a.ksv'couldn't be saved.");
    EXPECT_EQ(r.flags, 0x164u);
    EXPECT_EQ(r.extra, 4);
    EXPECT_FALSE(r.modeless);
}

// The Ok is used first. Once the script is empty, the default answer set here, Cancel, serves
// every later Open.
TEST_F(MessageDlg, TheDefaultAnswerServesWhenTheScriptRunsOut) {
    runner.SetDefaultAnswer(ModalAnswer::Cancel());
    runner.Script(ModalAnswer::Ok());
    CMessageDlg box;
    EXPECT_TRUE(box.Open(MSG_OK | MSG_CANCEL, 0));
    EXPECT_FALSE(box.Open(MSG_OK | MSG_CANCEL, 0));
    EXPECT_EQ(runner.ScriptLeft(), 0u);
}

// While the option is off, both the 0x221 box and the event progress window return false and leave
// no record, so only 0x121 is recorded. Turning the option on shows 0x221.
TEST_F(MessageDlg, EventBoxWhileEventsAreOffIsSkippedUnseen) {
    g_optShowEvents = false;
    CMessageDlg box;
    EXPECT_FALSE(box.Open(0x221, 1));
    EXPECT_FALSE(box.ShowModeless(MSG_EVENT | MSG_PROGRESS, 1));
    EXPECT_TRUE(box.Open(0x121, 1));  // not an event: shown
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].flags, 0x121u);

    g_optShowEvents = true;
    EXPECT_TRUE(box.Open(0x221, 1));
    EXPECT_EQ(runner.Records().size(), 2u);
}

// Choice(1) makes Open return true and sets choice to 1. The later Cancel returns false and leaves
// the reset choice as it is.
TEST_F(MessageDlg, ChoiceButtonSetsChoiceAndCountsAsOk) {
    runner.Script(ModalAnswer::Choice(1));
    runner.Script(ModalAnswer::Cancel());
    CMessageDlg box;
    box.choiceLabels = {"buy", "lend", ""};
    EXPECT_TRUE(box.Open(0xC1, 0));
    EXPECT_EQ(box.choice, 1);
    // The recorded labels stop at the empty string, so only two buttons are offered.
    EXPECT_EQ(runner.Records()[0].choiceLabels, (std::vector<std::string>{"buy", "lend"}));

    box.choice = 0;
    EXPECT_FALSE(box.Open(0xC1, 0));
    EXPECT_EQ(box.choice, 0);
}

// A plain OK keeps choice at 0. Choice(2) points at the empty third label, which is not offered,
// so choice stays 0 even though Open still returns true.
TEST_F(MessageDlg, EnterOnAChoiceBoxLeavesTheFirstChoiceAndIgnoresButtonsNotOffered) {
    runner.Script(ModalAnswer::Ok());
    runner.Script(ModalAnswer::Choice(2));
    CMessageDlg box;
    box.choiceLabels = {"yes", "no", ""};
    EXPECT_TRUE(box.Open(0x81, 0));
    EXPECT_EQ(box.choice, 0);
    EXPECT_TRUE(box.Open(0x81, 0));
    EXPECT_EQ(box.choice, 0);
}

TEST_F(MessageDlg, EntryTakesTheTypedTextOnlyOnOk) {
    runner.Script(ModalAnswer::Input("Blue Sharks"));
    // A not-OK answer that still carries text: that text must not reach inputText.
    runner.Script({false, {}, std::string("ignored")});
    CMessageDlg box;
    box.inputText = "preset";
    EXPECT_TRUE(box.Open(0x964, 0));
    EXPECT_EQ(runner.Records()[0].inputText, "preset");
    EXPECT_EQ(box.inputText, "Blue Sharks");

    EXPECT_FALSE(box.Open(0x964, 0));
    EXPECT_EQ(box.inputText, "Blue Sharks");
}

// AskPlayer is called while a PaintedMessages object is alive. It adds MSG_INPUT to the given
// flags, shows the entry string as the preset text, and writes the typed text back into it only on
// OK.
TEST_F(MessageDlg, PaintedMessagesAskInTheBoxWithItsEntryLine) {
    const PaintedMessages painted;
    runner.Script(ModalAnswer::Input("Blue week"));
    runner.Script(ModalAnswer::Cancel());
    std::string entry = "free 1";
    EXPECT_TRUE(AskPlayer({"change name", "which name?", 0xE1, 4}, entry));
    EXPECT_EQ(entry, "Blue week");
    EXPECT_EQ(runner.Records()[0].inputText, "free 1");
    EXPECT_EQ(runner.Records()[0].flags, 0xE1u | MSG_INPUT);

    EXPECT_FALSE(AskPlayer({"change name", "which name?", 0xE1, 4}, entry));
    EXPECT_EQ(entry, "Blue week");
}

// The box lives in its own scope so the records can be checked after it is destroyed. ShowModeless
// records once, and DrawProgress adds no record while it caps percent, so 150 becomes 100.
TEST_F(MessageDlg, ProgressWindowIsRecordedOnceAndCapsPercent) {
    {
        CMessageDlg box;
        box.title = "saving";
        EXPECT_TRUE(box.ShowModeless(0x1108, 0));
        EXPECT_TRUE(box.modeless);
        box.percent = 150;
        box.DrawProgress();
        EXPECT_EQ(box.percent, 100);
    }
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_TRUE(runner.Records()[0].modeless);
    EXPECT_EQ(runner.Records()[0].flags, 0x1108u);
}

}  // namespace message_dlg_test
