/*
 * Handles opening of the transfer planning dialog and its mouse input. Open resets scrolling and
 * the sort, builds rows_ for the club or the nation and runs the modal loop. rows_ holds the
 * entries and order_ holds their indices in the sorted order. A click on a tab or a sort header
 * changes g_transferPlanShowsNation or sortColumn, inverts the old and new highlight directly on
 * the picture, and redraws only the list. The tab choice is stored in a global, so it carries over
 * to the next opening.
 */
#include "screens/market/TransferPlanDlg.h"

#include <algorithm>

#include "platform/Input.h"
#include "ui/DialogUnits.h"
#include "world/Player.h"
#include "world/Team.h"

bool CTransferPlanDlg::Open(CTeam* club, CNation* nation) {
    club_ = club;
    nation_ = nation;
    firstRow = 0;
    sortColumn = kPlanByStrength;
    FillLists();
    return CurrentModalRunner().Run(*this);
}

void CTransferPlanDlg::FillLists() {
    // Without both a club and a nation the list is empty, and the dialog shows no rows.
    rows_ = club_ && nation_ ? FillTransferPlan(*club_, *nation_, g_transferPlanShowsNation != 0)
                             : std::vector<TransferPlanRow>{};
    order_ = SortTransferPlan(rows_, sortColumn);
}

ModalRecord CTransferPlanDlg::Describe() const {
    ModalRecord r;
    r.kind = "transfer planning";
    r.title = "planing - upcoming transfers";
    r.extra = g_transferPlanShowsNation;
    // The labels follow order_, which is the order the rows are shown in.
    for (uint16_t row : order_)
        r.choiceLabels.push_back(rows_[row].player->GetDisplayName(false));
    return r;
}

void CTransferPlanDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutTransferPlan(ClientRect());
}

void CTransferPlanDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.close.Contains(p))
        return OnOK();
    for (int tab = 0; tab < TransferPlanLayout::kTabs; ++tab)
        if (layout_.tabs[static_cast<size_t>(tab)].Contains(p)) {
            // The first inversion removes the highlight from the old tab, and the one after the
            // change highlights the new tab.
            InvertShownTab();
            g_transferPlanShowsNation = static_cast<uint8_t>(tab);
            InvertShownTab();
            FillLists();
            firstRow = 0;
            return RepaintList();
        }
    // Only the headers from position to age sort. A click on the others falls through.
    for (int column = kPlanByPosition; column <= kPlanByAge; ++column)
        if (layout_.headers[static_cast<size_t>(column)].Contains(p)) {
            InvertOnPicture(layout_.headers[static_cast<size_t>(sortColumn)]);
            sortColumn = column;
            InvertOnPicture(layout_.headers[static_cast<size_t>(sortColumn)]);
            order_ = SortTransferPlan(rows_, sortColumn);
            return RepaintList();
        }
    const int rows = static_cast<int>(order_.size());
    const Rect& bar = layout_.scrollBar;
    if (rows > kShownRows && bar.Contains(p)) {
        // The click's height within the bar is scaled to a row: on a 150-pixel bar with 30 rows, a
        // click 75 pixels down gives row 15. The last row is never taken as the first shown.
        const int first = (p.y - bar.top) * rows / std::max(bar.Height(), 1);
        if (first >= 0 && first < rows - 1) {
            firstRow = first;
            RepaintList();
        }
    }
}

void CTransferPlanDlg::OnRButtonDown(unsigned, Point p) {
    if (!layout_.list.Contains(p))
        return;
    // The list is divided into kShownRows equal bands, and the band that was hit is offset by
    // firstRow.
    const int row = (p.y - layout_.list.top) * kShownRows / std::max(layout_.list.Height(), 1) + firstRow;
    if (row >= static_cast<int>(order_.size()))
        return;
    CPlayer* player = rows_[order_[static_cast<size_t>(row)]].player;
    size_t index = 0;
    // FindPlayer only decides which kind of card is shown. The index it fills is not used.
    const bool own = club_ && club_->FindPlayer(player, index);
    player->ShowCard(own ? CPlayer::kOwnPlayerCard : CPlayer::kOtherPlayerCard);
}

void CTransferPlanDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    if (!layout_.list.Contains(ScreenToClient(screenPoint)))
        return;
    // Each whole wheel notch moves the list by one row, and a positive delta scrolls up. A move
    // that would leave the list's range is ignored.
    const int first = firstRow - delta / kWheelDelta;
    if (first >= 0 && first < static_cast<int>(order_.size())) {
        firstRow = first;
        RepaintList();
    }
}
