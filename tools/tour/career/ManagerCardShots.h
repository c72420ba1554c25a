#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The manager's cards over the main window as it stands, sized to it: the
// commitment card of the training camp in each of its three variants and
// booked out, and the property cards (used, not used, each also selected,
// and an empty slot both ways) beside the list of his property's
// advantages. The manager is left as he was.
std::vector<DialogPicture> ShowManagerCards(HeadlessGameWindow& game);
