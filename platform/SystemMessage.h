#pragma once

#include <string>

// A plain box of the system's own with a text and an OK button, outside
// the game's skin: for what must be told whether or not the skin paints.
// It goes to the dialog runner as a dialog of this kind without a window;
// the window backend shows it as the desktop's message box, the headless
// runner records it.
constexpr const char* kSystemMessageKind = "system message";

void ShowSystemMessage(const std::string& title, const std::string& text);
