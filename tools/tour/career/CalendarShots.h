#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The calendar in the month of the user's next match, a few days before
// it, with an appointment of each colour the diary gives (a work
// engagement, a hospital visit, job talks, a commitment at each variant, a
// training camp) beside the match days, once as painted and once with a
// commitment card dragged over the list; and the weekly overview of those
// days with the match and an appointment. The game's date, the manager's
// diary, counts and variants and the club's account are as before
// afterwards. None without a club or a match to come.
std::vector<DialogPicture> ShowCalendarDays(HeadlessGameWindow& game);
