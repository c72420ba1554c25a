/*
 * Opens the player card modally: ShowPlayer stores the player and writes the mode to the shared
 * global before the runner starts, so Describe and the painting read it. A left click inside the
 * OK picture ends the dialog with true.
 */
#include "screens/squad/PlayerCardDlg.h"

#include "ui/DialogUnits.h"
#include "world/Player.h"

uint8_t g_playerCardMode = CPlayer::kOtherPlayerCard;

void ResetPlayerCardMode() { g_playerCardMode = CPlayer::kOtherPlayerCard; }

void CPlayer::ShowCard(int mode) {
    CPlayerCardDlg card;
    card.ShowPlayer(*this, mode);
}

bool CPlayerCardDlg::ShowPlayer(CPlayer& player, int mode) {
    player_ = &player;
    g_playerCardMode = static_cast<uint8_t>(mode);
    return CurrentModalRunner().Run(*this);
}

ModalRecord CPlayerCardDlg::Describe() const {
    ModalRecord r;
    r.kind = "player card";
    if (player_)
        r.title = player_->GetDisplayName(true);
    r.extra = g_playerCardMode;
    return r;
}

void CPlayerCardDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    // Laid out here as well as in each paint, so a click before the first paint still finds the OK
    // picture.
    layout_ = LayOutPlayerCard(ClientRect());
}

void CPlayerCardDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.ok.Contains(p))
        EndModal(true);
}
