#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;
struct PlayerMessage;

// A message box as its window paints it, over the main window, without
// running it.
Bitmap ShowMessageBox(HeadlessGameWindow& game, const PlayerMessage& message);

// The boxes of two random events with the longest texts, one of a player of
// the user's club and one of the team, as the events would show them, over
// the main window as it stands. Nothing happens to the club. None without a
// club.
std::vector<DialogPicture> ShowEventBoxes(HeadlessGameWindow& game);
