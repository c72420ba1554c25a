#include "tools/simulate/SeasonSimulation.h"

#include <time.h>

#include <algorithm>
#include <utility>

#include "app/DayCalendar.h"
#include "app/GameView.h"
#include "app/SaveGameFile.h"
#include "engine/SeasonCalendar.h"
#include "platform/GameOptions.h"
#include "world/GameDate.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// The process's processor time: on a machine shared with other work the
// days are measured by what they cost, not by how long they waited.
std::chrono::duration<double> ProcessCpuTime() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

}  // namespace

// The manager has his club, or none, and no national team.
SeasonSimulation::SeasonSimulation(const Settings& settings)
    : game_({.worldFile = settings.worldFile, .pictureFolder = {}}) {
    if (!game_.Error().empty())
        return;
    uint32_t& options = game_.View().State().options;
    options &= ~(kOtherDaysMask << kOtherDaysShift);
    options |= (settings.liveMatches ? kOtherDaysLive : kOtherDaysGoOn) << kOtherDaysShift;
    // The seasons are measured, not the disk: no automatic saves.
    options &= ~kOptAutosaveInterval;
    if (settings.reassignLeagues)
        options |= kOptReassignLeagueClubs;
    else
        options &= ~kOptReassignLeagueClubs;
    game_.StartNewGame(settings.club, settings.seed);
}

CWorld& SeasonSimulation::World() { return game_.View().World(); }

uint64_t SeasonSimulation::MatchesPlayed() { return game_.View().MatchesPlayed(); }

bool SeasonSimulation::RunDay() {
    const bool quiet = NextDayKind() == DayKind::kNoMatches;
    const std::chrono::duration<double> cpuBefore = ProcessCpuTime();
    const bool ended = game_.RunDay();
    daysCpuTime_ += ProcessCpuTime() - cpuBefore;
    if (!ended)
        return false;
    if (quiet)
        slowestQuietTick_ = std::max(slowestQuietTick_, game_.SlowestTickOfDay());
    return true;
}

std::chrono::steady_clock::duration SeasonSimulation::TakeSlowestQuietTick() {
    return std::exchange(slowestQuietTick_, {});
}

std::chrono::duration<double> SeasonSimulation::TakeDaysCpuTime() { return std::exchange(daysCpuTime_, {}); }

SeasonSimulation::DayKind SeasonSimulation::NextDayKind() const {
    if (DatedStepsOf(g_gameDate) & DayStep::kSeasonChange)
        return DayKind::kSeasonChange;
    return CarriesMatches(GetDayCode(GetSeasonDayIndex(g_gameDate))) ? DayKind::kMatchDay : DayKind::kNoMatches;
}
