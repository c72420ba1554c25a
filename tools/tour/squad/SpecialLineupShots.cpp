#include "tools/tour/squad/SpecialLineupShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/SpecialLineupDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Finance.h"
#include "world/Team.h"

namespace {

// Rows selected after the dialog's first paint: one in both lists, so the
// picture shows what the user may choose.
constexpr int kAlwaysRows[] = {1, 4};
constexpr int kNeverRows[] = {4, 9};

// The dialog runs on the window system until its first paint, then Escape
// cancels it; the rows are selected afterwards and painted.
Bitmap Show(HeadlessGameWindow& game, CTeam& club) {
    CSpecialLineupDlg dlg;
    dlg.SetTeam(club);
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open();
    for (int row : kAlwaysRows)
        dlg.AlwaysList().SetSelected(row, true);
    for (int row : kNeverRows)
        dlg.NeverList().SetSelected(row, true);
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

// A professional club has its assistant coach while his contract runs;
// another club while it names a coach.
void SetAssistantCoach(CTeam& club, bool present) {
    if (club.account.IsProfessional()) {
        ContractRecord coach = club.account.GetContract(kContractCoach);
        coach.term = present ? 1 : 0;
        club.account.SetContract(kContractCoach, coach);
    } else {
        club.coachSurname = present ? "Assistant" : "";
    }
}

}  // namespace

std::vector<DialogPicture> ShowSpecialLineup(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    const bool withCoach = club->HasAssistantCoach();
    pictures.push_back({withCoach ? "special lineup" : "special lineup without an assistant coach",
                        withCoach ? "special-lineup" : "special-lineup-no-coach", Show(game, *club)});

    const CFinance account = club->account;
    const std::string coachSurname = club->coachSurname;
    SetAssistantCoach(*club, !withCoach);
    pictures.push_back({withCoach ? "special lineup without an assistant coach" : "special lineup",
                        withCoach ? "special-lineup-no-coach" : "special-lineup", Show(game, *club)});
    club->account = account;
    club->coachSurname = coachSurname;
    SetModalRunner(previous);
    return pictures;
}
