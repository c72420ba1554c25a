// The clubs and national teams that would take the manager: the weaker and
// the poorer a club, and the less its people back their coach, the sooner
// it wants him; a season start widens the search until one does.
#include <algorithm>

#include "platform/Random.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"
#include "world/WorldWalk.h"

namespace {

constexpr int kHighestOfferLevel = 10;
// A club wants him below this value, a little sooner at a season start;
// a national team below its own.
constexpr int kClubOfferBelow = 60;
constexpr int kSeasonStartClubOfferBelow = 65;
constexpr int kNationalOfferBelow = 65;
// A long list keeps half of it, at most this many, thinned from the weak
// end by mean strength in steps of two.
constexpr size_t kMostOffersKept = 10;
constexpr size_t kShortOfferList = 3;
constexpr int kFirstThinning = 10;
constexpr int kLastThinning = 108;
constexpr int kThinningStep = 2;
// One offer at a time, two at a season start, one more by a chance of 1 in 3.
constexpr int kExtraOfferChance = 3;

// A club whose finances are off in either direction counts them three
// quarters as much.
int32_t WeighOfferingHealth(int32_t health) {
    constexpr int32_t even = CFinance::kEvenHealth;
    return health < even ? health + 3 * (even - health) / 4 : health - 3 * (health - even) / 4;
}

// The health weighs the value in per cent; no weight leaves it as it is.
int WeighOfferValue(int value, int32_t weight) {
    return weight != 0 ? static_cast<int>(int64_t{value} * weight / 100) : value;
}

bool ClubWantsHim(const CLeague& league, const CTeam& team, int level, bool seasonStart, int inflation) {
    const int below = seasonStart ? kSeasonStartClubOfferBelow : kClubOfferBelow;
    const auto health = static_cast<int32_t>(team.account.CalcHealthForecast(league, team));
    const int32_t weight = WeighOfferingHealth(health) + kHighestOfferLevel - level;
    const int value = team.GetSupportLevel() + 3 * static_cast<int>(team.GetAverageStrength()) - 6 * level;
    // The wages' root only adds to the value, and a positive weight keeps
    // the order: a club that turns him away without it needs no walk of
    // its squad's wage demands.
    if (weight > 0 && WeighOfferValue(value, weight) >= below)
        return false;
    const uint32_t wages = team.SumWageDemands(league.IsProfessional(), league.division, inflation);
    return WeighOfferValue(value + IntRoot(static_cast<int>(wages / 5), 2) * 3 / 10, weight) < below;
}

bool NationWantsHim(const CTeam& national, int level) {
    const int value = national.clubConfidence + 5 * static_cast<int>(national.GetAverageStrength()) - 5 * level;
    return value < kNationalOfferBelow;
}

void CollectAtLevel(const CWorld& world, int level, bool seasonStart, bool nationalTeams, int inflation,
                    std::vector<CTeam*>& offers) {
    VisitNations(world, [&](CNation& nation) {
        if (nationalTeams) {
            if (NationWantsHim(nation.nationalTeam, level))
                offers.push_back(&nation.nationalTeam);
            return;
        }
        for (const auto& league : nation.leagues) {
            if (league->IsPassive())
                continue;
            for (const auto& club : league->clubs)
                if (ClubWantsHim(*league, *club, level, seasonStart, inflation))
                    offers.push_back(club.get());
        }
    });
}

// Half of a long list is kept, the weakest going first in list order.
void ThinByStrength(std::vector<CTeam*>& offers) {
    const size_t kept = std::min(offers.size() < kShortOfferList ? offers.size() : offers.size() / 2, kMostOffersKept);
    for (int bound = kFirstThinning; bound <= kLastThinning && offers.size() > kept; bound += kThinningStep)
        for (auto it = offers.begin(); it != offers.end() && offers.size() > kept;)
            it = static_cast<int>((*it)->GetAverageStrength()) <= bound ? offers.erase(it) : it + 1;
}

void DrawOffers(std::vector<CTeam*>& offers, bool seasonStart) {
    size_t count = seasonStart ? 2 : 1;
    if (RandBelow(kExtraOfferChance) == 0)
        ++count;
    count = std::min(count, offers.size());
    while (offers.size() > count)
        offers.erase(offers.begin() + RandBelow(static_cast<int>(offers.size())));
}

}  // namespace

bool CManager::CollectJobOffers(std::vector<CTeam*>& offers, bool seasonStart, bool nationalTeams) const {
    offers.clear();
    if (!world)
        return false;
    const int inflation = GetInflationPermille();
    // At a season start a club is found for him, if need be as though he
    // were better than he is.
    const bool widen = seasonStart && !nationalTeams;
    for (int level = coachingLevel; offers.empty(); ++level) {
        CollectAtLevel(*world, level, seasonStart, nationalTeams, inflation, offers);
        if (!widen || level >= kHighestOfferLevel)
            break;
    }
    std::erase_if(offers, [this](const CTeam* team) { return team == club || team == nationalTeam; });
    if (offers.empty())
        return false;
    ThinByStrength(offers);
    DrawOffers(offers, seasonStart);
    return true;
}
