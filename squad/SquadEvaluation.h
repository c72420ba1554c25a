#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/Vocabulary.h"

// Before the fourth match day a player is expected in two thirds of the season.
constexpr int kTellingMatchDays = 4;

class CLeague;
class CTeam;

// The players evaluation: what each squad player is worth on the market
// (his points, his wage demand in hundreds), what he brings his club this
// season (his benefit, 1000 per mille neutral) and from both what the club
// pays for each point of benefit-weighted worth. The vectors run by squad
// index; `order` lists the players cheapest first, without those on trial.
struct SquadEvaluation {
    std::vector<uint16_t> satisfaction;  // percent of his wage demand his contract pays
    std::array<int, kPositionCount> countAtPosition{};
    std::array<int, kPositionCount> maxStrengthAtPosition{};
    int seasonMatchDays = 0;
    int matchDaysPlayed = 0;  // 0 to the season's match days
    int leagueLevel = 1;
    int inflationPermille = 0;
    // Sums over the squad, at least 1.
    int totalMatches = 1;
    int totalGoals = 1;
    int totalStrength = 1;
    std::vector<uint8_t> order;
    std::vector<uint32_t> costPerPoint;  // 0 when points × benefit stay below 1000
    std::vector<uint32_t> points;
    std::vector<uint16_t> ratings;

    int Listed() const { return static_cast<int>(order.size()); }
    // The squad's average strength class as the characterisation weighs a player against it.
    int AverageStrength() const;
};

SquadEvaluation EvaluateSquad(const CTeam& team, const CLeague& league, int inflationPermille);
