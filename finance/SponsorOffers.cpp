#include "finance/SponsorOffers.h"

#include <algorithm>

#include "finance/IncomeFormulae.h"
#include "platform/Random.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Sponsor.h"
#include "world/Team.h"

namespace {

enum Field : size_t {
    kAmount,
    kTargetBonus,
    kContinentalBonus,
    kNationalBonus,
    kTerm,
    kTarget,
    kFirstFlag,
    kSecondFlag,
    kThirdFlag,
};

// At most three main sponsors and two agencies court a club at once.
constexpr int kLeastMainOffers = 2;
constexpr int kMainOfferSpread = 2;
constexpr int kArenaOffers = 2;
// Sponsors offer nine tenths of what the formula makes a club worth.
constexpr uint32_t kOfferTenths = 9;
// Each year beyond the first costs a main sponsor's offer six percent.
constexpr uint32_t kYearlyDiscountPercent = 6;
// The attendance target is a byte of the contract, in hundreds.
constexpr int64_t kMostAttendanceTarget = 255;

// How much a sponsor cares about each field: the basic sum most, the bonus
// for the attendance next, the cup bonuses share the rest; the higher the
// league level's number, the more the term and the title bonus matter.
constexpr int32_t kLeastBasicSumInterest = 400;
constexpr int kBasicSumInterestSpread = 200;
constexpr int32_t kLeastTargetInterest = 100;
constexpr int32_t kInterestShare = 850;
constexpr int32_t kWholeInterest = 1000;
constexpr int32_t kTermInterestPerLevel = 8;
constexpr int32_t kTitleInterestPerLevel = 5;
constexpr int32_t kLeastAgencyTermInterest = 5;
constexpr int kAgencyTermInterestSpread = 4;

// The negotiation keeps signed sums: an unsigned one past their range would turn negative.
int32_t SponsorOffersSigned(uint32_t v) { return static_cast<int32_t>(std::min<uint32_t>(v, INT32_MAX)); }
uint32_t Unsigned(int32_t v) { return static_cast<uint32_t>(std::max(v, 0)); }

uint32_t RoundedDown(uint32_t v, uint32_t unit) { return v - v % unit; }

struct Standing {
    int level = 0;
    int demand = 0;
    int position = 0;
    int teamCount = 0;
    bool professional = false;
};

Standing StandingOf(const CTeam& club, const CLeague& league) {
    return {league.division, club.GetSpectatorDemand(league.division), league.GetTablePosition(&club),
            league.GetTeamCount(), league.IsProfessional()};
}

void SetMainSponsorInterest(ContractFields& interest, int level) {
    interest[kAmount] = kLeastBasicSumInterest + RandBelow(kBasicSumInterestSpread);
    interest[kTargetBonus] = kLeastTargetInterest + RandBelow(kInterestShare - interest[kAmount]);
    interest[kContinentalBonus] = (kWholeInterest - interest[kAmount] - interest[kTargetBonus]) / 2;
    interest[kNationalBonus] = interest[kContinentalBonus];
    interest[kTerm] = level * kTermInterestPerLevel;
    interest[kFirstFlag] = level * kTitleInterestPerLevel;
    interest[kSecondFlag] = level * kTitleInterestPerLevel;
}

// The target a club is asked to reach: its demand's share, no more than
// the arena holds, but what it already draws when that is more.
int64_t AttendanceTarget(const Standing& at, const CTeam& club, int32_t homeAverage) {
    int64_t target = at.demand / (130 + RandBelow(20));
    target = std::min<int64_t>(target, club.arena.GetCapacity() / 10);
    if (homeAverage / 100 > target)
        target = homeAverage / 110;
    // A larger target would wrap in the contract and spill into its flags.
    return std::clamp<int64_t>(target, 0, kMostAttendanceTarget);
}

SponsorOffer MainSponsorOffer(const CNation& nation, int index, uint32_t sum, const Standing& at, const CTeam& club,
                              int32_t homeAverage) {
    SponsorOffer offer;
    offer.sponsorIndex = index;
    offer.name = nation.sponsors[static_cast<size_t>(index)]->name;
    SetMainSponsorInterest(offer.interest, at.level);
    const uint32_t term = 1 + static_cast<uint32_t>(RandBelow(3));
    const uint64_t v = sum - uint64_t{term - 1} * sum * kYearlyDiscountPercent / 100;
    uint64_t p = 5 + static_cast<uint64_t>(RandBelow(11));
    ContractRecord c;
    c.targetBonus = static_cast<uint32_t>(v * p / 100);
    c.amount = static_cast<uint32_t>(v - c.targetBonus);
    p += static_cast<uint64_t>(RandBelow(11));
    c.continentalOrTitleBonus = static_cast<uint32_t>(v * p / 1000);
    p = p / 2 + static_cast<uint64_t>(RandBelow(5));
    c.nationalCupOrPointBonus = static_cast<uint32_t>(v * p / 1000);
    c.term = term;
    c.target = static_cast<uint32_t>(AttendanceTarget(at, club, homeAverage));
    c.firstFlag = RandBelow(2) == 0;
    c.secondFlag = RandBelow(2) == 0;
    RoundContractAmounts(c);
    offer.terms = FieldsOfContract(c);
    return offer;
}

}  // namespace

