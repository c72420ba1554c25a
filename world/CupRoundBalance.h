#pragma once

#include <cstdint>
#include <vector>

// A cup's rounds as the editor checks them while its places are laid out:
// whether each round receives exactly the teams its pairings (or its
// groups) need, from the places that start there, the teams other cups pass
// in and the winners of the rounds before.
struct CupRoundLayout {
    int rounds = 0;
    int groupRound = 0;  // 1-based; 0 without a group phase
    int groupTeams = 0;  // groups x teams per group
    std::vector<uint8_t> entryRounds;  // per place; outside 1..rounds counts as round 1
    std::vector<int> incoming;         // per round index, teams passed in from other cups
};

// One round's figures: the teams the round needs, and how many of them no
// place or earlier round provides yet (negative: too many).
struct RoundBalance {
    int need = 0;
    int missing = 0;
    bool operator==(const RoundBalance&) const = default;
};

// Per round index (0 = the first round, the last the final).
std::vector<RoundBalance> BalanceRounds(const CupRoundLayout& layout);
// True when no round misses or has a team too many.
bool RoundsAreBalanced(const std::vector<RoundBalance>& rounds);
