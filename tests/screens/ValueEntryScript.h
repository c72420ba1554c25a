#pragma once

#include "platform/HeadlessModalRunner.h"
#include "screens/ChangeValueDlg.h"

// A dialog runs on the scripted screen while the value entries it opens are
// answered by the windowless runner's script, so a test types the number
// instead of turning the wheels.
class ValueEntryScript : public ModalRunner {
public:
    ValueEntryScript(ModalRunner& onScreen, HeadlessModalRunner& script) : onScreen_(onScreen), script_(script) {}
    bool Run(ModalDialog& d) override {
        return dynamic_cast<CChangeValueDlg*>(&d) ? script_.Run(d) : onScreen_.Run(d);
    }
    void ShowModeless(ModalDialog& d) override { onScreen_.ShowModeless(d); }
    void RefreshModeless(ModalDialog& d) override { onScreen_.RefreshModeless(d); }
    void CloseModeless(ModalDialog& d) override { onScreen_.CloseModeless(d); }

private:
    ModalRunner& onScreen_;
    HeadlessModalRunner& script_;
};
