/*
 * Prices the candidates of a nation's coach or goalkeeper coach pool and moves a hired one into
 * the club's post. DrawStaffDemands derives each demand from three things: the competence in the
 * low four bits of the candidate's code, a random mood and a random length. HireStaffCandidate
 * sends the club's present holder back to the pool before it takes the candidate out. Pool indices
 * follow pool order, so demands drawn before a hire no longer line up with the pool after it.
 */
#include "squad/StaffHiring.h"

#include "finance/IncomeFormulae.h"
#include "platform/Random.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

constexpr int kCompetenceMask = 0x0F;
// A candidate's mood moves his demand by -10 % to +29 %.
constexpr int kMoodSpread = 40;
constexpr int kMoodLowest = -10;
constexpr int kMostYears = 3;
// Each year of length takes 5 % off the salary.
constexpr uint32_t kPercentPerYear = 5;
// The compensation of the holder who must go, as a part of his salary.
constexpr uint32_t kCoachCompensationPart = 6;
constexpr uint32_t kKeeperCoachCompensationPart = 8;

int CandidateCompetence(const CNation& nation, bool keeperCoach, size_t i) {
    return (keeperCoach ? nation.keeperCoachPool[i].code : nation.coachPool[i].code) & kCompetenceMask;
}

uint32_t StaffSalaryOf(int competence, const CLeague& league) {
    return CalcStaffSalary(competence, league.division, league.IsProfessional());
}

}  // namespace

uint32_t StaffDemandBase(int competence, const CLeague& league, bool keeperCoach) {
    const uint32_t salary = StaffSalaryOf(competence, league);
    // Example: a staff salary of 20000 gives a coach 16000 and a goalkeeper coach 10000.
    return keeperCoach ? salary >> 1 : salary * 4 / 5;
}

size_t StaffPoolSize(const CNation& nation, bool keeperCoach) {
    return keeperCoach ? nation.keeperCoachPool.size() : nation.coachPool.size();
}

std::string StaffCandidateName(const CNation& nation, bool keeperCoach, size_t candidate) {
    if (keeperCoach)
        return nation.keeperCoachPool[candidate].name;
    const StaffPerson& p = nation.coachPool[candidate];
    return p.firstName + " " + p.surname;
}

std::vector<StaffDemand> DrawStaffDemands(const CNation& nation, const CLeague& league, bool keeperCoach) {
    std::vector<StaffDemand> demands(StaffPoolSize(nation, keeperCoach));
    for (size_t i = 0; i < demands.size(); ++i) {
        int64_t base = StaffDemandBase(CandidateCompetence(nation, keeperCoach, i), league, keeperCoach);
        // The draw minus 10 is a change of -10 to 29 percent.
        base += base * (RandBelow(kMoodSpread) + kMoodLowest) / 100;
        const int years = RandBelow(kMostYears) + 1;
        base -= base * years * kPercentPerYear / 100;
        demands[i].years = static_cast<uint8_t>(years);
        // Example: 16000 with a mood of +15 % is 18400; two years take 10 % off to 16560, which
        // rounds down to 16500.
        demands[i].salary = static_cast<uint32_t>(base) / kSalaryStep * kSalaryStep;
    }
    return demands;
}

void HireStaffCandidate(CNation& nation, CTeam& club, const CLeague& league, bool keeperCoach, size_t candidate,
                        ContractRecord& contract) {
    if (keeperCoach) {
        if (club.HasKeeperCoach()) {
            // push_back adds at the end, so a candidate index from before the push still names
            // him.
            nation.keeperCoachPool.push_back({club.keeperCoach, club.keeperCoachCompetence});
            club.account.Book(kCostEmployees,
                              StaffSalaryOf(club.keeperCoachCompetence & kCompetenceMask, league) /
                                  kKeeperCoachCompensationPart);
        }
        // Copied before erase, which shifts every later candidate down by one.
        const KeeperCoachPerson hired = nation.keeperCoachPool[candidate];
        nation.keeperCoachPool.erase(nation.keeperCoachPool.begin() + static_cast<std::ptrdiff_t>(candidate));
        club.keeperCoach = hired.name;
        club.keeperCoachCompetence = hired.code;
        club.account.SetContract(kContractKeeperCoach, contract);
        return;
    }
    if (club.HasAssistantCoach()) {
        nation.coachPool.push_back({club.coachFirstName, club.coachSurname, club.coachBirthday, club.coachCode});
        // The compensation uses the outgoing coach's competence, read before his fields are
        // overwritten.
        club.account.Book(kCostEmployees, StaffSalaryOf(club.GetCoachCompetence(), league) / kCoachCompensationPart);
    }
    const StaffPerson hired = nation.coachPool[candidate];
    nation.coachPool.erase(nation.coachPool.begin() + static_cast<std::ptrdiff_t>(candidate));
    club.coachFirstName = hired.firstName;
    club.coachSurname = hired.surname;
    club.coachBirthday = hired.birthday;
    club.coachCode = hired.code;
    club.account.SetContract(kContractCoach, contract);
}
