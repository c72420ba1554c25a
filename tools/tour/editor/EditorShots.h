#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The editor's player and stadium dialogs over the main window, filled from
// the user's club of the shipped world: its first player in "edit player",
// and a copy of its arena in
// "edit stadium" with the part spin turned to the 100 seats. Both end by
// Escape, so the game keeps its club as it was. None without a club.
std::vector<DialogPicture> ShowEditorDialogs(HeadlessGameWindow& game);
