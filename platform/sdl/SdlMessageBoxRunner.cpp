#include "platform/sdl/SdlMessageBoxRunner.h"

#include <SDL2/SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/SystemMessage.h"
#include "platform/TerminationSignals.h"
#include "platform/Text.h"

namespace {
constexpr int kOkButton = -1;
constexpr int kCancelButton = -2;
}  // namespace

bool SdlMessageBoxRunner::Run(ModalDialog& dialog) {
    ModalRecord record = dialog.Describe();
    if (record.kind == kSystemMessageKind)
        return ShowSimple(record);
    std::vector<std::string> labels;
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (const std::string& label : record.choiceLabels)
        labels.push_back(Cp1252ToUtf8(label));
    for (size_t i = 0; i < labels.size(); ++i)
        buttons.push_back({0, static_cast<int>(i), labels[i].c_str()});
    if (buttons.empty())
        buttons.push_back({0, kOkButton, "OK"});
    buttons.front().flags = SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT;
    buttons.push_back({SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kCancelButton, "Cancel"});

    std::string title = Cp1252ToUtf8(record.title);
    std::string text = Cp1252ToUtf8(record.text);
    SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION, parent_, title.c_str(), text.c_str(),
                           static_cast<int>(buttons.size()), buttons.data(), nullptr};
    int pressed = kCancelButton;
    {
        // The box blocks the event loop that would read the quit event.
        DefaultTerminationSignals endAtOnce;
        // A desktop without a message system shows nothing: the words
        // go to the error stream, so the box is not lost unseen.
        if (SDL_ShowMessageBox(&box, &pressed) != 0) {
            std::fprintf(stderr, "corvanta: %s: %s (%s)\n", title.c_str(), text.c_str(), SDL_GetError());
            pressed = kCancelButton;
        }
    }

    ModalAnswer answer = pressed == kCancelButton ? ModalAnswer::Cancel()
                         : pressed == kOkButton   ? ModalAnswer::Ok()
                                                  : ModalAnswer::Choice(pressed);
    dialog.Accept(answer);
    return answer.ok;
}

// OK alone, which Return and Escape both press. A box the desktop cannot
// show is left to the caller, with the reason on the error stream.
bool SdlMessageBoxRunner::ShowSimple(const ModalRecord& record) {
    const std::string title = Cp1252ToUtf8(record.title);
    const std::string text = Cp1252ToUtf8(record.text);
    DefaultTerminationSignals endAtOnce;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), parent_) == 0)
        return true;
    std::fprintf(stderr, "corvanta: no system message box: %s\n", SDL_GetError());
    return false;
}
