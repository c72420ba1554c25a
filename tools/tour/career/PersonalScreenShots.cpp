/*
 * Paints the personal screen with a pending club change and debts lent to the manager. The next
 * contract, club, salary and balance are saved, then overwritten. The screen is drawn onto a copy
 * of the view's surface and the four fields are put back. The view is then invalidated and
 * refreshed.
 */
#include "tools/tour/career/PersonalScreenShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "screens/shell/ScreenIds.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int32_t kNextSalary = 185000;
constexpr int32_t kDebts = -23450;

// The next club of his league after his own.
CTeam* AnotherClub(const CTeam& own) {
    const CLeague* league = g_manager.league;
    if (!league)
        return nullptr;
    // Takes the first club in the league's order that is not his own; without a league or another
    // club, there is none.
    for (const auto& club : league->clubs)
        if (club.get() != &own)
            return club.get();
    return nullptr;
}

}  // namespace

std::vector<DialogPicture> ShowPersonalScreen(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    CTeam* next = club ? AnotherClub(*club) : nullptr;
    // No other club or no managed club gives no picture.
    if (!next || !g_manager.HasClub())
        return {};
    CManager& m = g_manager;
    const uint8_t hadNextContract = m.hasNextContract;
    CTeam* const hadNextClub = m.nextClub;
    const int32_t hadNextSalary = m.nextSalary;
    const int32_t hadBalance = m.balance;

    m.hasNextContract = 1;
    m.nextClub = next;
    m.nextSalary = kNextSalary;
    m.balance = kDebts;
    Bitmap picture = game.View().Surface();
    {
        DeviceContext dc(&picture);
        club->DrawScreen(game.View().SurfaceLayout().screenArea, kScreenPersonal, dc, true);
    }
    m.hasNextContract = hadNextContract;
    m.nextClub = hadNextClub;
    m.nextSalary = hadNextSalary;
    m.balance = hadBalance;
    game.View().Invalidate();
    game.System().Refresh();
    return {{"personal: a club change pending, in debt", "personal-club-change",
             std::move(picture)}};
}
