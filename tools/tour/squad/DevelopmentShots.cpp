/*
 * Takes two pictures of the user's club's development report over the main window. Each player's
 * talent and offset are recorded first. A half season's development is then worked out from the
 * league's strength limit and regular match-day count. The report collects its rows from it while
 * a window-system modal runner is installed. Its timer handler and a click on OK then move the
 * report on without the window system, and the recorded values are written back by squad position
 * before returning.
 */
#include "tools/tour/squad/DevelopmentShots.h"

#include <utility>

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/PlayerDevelopmentDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// Enough half-second ticks to fill in a few rows.
constexpr int kAnimationTicks = 40;

// Paints the report onto its own surface first, so the composed picture shows the report's latest
// state.
Bitmap Picture(HeadlessGameWindow& game, CPlayerDevelopmentDlg& report) {
    DeviceContext dc(&report.Surface());
    report.OnPaint(dc);
    return DialogOverWindow(game.View().Surface(), report.Surface());
}

}  // namespace

// The report runs on the window system until its first paint, then Escape
// ends it; its timer and OK picture are then worked through their handlers.
std::vector<DialogPicture> ShowPlayerDevelopment(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    const CLeague* league = g_manager.league;
    if (!club || !league)
        return {};
    std::vector<std::pair<uint8_t, int8_t>> classes;
    for (const auto& p : club->squad)
        classes.emplace_back(p->strengthTalent, p->strengthOffset);
    const SquadDevelopment squad =
        DevelopUserSquad(*club, league->GetStrengthLimit(), league->GetRegularMatchDayCount());

    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CPlayerDevelopmentDlg report;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    report.CollectPlayers(squad);
    SetModalRunner(previous);

    std::vector<DialogPicture> pictures;
    // Forty timer calls with the report's own timer id advance the animation part way before the
    // first picture.
    for (int tick = 0; tick < kAnimationTicks; ++tick)
        report.OnTimer(CPlayerDevelopmentDlg::kTimerId);
    pictures.push_back({"player development, filling in", "player-development", Picture(game, report)});
    report.OnLButtonDown(0, report.PaintedLayout().ok.Center());
    pictures.push_back({"player development, complete", "player-development-complete", Picture(game, report)});

    for (size_t i = 0; i < classes.size(); ++i) {
        club->squad[i]->strengthTalent = classes[i].first;
        club->squad[i]->strengthOffset = classes[i].second;
    }
    return pictures;
}
