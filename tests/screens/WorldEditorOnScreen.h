#pragma once

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/EditWorldDlg.h"

// Runs the world editor on a scripted screen and every other dialog (the
// editors it opens, the boxes) through the windowless runner, which records
// them and answers from its script; so a test clicks the world editor alone.
class WorldEditorOnScreen : public ModalRunner {
public:
    WorldEditorOnScreen(ScriptedWindowSystem& screen, HeadlessModalRunner& windowless)
        : onScreen_(screen, windowless), windowless_(windowless) {}

    bool Run(ModalDialog& dialog) override {
        auto* editor = dynamic_cast<CEditWorldDlg*>(&dialog);
        if (!editor)
            return windowless_.Run(dialog);
        shown_ = editor;
        const bool ok = onScreen_.Run(dialog);
        shown_ = nullptr;
        return ok;
    }
    void ShowModeless(ModalDialog& dialog) override { windowless_.ShowModeless(dialog); }
    void RefreshModeless(ModalDialog&) override {}
    void CloseModeless(ModalDialog& dialog) override { windowless_.CloseModeless(dialog); }

    // The world editor while it runs, else null.
    CEditWorldDlg* Shown() const { return shown_; }

private:
    WindowModalRunner onScreen_;
    HeadlessModalRunner& windowless_;
    CEditWorldDlg* shown_ = nullptr;
};
