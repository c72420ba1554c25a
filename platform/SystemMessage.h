#pragma once

#include <string>

// A plain box of the system's own with a text and an OK button, outside
// the game's skin. It goes to the dialog runner as a dialog of this kind
// without a window; the window backend shows it as the desktop's message
// box, the headless runner records it.
constexpr const char* kSystemMessageKind = "system message";

// False when the box could not be shown (a desktop without a message
// system), so that the caller may tell it another way.
bool ShowSystemMessage(const std::string& title, const std::string& text);
