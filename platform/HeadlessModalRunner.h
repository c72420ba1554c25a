#pragma once

#include <deque>
#include <vector>

#include "platform/ModalRunner.h"

// Runs dialogs without a window: every box is recorded, and each modal run
// takes the next answer of the script, or the default answer when the
// script is empty. Tests and tools script it; the default is OK.
//
// Behind a window runner it also answers the windowed dialogs that let a
// script answer them (the value entry, the contract offer), unless told to
// leave them to their windows: so a test decides a value entry by a typed
// number while the dialog that opened it plays on the screen, and a test of
// the value entry itself, or the tour, plays it in its window.
class HeadlessModalRunner : public ModalRunner {
public:
    bool Run(ModalDialog& dialog) override;
    void ShowModeless(ModalDialog& dialog) override;
    void RefreshModeless(ModalDialog&) override {}
    void CloseModeless(ModalDialog&) override {}
    bool AnswersFromScript() const override { return answersWindowed_; }
    void LeaveWindowedDialogsToTheirWindows(bool leave) { answersWindowed_ = !leave; }

    void Script(ModalAnswer answer) { script_.push_back(std::move(answer)); }
    void SetDefaultAnswer(ModalAnswer answer) { defaultAnswer_ = std::move(answer); }
    size_t ScriptLeft() const { return script_.size(); }

    const std::vector<ModalRecord>& Records() const { return records_; }
    void ClearRecords() { records_.clear(); }

private:
    std::deque<ModalAnswer> script_;
    ModalAnswer defaultAnswer_;
    std::vector<ModalRecord> records_;
    bool answersWindowed_ = true;
};
