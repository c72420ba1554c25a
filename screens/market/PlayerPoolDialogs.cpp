/*
 * Opens each market dialog on the stack, with the manager's nation or world as needed; only
 * ArrangeContractTalk acts on the dialog's result.
 */
#include "screens/market/PlayerPoolDialogs.h"

#include "screens/market/ClubSearchDlg.h"
#include "screens/shell/MeetingDateDlg.h"
#include "screens/market/PlayerSearchDlg.h"
#include "screens/market/TransferListDlg.h"
#include "screens/market/TransferPlanDlg.h"
#include "world/Manager.h"

void OpenTransferList(CTeam& club) {
    CTransferListDlg dlg;
    dlg.Open(g_manager.nation, &club);
}

void OpenPlayerSearch(CTeam& club) {
    CPlayerSearchDlg dlg;
    dlg.Open(&club);
}

void OpenClubSearch() {
    CClubSearchDlg dlg;
    dlg.Open(g_manager.world, CClubSearchDlg::kSearchByClub);
}

void OpenTransferPlan(CTeam& club) {
    CTransferPlanDlg dlg;
    dlg.Open(&club, g_manager.nation);
}

void ArrangeContractTalk(CPlayer& player, int seasonDay) {
    CMeetingDateDlg dlg;
    // A chosen day of 1 books the meeting on seasonDay itself, day 2 on the next day, and so on.
    if (dlg.Open(0))
        g_manager.BookPlayerMeeting(seasonDay + dlg.chosenDay - 1, &player);
}
