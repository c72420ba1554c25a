#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The contract offer over the main window as it stands: a main sponsor's
// offer and a player's professional contract, each in easy and in expert
// mode, the heart monitor a little way into its sweep. The options word is
// put back afterwards.
std::vector<DialogPicture> ShowContractOffers(HeadlessGameWindow& game);
