#pragma once

class HeadlessGameWindow;

// A new game on the eve of the computer clubs' first weekly transfer
// decisions, made ready for a player the user lists: every computer club
// of the user's nation plans its squad at the coming check, as one with
// money left over does, and the manager has no free talks left, so that
// the clubs seek his players only once they are on the transfer list.
// The real-window test of a sale starts from such a game.

// Plays the game's days up to the first whose end brings the weekly report
// with the clubs' decisions (a Sunday: the report follows as the date
// turns to Monday); false when none came within dayLimit days or a day
// got stuck.
bool RunToTransferDecisionsEve(HeadlessGameWindow& game, int dayLimit);

// The clubs of the manager's nation plan their squads at their next check
// and his free talks are used up.
void AwaitListedPlayers();
