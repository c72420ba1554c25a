#pragma once

class HeadlessGameWindow;

// A new game played on to a few days before the season honours of 14 June,
// for the real-window test of the honours dialog: the season's matches
// played, so that its best have their goals and grades.

// Plays the game's days up to `daysBefore` days before 14 June, that
// day's steps not yet run, the manager kept in his job. False when a day
// got stuck or the season changed before.
bool RunToHonoursEve(HeadlessGameWindow& game, int daysBefore);
