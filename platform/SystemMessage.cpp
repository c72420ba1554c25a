/*
 * Shows a system box by handing a SystemMessage, which only describes itself, to the current
 * dialog runner; the call returns the runner's result.
 */
#include "platform/SystemMessage.h"

#include "platform/ModalRunner.h"

namespace {

class SystemMessage : public ModalDialog {
public:
    SystemMessage(const std::string& title, const std::string& text) : title_(title), text_(text) {}

    ModalRecord Describe() const override {
        ModalRecord r;
        r.kind = kSystemMessageKind;
        r.title = title_;
        r.text = text_;
        return r;
    }
    // The box offers only OK, so the answer carries nothing to keep.
    void Accept(const ModalAnswer&) override {}

private:
    const std::string& title_;
    const std::string& text_;
};

}  // namespace

bool ShowSystemMessage(const std::string& title, const std::string& text) {
    SystemMessage box(title, text);
    return CurrentModalRunner().Run(box);
}
