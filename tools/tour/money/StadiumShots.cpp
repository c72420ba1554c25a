/*
 * Takes pictures of the stadium page with an extension planned, and of the stadium screen once
 * that plan has started. PlanningDlg does its clicks on its first paint, keeps the picture, and
 * starts the project only when constructed with start. ShowStadiumPlans copies the arena, account
 * and cost forecast first and writes them back after the last picture.
 */
#include "tools/tour/money/StadiumShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/money/FinanceDetailDlg.h"
#include "screens/shell/ScreenIds.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Arena.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

using Dlg = CFinanceDetailDlg;

// The dialog plans on its first paint, as the user would click, and keeps
// the picture of the plan; then, when asked, it starts the project.
class PlanningDlg : public Dlg {
public:
    explicit PlanningDlg(bool start) : start_(start) {}

    // The planned_ flag keeps later paints from clicking the plan a second time; the second paint
    // after the clicks is what the picture holds.
    void OnPaint(DeviceContext& dc) override {
        Dlg::OnPaint(dc);
        if (planned_)
            return;
        planned_ = true;
        ClickArea(kNewTopRowRect);
        ClickBlock(0, 0);
        ClickArea(kToSeatsRect);
        // The last row of the arena copy, reckoned from its row count at the time of the click.
        ClickBlock(0, ArenaCopy()->GetRowCount() - 1);
        ClickArea(kImproveRect);
        Dlg::OnPaint(dc);
        picture = Surface();
        if (start_)
            ClickArea(kStartProjectRect);
    }
    Bitmap picture;

private:
    void ClickArea(int area) { OnLButtonDown(0, ClickRects()[static_cast<size_t>(area)].Center()); }
    void ClickBlock(int column, int row) {
        const Rect& r = ClickRects()[kArenaDrawingRect];
        const int columns = ArenaCopy()->GetColumnCount(), rows = ArenaCopy()->GetRowCount();
        // Clicks the centre of a cell: with a 400-wide drawing and 8 columns, column 0 lands at
        // left + 400/16 = left + 25, half a cell in.
        OnLButtonDown(0, {r.left + (2 * column + 1) * r.Width() / (2 * columns),
                          r.top + (2 * row + 1) * r.Height() / (2 * rows)});
    }

    bool start_;
    bool planned_ = false;
};

Bitmap ShowPlan(HeadlessGameWindow& game, CTeam& club, int page, bool start) {
    PlanningDlg dlg(start);
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(&club, g_manager.league, g_manager.nation, &page);
    return DialogOverWindow(game.View().Surface(), dlg.picture);
}

// The stadium screen painted over the window's screen area; the window
// paints its own screen again afterwards.
Bitmap ShowStadiumScreen(HeadlessGameWindow& game, CTeam& club) {
    Bitmap picture = game.View().Surface();
    {
        DeviceContext dc(&picture);
        club.DrawScreen(game.View().SurfaceLayout().screenArea, kScreenStadium, dc, true);
    }
    game.View().Invalidate();
    game.System().Refresh();
    return picture;
}

}  // namespace

std::vector<DialogPicture> ShowStadiumPlans(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || !g_manager.league || !g_manager.nation)
        return {};
    const CArena arena = club->arena;
    const CFinance account = club->account;
    const auto forecast = g_manager.forecastCost;

    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    pictures.push_back({"club finances: stadium with a plan", "finances-page-11-plan",
                        ShowPlan(game, *club, Dlg::kStadiumPage, false)});
    pictures.push_back({"club finances: stadium from the forecast with a plan", "finances-page-11-forecast",
                        ShowPlan(game, *club, Dlg::kStadiumPage | Dlg::kForecastMode, false)});
    // Its picture is dropped; this run only starts the project, so the screen that follows shows
    // the arena under work.
    ShowPlan(game, *club, Dlg::kStadiumPage, true);
    pictures.push_back({"stadium: the arena under work", "stadium-under-work", ShowStadiumScreen(game, *club)});
    SetModalRunner(previous);

    // The plan and the started project are undone by writing back the copies taken before any
    // dialog.
    club->arena = arena;
    club->account = account;
    g_manager.forecastCost = forecast;
    return pictures;
}
