/*
 * Works out the 32-bit key under which each player, club, league or national team enters a ranking
 * list, and walks the world offering every candidate to the top slots. GatherRanking walks
 * continents and nations. National teams are keyed by NationKey and leagues by LeagueKey; clubs
 * and their squad players go through RankRankingListClubs with TeamKey, BestYouthPlayer or
 * PlayerKey. A larger key always ranks higher, so measures that should rank their smallest or most
 * negative value first are turned round or shifted. Measures outside the key's range are clamped
 * rather than wrapped. The Walk carries the chosen list down the walk.
 */
#include "ui/RankingListKeys.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "finance/InterestRates.h"
#include "ui/KeyedRanking.h"
#include "world/Continent.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

constexpr int kTimesTen = 10;
constexpr int kSkillWeight = 20;
constexpr uint32_t kWageUnit = 100;
constexpr int kRankingListHundredths = 100;
// Each step multiplies by 4/5: a value of 1000 becomes 800, then 640.
constexpr int kLevelScale = 4;  // fifths kept for each level below the top
constexpr int kLevelScaleOf = 5;

// A measure outside the key's range would wrap and rank first (a grade
// worse than 6.0, net assets beyond 32 bits): it stops at the range's end
// instead.
uint32_t NotBelowZero(int64_t x) { return static_cast<uint32_t>(std::clamp<int64_t>(x, 0, UINT32_MAX)); }
int32_t AsInt32(int64_t x) { return static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX)); }
uint32_t ScaledDown(uint32_t value) { return value * kLevelScale / kLevelScaleOf; }

// What the world's walk needs of the season: the inflation and the base
// rate, read once.
struct Walk {
    int category;
    int list;
    int sortChoice;
    // Read from the manager when the Walk is built, so one gathering uses one figure throughout.
    int inflation = g_manager.GetInflationPermille();
};

uint32_t PlayerKey(const Walk& w, const CLeague& league, const CPlayer& p, uint16_t rating, int matchDays) {
    switch (w.list) {
    case kRankOldestPlayer: return Complement(p.birthday);
    // Negative trends are lifted by 1000 so they still rank: a trend of -250 gives 750, and one at
    // or below -1000 gives 0 and stays out.
    case kRankBestTrend: return NotBelowZero(int64_t{p.GetDevelopmentTrend()} + kTrendZero);
    case kRankLargestPlayer: return p.height;
    case kRankAverageForm: return NotBelowZero(static_cast<int64_t>(p.averageForm * kRankingListHundredths));
    case kRankWorth: return p.GetTransferValue(w.inflation);
    case kRankAverageRating: {
        // A player without a grade yet has 600 and stays out.
        const int64_t k = int64_t{kRatingCeiling} - static_cast<int64_t>(p.averageGrade * kRankingListHundredths);
        return k == kRatingCeiling ? 0 : NotBelowZero(k);
    }
    case kRankSickestPlayer: return p.status >> CPlayer::kDaysOutShift;
    case kRankUselessPlayer: return Complement(rating);
    case kRankWorstPlayer:
        return Complement(p.GetWageDemand(p.IsProfessional(), league.division, true, false, w.inflation) / kWageUnit);
    case kRankPlayerSkills: {
        uint32_t sum = 0;
        for (int skill = 0; skill < kSkillCount; ++skill)
            sum += static_cast<uint32_t>(p.GetSkillLevel(skill) * kSkillWeight * p.GetStrengthClass());
        return sum;
    }
    case kRankOverpaid:
    case kRankUnderpaid: {
        // A player without transfer value gets 0 and enters neither list.
        if (p.styleTraits & CPlayer::kNoTransferValue)
            return 0;
        const uint32_t satisfaction = NotBelowZero(
            p.GetContractSatisfaction(p.IsProfessional(), league.division, matchDays, w.inflation));
        // Overpaid ranks the highest satisfaction first; underpaid ranks the lowest first, through
        // the complement.
        return w.list == kRankOverpaid ? satisfaction : Complement(satisfaction);
    }
    default: return 0;
    }
}

// The youth player with the largest demand as a top-league professional;
// the earlier one on equal demands; no entry without youth players.
RankedEntry BestYouthPlayer(const Walk& w, const CLeague& league, const CTeam& team) {
    // The null player lets the first youth player take the entry even at a demand of 0; later
    // players need a strictly larger demand to replace him.
    RankedEntry best{0, nullptr, &team, &league, nullptr};
    for (const auto& p : team.youth) {
        const uint32_t demand = p->GetWageDemand(true, 1, true, false, w.inflation) / kWageUnit;
        if (!best.player || demand > best.key)
            best = {demand, p.get(), &team, &league, nullptr};
    }
    return best;
}

