#pragma once

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/EditWorldDlg.h"

// Runs one editor dialog (of the class Dialog) on a scripted screen and
// every other dialog (the editors it opens, the boxes) through the
// windowless runner, which records them and answers from its script; so a
// test clicks that editor alone.
template <typename Dialog>
class EditorOnScreen : public ModalRunner {
public:
    EditorOnScreen(ScriptedWindowSystem& screen, HeadlessModalRunner& windowless)
        : onScreen_(screen, windowless), windowless_(windowless) {}

    bool Run(ModalDialog& dialog) override {
        auto* editor = dynamic_cast<Dialog*>(&dialog);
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

    // The editor while it runs, else null.
    Dialog* Shown() const { return shown_; }

private:
    WindowModalRunner onScreen_;
    HeadlessModalRunner& windowless_;
    Dialog* shown_ = nullptr;
};

using WorldEditorOnScreen = EditorOnScreen<CEditWorldDlg>;
