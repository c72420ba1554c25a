#include "engine/CompetitionShown.h"

#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/World.h"

namespace {

constexpr CompetitionMask kLeagueBits = DayCode::kLowerLeagues | DayCode::kTopLeagues;
constexpr uint8_t kTopDivision = 1;

bool PlaysToday(const CLeague& league, CompetitionMask mask) {
    const bool fits = league.division == kTopDivision ? (mask & DayCode::kTopLeagues) != 0
                                                      : (mask & DayCode::kLowerLeagues) != 0;
    return fits && !league.IsSeasonOver();
}

bool IsOpen(const CCup& cup) { return cup.TakesPlace() && !cup.HasFinished(); }

CCup* NationalCup(CNation& nation, size_t k) {
    return k < nation.cups.size() && IsOpen(*nation.cups[k]) ? nation.cups[k].get() : nullptr;
}

// Cup k of the manager's nation, else of the first nation of his continent
// whose cup k is open.
CCup* FindNationalCup(const CManager& manager, size_t k) {
    if (manager.nation)
        if (CCup* cup = NationalCup(*manager.nation, k))
            return cup;
    if (!manager.continent)
        return nullptr;
    for (const auto& nation : manager.continent->nations)
        if (CCup* cup = NationalCup(*nation, k))
            return cup;
    return nullptr;
}

}  // namespace

ShownCompetition FindCompetitionToShow(CompetitionMask mask, const CManager& manager, CWorld& world) {
    CLeague* remembered = nullptr;
    if (mask & kLeagueBits) {
        if (manager.league && PlaysToday(*manager.league, mask))
            return {manager.league, nullptr};
        if (manager.nation)
            for (const auto& league : manager.nation->leagues)
                if (PlaysToday(*league, mask)) {
                    remembered = league.get();
                    break;
                }
    }
    const CompetitionMask nationalCups = mask & DayCode::kNationalCupField;
    if (nationalCups == DayCode::kFirstNationalCup || nationalCups == DayCode::kSecondNationalCup) {
        const size_t k =
            nationalCups == DayCode::kFirstNationalCup ? CNation::kNationalCup : CNation::kNationalSuperCup;
        if (CCup* cup = FindNationalCup(manager, k))
            return {nullptr, cup};
    }
    const CompetitionMask tournament = mask & DayCode::kTournamentField;
    if (tournament == DayCode::kWorldCup && IsOpen(world.worldCup))
        return {nullptr, &world.worldCup};
    if (tournament == DayCode::kOlympia && IsOpen(world.olympia))
        return {nullptr, &world.olympia};
    return {remembered, nullptr};
}

ShownCompetition FindNextCompetition(const ShownCompetition& shown, CompetitionMask mask, const CManager& manager,
                                     bool forward) {
    if (!shown.league || !manager.nation || !(mask & kLeagueBits))
        return shown;
    const auto& leagues = manager.nation->leagues;
    const int n = static_cast<int>(leagues.size());
    int at = -1;
    for (int i = 0; i < n; ++i)
        if (leagues[static_cast<size_t>(i)].get() == shown.league)
            at = i;
    if (at < 0)
        return shown;
    const int step = forward ? 1 : n - 1;
    for (int i = (at + step) % n; i != at; i = (i + step) % n)
        if (PlaysToday(*leagues[static_cast<size_t>(i)], mask))
            return {leagues[static_cast<size_t>(i)].get(), nullptr};
    return shown;
}
