#include "screens/PlayerPoolDialogs.h"

#include "screens/MeetingDateDlg.h"
#include "screens/TransferListDlg.h"
#include "world/Manager.h"

void OpenTransferList(CTeam& club) {
    CTransferListDlg dlg;
    dlg.Open(g_manager.nation, &club);
}

void ArrangeContractTalk(CPlayer& player, int seasonDay) {
    CMeetingDateDlg dlg;
    if (dlg.Open(0))
        g_manager.BookPlayerMeeting(seasonDay + dlg.chosenDay - 1, &player);
}
