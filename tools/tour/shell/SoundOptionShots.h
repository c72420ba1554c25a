#pragma once

#include <filesystem>
#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The sound options over the main window, on a copy of its settings, with
// the music of the shipped program folder's "Sound\" lent to the game's
// folder for the pictures (the game itself plays none): the playlist the
// whole folder, a title of the second list marked, a row of each pane
// selected and random order on; and the playlist cleared, "transfer all"
// offered.
std::vector<DialogPicture> ShowSoundOptions(HeadlessGameWindow& game, const std::filesystem::path& shipped);
