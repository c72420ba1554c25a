#pragma once

// A game for the real-window test of the hospital: players of the
// manager's club lie injured, each with another injury and a few weeks
// out, as the match and the training leave them.

// The club's first `count` players (all, when it has fewer) become its
// patients; nothing without a club.
void InjureClubPlayers(int count);
