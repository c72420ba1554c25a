#pragma once

#include <string>

#include "platform/ModalRunner.h"
#include "platform/Window.h"
#include "screens/market/TransferNegotiationLayout.h"
#include "transfers/TransferNegotiation.h"

class CPlayer;
class CTeam;

// The painted dialog of a transfer negotiation on the day of a meeting: the
// page "negotiation - offers", on which the clubs compete with contract
// offers and the user passes his own through the contract offer dialog,
// and the page "negotiation - transfer costs", on which the fee is
// bargained (or, with fixed costs, confirmed). The caller fills the
// candidates first:
//
//     CTransferNegotiationDlg dlg;
//     dlg.candidates = {holdingClub, interested.first, interested.second};
//     dlg.OpenForPlayer(*g_manager.club, player);
//
// A runner without a window may answer with the close choice (the close
// box) or the accept choice (accept the other side's amount, or confirm
// the fixed costs); any other answer leaves the negotiation unsettled.
class CTransferNegotiationDlg : public TransferNegotiation, public ModalDialog, public Window {
public:
    static constexpr Size kSizeInDialogUnits{540, 360};
    static constexpr unsigned kRaiseTimer = 107;
    static constexpr unsigned kRaiseTickMs = 50;
    static constexpr int kRaiseSteps = 30;
    static constexpr int kCloseChoice = 0;
    static constexpr int kAcceptChoice = 1;

    // Runs the negotiation and carries out its outcome: true when an
    // agreement was carried out from inside it (or, selling without
    // joining, at once).
    bool OpenForPlayer(CTeam& userClub, CPlayer& player);

    ModalRecord Describe() const override;
    void Accept(const ModalAnswer& answer) override;
    Window* DialogWindow() override { return this; }

    void OnInitDialog() override;
    void OnPaint(DeviceContext& dc) override;
    void OnLButtonDown(unsigned flags, Point p) override;
    void OnTimer(unsigned id) override;

    // What the last paint placed, and the animation the tests follow.
    const TransferNegotiationLayout& PaintedLayout() const { return layout_; }
    bool Animating() const { return animationStep_ >= 0; }

private:
    std::string Title() const;
    std::string Caption() const;
    bool AskToJoin() const;

    void PassContractOffer();
    void StartRaiseAnimation(int32_t raise);
    void ClickOffersPage(Point p);
    void ClickCostsPage(Point p);
    void Agree();

    // A participant's two lines: the clubs taking part close up.
    Rect RowOf(int slot) const;
    void PaintOffers(DeviceContext& dc) const;
    void PaintSlot(DeviceContext& dc, int slot) const;
    void PaintSlotName(DeviceContext& dc, int slot, const Rect& cell) const;
    void PaintOfferCells(DeviceContext& dc, const NegotiationSlot& s, const Rect& row) const;
    // The raise bars' thirtieths from step `from` up to the animation's.
    void PaintRaiseBars(DeviceContext& dc, int from) const;
    // Onto the dialog's picture: the page below the caption alone, or each
    // bar's thirtieth of the last tick.
    void RepaintPage();
    void PaintRaiseStep();
    void SelectPaintTools(DeviceContext& dc) const;
    void PaintPage(DeviceContext& dc) const;
    void PaintCosts(DeviceContext& dc) const;
    void PaintScale(DeviceContext& dc) const;
    void PaintFixedCosts(DeviceContext& dc) const;
    void PaintButton(DeviceContext& dc, const Rect& r, const std::string& text) const;

    TransferNegotiationLayout layout_;
    int animationStep_ = -1;  // -1: no raise animation runs
};
