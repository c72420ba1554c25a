#include "world/Manager.h"
#include "world/WorldWalk.h"

// The weekly and dated steps of the calendar that the world only hands
// down the tree.

void CWorld::DoWeeklyStep() { RunParts(WeeklyStepParts()); }

StepParts CWorld::WeeklyStepParts() {
    StepParts parts;
    VisitNations(*this, [&parts](CNation& nation) { AppendParts(parts, nation.WeekStepParts()); });
    parts.emplace_back([] { g_manager.DoWeeklyStep(); });
    return parts;
}

void CWorld::DoWeeklyClubStep() { RunParts(WeeklyClubStepParts()); }

// The talks of the week are decided before the computer clubs check their
// accounts and squads and open new ones.
StepParts CWorld::WeeklyClubStepParts() {
    StepParts parts;
    VisitNations(*this, [&parts](CNation& nation) { parts.emplace_back([&nation] { nation.ResolveTransferTalks(); }); });
    VisitClubs(*this, [&parts](CNation& nation, CLeague& league, CTeam& club) {
        parts.emplace_back([&nation, &league, &club] {
            if (!IsUserTeam(&club))
                club.account.CheckWeekly(nation, league, club);
        });
    });
    return parts;
}

void CWorld::UpdateTransferLists() {
    VisitNations(*this, [](CNation& nation) { nation.UpdateTransferList(); });
}

std::optional<SquadDevelopment> CWorld::DoHalfYearLeagueStep() {
    std::optional<SquadDevelopment> user;
    VisitLeagues(*this, [&user](CNation&, CLeague& league) {
        if (std::optional<SquadDevelopment> squad = league.DoHalfYearStep())
            user = std::move(squad);
    });
    return user;
}

void CWorld::AwardContinentalTitles() {
    for (const auto& continent : continents)
        continent->AwardTitles();
}

void CWorld::CarryOutAgreedTransfers() {
    VisitNations(*this, [this](CNation& nation) { nation.CarryOutAgreedTransfers(*this); });
}

// A coach who lost the backing of his federation is replaced, and so is
// none at all: a national team without a coach, as an edited world may
// bring, would otherwise stay without one for as long as it is backed.
void CWorld::AppointMissingNationalCoaches() {
    VisitNations(*this, [](CNation& nation) {
        const CTeam& team = nation.nationalTeam;
        if (!IsUserTeam(&team) && (!team.HasCoach() || !team.IsCoachJobSafe()))
            nation.AppointStaffFromPool(nation.nationalTeam, StaffPost::kCoach);
    });
}
