#include "engine/CompetitionShown.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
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

// The first open cup of the list, one that the team takes part in unless
// the team is null.
CCup* FirstOpen(const std::vector<CCup*>& cups, const CTeam* team) {
    for (CCup* cup : cups) {
        int index = 0;
        if (IsOpen(*cup) && (!team || cup->FindParticipant(team, index)))
            return cup;
    }
    return nullptr;
}

// The first open cup the team takes part in, else any open one.
CCup* FirstOpenFor(const std::vector<CCup*>& cups, const CTeam* team) {
    CCup* cup = team ? FirstOpen(cups, team) : nullptr;
    return cup ? cup : FirstOpen(cups, nullptr);
}

std::vector<CCup*> FurtherNationalCups(CNation& nation) {
    std::vector<CCup*> cups;
    for (size_t k = CNation::kFixedCupCount; k < nation.cups.size(); ++k)
        cups.push_back(nation.cups[k].get());
    return cups;
}

std::vector<CCup*> ClubCups(CContinent& continent) {
    std::vector<CCup*> cups;
    for (const auto& cup : continent.clubCups)
        cups.push_back(cup.get());
    cups.push_back(&continent.clubCup);
    return cups;
}

// The first open cup whose latest drawn round still holds the team: the
// cup it is still playing, not one it has gone out of.
CCup* FirstStillHolding(const std::vector<CCup*>& cups, const CTeam* team) {
    for (CCup* cup : cups) {
        int participant = 0, position = 0;
        if (IsOpen(*cup) && cup->FindParticipant(team, participant) &&
            cup->FindInRound(static_cast<int>(cup->drawnRounds.size()), participant, position))
            return cup;
    }
    return nullptr;
}

// Of the manager's continent first, then of every continent in order.
template <typename CupsOf>
CCup* FindContinentalCup(const CManager& manager, CWorld& world, const CTeam* team, CupsOf cupsOf,
                         bool stillHoldingFirst = false) {
    if (manager.continent) {
        const std::vector<CCup*> own = cupsOf(*manager.continent);
        if (stillHoldingFirst && team)
            if (CCup* cup = FirstStillHolding(own, team))
                return cup;
        if (CCup* cup = FirstOpenFor(own, team))
            return cup;
    }
    for (const auto& continent : world.continents)
        if (CCup* cup = FirstOpen(cupsOf(*continent), nullptr))
            return cup;
    return nullptr;
}

// The nation's own cups from the third on, then those of every nation of
// his continent; never another continent's.
CCup* FindFurtherNationalCup(const CManager& manager) {
    if (manager.nation)
        if (CCup* cup = FirstOpenFor(FurtherNationalCups(*manager.nation), manager.club))
            return cup;
    if (!manager.continent)
        return nullptr;
    std::vector<CCup*> cups;
    for (const auto& nation : manager.continent->nations)
        for (CCup* cup : FurtherNationalCups(*nation))
            cups.push_back(cup);
    return FirstOpen(cups, nullptr);
}

// A national team's tournament: the open one the manager's national team
// plays in, on whatever continent (his club's continent need not be its
// own); else his continent's, else the first open one of any continent.
template <typename CupsOf>
CCup* FindNationalTeamsTournament(const CManager& manager, CWorld& world, CupsOf cupsOf) {
    // The stand-in fills empty cup places: it is no national team of his.
    if (manager.nationalTeam && manager.nationalTeam != &g_noClubTeam)
        for (const auto& continent : world.continents)
            if (CCup* cup = FirstOpen(cupsOf(*continent), manager.nationalTeam))
                return cup;
    return FindContinentalCup(manager, world, nullptr, cupsOf);
}

CCup* FindTournament(CompetitionMask mask, const CManager& manager, CWorld& world) {
    const CompetitionMask tournament = mask & DayCode::kTournamentField;
    if (tournament == DayCode::kChampionshipQualification || tournament == DayCode::kWorldCupQualification)
        return FindNationalTeamsTournament(manager, world, [](CContinent& continent) {
            return std::vector<CCup*>{&continent.extraCups[0], &continent.extraCups[1]};
        });
    if (tournament == DayCode::kChampionship)
        return FindNationalTeamsTournament(
            manager, world, [](CContinent& continent) { return std::vector<CCup*>{&continent.championship}; });
    if (tournament == DayCode::kWorldCup && IsOpen(world.worldCup))
        return &world.worldCup;
    if (tournament == DayCode::kOlympia && IsOpen(world.olympia))
        return &world.olympia;
    return nullptr;
}

// Each kind of the day in turn: a kind with nothing open leaves the choice
// to the next one.
CCup* FindCup(CompetitionMask mask, const CManager& manager, CWorld& world) {
    CCup* cup = nullptr;
    const CompetitionMask nationalCups = mask & DayCode::kNationalCupField;
    if (nationalCups == DayCode::kFirstNationalCup)
        cup = FindNationalCup(manager, CNation::kNationalCup);
    else if (nationalCups == DayCode::kSecondNationalCup)
        cup = FindNationalCup(manager, CNation::kNationalSuperCup);
    else if (nationalCups == DayCode::kFurtherNationalCups)
        cup = FindFurtherNationalCup(manager);
    if (!cup && (mask & DayCode::kContinentalClubCups))
        cup = FindContinentalCup(manager, world, manager.club, ClubCups, true);
    if (!cup && (mask & DayCode::kContinentalSuperCup))
        cup = FindContinentalCup(manager, world, nullptr,
                                 [](CContinent& continent) { return std::vector<CCup*>{&continent.superCup}; });
    return cup ? cup : FindTournament(mask, manager, world);
}