ContractFields FieldsOfContract(const ContractRecord& c) {
    return {SponsorOffersSigned(c.amount),
            SponsorOffersSigned(c.targetBonus),
            SponsorOffersSigned(c.continentalOrTitleBonus),
            SponsorOffersSigned(c.nationalCupOrPointBonus),
            SponsorOffersSigned(c.term),
            SponsorOffersSigned(c.target),
            c.firstFlag,
            c.secondFlag,
            c.thirdFlag};
}

ContractRecord ContractOfFields(const ContractFields& f) {
    ContractRecord c;
    c.amount = Unsigned(f[kAmount]);
    c.targetBonus = Unsigned(f[kTargetBonus]);
    c.continentalOrTitleBonus = Unsigned(f[kContinentalBonus]);
    c.nationalCupOrPointBonus = Unsigned(f[kNationalBonus]);
    c.term = Unsigned(f[kTerm]);
    c.target = Unsigned(f[kTarget]);
    c.firstFlag = f[kFirstFlag] != 0;
    c.secondFlag = f[kSecondFlag] != 0;
    c.thirdFlag = f[kThirdFlag] != 0;
    return c;
}

// A sponsor the pool gives twice ends the search: the pool has no other
// for the sum.
std::vector<SponsorOffer> MakeMainSponsorOffers(const CTeam& club, const CLeague& league, const CNation& nation,
                                                int32_t homeAverage) {
    const int count = kLeastMainOffers + RandBelow(kMainOfferSpread);
    const Standing at = StandingOf(club, league);
    const uint32_t sum = static_cast<uint32_t>(
        uint64_t{AdjustAmountByLevel(CalcMainSponsorSum(at.demand, club.GetFinancialEnvironment(), at.level,
                                                        at.position, at.teamCount),
                                     at.level, at.professional)} *
        kOfferTenths / 10);
    std::vector<SponsorOffer> offers;
    int first = -1;
    int second = -1;
    for (int i = 0; i < count; ++i) {
        const int index = nation.PickSponsor(sum);
        if (index == first || index == second)
            break;
        if (i == 0)
            first = index;
        else
            second = index;
        offers.push_back(MainSponsorOffer(nation, index, sum, at, club, homeAverage));
    }
    return offers;
}

std::vector<SponsorOffer> MakeArenaSponsorOffers(const CTeam& club, const CLeague& league) {
    const Standing at = StandingOf(club, league);
    std::vector<SponsorOffer> offers;
    for (int i = 0; i < kArenaOffers; ++i) {
        SponsorOffer offer;
        offer.name = std::to_string(i + 1) + ". offer";
        offer.interest[kAmount] = kWholeInterest;
        offer.interest[kTerm] = kLeastAgencyTermInterest + RandBelow(kAgencyTermInterestSpread);
        uint64_t v = AdjustAmountByLevel(CalcArenaSponsorSum(at.demand, club.arena.GetCapacity(),
                                                             club.arena.GetScoreBoard(), at.level, at.position,
                                                             at.teamCount),
                                         at.level, at.professional);
        v = (80 + static_cast<uint64_t>(RandBelow(20))) * v / 100;
        const int32_t term = 1 + RandBelow(2);
        if (term == 2)
            v = v * kOfferTenths / 10;
        offer.terms[kAmount] =
            SponsorOffersSigned(RoundedDown(static_cast<uint32_t>(std::min<uint64_t>(v, UINT32_MAX)), 100));
        offer.terms[kTerm] = term;
        offers.push_back(offer);
    }
    return offers;
}
