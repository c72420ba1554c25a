// Twice a season the league's players grow or fade, each by his development
// trend, measured against the level of his league.
#include "world/League.h"
#include "world/PlayerDevelopment.h"
#include "world/Team.h"

int CLeague::GetStrengthLimit() const {
    // A league that lists no clubs (a passive one playing with its stored
    // count) has no mean strength to divide out.
    if (clubs.empty())
        return 0;
    int sum = 0;
    for (const auto& club : clubs)
        sum += static_cast<int>(club->GetStrength() * 10);
    int level = sum / static_cast<int>(clubs.size()) + 150;
    if (division == 1)
        level += 100;
    if (!IsPassive())
        level += 100;
    return level / 100;
}

std::optional<SquadDevelopment> CLeague::DoHalfYearStep() {
    const int level = GetStrengthLimit();
    const int regularCount = GetRegularMatchDayCount();
    std::optional<SquadDevelopment> user;
    for (const auto& club : clubs) {
        if (IsUserTeam(club.get())) {
            user = DevelopUserSquad(*club, level, regularCount);
            continue;
        }
        for (const auto& player : club->squad)
            DevelopComputerPlayer(*player, level, regularCount);
    }
    return user;
}
