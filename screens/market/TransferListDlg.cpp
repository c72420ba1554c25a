/*
 * Runs one nation's transfer list for a team. Open resets the view, fills rows_ and order_ and
 * hands the dialog to the current modal runner. Clicks, or a runner's answer, then act on
 * selectedRow, which indexes order_, the sorted view into rows_. A chosen player of the user's
 * club is offered for withdrawal from the list; for any other player, transfer talks start, and a
 * meeting date is asked first unless talks already run. Every change to the rows or their order
 * passes through SortList, so order_ matches rows_, and only the list part is repainted
 * afterwards.
 */
#include "screens/market/TransferListDlg.h"

#include <algorithm>
#include <string>

#include "platform/Input.h"
#include "platform/PlayerMessages.h"
#include "screens/shell/MeetingDateDlg.h"
#include "screens/market/TransferTalksStart.h"
#include "ui/DialogUnits.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace {

constexpr uint32_t kTransferListQuestionFlags = MSG_BLUE | MSG_OK | MSG_CANCEL | MSG_TEAM;
constexpr uint32_t kTransferListRefusalFlags = MSG_BLUE | MSG_OK | MSG_TEAM;
constexpr int kTransferListQuestionIcon = 3;
constexpr int kTransferListRefusalIcon = 2;
constexpr int kOccupiedIcon = 4;
constexpr int kTurnedDownIcon = 1;
// A professional with fewer years left cannot leave the list in the spring.
constexpr int kExtensionYears = 2;

}  // namespace

// The minimum strength is the global g_transferListMinimumStrength and stays the same between
// openings; only scrolling, selection and sort column are reset here.
void CTransferListDlg::Open(CNation* nation, CTeam* team) {
    nation_ = nation;
    team_ = team;
    firstShownRow = 0;
    selectedRow = -1;
    sortColumn = kTransferListStrengthColumn;
    FillList();
    CurrentModalRunner().Run(*this);
}

void CTransferListDlg::FillList() {
    rows_ = FillTransferList(*nation_, team_);
    SortList();
}

// order_ holds indices into rows_ in the order shown, worked out from sortColumn and the minimum
// strength.
void CTransferListDlg::SortList() { order_ = SortTransferList(rows_, sortColumn, g_transferListMinimumStrength); }

ModalRecord CTransferListDlg::Describe() const {
    ModalRecord r;
    r.kind = "transfer list";
    r.title = "transfer list - " + NationName(nation_->nationNumber);
    // Choices are listed in order_'s order, so a runner's choice index means the same as
    // selectedRow.
    for (uint16_t row : order_)
        r.choiceLabels.push_back(rows_[row].name);
    r.extra = g_transferListMinimumStrength;
    return r;
}

void CTransferListDlg::Accept(const ModalAnswer& answer) {
    // A cancelled answer, or one without a choice, does nothing.
    if (!answer.ok || !answer.choice)
        return;
    selectedRow = *answer.choice;
    ActOnSelection();
}

void CTransferListDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutTransferList(ClientRect());
}

int CTransferListDlg::LastFirstRow() const { return std::max(static_cast<int>(order_.size()) - kShownRows, 0); }

int CTransferListDlg::RowAt(Point p) const {
    for (int line = 0; line < kShownRows; ++line)
        if (layout_.Row(line).Contains(p))
            return firstShownRow + line;
    return -1;
}

void CTransferListDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.close.Contains(p))
        return OnCancel();
    const int shown = static_cast<int>(order_.size());
    if (layout_.scrollBar.Contains(p)) {
        const Rect& bar = layout_.scrollBar;
        // The click's share of the bar picks the first row from shown - (kShownRows - 1) places;
        // for example, with 20 rows, 8 shown and a bar 100 high, a click 50 down gives 50 * 13 /
        // 101 = 6.
        const int first = (p.y - bar.top) * (shown - (kShownRows - 1)) / (bar.Height() + 1);
        // A first row outside the list is refused; with an empty list the result is 0 or less and
        // is always refused.
        if (first >= 0 && first < shown) {
            firstShownRow = first;
            RepaintList();
        }
        return;
    }
    for (int i = 0; i < TransferListLayout::kMinimumButtons; ++i)
        if (layout_.minimumButtons[static_cast<size_t>(i)].Contains(p)) {
            // The old button is inverted back before the new minimum is stored and the new button
            // inverted, so the set mark moves to the button clicked.
            InvertMinimumButton();
            g_transferListMinimumStrength = i + 1;
            InvertMinimumButton();
            firstShownRow = 0;
            SortList();
            return RepaintList();
        }
    // Only the headers from kFirstSortColumn to kLastSortColumn sort; clicking the current one
    // inverts it twice, so it stays marked.
    for (int column = TransferListLayout::kFirstSortColumn; column <= TransferListLayout::kLastSortColumn; ++column)
        if (layout_.headers[static_cast<size_t>(column)].Contains(p)) {
            InvertOnPicture(layout_.headers[static_cast<size_t>(sortColumn)]);
            sortColumn = column;
            InvertOnPicture(layout_.headers[static_cast<size_t>(sortColumn)]);
            SortList();
            return RepaintList();
        }
    // RowAt can return a line past the list's end; it is still stored as the selection, and
    // ActOnSelection ignores it.
    if (const int row = RowAt(p); row >= 0) {
        InvertSelectedRow();
        selectedRow = row;
        return InvertSelectedRow();
    }
    if (layout_.negotiate.Contains(p))
        ActOnSelection();
}

