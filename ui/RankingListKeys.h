#pragma once

#include <array>
#include <cstdint>

class CLeague;
class CNation;
class CPlayer;
class CTeam;
class CWorld;

// The top 20 of the ranking page's lists of categories 0-3 (player, team,
// league, nation), gathered afresh from the world on every paint.
enum RankingCategory : int { kRankPlayers, kRankTeams, kRankLeagues, kRankNations, kRankWorld };
constexpr int kRankingSlots = 20;

// The lists whose rows or keys differ from their category's others.
enum RankingList : int {
    kRankOldestPlayer = 0,
    kRankBestTrend = 1,
    kRankLargestPlayer = 2,
    kRankAverageForm = 3,
    kRankWorth = 4,
    kRankAverageRating = 5,
    kRankSickestPlayer = 6,
    kRankUselessPlayer = 7,
    kRankWorstPlayer = 8,
    kRankPlayerSkills = 9,
    kRankOverpaid = 10,
    kRankUnderpaid = 11,
    kRankPoorestClubs = 0,
    kRankBestYouthPlayer = 1,
    kRankExperiencedTeam = 2,
    kRankCoachSalary = 3,
    kRankLiquidFunds = 4,
    kRankSeasonTickets = 5,
    kRankRichestClubs = 6,
    kRankTicketPrices = 7,
    kRankWageBill = 8,
    kRankAdvertising = 9,
    kRankLeagueFans = 0,
    kRankLeagueEnvironment = 1,
    kRankLeagueMedia = 2,
    kRankStrongestLeague = 3,
    kRankNationalExperience = 0,
    kRankNationalStrength = 1,
};

// The measures that rank the smallest or a signed value first are stored
// turned round, so that every list ranks the largest key first.
constexpr uint32_t Complement(uint32_t x) { return UINT32_MAX - x; }
constexpr uint32_t Reversal(int32_t x) { return static_cast<uint32_t>(INT32_MAX) - static_cast<uint32_t>(x); }
constexpr uint32_t Shifted(int32_t x) { return static_cast<uint32_t>(x) + 0x80000000u; }
constexpr int32_t Unshifted(uint32_t key) { return static_cast<int32_t>(key - 0x80000000u); }
// "best trend" keeps the development trend above this; "best average
// rating" the grade's hundredths below the other.
constexpr uint32_t kTrendZero = 1000;
constexpr uint32_t kRatingCeiling = 600;

// One ranked row; a null pointer where the category shows no such object
// and in an empty slot (key 0).
struct RankedEntry {
    uint32_t key = 0;
    const CPlayer* player = nullptr;  // player lists and the best youth player
    const CTeam* team = nullptr;      // the player's club, the ranked club or national team
    const CLeague* league = nullptr;  // the club's or the ranked league
    const CNation* nation = nullptr;  // the ranked league's or national team's nation
};
using Ranking = std::array<RankedEntry, kRankingSlots>;

// A candidate enters only above the last slot and goes before the first
// smaller key, so a key of 0 never enters and equal keys keep the one met
// first.
void OfferToRanking(Ranking& ranking, const RankedEntry& candidate);

// The world walked continent, nation, league, club and player in stored
// order. sortChoice picks the admission fee of "most expensive tickets"
// (0 bench, 1 seat).
Ranking GatherRanking(const CWorld& world, int category, int list, int sortChoice);

// The league's climate value (fans, environment or media by list) or its
// strength, each times ten, averaged over its clubs and scaled down for
// its level and for a passive league.
uint32_t LeagueKey(const CLeague& league, int list);
