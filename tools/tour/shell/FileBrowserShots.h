#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The file browser over the main window as it stands: saving the game under
// the club's name, loading one with a save game selected, and choosing a
// crest with its picture shown, and asking for a missing world on a walk
// that begins in the program folder, its sub-folders and ".." first. Save games named after the world's first
// clubs are laid into the program folder for it and removed again.
std::vector<DialogPicture> ShowFileBrowser(HeadlessGameWindow& game);
