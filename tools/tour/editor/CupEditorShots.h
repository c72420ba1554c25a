#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The cup editor on three cups of the game: the manager's nation's cup, a
// continental cup of his continent (its ranking points and loser links) and
// the world cup, given a group phase with a main round for the picture.
// Each ends by Escape; what the dialog changes at once on a cup, and what
// the picture set, is put back.
std::vector<DialogPicture> ShowCupEditors(HeadlessGameWindow& game);
