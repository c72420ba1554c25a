#pragma once

class HeadlessGameWindow;

// A new game played on to the eve of a Monday on which the board's
// evaluation may move the manager's coaching level (every fourth season
// week), written with a manager set up for a rise: the real-window test of
// the skill levels dialog and of a skill gained by work starts from it.
// The weekly report, as the date becomes that Monday, brings the skill;
// the Monday's steps, once time runs again, raise the level.

// Plays the game's days up to the first Monday of a fourth season week,
// its steps not yet run, the manager kept in his job; false when a day got
// stuck or no such Monday came.
bool RunToLevelCheckEve(HeadlessGameWindow& game);

// Sets the manager's coaching level five below the level his evaluation
// deserves, which makes the rise certain, with his group points summing to
// six times it; a past of points won lifts what a new manager deserves to
// a level that allows it, and up to just below the next. His first group
// works for his level and its progress is past that level's threshold,
// with room left for one more skill, so that the weekly report brings a
// skill for it. False when no such level fits.
bool PrepareLevelRise();
