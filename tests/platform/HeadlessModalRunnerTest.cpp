/*
 * Checks that a dialog type defined only here runs through whichever runner is installed. The
 * scripted runner answers it, the dialog takes the answer, and the runner keeps the record the
 * dialog described.
 */
#include <gtest/gtest.h>

#include "platform/HeadlessModalRunner.h"

namespace headless_modal_runner_test {

// A dialog of another kind, as the editor dialogs will be.
class FakeEditDialog : public ModalDialog {
public:
    ModalRecord Describe() const override { return {"edit player", "edit player", "", 0, 2, {}, name, false}; }
    void Accept(const ModalAnswer& answer) override {
        // Only an OK answer that carries text changes the name; a cancel or an empty answer keeps
        // it.
        if (answer.ok && answer.inputText)
            name = *answer.inputText;
    }
    std::string name = "Kowal";
};

TEST(HeadlessModalRunner, RunsAnyDialogThroughTheInstalledRunner) {
    HeadlessModalRunner runner;
    ModalRunner* previous = SetModalRunner(&runner);
    runner.Script(ModalAnswer::Input("Nowak"));

    FakeEditDialog dialog;
    EXPECT_TRUE(CurrentModalRunner().Run(dialog));
    EXPECT_EQ(dialog.name, "Nowak");
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "edit player");
    // The record holds the text the dialog offered, Kowal, not the scripted Nowak, because it is
    // taken from Describe.
    EXPECT_EQ(runner.Records()[0].inputText, "Kowal");
    EXPECT_EQ(runner.Records()[0].extra, 2);

    // SetModalRunner hands back the runner it replaces, so restoring the previous one returns this
    // runner.
    EXPECT_EQ(SetModalRunner(previous), &runner);
    EXPECT_NE(&CurrentModalRunner(), &runner);
}

}  // namespace headless_modal_runner_test
