/*
 * Each overload appends to the cup's ranking according to its kind and leaves it untouched for any
 * other kind; every path returns true. National cups draw clubs at random, top division first.
 * Continental cups take one club from each of the highest-coefficient nations. Super cups take a
 * single team. The tournaments take national teams by coefficient or by strength, then stir the
 * list. The two shared helpers are a bounded random stirring and the cup's first cumulative place
 * count, read as 0 when there is none.
 */
#include <algorithm>
#include <cmath>

#include "engine/CupSources.h"
#include "platform/Random.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Team.h"

// Without last season's ranking a cup nominates teams that stand in for it:
// its titleholder and the seeds of its draw come from them.

namespace {

// Caps both the national cup's random picks and the number of nations a continental cup asks for a
// club.
constexpr size_t kNominatedClubs = 8;
constexpr int kShuffledHeads = 3;   // the continental cup's titleholder is one of these
constexpr int kRandomSwaps = 3;     // the national teams' lists are stirred this often
// The values the nation's club maker takes for a super cup's stand-in.
constexpr int kStandInLevel = 60, kStandInSpread = 150;

// The two indices may coincide, so a swap can leave the list as it was.
void SwapRandomEntries(std::vector<CTeam*>& list) {
    const int n = static_cast<int>(list.size());
    // A continent without nations, or a world without national teams, has nothing to swap.
    if (n == 0)
        return;
    for (int i = 0; i < kRandomSwaps; ++i) {
        const int a = RandBelow(n);
        const int b = RandBelow(n);
        std::swap(list[a], list[b]);
    }
}

int FirstCumulative(const CCup& cup) {
    return cup.cumulativePlaces.empty() ? 0 : cup.cumulativePlaces.front();
}

}  // namespace

bool CCup::NominateTeams(CupNationSource& nation) {
    if (kind == kCupNational) {
        // Divisions run from 1 down to the lowest inclusive, and the cap spans all leagues. For
        // example, two division-1 leagues of 6 clubs each give all 6 of the first in random order,
        // then 2 of the second.
        for (int level = 1; level <= nation.LowestDivision() && ranking.size() < kNominatedClubs; ++level)
            for (int i = 0; i < nation.LeagueCount() && ranking.size() < kNominatedClubs; ++i) {
                const CLeague& league = nation.League(i);
                if (league.division != level)
                    continue;
                std::vector<CTeam*> left;
                for (const auto& club : league.clubs)
                    left.push_back(club.get());
                // Picking and erasing draws without replacement, so no club appears twice.
                while (!left.empty() && ranking.size() < kNominatedClubs) {
                    const int pick = RandBelow(static_cast<int>(left.size()));
                    ranking.push_back(left[pick]);
                    left.erase(left.begin() + pick);
                }
            }
    } else if (kind == kCupNationalSuper) {
        // The strict bound leaves the lowest division out. Only the first non-empty league above
        // it gives a club, chosen at random, and the return ends the search.
        for (int level = 1; level < nation.LowestDivision(); ++level)
            for (int i = 0; i < nation.LeagueCount(); ++i) {
                const CLeague& league = nation.League(i);
                if (league.division == level && !league.clubs.empty()) {
                    ranking.push_back(league.clubs[RandBelow(static_cast<int>(league.clubs.size()))].get());
                    return true;
                }
            }
        // A null result from the club maker leaves the ranking empty.
        if (CTeam* team = nation.CreateExtraTeam(nation.LowestDivision(), kStandInLevel, kStandInSpread))
            ranking.push_back(team);
    }
    return true;
}

bool CCup::NominateTeams(CupContinentSource& continent) {
    if (kind == kCupContinental) {
        const int index = IndexAmongClubCups(continent);
        const std::vector<int> order = continent.RankNationsByCoefficient();
        // A negative index runs no iteration. The order is capped at the first 8 nations.
        for (size_t i = 0; i < std::min(order.size(), kNominatedClubs) && index >= 0; ++i) {
            std::vector<CTeam*> one(1, &g_noClubTeam);
            // The one-slot list starts as "no club", and only a successful fill adds its entry.
            if (continent.Nation(order[i]).FillCupPlacesByTable(index, 1, one, 0))
                ranking.push_back(one.front());
        }
        // A continent whose nations place no club has no head to swap.
        if (!ranking.empty())
            std::swap(ranking[0], ranking[RandBelow(std::min<int>(kShuffledHeads, static_cast<int>(ranking.size())))]);
    } else if (kind == kCupContinentalSuper) {
        // The inclusive bound makes the last step the main club cup, so it is used only when no
        // further cup took place with a ranking.
        for (int j = 0; j <= continent.FurtherCupCount(); ++j) {
            const CCup& cup = j < continent.FurtherCupCount() ? continent.FurtherCup(j) : continent.MainClubCup();
            if (cup.TakesPlace() && !cup.ranking.empty()) {
                ranking.push_back(cup.ranking.front());
                break;
            }
        }
    } else if (kind == kCupChampionship) {
        const std::vector<int> order = continent.RankNationsByCoefficient();
        // One more than the first cumulative figure, capped by the nation count. For example, 3
        // gives 4 national teams.
        const size_t count = std::min<size_t>(FirstCumulative(*this) + 1, order.size());
        for (size_t i = 0; i < count; ++i)
            ranking.push_back(continent.Nation(order[i]).NationalTeam());
        SwapRandomEntries(ranking);
    }
    return true;
}

// The world cup takes the strongest national teams, the olympic tournament
// the national team of the first nation there is.
bool CCup::NominateTeams(CupWorldSource& world) {
    if (kind == kCupWorldCup) {
        // The larger of this cup's and the olympic tournament's first figures sets the length,
        // since the olympic fill reads the world cup's ranking.
        const size_t count =
            static_cast<size_t>(std::max(FirstCumulative(*this), FirstCumulative(world.OlympicTournament())) + 1);
        std::vector<std::pair<int, CTeam*>> strongest;
        for (int c = 0; c < world.ContinentCount(); ++c)
            for (int i = 0; i < world.Continent(c).NationCount(); ++i) {
                CTeam* team = world.Continent(c).Nation(i).NationalTeam();
                // Truncation makes 71.9 and 71.2 equal, and inserting before the first weaker
                // entry keeps equal strengths in encounter order while the list stays descending.
                const int strength = static_cast<int>(std::trunc(team->GetStrength()));
                const auto at = std::find_if(strongest.begin(), strongest.end(),
                                             [&](const auto& entry) { return entry.first < strength; });
                strongest.insert(at, {strength, team});
            }
        strongest.resize(std::min(count, strongest.size()));
        for (const auto& entry : strongest)
            ranking.push_back(entry.second);
        // Stirring after the cut means the front entry need not be the strongest.
        SwapRandomEntries(ranking);
    } else if (kind == kCupOlympia) {
        // Only the first continent that has any nation counts, and its nation 0 is taken.
        for (int c = 0; c < world.ContinentCount(); ++c)
            if (world.Continent(c).NationCount() > 0) {
                ranking.push_back(world.Continent(c).Nation(0).NationalTeam());
                break;
            }
    }
    return true;
}
