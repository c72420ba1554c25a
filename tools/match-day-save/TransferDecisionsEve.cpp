#include "tools/match-day-save/TransferDecisionsEve.h"

#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

bool RunToTransferDecisionsEve(HeadlessGameWindow& game, int dayLimit) {
    for (int day = 0; day <= dayLimit; ++day) {
        if (g_gameDate.DayOfWeek() == Weekday::kSunday)
            return true;
        if (!game.RunDay())
            return false;
    }
    return false;
}

// Squad planning is what makes a computer club open talks; a club plans at
// random weeks unless its league changed or its money was left over, which
// the flag stands for. Without free talks the clubs cannot ask for a
// player who is not listed.
void AwaitListedPlayers() {
    if (g_manager.nation)
        for (const auto& league : g_manager.nation->leagues)
            for (const auto& club : league->clubs)
                if (club.get() != g_manager.club)
                    club->MarkLeagueChanged();
    g_manager.transferTalksLeft = 0;
}
