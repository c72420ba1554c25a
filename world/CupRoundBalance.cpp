#include "world/CupRoundBalance.h"

#include <algorithm>

namespace {

// Ten rounds at most are edited; the shift stays far below the int's width.
constexpr int kMaxRoundShift = 30;

int TwoToThe(int exponent) { return 1 << std::clamp(exponent, 0, kMaxRoundShift); }

// Teams starting in each round, the teams passed in included.
std::vector<int> EntrantsPerRound(const CupRoundLayout& layout) {
    std::vector<int> entrants(static_cast<size_t>(layout.rounds), 0);
    for (const uint8_t round : layout.entryRounds)
        ++entrants[round >= 1 && round <= layout.rounds ? round - 1 : 0];
    for (size_t k = 0; k < entrants.size() && k < layout.incoming.size(); ++k)
        entrants[k] += layout.incoming[k];
    return entrants;
}

}  // namespace

// Columns are counted from the final (c = 0) backwards: the final needs two
// teams, each round before it twice the teams of the next less those that
// only start in the next. A group round needs its groups' teams and lets any
// smaller number of them go on to the round after it.
std::vector<RoundBalance> BalanceRounds(const CupRoundLayout& layout) {
    const int rounds = layout.rounds;
    if (rounds <= 0)
        return {};
    const std::vector<int> entrants = EntrantsPerRound(layout);
    auto startingIn = [&](int column) { return entrants[static_cast<size_t>(rounds - 1 - column)]; };
    const bool grouped = layout.groupRound >= 1 && layout.groupRound <= rounds;
    const int groupColumn = grouped ? rounds - layout.groupRound : rounds;
    const int groupTeams = layout.groupTeams;

    std::vector<RoundBalance> balance(static_cast<size_t>(rounds));
    for (int c = 0; c < rounds; ++c) {
        const int k = rounds - 1 - c;
        RoundBalance& b = balance[static_cast<size_t>(k)];
        if (grouped && c >= groupColumn) {
            b.need = groupTeams * TwoToThe(c - groupColumn);
            for (int s = groupColumn; s < c; ++s)
                b.need -= startingIn(s) * TwoToThe(c - s);
        } else {
            b.need = TwoToThe(c + 1);
            for (int s = 0; s < c; ++s)
                b.need -= startingIn(s) * TwoToThe(c - s);
        }
        b.missing = b.need - entrants[static_cast<size_t>(k)];
        if (!grouped || c >= groupColumn) {
            int winners = 0;
            for (int j = 0; j < k; ++j)
                winners += entrants[static_cast<size_t>(j)] * TwoToThe(j);
            b.missing -= winners / TwoToThe(k);
        } else {
            const int fromGroups = groupTeams / TwoToThe(groupColumn - c - 1);
            b.missing = b.missing > 0 && b.missing < fromGroups ? 0 : b.missing - fromGroups;
        }
    }
    return balance;
}

bool RoundsAreBalanced(const std::vector<RoundBalance>& rounds) {
    return std::all_of(rounds.begin(), rounds.end(), [](const RoundBalance& b) { return b.missing == 0; });
}
