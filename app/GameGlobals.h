#pragma once

// Every game starts from the game's globals as the program has them before
// its first game: the manager, the date and the season's calendar, the
// no-club team and the placeholder player, the orders the last rankings
// left, the match being computed and its report, the training week and
// the user's week plans, the interest rates, the editors' places and what
// the screens keep of a game. None of them may point into the world of a
// game before. The program's settings (the options, the match options and
// speeds, the skin) and what it keeps for the whole run stay as they are.
// The main window calls it for each game it starts or loads, and the tests
// between each two tests: a new global of the game gets its reset here.
void ResetGameGlobals();
