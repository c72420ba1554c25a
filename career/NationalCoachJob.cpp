/*
 * Prices and settles national-team offers: the base salary is a professional staff salary for the
 * first league level, three draws scatter it by a percentage, and TakeNationalTeam closes any
 * current national post, sends the team's old coach to its nation's pool, then writes the manager
 * in as coach and opens a career row.
 */
#include "career/NationalCoachJob.h"

#include <variant>

#include "career/ManagerPosts.h"
#include "finance/IncomeFormulae.h"
#include "platform/Random.h"
#include "squad/StaffHiring.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

constexpr int kNationalLeagueLevel = 1;
constexpr int kLowestOfferPercent = 75;
constexpr int kOfferPercentSpread = 50;

CNation* NationOfTeam(const CManager& manager, const CTeam& team) {
    // Resolves the team's reference up to nation level; a result holding any other alternative
    // gives null.
    const WorldObject found = manager.ResolveRef(manager.GetTeamRef(&team), RefLevel::kNation);
    CNation* const* nation = std::get_if<CNation*>(&found);
    return nation ? *nation : nullptr;
}

}  // namespace

uint32_t NationalCoachSalary(int coachingLevel) { return CalcStaffSalary(coachingLevel, kNationalLeagueLevel, true); }

void TakeNationalCoachPost(const CManager& manager, CTeam& team) {
    team.coachFirstName = manager.firstName;
    team.coachSurname = manager.lastName;
    team.coachBirthday = manager.birthday;
    team.coachCode = manager.coachingLevel;
}

std::array<uint32_t, kNationalOffersShown> DrawNationalCoachSalaries(int coachingLevel) {
    const uint32_t base = NationalCoachSalary(coachingLevel);
    std::array<uint32_t, kNationalOffersShown> salaries{};
    for (uint32_t& salary : salaries) {
        const auto percent = static_cast<uint32_t>(kLowestOfferPercent + RandBelow(kOfferPercentSpread));
        // Multiplies before dividing by 100 so the percentage keeps its precision, then divides
        // and multiplies by kSalaryStep to cut the salary down to a whole step.
        salary = base * percent / 100 / kSalaryStep * kSalaryStep;
    }
    return salaries;
}

void TakeNationalTeam(CManager& manager, CTeam& team, int32_t salary) {
    if (manager.HasNationalTeam()) {
        manager.RecordCareerStation(false, true, false);
        // Leaving also turns the screens to his club: else they show a team he no longer coaches until a match day.
        manager.LeaveNationalTeam();
    }
    // Only a team with a named coach sends one to the pool, and only when its nation resolves.
    if (CNation* nation = NationOfTeam(manager, team); nation && !team.coachSurname.empty())
        SendCoachToPool(team, *nation);
    manager.nationalCoachSalary = salary;
    TakeNationalCoachPost(manager, team);
    manager.nationalTeam = &team;
    team.ResetClimateForNewManager();
    manager.RecordCareerStation(true, true, false);
}
