#include "tools/match-day-save/HonoursEve.h"

#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/match-day-save/ManagerKeptInJob.h"
#include "world/GameDate.h"

namespace {

constexpr int kHonoursDay = 14;
// A new game starts in summer; its first honours lie within a year.
constexpr int kHonoursDayLimit = 370;

}  // namespace

bool RunToHonoursEve(HeadlessGameWindow& game, int daysBefore) {
    const Date eve = Date(SeasonYearOf(g_gameDate) + 1, kSeasonEndMonth, kHonoursDay).AddDays(-daysBefore);
    for (int day = 0; day <= kHonoursDayLimit; ++day) {
        if (g_gameDate == eve)
            return true;
        KeepManagerInJob();
        if (!game.RunDay())
            return false;
    }
    return false;
}
