#pragma once

#include "platform/ModalRunner.h"

struct SDL_Window;

// Shows a dialog that has no window of its own as the system's plain
// message box: its title and text, its choice buttons or OK and Cancel.
// Return is OK, Escape cancel; a system message (SystemMessage.h) has OK
// alone. Modeless boxes without a window are not shown; a box the desktop
// cannot show is written to the error stream and cancelled, but a system
// message is only cancelled, for its caller to tell another way.
class SdlMessageBoxRunner : public ModalRunner {
public:
    explicit SdlMessageBoxRunner(SDL_Window* parent) : parent_(parent) {}

    bool Run(ModalDialog& dialog) override;
    void ShowModeless(ModalDialog&) override {}
    void RefreshModeless(ModalDialog&) override {}
    void CloseModeless(ModalDialog&) override {}

private:
    bool ShowSimple(const ModalRecord& record);

    SDL_Window* parent_;
};
