#pragma once

#include <functional>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"

// Runs one editor dialog (Editor) on a scripted screen and every other
// dialog (the editors it opens, the file browser, the boxes) through the
// windowless runner, which records them and answers from its script; so a
// test clicks that editor alone. `nested`, when set, sees each other
// dialog just before the windowless runner answers it.
template <class Editor>
class EditorOnScreen : public ModalRunner {
public:
    EditorOnScreen(ScriptedWindowSystem& screen, HeadlessModalRunner& windowless)
        : onScreen_(screen, windowless), windowless_(windowless) {}

    bool Run(ModalDialog& dialog) override {
        auto* editor = dynamic_cast<Editor*>(&dialog);
        if (!editor) {
            if (nested)
                nested(dialog);
            return windowless_.Run(dialog);
        }
        shown_ = editor;
        const bool ok = onScreen_.Run(dialog);
        shown_ = nullptr;
        return ok;
    }
    void ShowModeless(ModalDialog& dialog) override { windowless_.ShowModeless(dialog); }
    void RefreshModeless(ModalDialog&) override {}
    void CloseModeless(ModalDialog& dialog) override { windowless_.CloseModeless(dialog); }

    // The editor while it runs, else null.
    Editor* Shown() const { return shown_; }

    std::function<void(ModalDialog&)> nested;

private:
    WindowModalRunner onScreen_;
    HeadlessModalRunner& windowless_;
    Editor* shown_ = nullptr;
};
