#include "tools/tour/money/LoanShots.h"

#include "app/GameView.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/ChangeValueDlg.h"
#include "screens/money/LoanDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

struct Taken {
    uint8_t kind;
    const char* amount;  // as typed
};
constexpr Taken kTaken[] = {{CLoanDlg::kLoan, "1500000"}, {CLoanDlg::kInvestment, "300000"}};

// The dialog runs on the window system until its first paint, then Escape
// closes it; its first entry is selected through its handler for the picture.
Bitmap ShowLoanDlg(HeadlessGameWindow& game, CTeam& club, uint8_t kind) {
    CLoanDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(kind, club, *g_manager.league);
    dlg.OnLButtonDown(0, dlg.PaintedLayout().ListRow(1).Center());
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

// A few digits turned by the dialog's own clicks, each wheel rolled to its
// digit. The script that answers the value entry in the game's tools leaves
// it to its window here, until Escape closes it after its first paint.
Bitmap ShowValueEntry(HeadlessGameWindow& game, const char* caption, uint32_t value, int scale, int digits,
                      int lowestPlace, int column) {
    CChangeValueDlg dlg;
    dlg.caption = caption;
    dlg.value = value;
    dlg.maximum = CLoanDlg::kMostAmount;
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(scale, digits, lowestPlace, true, false);
    dlg.OnLButtonDown(0, dlg.PaintedLayout().plus[static_cast<size_t>(column)].Center());
    while (dlg.RollState().rolling)
        dlg.OnTimer(CChangeValueDlg::kRollTimer);
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

}  // namespace

void TakeLoanAndInvestment(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || !g_manager.league)
        return;
    for (const Taken& t : kTaken) {
        game.Boxes().Script(ModalAnswer::Input(t.amount));
        CLoanDlg dlg;
        dlg.Open(t.kind, *club, *g_manager.league);
    }
}

std::vector<DialogPicture> ShowLoans(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || !g_manager.league)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    pictures.push_back({"loans", "loans", ShowLoanDlg(game, *club, CLoanDlg::kLoan)});
    pictures.push_back({"investments", "investments", ShowLoanDlg(game, *club, CLoanDlg::kInvestment)});
    game.Boxes().LeaveWindowedDialogsToTheirWindows(true);
    pictures.push_back(
        {"value entry of an amount", "value-entry", ShowValueEntry(game, "change amount", 1250000, 0, 7, 3, 4)});
    pictures.push_back({"value entry in hundredths", "value-entry-hundredths",
                        ShowValueEntry(game, "change value", 1250, -2, 3, -2, 9)});
    game.Boxes().LeaveWindowedDialogsToTheirWindows(false);
    SetModalRunner(previous);
    return pictures;
}
