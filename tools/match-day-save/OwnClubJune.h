#pragma once

#include <cstdint>

// A game for the real-window test of founding the manager's own club: a
// June day of his first season, he at the highest coaching level with the
// money a club takes.

// The money he has for it.
constexpr int32_t kOwnClubSavings = 3000000;

// Moves the game to 10 June of its season, the weeks between left out, and
// makes him a manager of the top level with kOwnClubSavings of his own.
void PrepareOwnClubJune();
