#pragma once

#include <cstdint>
#include <string>

class CArena;
class CPlayer;

// The steps of a new own club that its investments buy.

// How many times an amount exceeds a threshold that doubles after each
// step, counted from `from` and stopping at `most`. The threshold starts at
// `times` the league's average season income, or at 2^30 when that is 0.
int CountInvestmentSteps(uint32_t amount, uint32_t averageIncome, uint32_t times, int from, int most);

// The arena the match-place share pays for: a score board from a twentieth
// of it, then new lines round the grid, side after side, of a block kind
// the richer the share, and with what is left too little for a line, one
// enlargement of each block while the money lasts.
void BuildOwnClubArena(CArena& arena, uint32_t share, uint32_t averageIncome, int32_t inflationPermille);

// A name from the founder's pool, "First Last": the text before the first
// blank is the first name, the rest the last name; his nickname stays.
void GiveName(CPlayer& player, const std::string& fullName);
