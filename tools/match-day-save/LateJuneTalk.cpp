#include "tools/match-day-save/LateJuneTalk.h"
#include <algorithm>

#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kJune = 6;
constexpr int kLateJuneDay = 28;
// A new game starts in summer; its first late June lies within a year.
constexpr int kDayLimit = 370;
// A contract of this many years (a player's or the manager's) still runs
// after the season change.
constexpr int kYearsIntoNextSeason = 2;
// The most confidence a committee has, and enough fans with it for a job
// that is safe.
constexpr uint8_t kFullConfidence = 100;
constexpr uint8_t kLoyalFans = 50;

// A season of the assistant's lineups may cost the manager his job; the
// game in late June is to have him still at his club, and in the next
// season too.
void KeepCommitteeBehindManager() {
    if (!g_manager.HasClub())
        return;
    g_manager.club->clubConfidence = kFullConfidence;
    g_manager.club->fanReputation = std::max(g_manager.club->fanReputation, kLoyalFans);
    g_manager.contractYears = std::max(g_manager.contractYears, kYearsIntoNextSeason);
}

}  // namespace

bool RunToLateJune(HeadlessGameWindow& game) {
    for (int day = 0; day <= kDayLimit; ++day) {
        if (g_gameDate.Month() == kJune && g_gameDate.Day() == kLateJuneDay)
            return true;
        KeepCommitteeBehindManager();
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
