#pragma once

#include <string>

// What a kill in the middle of a write left behind, tidied at start-up
// before the player can look for a file: the temporary files of the
// options file, the world file (which the world editor writes back), the
// save games, the automatic save, the highscore list and the exports of
// world parts go, the file each would have replaced staying as its last
// whole write; an automatic save cut between its steps is finished
// (FinishAutosave). No file the game does not write is touched.
void TidyLeftoverFiles(const std::string& worldFolder, const std::string& worldFileName);
