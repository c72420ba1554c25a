#include "tools/tour/LeagueEditorShots.h"

#include <algorithm>
#include <memory>

#include "app/GameView.h"
#include "editor/EditContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/EditLeagueDlg.h"
#include "screens/LeagueMap.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"

namespace {

constexpr int kShownGrid = 4;

// A league that shares its level with another, so that the map frames
// one; else the manager's own.
CLeague* ShownLeague(CNation& nation, CLeague* own) {
    for (const auto& league : nation.leagues) {
        const auto sameLevel = [&league](const auto& other) {
            return other != league && other->division == league->division;
        };
        if (std::any_of(nation.leagues.begin(), nation.leagues.end(), sameLevel))
            return league.get();
    }
    return own;
}

}  // namespace

// The dialog runs until its first paint, then Escape ends it; a paint of
// the dialog as it stood makes the picture. The map's settings and the
// edit context are given back afterwards.
std::vector<DialogPicture> ShowLeagueEditor(HeadlessGameWindow& game) {
    CManager& m = g_manager;
    if (!m.league || !m.nation)
        return {};
    CLeague& league = *ShownLeague(*m.nation, m.league);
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
    std::vector<DialogPicture> pictures;
    pictures.push_back({"edit league: grid and other leagues", "edit-league",
                        RepaintedOverWindow(game.View().Surface(), dlg)});

    SetModalRunner(previous);
    ResetLeagueMap();
    ResetEditContext();
    return pictures;
}
