/*
 * Answers a nation's queries over its leagues, cups and season arrays, and runs the new-game step
 * that makes its leagues passive. Both HasParallelTopLeagues and GetChampion take the top division
 * to be the smallest division number. GetChampion checks for parallel top leagues first, because
 * then the play-off cup's ranking names the champion rather than a league table. MakeInactive
 * trims only leagues that are still active and then flags them passive, so a second call changes
 * nothing.
 */
#include "world/Nation.h"

#include <algorithm>

#include "world/Cup.h"
#include "world/League.h"
#include "world/Player.h"
#include "world/Referee.h"
#include "world/Sponsor.h"

namespace {

// Clubs a league keeps when its nation is made passive.
constexpr size_t kPassiveTopDivisionClubs = 4;
// Any division other than kTopDivision keeps this lower count of table places.
constexpr size_t kPassiveLowerDivisionClubs = 3;
constexpr int kTopDivision = 1;

// A league is active while its kLeaguePassive flag bit is clear.
bool IsActive(const CLeague& league) { return !(league.flags & kLeaguePassive); }

}  // namespace

// Cups are created in index order, so kNationalCup and kNationalSuperCup are valid from
// construction on.
CNation::CNation() {
    cups.push_back(std::make_unique<CCup>(kCupNational));
    cups.push_back(std::make_unique<CCup>(kCupNationalSuper));
}

CNation::~CNation() = default;

float CNation::GetCoefficient() const {
    // Index 0, the running season, is left out. Example: 30 + 20 + 10 points over 4 + 4 + 4 clubs
    // give 60 / 12 = 5.0.
    const int points = seasonPoints[1] + seasonPoints[2] + seasonPoints[3];
    int clubs = clubCounts[1] + clubCounts[2] + clubCounts[3];
    // With no clubs the result is the plain points sum, with no division by zero.
    if (clubs == 0)
        clubs = 1;
    return static_cast<float>(points) / static_cast<float>(clubs);
}

int CNation::GetMaxDivision() const {
    int division = 0;
    for (const auto& league : leagues)
        division = std::max<int>(division, league->division);
    return division;
}

float CNation::GetAverageLeagueStrength() const {
    float sum = 0;
    for (const auto& league : leagues)
        sum += league->GetAverageStrength();
    // Dividing by at least 1 makes an empty league list give 0.
    return sum / static_cast<float>(std::max<size_t>(leagues.size(), 1));
}

bool CNation::IsInactive() const {
    return std::none_of(leagues.begin(), leagues.end(), [](const auto& l) { return IsActive(*l); });
}

bool CNation::HasParallelTopLeagues() const {
    if (leagues.empty())
        return false;
    const auto lowest = std::min_element(leagues.begin(), leagues.end(),
                                         [](const auto& a, const auto& b) { return a->division < b->division; });
    const uint8_t top = (*lowest)->division;
    return std::count_if(leagues.begin(), leagues.end(), [top](const auto& l) { return l->division == top; }) >= 2;
}

// An edited world may have parallel top leagues before any play-off cup
// exists, or a stored table order that names no club: no champion then.
CTeam* CNation::GetChampion() const {
    if (leagues.empty())
        return nullptr;
    if (HasParallelTopLeagues()) {
        if (cups.size() <= kChampionshipPlayoff || cups[kChampionshipPlayoff]->ranking.empty())
            return nullptr;
        return cups[kChampionshipPlayoff]->ranking.front();
    }
    const auto top = std::min_element(leagues.begin(), leagues.end(),
                                      [](const auto& a, const auto& b) { return a->division < b->division; });
    const CLeague& league = **top;
    if (league.tableOrder.empty())
        return nullptr;
    // Table entries are 1-based club numbers. An entry of 0 wraps to a huge index, which fails the
    // range check and gives null.
    const size_t club = league.tableOrder.front() - 1u;
    return club < league.clubs.size() ? league.clubs[club].get() : nullptr;
}

void CNation::MakeInactive() {
    for (auto& leaguePtr : leagues) {
        CLeague& league = *leaguePtr;
        if (!IsActive(league))
            continue;
        league.storedClubCount = static_cast<uint8_t>(league.clubs.size());
        const size_t keep = league.division == kTopDivision ? kPassiveTopDivisionClubs : kPassiveLowerDivisionClubs;
        // Highest club number first, so that the numbers still to go stay valid.
        // An edited league's stored order may name no club, or one twice:
        // only real clubs leave, each once.
        std::vector<uint8_t> leaving;
        // Table places before keep stay. Entries outside 1 to the club count are skipped.
        for (size_t place = keep; place < league.tableOrder.size(); ++place)
            if (league.tableOrder[place] >= 1 && league.tableOrder[place] <= league.clubs.size())
                leaving.push_back(static_cast<uint8_t>(league.tableOrder[place] - 1));
        // Sorting through reverse iterators puts the indices highest first and makes duplicates
        // adjacent, as unique requires.
        std::sort(leaving.rbegin(), leaving.rend());
        leaving.erase(std::unique(leaving.begin(), leaving.end()), leaving.end());
        for (uint8_t club : leaving) {
            league.clubs.erase(league.clubs.begin() + club);
            // The leaving club's number leaves the table, and each higher number drops by one.
            // Example: six clubs with table 3,1,5,2,6,4 in the top division. Number 6 leaves,
            // giving 3,1,5,2, then number 4 leaves, giving 3,1,4,2.
            std::erase(league.tableOrder, static_cast<uint8_t>(club + 1));
            for (uint8_t& entry : league.tableOrder)
                if (entry > club + 1)
                    --entry;
        }
        // Bad or repeated entries can leave the table longer than the club list, so it is cut to
        // that length.
        if (league.tableOrder.size() > league.clubs.size())
            league.tableOrder.resize(league.clubs.size());
        league.flags |= kLeaguePassive;
    }
}
