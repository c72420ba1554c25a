#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The job offers of four clubs of another league and of three national
// teams, each with its second row selected, and the club page of the
// overview before a match of the manager's national team (his nation's,
// lent to him for the picture) against another nation's: the national
// teams' cards. None without a world of two nations.
std::vector<DialogPicture> ShowJobOffers(HeadlessGameWindow& game);
