#pragma once

class HeadlessGameWindow;

// A new game played on to late June, written with a talk in the manager's
// diary on a day of the season: the real-window test of the diary's fresh
// start in the new season starts from such a game.

// Plays the game's days up to 28 June, its steps not yet run: three days
// before the season changes. The manager keeps his job all the while, with
// a contract that runs into the next season. False when a day got stuck
// or the season changed before.
bool RunToLateJune(HeadlessGameWindow& game);

// Books a contract talk on the season day with the first of the club's
// players whose contract lasts into the next season, so that a talk held
// again on that day would find him; false when the day is taken or no
// player has such a contract.
bool BookContractTalk(int seasonDay);
