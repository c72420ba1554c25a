/*
 * Opens the contract offer dialog and handles its timers. Open clears the earlier answer, lets
 * Begin set up the negotiation and runs the dialog through the current modal runner; a runner
 * without a window answers through Accept instead. The monitor, tip and close timers all arrive at
 * OnTimer. Once the player is content, OnPlayerContent stops the monitor and counts the dialog
 * down to its close.
 */
#include "screens/market/ContractOfferDlg.h"

#include "platform/DeviceContext.h"
#include "platform/GameOptions.h"
#include "ui/DialogUnits.h"

namespace {

constexpr const char* kNoteTip =
    "Just drag-drop the note or amount into the '+' or ''-''-box, to change the contract term.";

}  // namespace

// When Accept was called, the runner's answer is the result. Otherwise the result is true only
// when the run ended with OK, the talks are still running and, for a player, his patience has
// fallen below zero.
bool CContractOfferDlg::Open(int32_t& factor, int32_t& offerKind) {
    answered_ = false;
    signed_ = false;
    if (!Begin(factor, offerKind))
        return false;
    // Each opening starts on the first term.
    selectedTerm_ = 0;
    const bool ok = CurrentModalRunner().Run(*this);
    if (answered_)
        return signed_;
    return ok && running && (!IsPlayer() || patience < 0);
}

ModalRecord CContractOfferDlg::Describe() const {
    ModalRecord r;
    r.kind = "contract offer";
    r.title = title;
    r.extra = kind;
    r.choiceLabels = {"refuse", "accept"};
    return r;
}

void CContractOfferDlg::Accept(const ModalAnswer& answer) {
    answered_ = true;
    signed_ = answer.ok && answer.choice == kAcceptChoice;
}

bool CContractOfferDlg::IsExpert() const { return g_pOptions && (*g_pOptions & kOptContractExpertMode); }

void CContractOfferDlg::LayOut() {
    // The layout depends on the kind, the professional flag and the mode, so it is worked out
    // again each time the dialog is painted.
    layout_ = LayOutContractOffer(ClientRect(), kind, terms[kTermProfessional] != 0, IsExpert());
    // Years, places and levels move by one: a single column.
    if (selectedTerm_ < kTermYears)
        return;
    // For years and the terms after them, only note column 0 keeps its rectangles; the other
    // columns are emptied, and the painting and hit tests then skip them.
    for (size_t i = 1; i < kContractNoteCount; ++i)
        layout_.noteCells[i] = layout_.noteLabels[i] = layout_.plusButtons[i] = layout_.minusButtons[i] = Rect{};
}

void CContractOfferDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    // The size in dialog units is turned into pixels; the window is placed at the origin and then
    // centred.
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    LayOut();
}

void CContractOfferDlg::OnShowWindow(bool show) {
    // The sweep starts again from the monitor's left edge whenever the dialog is shown.
    if (show)
        sweep_ = 0;
}

// The player signed: the table shows it, the heart stops and the window
// closes itself a moment later.
void CContractOfferDlg::OnPlayerContent() {
    Invalidate();
    KillTimer(kMonitorTimer);
    // kCloseTicks ticks of kCloseTickMs each: 50 × 30 ms, about a second and a half.
    closeCountdown_ = kCloseTicks;
    SetTimer(kCloseTimer, kCloseTickMs);
}

void CContractOfferDlg::OnTimer(unsigned id) {
    if (id == kMonitorTimer)
        return MonitorTick();
    if (id == kTipTimer) {
        KillTimer(kTipTimer);
        // The tip is shown only if tips are still on and the pointer that MoveTip last stored is
        // still over the note row when the delay ends; the tip is four note cells wide.
        if (TipsOn() && NoteRow().Contains(tipPointer_))
            tip_.Show(Surface(), tipPointer_, kNoteTip, 4 * layout_.noteCells[0].Width());
        return;
    }
    if (id != kCloseTimer)
        return;
    // When the countdown reaches zero the timer is stopped and the dialog ends with OK.
    if (--closeCountdown_ <= 0) {
        KillTimer(kCloseTimer);
        EndModal(true);
    }
}
