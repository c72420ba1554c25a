/*
 * Runs the season honours as a modal dialog. Open copies the honours and hands the dialog to the
 * current modal runner, whose result it returns. OnInitDialog sizes the window from dialog units,
 * centres it and lays it out, so that clicks can be hit-tested before the first paint. A left
 * click on the OK square closes the dialog, and a right click on a card column opens that player's
 * card.
 */
#include "screens/statistics/SeasonHonoursDlg.h"

#include "ui/DialogUnits.h"
#include "world/Player.h"
#include "world/Team.h"

bool CSeasonHonoursDlg::Open(const SeasonHonours& honours) {
    honours_ = honours;
    return CurrentModalRunner().Run(*this);
}

ModalRecord CSeasonHonoursDlg::Describe() const { return SeasonHonoursRecord(honours_); }

void CSeasonHonoursDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutSeasonHonours(ClientRect());
}

void CSeasonHonoursDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.ok.Contains(p))
        OnOK();
}

// The three card columns map to the national player, the continental player and the goal-getter.
CPlayer* CSeasonHonoursDlg::PlayerOfColumn(int column) const {
    switch (column) {
        case kNationalColumn:
            return honours_.nationalPlayer;
        case kContinentalColumn:
            return honours_.continentalPlayer;
        case kGoalGetterColumn:
            return honours_.goalGetter;
        default:
            return nullptr;
    }
}

// The placeholder of an honour nobody won opens his card like anyone's:
// it shows his own empty data.
void CSeasonHonoursDlg::OnRButtonDown(unsigned, Point p) {
    // A click outside the card columns finds no player, and nothing opens.
    CPlayer* player = PlayerOfColumn(HonoursCardColumnAt(ClientRect(), p));
    if (player)
        player->ShowCard(IsUserClubPlayer(player) ? CPlayer::kOwnPlayerCard : CPlayer::kOtherPlayerCard);
}
