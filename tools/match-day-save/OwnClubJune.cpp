#include "tools/match-day-save/OwnClubJune.h"

#include "world/GameDate.h"
#include "world/Manager.h"

namespace {

// Before the season's honours (14 June) and its end.
constexpr int kFoundingDay = 10;

}  // namespace

void PrepareOwnClubJune() {
    g_gameDate = Date(SeasonYearOf(g_gameDate) + 1, kSeasonEndMonth, kFoundingDay);
    g_manager.coachingLevel = CCoachingSkill::kTopLevel;
    g_manager.RebalanceSkillPoints();
    g_manager.balance = kOwnClubSavings;
}
