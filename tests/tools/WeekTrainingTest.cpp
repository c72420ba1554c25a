#include <gtest/gtest.h>

#include <filesystem>

#include "app/GameView.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "squad/Training.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace week_training_test {

const std::filesystem::path kProgramFolder = CORVANTA_PROGRAM_DIR;
constexpr const char* kClub = "SV Zellmouth";
constexpr uint32_t kSeed = 11;
constexpr Rect kScreen{0, 0, 800, 600};
constexpr uint8_t kTough = 3;
constexpr uint8_t kPassing = 9;

double MeanFreshness(const CTeam& team) {
    double sum = 0;
    for (const auto& p : team.squad)
        sum += p->freshness;
    return team.squad.empty() ? 0 : sum / static_cast<double>(team.squad.size());
}

// A new game run up to a Monday; its units are given kinds on the weekly
// plan screen, each through the dialog at the centre of its icon, Monday's
// the kind asked and the rest passing. Then Monday's steps run. Gives the
// squad's mean freshness after the day.
double FreshnessAfterMonday(uint8_t mondaysKind) {
    HeadlessGameWindow game({kProgramFolder / "Welt.kwl", {}});
    EXPECT_EQ(game.Error(), "");
    EXPECT_TRUE(game.StartNewGame(kClub, kSeed));
    while (g_gameDate.DayOfWeek() != Weekday::kMonday)
        EXPECT_TRUE(game.RunDay());
    CTeam& club = *g_manager.club;
    Bitmap surface{kScreen.right, kScreen.bottom, kBlack};
    RecordingDeviceContext dc(&surface);
    club.DrawScreen(kScreen, kScreenWeekPlanning, dc, true);
    const TrainingUnitRange monday = TrainingUnitsOfDay(Weekday::kMonday);
    for (int unit = 0; unit < UnitsPerWeekInRow(); ++unit) {
        const uint8_t kind = unit < monday.to ? mondaysKind : kPassing;
        game.Boxes().Script(ModalAnswer::Choice(kind - 1));
        bool redraw = false;
        club.OnScreenLButtonDown(g_lineupCardRects[static_cast<size_t>(unit)].Center(), kScreenWeekPlanning, &redraw);
        club.DrawScreen(kScreen, kScreenWeekPlanning, dc, redraw);
        EXPECT_EQ(g_weekTrainingRow[static_cast<size_t>(unit)], kind) << "unit " << unit;
    }
    EXPECT_TRUE(game.RunDay());
    return MeanFreshness(club);
}

// The same game with Monday's units tough or free: the tough units leave
// the squad the less fresh, so the day trained what the dialog chose.
TEST(WeekTraining, TheNextDaysTrainingRunsTheUnitsChosenInTheDialog) {
    const double tough = FreshnessAfterMonday(kTough);
    const double free = FreshnessAfterMonday(kFreeUnit);
    EXPECT_LT(tough, free);
}

}  // namespace week_training_test
