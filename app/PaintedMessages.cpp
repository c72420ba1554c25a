#include "app/PaintedMessages.h"

#include "app/MessageDlg.h"

namespace {

// The box with an entry line when entry is given, which then takes what
// was typed, and with the answers as buttons, the one taken into choice.
bool OpenBox(const PlayerMessage& message, std::string* entry, const std::vector<std::string>& answers = {},
             int* choice = nullptr) {
    CMessageDlg box;
    box.title = message.title;
    box.text = message.text;
    if (entry)
        box.inputText = *entry;
    for (size_t i = 0; i < answers.size() && i < box.choiceLabels.size(); ++i)
        box.choiceLabels[i] = answers[i];
    if (!box.Open(message.flags, message.icon))
        return false;
    if (entry)
        *entry = box.inputText;
    if (choice)
        *choice = box.choice;
    return true;
}

}  // namespace

bool PaintedMessages::Show(const PlayerMessage& message) { return OpenBox(message, nullptr); }

bool PaintedMessages::Ask(const PlayerMessage& message, std::string& entry) { return OpenBox(message, &entry); }

bool PaintedMessages::Choose(const PlayerMessage& message, const std::vector<std::string>& answers, int& choice) {
    return OpenBox(message, nullptr, answers, &choice);
}
