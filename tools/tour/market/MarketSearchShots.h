#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The player search with the strength "8" and "< 22" set and its results,
// the fourth selected; the search by club on the user's club and its third
// player, in its modes for transfer talks, for a national team (his
// nation's, lent to the manager for the picture) and for a coaching job;
// and the transfer planning on both of its tabs, with a few transfers
// agreed for the picture. None without a club in a nation.
std::vector<DialogPicture> ShowMarketSearches(HeadlessGameWindow& game);
