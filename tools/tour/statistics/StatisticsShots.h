#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The statistics screen's pages of the user's league and of a passive
// league of the world (when it has one): the latest table, the match days,
// each league statistics page and each finance ranking; then the nation's
// cup, and on the "recent" page the world cup, the continental championship
// and its qualification, the nation's play-offs, its national team, the
// continent's nation ranking, the nation's most capped players and the
// world-wide top-20 pages;
// then every history page, over the records of two season changes. The
// screen's selections and the history are as before afterwards. None
// without a club.
std::vector<DialogPicture> ShowStatisticsPages(HeadlessGameWindow& game);
