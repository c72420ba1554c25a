#pragma once

#include <string>

// Tells the player that a menu item or a button leads to a part of the game
// this version does not have; the item names the box. The screens use it
// as the main window does, so it speaks through the player messages.
void TellNotAvailable(const std::string& item);
