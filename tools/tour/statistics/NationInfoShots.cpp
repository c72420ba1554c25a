#include "tools/tour/statistics/NationInfoShots.h"

#include <string>

#include "app/GameView.h"
#include "platform/WindowModalRunner.h"
#include "screens/statistics/NationInfoDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Cup.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace {

constexpr uint8_t kShownChampionships = 3;
constexpr uint8_t kShownCupWins = 6;

// The first cup of the list with participants of the nation; 0 when none.
int FirstCupWithParticipants(const CNationInfoDlg& dlg, int nation) {
    std::vector<std::string> names;
    for (int k = 0; k < dlg.CupCount(); ++k) {
        dlg.CupAt(k)->GetParticipantNamesOfNation(names, nation);
        if (!names.empty())
            return k;
    }
    return 0;
}

// Scrolls the cups list by its down arrow until the cup shows, then
// clicks its row.
void SelectCup(CNationInfoDlg& dlg, int cup) {
    const NationInfoLayout& l = dlg.PaintedLayout();
    while (cup - dlg.CupsTop() >= CNationInfoDlg::kCupRows) {
        const int top = dlg.CupsTop();
        dlg.OnLButtonDown(0, l.cups.down.Center());
        if (dlg.CupsTop() == top)
            return;
    }
    dlg.OnLButtonDown(0, l.cups.Row(cup - dlg.CupsTop() + 1, l.h).Center());
}

}  // namespace

std::vector<DialogPicture> ShowNationInfo(HeadlessGameWindow& game) {
    CManager& m = g_manager;
    if (!m.world || !m.continent || !m.nation)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    CNationInfoDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kReturn));
    dlg.Open(*m.world, *m.continent, *m.nation);
    SelectCup(dlg, FirstCupWithParticipants(dlg, m.nation->nationNumber));
    // A new game's clubs have won nothing yet: shown with titles, the
    // trophies line up beside the names.
    CTeam& champion = dlg.Champion();
    CTeam& cupWinner = dlg.CupWinner();
    const auto championTitles = champion.titles, cupWinnerTitles = cupWinner.titles;
    champion.titles[kTitleChampionships] = kShownChampionships;
    cupWinner.titles[kTitleNationalCups] = kShownCupWins;
    std::vector<DialogPicture> pictures;
    pictures.push_back({"nation information", "nation-info", RepaintedOverWindow(game.View().Surface(), dlg)});
    champion.titles = championTitles;
    cupWinner.titles = cupWinnerTitles;
    SetModalRunner(previous);
    return pictures;
}
