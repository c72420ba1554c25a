/*
 * Each function builds its market dialog on the stack and opens it for the club, the manager's
 * nation or the world; only the contract talk acts on the dialog's answer.
 */
#include "screens/PlayerPoolDialogs.h"

#include "screens/ClubSearchDlg.h"
#include "screens/MeetingDateDlg.h"
#include "screens/PlayerSearchDlg.h"
#include "screens/TransferListDlg.h"
#include "screens/TransferPlanDlg.h"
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
    // The chosen day counts from one: chosenDay 1 books the talk on seasonDay itself and 3 two
    // days later. When Open answers false nothing is booked.
    if (dlg.Open(0))
        g_manager.BookPlayerMeeting(seasonDay + dlg.chosenDay - 1, &player);
}
