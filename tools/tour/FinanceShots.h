#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The club finances dialog and the season calculation of the user's club,
// over the main window as it stands, for a club with a loan and an
// investment: the sponsors page with the sponsors' offers, the same page
// once a sponsor has signed, the page from the forecast, every other page's
// frame, and the season calculation in forecast and in figures mode. The
// club's account is as before afterwards. None without a club.
std::vector<DialogPicture> ShowFinanceDialogs(HeadlessGameWindow& game);
