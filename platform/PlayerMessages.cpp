/*
 * Sends the game rules' messages to the installed PlayerMessageService when there is one.
 * Otherwise each call builds a PlainMessage on the stack and hands it to the current dialog
 * runner. Only that runner path checks IsSuppressedMessage, so an installed service receives event
 * boxes too. The entry and choice parameters are written only after the runner reports success, so
 * a box that fails or is cancelled leaves them as they were.
 */
#include "platform/PlayerMessages.h"

#include <utility>

#include "platform/GameOptions.h"
#include "platform/ModalRunner.h"

namespace {

// Null until SetPlayerMessageService installs a service; the code here never deletes it.
PlayerMessageService* g_service = nullptr;

// The box as the dialog runner sees it when no window paints it; with an
// entry, the runner's answer fills it.
class PlainMessage : public ModalDialog {
public:
    PlainMessage(const PlayerMessage& message, std::string entry, std::vector<std::string> answers = {})
        : message_(message), entry_(std::move(entry)), answers_(std::move(answers)) {}

    ModalRecord Describe() const override {
        ModalRecord r;
        r.kind = "message";
        r.title = message_.title;
        r.text = message_.text;
        r.flags = message_.flags;
        r.extra = message_.icon;
        r.inputText = entry_;
        r.choiceLabels = answers_;
        return r;
    }
    void Accept(const ModalAnswer& answer) override {
        // The typed text is kept only for an OK answer on a box with MSG_INPUT. A choice outside
        // the answers list is ignored, so Choice stays 0, as it does for a plain OK.
        if (answer.ok && answer.inputText && (message_.flags & MSG_INPUT))
            entry_ = *answer.inputText;
        if (answer.ok && answer.choice && *answer.choice >= 0 &&
            *answer.choice < static_cast<int>(answers_.size()))
            choice_ = *answer.choice;
    }
    const std::string& Entry() const { return entry_; }
    int Choice() const { return choice_; }

private:
    // This refers to the caller's message, which outlives the box because each box lives only
    // within the call that made it.
    const PlayerMessage& message_;
    std::string entry_;
    std::vector<std::string> answers_;
    int choice_ = 0;
};

}  // namespace

bool IsSuppressedMessage(uint32_t flags) { return (flags & MSG_EVENT) && !g_optShowEvents; }

bool TellPlayer(const PlayerMessage& message) {
    if (g_service)
        return g_service->Show(message);
    if (IsSuppressedMessage(message.flags))
        return false;
    PlainMessage box(message, {});
    return CurrentModalRunner().Run(box);
}

bool AskPlayer(const PlayerMessage& message, std::string& entry) {
    PlayerMessage asking = message;
    // The flag is set on a copy, so the caller's message keeps its own flags. The flag is what
    // lets Accept take the typed text.
    asking.flags |= MSG_INPUT;
    if (g_service)
        return g_service->Ask(asking, entry);
    if (IsSuppressedMessage(asking.flags))
        return false;
    PlainMessage box(asking, entry);
    if (!CurrentModalRunner().Run(box))
        return false;
    entry = box.Entry();
    return true;
}

bool ChooseAnswer(const PlayerMessage& message, const std::vector<std::string>& answers, int& choice) {
    if (g_service)
        return g_service->Choose(message, answers, choice);
    if (IsSuppressedMessage(message.flags))
        return false;
    PlainMessage box(message, {}, answers);
    if (!CurrentModalRunner().Run(box))
        return false;
    choice = box.Choice();
    return true;
}

PlayerMessageService* SetPlayerMessageService(PlayerMessageService* service) {
    PlayerMessageService* previous = g_service;
    g_service = service;
    return previous;
}
