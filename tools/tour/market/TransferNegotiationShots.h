#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The transfer negotiation over a player of another club of the user's
// league: its offers page as the competition opens and half-way through a
// round of raises, and its transfer-costs page after the user raised his
// offer twice and proposed it. Nothing is carried out. None without a club.
std::vector<DialogPicture> ShowTransferNegotiation(HeadlessGameWindow& game);
