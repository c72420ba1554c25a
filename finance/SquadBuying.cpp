#include <algorithm>
#include <functional>
#include <vector>

#include "finance/PositionMarket.h"
#include "finance/SquadPlan.h"
#include "platform/Random.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/PlayerSearch.h"
#include "world/Team.h"
#include "world/TransferMarket.h"

// The transfer market of a computer-run club: searches of its nation's
// clubs for players it can afford, and transfer talks with their clubs.

namespace {

constexpr int kHighestSearchedClass = 9;
constexpr int kHighestSearchedTalent = 3;
constexpr uint32_t kPrimeAgeMask = 0xFFC0;  // 23 to 32 years
constexpr uint32_t kYoungAgeMask = 0x1F;    // 17 to 21 years
constexpr int kCheapSearchMargin = 30;     // strength x 10 below the team's

// Bits s + 1 for the strength classes s from `lowest` up.
uint16_t StrengthBitsFrom(int lowest) {
    uint16_t mask = 0;
    // A weak squad's lowest class falls below -1, whose bit s + 1 would be a negative shift.
    for (int s = std::max(lowest, -1); s <= kHighestSearchedClass; ++s)
        mask = static_cast<uint16_t>(mask | 1u << (s + 1));
    return mask;
}

uint8_t TalentBitsFrom(int lowest) {
    uint8_t mask = 0;
    for (int t = std::max(lowest, 0); t <= kHighestSearchedTalent; ++t)
        mask = static_cast<uint8_t>(mask | 1u << t);
    return mask;
}

PlayerSearchFilter NationFilter(const ComputerClub& club) {
    PlayerSearchFilter filter;
    filter.oneNation = true;
    filter.nationNumber = club.nation.nationNumber;
    return filter;
}

uint32_t WageDemand(const ComputerClub& club, const CPlayer& player) {
    return player.GetWageDemand(club.league.IsProfessional(), club.league.division, false, false,
                                g_manager.GetInflationPermille());
}

// Opening talks moves no one, so the club's league weighs the same in all
// talks of a search: the caller works it out once.
bool OpenTalks(const ComputerClub& club, const TalksLeague& league, CPlayer& player) {
    return club.nation.OpenTransferTalks(&player, &club.team, 1 + RandBelow(TransferEntry::kMaxTalksOffset), false,
                                         league);
}

// The club's own players, sorted, for the many "is he ours?" tests of the
// searches: a binary search instead of a walk of the squad. Opening talks
// moves no one, so the squad stays as it was taken.
class OwnPlayers {
public:
    explicit OwnPlayers(const CTeam& team) {
        players_.reserve(team.squad.size());
        for (const auto& player : team.squad)
            players_.push_back(player.get());
        std::sort(players_.begin(), players_.end(), std::less<const CPlayer*>());
    }

    bool Contains(const CPlayer* player) const {
        return std::binary_search(players_.begin(), players_.end(), player, std::less<const CPlayer*>());
    }

private:
    std::vector<const CPlayer*> players_;
};

// A search's round: the less urgent the position, the more it looks at
// players whose contracts end; rounds take turns between listed players
// and all players.
struct BuyingRound {
    int urgency = 0;
    int number = 0;
    bool Odd() const { return number % 2 != 0; }
    bool LooksAtUnlisted() const { return Odd() == (urgency < 3); }
};

uint32_t AskingPrice(const ComputerClub& club, const CPlayer& player, const BuyingRound& round) {
    const int permille = g_manager.GetInflationPermille();
    if (!player.IsOnTransferList(false) && round.LooksAtUnlisted()) {
        const bool contractEnds = !player.IsProfessional() || player.contractYears < 2;
        return contractEnds ? 0 : player.GetTransferValue(permille);
    }
    TransferEntry entry;
    if (!club.nation.GetTransferEntryOfPlayer(&player, entry))
        return player.GetTransferValue(permille);
    if (entry.loan)
        return 0;
    return entry.price != 0 ? entry.price : player.GetTransferValue(permille);
}

class PositionSearch {
public:
    PositionSearch(const ComputerClub& club, const TalksLeague& league, const PositionMarket& market,
                   const OwnPlayers& own, SquadPlan& plan, int position, std::vector<CPlayer*>& candidates)
        : club_(club),
          league_(league),
          market_(market),
          own_(own),
          plan_(plan),
          position_(position),
          filter_(NationFilter(club)),
          candidates_(candidates) {
        filter_.positionMask = static_cast<uint8_t>(1u << position);
        filter_.strengthMask = StrengthBitsFrom(plan.teamStrength / 10);
        filter_.talentMask = TalentBitsFrom(plan.teamTalent / 10);
        filter_.ageMask = kPrimeAgeMask;
    }

