#include "tools/match-day-save/LateJuneTalk.h"

#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/match-day-save/ManagerKeptInJob.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kLateJuneDay = 28;
// A new game starts in summer; its first late June lies within a year.
constexpr int kLateJuneDayLimit = 370;
// A player's contract of this many years still runs after the season
// change.
constexpr int kYearsIntoNextSeason = 2;

}  // namespace

bool RunToLateJune(HeadlessGameWindow& game) {
    for (int day = 0; day <= kLateJuneDayLimit; ++day) {
        if (g_gameDate.Month() == kJune && g_gameDate.Day() == kLateJuneDay)
            return true;
        KeepManagerInJob();
        if (!game.RunDay())
            return false;
    }
    return false;
}

bool BookContractTalk(int seasonDay) {
    if (!g_manager.club)
        return false;
    for (const auto& player : g_manager.club->squad)
        if (player->contractYears >= kYearsIntoNextSeason && !player->HasChangedTeam())
            return g_manager.BookPlayerMeeting(seasonDay, player.get());
    return false;
}
