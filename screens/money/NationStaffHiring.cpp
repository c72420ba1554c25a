// The user's search for a new coach or goalkeeper coach: the nation's pool
// in the staff search, then the talks with the candidate he picks, until
// one signs or he leaves the search.
#include <algorithm>

#include "platform/Random.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/money/StaffSearchDlg.h"
#include "squad/StaffHiring.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

// The candidate's patience, 100 to 199 per mille.
constexpr int kNationStaffHiringLeastPatience = 100;
constexpr int kNationStaffHiringPatienceSpread = 100;
// The candidate cares for the salary and, by the league, for the length.
constexpr int32_t kNationStaffHiringSalaryInterest = 1000;
constexpr int32_t kYearsInterestPerLevel = 10;

// True when the candidate signed; the contract then holds his terms.
bool NegotiateWithCandidate(const std::string& name, const StaffDemand& demand, const CLeague& league,
                            ContractRecord& contract) {
    CContractOfferDlg offer;
    offer.title = name;
    offer.terms[kTermBasicSum] = static_cast<int32_t>(demand.salary);
    offer.terms[kTermYears] = demand.years;
    offer.interest[kTermBasicSum] = kNationStaffHiringSalaryInterest;
    offer.interest[kTermYears] = league.division * kYearsInterestPerLevel;
    int32_t factor = kNationStaffHiringLeastPatience + RandBelow(kNationStaffHiringPatienceSpread);
    int32_t kind = kStaffClaim;
    if (!offer.Open(factor, kind))
        return false;
    contract = ContractRecord{};
    contract.amount = static_cast<uint32_t>(std::max(offer.terms[kTermBasicSum], 0));
    contract.term = static_cast<uint32_t>(std::max(offer.terms[kTermYears], 0));
    return true;
}

}  // namespace

void CNation::HireStaffByDialog(CTeam& club, const CLeague& league, bool keeperCoach) {
    CStaffSearchDlg search;
    for (;;) {
        const int chosen = search.BuildCandidateList(*this, league, keeperCoach);
        if (chosen < 0 || static_cast<size_t>(chosen) >= StaffPoolSize(*this, keeperCoach))
            return;
        const auto candidate = static_cast<size_t>(chosen);
        ContractRecord contract;
        if (NegotiateWithCandidate(StaffCandidateName(*this, keeperCoach, candidate),
                                   search.Demands()[candidate], league, contract)) {
            HireStaffCandidate(*this, club, league, keeperCoach, candidate, contract);
            return;
        }
        search.MarkRefused(chosen);
    }
}