// From x to the next (or previous) entry of the ring that qualifies,
// wrapping round; x itself when it is not in the ring or none other does.
template <typename T, typename Qualifies>
T* StepInRing(const std::vector<T*>& ring, T* x, bool forward, Qualifies qualifies) {
    const int n = static_cast<int>(ring.size());
    const int at = static_cast<int>(std::find(ring.begin(), ring.end(), x) - ring.begin());
    if (at == n)
        return x;
    const int step = forward ? 1 : n - 1;
    for (int i = (at + step) % n; i != at; i = (i + step) % n)
        if (qualifies(*ring[static_cast<size_t>(i)]))
            return ring[static_cast<size_t>(i)];
    return x;
}

// One cup per continent, in the world's order.
template <typename CupOf>
std::vector<CCup*> PerContinent(CWorld& world, CupOf cupOf) {
    std::vector<CCup*> cups;
    for (const auto& continent : world.continents)
        cups.push_back(cupOf(*continent));
    return cups;
}

// The same national cup of each nation of the manager's continent, or the
// further cups of them all.
std::vector<CCup*> NationalCupRing(CompetitionMask nationalCups, const CManager& manager) {
    std::vector<CCup*> cups;
    if (!manager.continent)
        return cups;
    for (const auto& nation : manager.continent->nations) {
        if (nationalCups != DayCode::kFurtherNationalCups) {
            const size_t k =
                nationalCups == DayCode::kFirstNationalCup ? CNation::kNationalCup : CNation::kNationalSuperCup;
            if (k < nation->cups.size())
                cups.push_back(nation->cups[k].get());
        } else {
            for (CCup* cup : FurtherNationalCups(*nation))
                cups.push_back(cup);
        }
    }
    return cups;
}

std::vector<CCup*> ClubCupRing(CCup& x, CWorld& world) {
    for (const auto& continent : world.continents) {
        std::vector<CCup*> cups = ClubCups(*continent);
        if (std::find(cups.begin(), cups.end(), &x) != cups.end())
            return cups;
    }
    return {};
}

std::vector<CCup*> TournamentRing(CCup& x, CompetitionMask tournament, CWorld& world) {
    if (tournament == DayCode::kChampionshipQualification || tournament == DayCode::kWorldCupQualification)
        return PerContinent(world, [&x](CContinent& c) {
            for (CCup& cup : c.extraCups)
                if (&cup == &x)
                    return &cup;
            for (CCup& cup : c.extraCups)
                if (IsOpen(cup))
                    return &cup;
            return &c.extraCups[0];
        });
    if (tournament == DayCode::kChampionship)
        return PerContinent(world, [](CContinent& c) { return &c.championship; });
    return {};
}

// The cups the arrows step through from x, of the same kind as x: the
// nations' cups of the manager's continent, the club cups of x's
// continent, or one cup of each continent. The day's kinds are tried in
// order, as the shown cup may be of any of them, not only the first.
std::vector<CCup*> CupRing(CCup& x, CompetitionMask mask, const CManager& manager, CWorld& world) {
    std::vector<std::vector<CCup*>> rings;
    if (const CompetitionMask nationalCups = mask & DayCode::kNationalCupField)
        rings.push_back(NationalCupRing(nationalCups, manager));
    if (mask & DayCode::kContinentalClubCups)
        rings.push_back(ClubCupRing(x, world));
    if (mask & DayCode::kContinentalSuperCup)
        rings.push_back(PerContinent(world, [](CContinent& c) { return &c.superCup; }));
    rings.push_back(TournamentRing(x, mask & DayCode::kTournamentField, world));
    for (std::vector<CCup*>& ring : rings)
        if (std::find(ring.begin(), ring.end(), &x) != ring.end())
            return std::move(ring);
    return {};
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
    if (CCup* cup = FindCup(mask, manager, world))
        return {nullptr, cup};
    return {remembered, nullptr};
}

ShownCompetition FindNextCompetition(const ShownCompetition& shown, CompetitionMask mask, const CManager& manager,
                                     CWorld& world, bool forward) {
    if (shown.league) {
        if (!manager.nation || !(mask & kLeagueBits))
            return shown;
        std::vector<CLeague*> leagues;
        for (const auto& league : manager.nation->leagues)
            leagues.push_back(league.get());
        return {StepInRing(leagues, shown.league, forward, [mask](const CLeague& l) { return PlaysToday(l, mask); }),
                nullptr};
    }
    if (!shown.cup)
        return shown;
    return {nullptr, StepInRing(CupRing(*shown.cup, mask, manager, world), shown.cup, forward, IsOpen)};
}
