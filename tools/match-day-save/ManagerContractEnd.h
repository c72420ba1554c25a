#pragma once

// Games for the real-window tests of the manager's own contract: one that
// runs out with the season, and one that the board has ended.

// His contract has one season left and neither side holds an option to
// extend it, with a committee and fans behind him who would talk about a
// longer one; nothing without a club.
void LeaveOneContractYear();

// The board sends him away: he is without a club, in the nation with the
// most clubs.
void SendManagerAway();