void CTransferListDlg::OnLButtonDblClk(unsigned, Point p) {
    if (layout_.list.Contains(p))
        ActOnSelection();
}

// Free players have no card.
void CTransferListDlg::OnRButtonDown(unsigned, Point p) {
    // Both bounds are checked because RowAt counts shown lines, not rows that exist.
    const int row = RowAt(p);
    if (row < 0 || row >= static_cast<int>(order_.size()))
        return;
    const TransferListRow& r = rows_[order_[static_cast<size_t>(row)]];
    if (r.IsFreePlayer())
        return;
    size_t index = 0;
    // A player of the team opens the own-player card and any other player opens the other-player
    // card; index is not used further.
    const bool own = team_->FindPlayer(r.player, index);
    r.player->ShowCard(own ? CPlayer::kOwnPlayerCard : CPlayer::kOtherPlayerCard);
}

void CTransferListDlg::OnMouseWheel(unsigned, int delta, Point screenPoint) {
    if (!layout_.list.Contains(ScreenToClient(screenPoint)))
        return;
    // One wheel notch moves one row, a positive delta scrolls up, and the first row is held
    // between 0 and LastFirstRow.
    firstShownRow = std::clamp(firstShownRow - delta / kWheelDelta, 0, LastFirstRow());
    RepaintList();
}

void CTransferListDlg::ActOnSelection() {
    if (selectedRow < 0 || selectedRow >= static_cast<int>(order_.size()))
        return;
    // A copy: a successful step fills the rows anew.
    const TransferListRow row = rows_[order_[static_cast<size_t>(selectedRow)]];
    if (IsUserClubPlayer(row.player))
        OfferWithdrawal(row);
    else
        StartTalks(row);
}

void CTransferListDlg::OfferWithdrawal(const TransferListRow& row) {
    const std::string name = row.player->GetDisplayName(false);
    // If TellPlayer returns false for the question, nothing is withdrawn.
    if (!TellPlayer({"player on transfer list", "Should " + name + " be taken from the transfer list ?",
                     kTransferListQuestionFlags, kTransferListQuestionIcon}))
        return;
    // A successful withdrawal changes the rows, so the list is filled and repainted again.
    if (nation_->WithdrawFromTransferList(row.player)) {
        FillList();
        return RepaintList();
    }
    // The refusal names a short contract for a professional with fewer than two years left;
    // otherwise it says a negotiation is lining up.
    const bool shortContract = row.player->IsProfessional() && row.player->contractYears < kExtensionYears;
    TellPlayer({"not possible",
                name + " can't be taken from the transfer list." +
                    (shortContract ? " The contract should be extended" : " A negotiation lines up."),
                kTransferListRefusalFlags, kTransferListRefusalIcon});
}

// Talks already running keep their day, so no date is asked; the day
// tested against the diary is the one the talks have.
void CTransferListDlg::StartTalks(const TransferListRow& row) {
    // When talks already run, no date is asked and day stays 1.
    int day = 1;
    if (!nation_->HasTransferTalks(row.player)) {
        CMeetingDateDlg dateDlg;
        if (!dateDlg.Open(0))
            return;
        day = dateDlg.chosenDay;
    }
    // The row's own talk day is used when it is nonzero, otherwise the chosen day; either is
    // turned into a diary index.
    const int diaryDay = MeetingDayIndex(row.TalkDay() != 0 ? row.TalkDay() : day);
    bool started = false;
    // A free player is booked as a meeting at once, without the check that the diary day is free.
    if (row.IsFreePlayer()) {
        started = g_manager.BookPlayerMeeting(diaryDay, row.player);
    } else if (!IsFreeDiaryDay(diaryDay)) {
        TellPlayer({"date occupied", "The negotiation date is allready occupied.", kTalksFlags, kOccupiedIcon});
        return;
    } else {
        // Other players' talks open on the chosen day, and only after the diary day is found free.
        started = nation_->OpenTransferTalks(row.player, team_, day, true);
    }
    const std::string name = row.player->GetDisplayName(false);
    // On success the list is refilled and repainted before the message, so the change already
    // shows behind it.
    if (started) {
        FillList();
        RepaintList();
        TellPlayer({"negotiations started", "The meeting set, " + name + " looks forward to your offer.", kTalksFlags,
                    kStartedIcon});
    } else {
        TellPlayer({"refusal", name + " doesn't want to change to " + team_->name + " .", kTalksFlags,
                    kTurnedDownIcon});
    }
}