uint32_t TeamKey(const Walk& w, const CLeague& league, const CTeam& team) {
    const CFinance& account = team.account;
    const bool passive = league.IsPassive();
    switch (w.list) {
    // Reversal ranks the smallest net assets first: -5 gives 0x80000004 and 100 gives 0x7FFFFF9B.
    // Clubs of passive leagues get 0 and stay out.
    case kRankPoorestClubs: return passive ? 0 : Reversal(AsInt32(account.GetNetAssets(team.capital)));
    case kRankExperiencedTeam: {
        uint32_t matches = 0;
        for (const auto& p : team.squad)
            matches += p->allMatches;
        return matches;
    }
    case kRankCoachSalary:
        // The user's club shows the manager's salary rather than its coach contract.
        return IsUserTeam(&team) ? NotBelowZero(g_manager.salary) : account.GetContract(kContractCoach).amount;
    case kRankLiquidFunds: {
        if (passive)
            return 0;
        const int64_t health = account.CalcHealthForecast(league, team);
        const int64_t income =
            account.CalcSeasonIncome(league, team, g_interestRates.investmentBase) / kRankingListHundredths;
        // Capital plus the health forecast's distance from kEvenHealth times a hundredth of the
        // season income. Shifted keeps signed order among unsigned keys (-1 gives 0x7FFFFFFF, 0
        // gives 0x80000000), and the table undoes it with Unshifted.
        return Shifted(AsInt32(int64_t{team.capital} + (health - CFinance::kEvenHealth) * income));
    }
    case kRankSeasonTickets: return account.GetSeasonTicketsSold();
    case kRankRichestClubs: return passive ? 0 : Shifted(AsInt32(account.GetNetAssets(team.capital)));
    case kRankTicketPrices: return passive ? 0 : account.GetAdmissionFee(static_cast<AdmissionHalf>(w.sortChoice));
    case kRankWageBill: return team.CalcSquadWageBill(league);
    case kRankAdvertising: return account.GetFigure(kIncomeSponsors);
    default: return 0;
    }
}

uint32_t NationKey(int list, const CTeam& nationalTeam) {
    if (list == kRankNationalStrength)
        return NotBelowZero(static_cast<int64_t>(nationalTeam.GetStrength() * kTimesTen));
    uint32_t matches = 0;
    for (const auto& p : nationalTeam.squad)
        matches += p->nationalMatches;
    return matches;
}

void RankRankingListClubs(const Walk& w, const CLeague& league, Ranking& ranking) {
    // Counted once per league and used for the contract satisfaction of each of its players.
    const int matchDays = league.GetMatchDayCount(true, true, true);
    for (const auto& club : league.clubs) {
        const CTeam& team = *club;
        if (w.category == kRankTeams) {
            OfferToRanking(ranking, w.list == kRankBestYouthPlayer
                                        ? BestYouthPlayer(w, league, team)
                                        : RankedEntry{TeamKey(w, league, team), nullptr, &team, &league, nullptr});
            continue;
        }
        std::vector<uint16_t> ratings;
        if (w.list == kRankUselessPlayer)
            ratings = team.RateSquadPlayers(league);
        for (size_t place = 0; place < team.squad.size(); ++place) {
            // Only the useless list rates the squad. For the other lists the vector stays empty
            // and each player gets kNeutralRating, which PlayerKey ignores outside that list.
            const uint16_t rating = place < ratings.size() ? ratings[place] : CTeam::kNeutralRating;
            const CPlayer& p = *team.squad[place];
            OfferToRanking(ranking, {PlayerKey(w, league, p, rating, matchDays), &p, &team, &league, nullptr});
        }
    }
}

}  // namespace

void OfferToRanking(Ranking& ranking, const RankedEntry& candidate) { OfferByKey(ranking, candidate); }

uint32_t LeagueKey(const CLeague& league, int list) {
    const size_t clubs = league.clubs.size();
    // An empty league ranks 0 and stays out, and the average below never divides by zero.
    if (clubs == 0)
        return 0;
    int64_t sum = 0;
    for (const auto& club : league.clubs) {
        switch (list) {
        case kRankLeagueFans: sum += club->GetFanAmount() * kTimesTen; break;
        case kRankLeagueEnvironment: sum += club->GetFinancialEnvironment() * kTimesTen; break;
        case kRankLeagueMedia: sum += club->GetMediaAttention() * kTimesTen; break;
        default: sum += static_cast<int64_t>(club->GetStrength() * kTimesTen); break;
        }
    }
    uint32_t value = NotBelowZero(sum / static_cast<int64_t>(clubs));
    // Every list but the strongest league loses a fifth per division below the first: 160 in
    // division 3 becomes 128, then 102. A passive league loses one more fifth.
    if (list != kRankStrongestLeague)
        for (int level = 1; level < league.division; ++level)
            value = ScaledDown(value);
    return league.IsPassive() ? ScaledDown(value) : value;
}

Ranking GatherRanking(const CWorld& world, int category, int list, int sortChoice) {
    Ranking ranking{};
    const Walk w{category, list, sortChoice};
    for (const auto& continent : world.continents)
        for (const auto& nation : continent->nations) {
            if (category == kRankNations) {
                const CTeam& team = nation->nationalTeam;
                OfferToRanking(ranking, {NationKey(list, team), nullptr, &team, nullptr, nation.get()});
                continue;
            }
            for (const auto& league : nation->leagues) {
                if (category == kRankLeagues)
                    OfferToRanking(ranking, {LeagueKey(*league, list), nullptr, nullptr, league.get(), nation.get()});
                else
                    RankRankingListClubs(w, *league, ranking);
            }
        }
    return ranking;
}
