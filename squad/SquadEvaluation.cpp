/*
 * Builds the squad evaluation in one pass over the squad. The pass gathers totals, position counts
 * and top strengths, and for each player his points, cost per point and satisfaction. The cost per
 * point then sets the order through CheapestFirst.
 */
#include "squad/SquadEvaluation.h"

#include <algorithm>

#include "world/League.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr uint32_t kNeutralWeight = 1000;

// Until enough of the season is played its figures say little.
uint32_t ExpectedMatches(const CPlayer& p, int seasonMatchDays, int played) {
    // Example: 30 match days with 2 played expect 20 matches; with 10 played, 8 league matches
    // expect 8 * 30 / 10 = 24.
    if (played < kTellingMatchDays)
        return static_cast<uint32_t>(seasonMatchDays * 2 / 3);
    return static_cast<uint32_t>(p.leagueMatches * seasonMatchDays / played);
}

// Cheapest first; an equal cost keeps the squad order.
std::vector<uint8_t> CheapestFirst(const CTeam& team, const std::vector<uint32_t>& cost) {
    std::vector<uint8_t> order;
    for (size_t i = 0; i < team.squad.size(); ++i)
        if (!team.squad[i]->IsOnTrial())
            order.push_back(static_cast<uint8_t>(i));
    // A player whose costPerPoint stayed 0 sorts before all others.
    std::stable_sort(order.begin(), order.end(), [&](uint8_t a, uint8_t b) { return cost[a] < cost[b]; });
    return order;
}

}  // namespace

int SquadEvaluation::AverageStrength() const {
    // The divisor is the squad size plus one: a total of 60 over 14 players gives 480 / 15 = 32,
    // shifted to 4.
    return totalStrength * 8 / (static_cast<int>(points.size()) + 1) >> 3;
}

SquadEvaluation EvaluateSquad(const CTeam& team, const CLeague& league, int inflationPermille) {
    SquadEvaluation e;
    const size_t n = team.squad.size();
    e.ratings = team.RateSquadPlayers(league);
    e.seasonMatchDays = league.GetMatchDayCount(true, true, true);
    // Before the first match day the count would be minus one.
    e.matchDaysPlayed = std::clamp(league.currentMatchDay - 1, 0, e.seasonMatchDays);
    e.leagueLevel = league.division;
    e.inflationPermille = inflationPermille;
    e.points.resize(n);
    e.costPerPoint.resize(n);
    e.satisfaction.resize(n);
    int matches = 0;
    int goals = 0;
    int strength = 0;
    for (size_t i = 0; i < n; ++i) {
        const CPlayer& p = *team.squad[i];
        goals += p.leagueGoals;
        strength += p.GetStrengthClass();
        matches += p.leagueMatches;
        // A position past the seven comes only from a damaged save: he counts at none.
        if (const auto position = static_cast<size_t>(p.GetPosition()); position < kPositionCount) {
            ++e.countAtPosition[position];
            e.maxStrengthAtPosition[position] = std::max(e.maxStrengthAtPosition[position], p.GetStrengthClass());
        }
        e.points[i] = p.GetWageDemand(p.IsProfessional(), e.leagueLevel, true, false, inflationPermille) / 100;
        // The weight is points times rating; below 1000 the cost stays 0, since weight / 1000
        // would be 0.
        const uint32_t weight = e.points[i] * e.ratings[i];
        if (weight >= kNeutralWeight)
            e.costPerPoint[i] =
                (p.GetSalary() + p.GetBonus() * ExpectedMatches(p, e.seasonMatchDays, e.matchDaysPlayed)) /
                (weight / kNeutralWeight);
        e.satisfaction[i] = static_cast<uint16_t>(
            p.GetContractSatisfaction(p.IsProfessional(), e.leagueLevel, e.seasonMatchDays, inflationPermille));
    }
    e.totalMatches = std::max(matches, 1);
    e.totalGoals = std::max(goals, 1);
    e.totalStrength = std::max(strength, 1);
    e.order = CheapestFirst(team, e.costPerPoint);
    return e;
}
