#include "tools/tour/editor/LeagueEditorShots.h"

#include <string>

#include "app/GameView.h"
#include "editor/EditContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/EditLeagueDlg.h"
#include "screens/editor/LeagueMap.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"

namespace {

constexpr int kShownGrid = 4;
// Two clicks that draw the league's area in from the map's edges.
constexpr Point kAreaClicks[] = {{60, 50}, {190, 200}};

// A level whose other leagues the map frames: the league's own when another
// league shares it, else that of the nation's first other league.
int FramedLevel(const CNation& nation, const CLeague& league) {
    int level = league.division;
    for (const auto& other : nation.leagues) {
        if (other.get() == &league)
            continue;
        if (other->division == league.division)
            return league.division;
        if (level == league.division)
            level = other->division;
    }
    return level;
}

}  // namespace

// The dialog runs until its first paint, then Escape ends it; through its
// handlers the level field then names a level with other leagues and two
// map clicks draw the area in, and a paint makes the picture; then the
// play-off check boxes open both groups for a second one. The league
// keeps its values; the map's settings and the edit context are given
// back afterwards.
std::vector<DialogPicture> ShowLeagueEditor(HeadlessGameWindow& game) {
    CManager& m = g_manager;
    if (!m.league || !m.nation)
        return {};
    CLeague& league = *m.league;
    g_editNationNumber = m.nation->nationNumber;
    g_editLeagueList = &m.nation->leagues;
    g_editMapGrid = kShownGrid;
    g_editShowOtherLeagues = true;
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);

    CEditLeagueDlg dlg;
    dlg.values = LeagueEditValuesOf(league);
    dlg.SetLeague(&league);
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open();
    auto& level = dynamic_cast<EditLine&>(*dlg.ControlById(CEditLeagueDlg::kLevel));
    level.SetText(std::to_string(FramedLevel(*m.nation, league)));
    for (const Point p : kAreaClicks)
        ClickThroughHandlers(dlg, {g_editMapRect.left + p.x, g_editMapRect.top + p.y});
    std::vector<DialogPicture> pictures;
    pictures.push_back({"edit league: grid, other leagues and an area", "edit-league",
                        RepaintedOverWindow(game.View().Surface(), dlg)});
    for (const int playoff : {CEditLeagueDlg::kChampionshipPlayoff, CEditLeagueDlg::kRelegationPlayoff})
        if (auto& box = dynamic_cast<CheckBox&>(*dlg.ControlById(playoff)); !box.IsChecked())
            ClickThroughHandlers(dlg, box.GetRect().Center());
    pictures.push_back({"edit league: both play-offs", "edit-league-playoffs",
                        RepaintedOverWindow(game.View().Surface(), dlg)});

    SetModalRunner(previous);
    ResetLeagueMap();
    ResetEditContext();
    return pictures;
}
