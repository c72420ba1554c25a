/*
 * Routes each dialog either to the window system or to the windowless runner. A dialog without a
 * window always goes to the windowless runner, and Run also sends one there when the dialog allows
 * scripted answers and the windowless runner gives them.
 */
#include "platform/WindowModalRunner.h"

#include "platform/Window.h"
#include "platform/WindowSystem.h"

bool WindowModalRunner::Run(ModalDialog& dialog) {
    Window* window = dialog.DialogWindow();
    if (!window || (dialog.ScriptMayAnswer() && windowless_.AnswersFromScript()))
        return windowless_.Run(dialog);
    return system_.RunModal(*window);
}

void WindowModalRunner::ShowModeless(ModalDialog& dialog) {
    Window* window = dialog.DialogWindow();
    if (!window)
        return windowless_.ShowModeless(dialog);
    // A modeless dialog skips RunModal, so it gets OnInitDialog here; Refresh then paints and
    // presents at once, since no loop round follows.
    window->OnInitDialog();
    system_.ShowWindow(*window);
    system_.Refresh();
}

void WindowModalRunner::RefreshModeless(ModalDialog& dialog) {
    Window* window = dialog.DialogWindow();
    if (!window)
        return windowless_.RefreshModeless(dialog);
    system_.ShowDrawn();
}

void WindowModalRunner::CloseModeless(ModalDialog& dialog) {
    Window* window = dialog.DialogWindow();
    if (!window)
        return windowless_.CloseModeless(dialog);
    system_.HideWindow(*window);
    system_.Refresh();
}
