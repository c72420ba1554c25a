#pragma once

#include <vector>

#include "tools/tour/DialogPicture.h"

class HeadlessGameWindow;

// Gives the user's club a loan and an investment through the loans dialog,
// answered as the user would type the amounts, so the finance screens show
// running transactions. Nothing without a club.
void TakeLoanAndInvestment(HeadlessGameWindow& game);

// The loans dialog of each kind for the user's club with its first entry
// selected, and the value entry of an amount and of a price in hundredths,
// over the main window as it stands. Nothing is booked. None without a club.
std::vector<DialogPicture> ShowLoans(HeadlessGameWindow& game);