    void Run(int urgency) {
        const int calmest = SquadPlan::kUrgent - (club_.team.account.IsProfessional() ? 1 : 0);
        for (int number = 0; number < urgency; ++number) {
            const BuyingRound round{urgency, number};
            filter_.contractEndsOnly = urgency < calmest;
            filter_.listedOnly = !round.LooksAtUnlisted();
            if (RunRound(round))
                return;
            WidenSearch();
        }
    }

private:
    // The players found that are neither put aside nor the club's own, the
    // strongest first. The list is made again each round in the same room.
    const std::vector<CPlayer*>& Candidates() {
        candidates_.clear();
        market_.Search(position_, filter_, candidates_);
        std::erase_if(candidates_, [&](CPlayer* player) {
            if (IsPutAside(player))
                return true;
            if (!own_.Contains(player))
                return false;
            PutAside(player);
            return true;
        });
        SortPlayerList(candidates_);
        return candidates_;
    }

    // Kept sorted: a round asks about each player found.
    bool IsPutAside(const CPlayer* player) const {
        return std::binary_search(putAside_.begin(), putAside_.end(), player, std::less<const CPlayer*>());
    }
    void PutAside(const CPlayer* player) {
        putAside_.insert(std::lower_bound(putAside_.begin(), putAside_.end(), player, std::less<const CPlayer*>()),
                         player);
    }

    // True once talks about a player are open.
    bool RunRound(const BuyingRound& round) {
        for (CPlayer* player : Candidates()) {
            // A price beyond the budget needs no wage demand: it only adds.
            const int64_t price = AskingPrice(club_, *player, round);
            if (price >= plan_.budget) {
                PutAside(player);
                continue;
            }
            const int64_t cost = price + WageDemand(club_, *player);
            if (cost >= plan_.budget) {
                PutAside(player);
            } else if (OpenTalks(club_, league_, *player)) {
                plan_.budget -= cost;
                return true;
            }
        }
        return false;
    }

    // Weaker, of more ages, and now and then less talented.
    void WidenSearch() {
        filter_.strengthMask = static_cast<uint16_t>(filter_.strengthMask >> 1);
        filter_.ageMask = filter_.ageMask << 1 | filter_.ageMask | filter_.ageMask >> 1;
        const uint8_t talent = filter_.talentMask;
        filter_.talentMask = static_cast<uint8_t>(RandBelow(2) == 0 ? talent >> 1 : talent | talent >> 1);
    }

    const ComputerClub& club_;
    const TalksLeague& league_;
    const PositionMarket& market_;
    const OwnPlayers& own_;
    SquadPlan& plan_;
    int position_;
    PlayerSearchFilter filter_;
    std::vector<CPlayer*>& candidates_;
    std::vector<const CPlayer*> putAside_;
};

}  // namespace

void BuyPlayers(const ComputerClub& club, SquadPlan& plan) {
    const PositionMarket market(club);
    const OwnPlayers own(club.team);
    // The plan has just measured the club's league, and no squad has changed.
    const TalksLeague league = GetTalksLeague(&club.team, club.league, plan.leagueStrength);
    std::vector<CPlayer*> candidates;
    for (int urgency = SquadPlan::kUrgent; urgency >= 0; --urgency)
        for (int p = 0; p < kPositionCount; ++p)
            if (plan.urgency[p] == urgency)
                PositionSearch(club, league, market, own, plan, p, candidates).Run(urgency);
}

void SignCheapPlayers(const ComputerClub& club, SquadPlan& plan) {
    PlayerSearchFilter filter = NationFilter(club);
    for (int p = 0; p < kPositionCount; ++p)
        if (plan.urgency[p] > 1)
            filter.positionMask = static_cast<uint8_t>(filter.positionMask | 1u << p);
    if (filter.positionMask == 0)
        return;
    filter.strengthMask = StrengthBitsFrom((plan.teamStrength - kCheapSearchMargin) / 10);
    filter.talentMask = TalentBitsFrom(plan.teamTalent / 10);
    filter.ageMask = kYoungAgeMask;
    std::vector<CPlayer*> found;
    g_manager.SearchPlayers(found, filter);
    const OwnPlayers own(club.team);
    const TalksLeague league = GetTalksLeague(&club.team);
    for (CPlayer* player : found) {
        const int p = SquadPosition(*player);
        // A club does not talk with itself about a player it already has.
        if (plan.budget <= 0 || plan.urgency[p] <= 1 || own.Contains(player))
            continue;
        const bool valued = player->contractYears > 1 || (player->contractYears == 1 && player->IsProfessional());
        // A value beyond the budget needs no wage demand: it only adds.
        const int64_t value = valued ? player->GetTransferValue(g_manager.GetInflationPermille()) : 0;
        if (value >= plan.budget)
            continue;
        const int64_t cost = value + WageDemand(club, *player);
        if (cost < plan.budget && OpenTalks(club, league, *player)) {
            plan.budget -= cost;
            --plan.urgency[p];
        }
    }
}
