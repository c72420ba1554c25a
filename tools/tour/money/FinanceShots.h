#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// The club finances dialog and the season calculation of the user's club,
// over the main window as it stands, for a club with a loan and an
// investment: the sponsors page with the sponsors' offers, the same page
// once a sponsor has signed, the page from the forecast, the season
// calculation in forecast mode; then, with half a season booked, every
// other page, those with forecast figures again from the forecast, the
// tax box of the season end and the season's figures. The club's account
// and the manager's figures are as before afterwards. None without a club.
std::vector<DialogPicture> ShowFinanceDialogs(HeadlessGameWindow& game);
