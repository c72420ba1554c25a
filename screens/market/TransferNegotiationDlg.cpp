/*
 * Runs the painted negotiation dialog over the TransferNegotiation state it inherits.
 * OpenForPlayer prepares the talks, may ask whether to join the bidding for the user's own player,
 * runs the dialog modally and reports whether an agreement was carried out. Clicks go to the page
 * shown. On the offers page, a passed offer leads to a timer-driven raise animation before the
 * round is settled; on the costs page the fee is stepped, set on the scale, proposed or accepted.
 */
#include "screens/market/TransferNegotiationDlg.h"

#include "platform/PlayerMessages.h"
#include "platform/Text.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/market/PlayerContractTerms.h"
#include "ui/DialogUnits.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr int kJoinIcon = 3;

}  // namespace

bool CTransferNegotiationDlg::OpenForPlayer(CTeam& club, CPlayer& who) {
    if (!Prepare(club, who))
        return false;
    // The call returns at once only when the user declines to join and DeclineToJoin returns true;
    // otherwise the dialog runs.
    if (selling && !AskToJoin() && DeclineToJoin())
        return true;
    CurrentModalRunner().Run(*this);
    // The dialog can end while a raise animation runs, so the timer is stopped and the step reset
    // here. completed is set only by Agree; a negotiation neither completed nor closed goes to
    // LeftUnsettled.
    KillTimer(kRaiseTimer);
    animationStep_ = -1;
    if (completed)
        return true;
    if (!closed)
        LeftUnsettled();
    return false;
}

// The user is asked before he joins the bidding for his own player.
bool CTransferNegotiationDlg::AskToJoin() const {
    const std::string name = player->GetDisplayName(false);
    std::string text = "Do you like to join negotiations with " + name + " ? ";
    // The text is built in layers. A listed player gets a lead sentence, then a sentence about the
    // free transfer or the listed price. Otherwise the contract sentence goes in front of
    // everything built so far.
    if (player->IsOnTransferList(true))
        text = "You have put the player to the transfer list. " + text;
    if (freeTransfer)
        text += player->IsProfessional() ? name + " could change without transfer costs."
                                         : name + " doesn't have a contract.";
    else if (listedPrice != 0)
        text += name + Format(" could leave the club for %u \x80 .", listedPrice);
    else
        text = name + " does have a contract with your club. " + text;
    return TellPlayer({"negotiation - own player", text, MSG_GREEN | MSG_OK | MSG_CANCEL | MSG_TEAM, kJoinIcon});
}

std::string CTransferNegotiationDlg::Title() const {
    return player ? "negotiation with " + player->firstName + " " + player->lastName : "";
}

std::string CTransferNegotiationDlg::Caption() const {
    return feePage ? "negotiation - transfer costs" : "negotiation - offers";
}

ModalRecord CTransferNegotiationDlg::Describe() const {
    ModalRecord r;
    r.kind = "transfer negotiation";
    r.title = Title();
    r.text = Caption();
    r.extra = selling;
    r.choiceLabels = {"close", "accept"};
    return r;
}

void CTransferNegotiationDlg::Accept(const ModalAnswer& answer) {
    // The accept choice takes effect only on the costs page of a negotiation that has not failed,
    // as a click on accept would.
    if (!answer.ok || !answer.choice || !player)
        return;
    if (*answer.choice == kCloseChoice)
        CloseBox();
    else if (*answer.choice == kAcceptChoice && feePage && !Failed())
        Agree();
}

void CTransferNegotiationDlg::OnInitDialog() {
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutTransferNegotiation(ClientRect());
}

void CTransferNegotiationDlg::Agree() {
    CompleteTransfer();
    completed = true;
    EndModal(true);
}

void CTransferNegotiationDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.closeBox.Contains(p)) {
        // The close box works on either page. When CloseBox does not end the dialog, the whole
        // window is repainted.
        if (CloseBox() == CloseEnd::kEnds)
            return EndModal(false);
        return Invalidate();
    }
    if (feePage)
        ClickCostsPage(p);
    else
        ClickOffersPage(p);
}

void CTransferNegotiationDlg::ClickOffersPage(Point p) {
    if (layout_.passOffer.Contains(p))
        PassContractOffer();
    else if (layout_.information.Contains(p))
        player->ShowCard(selling ? CPlayer::kOwnPlayerCard : CPlayer::kOtherPlayerCard);
}

// A failed negotiation leaves only the close box.
void CTransferNegotiationDlg::ClickCostsPage(Point p) {
    if (HasFixedCosts()) {
        if (layout_.accept.Contains(p))
            Agree();
        return;
    }
    if (Failed())
        return;
    if (layout_.accept.Contains(p))
        return Agree();
    // The scale's travel is the bar's width less its height: on a bar 200 wide and 20 high, a
    // click 90 pixels in passes 90 of 180. A proposal leaves changed true, so the page repaints
    // after the reaction.
    const Rect& bar = layout_.scaleBar;
    bool changed = true;
    if (layout_.minus.Contains(p))
        changed = StepOwnAmount(false);
    else if (layout_.plus.Contains(p))
        changed = StepOwnAmount(true);
    else if (bar.Contains(p))
        changed = SetOwnAmountOnScale(p.x - bar.left, bar.Width() - bar.Height());
    else if (layout_.propose.Contains(p))
        ReactToProposal();
    else
        changed = false;
    if (changed)
        RepaintPage();
}

// The user's offer goes to the player in the contract offer dialog; once
// he has signed it, the other clubs raise theirs.
void CTransferNegotiationDlg::PassContractOffer() {
    // The raise is drawn once, so the same value goes to the offer dialog, to TakeUserOffer and to
    // the animation.
    int32_t raise = DrawUserRaise();
    const NegotiationSlot& own = slots[kUserSlot];
    CContractOfferDlg offer;
    offer.title = "offer to " + player->GetDisplayName(false);
    SetPlayerInterest(offer, *player);
    PlayerContract terms = own.offer;
    const int userLevel = own.leagueLevel;
    // With a clause already offered, the dialog gets the validity preset and the user's league as
    // reference. Without one, the user's league level is written into the clause of the terms
    // shown.
    if (own.offer.clause != 0) {
        offer.validityPreset = 1;
        offer.leagueReference = userLevel;
    } else {
        terms.clause = userLevel;
    }
    SetPlayerTerms(offer, terms);
    // The transfer value is taken with the offered years set on the player for a moment; his own
    // years are then restored.
    const uint8_t years = player->contractYears;
    player->contractYears = static_cast<uint8_t>(own.offer.years);
    offer.feeReference = static_cast<int32_t>(player->GetTransferValue(g_manager.GetInflationPermille()));
    player->contractYears = years;
    offer.matchesPerSeason = own.matchDays;
    offer.moneyOnly = lending;
    int32_t factor = raise;
    int32_t kind = kPlayerContract;
    if (offer.Open(factor, kind)) {
        TakeUserOffer(GetPlayerTerms(offer), raise);
        RepaintPage();
        StartRaiseAnimation(raise);
    } else {
        RefuseUserOffer();
    }
}

void CTransferNegotiationDlg::StartRaiseAnimation(int32_t raise) {
    RaiseCompetitors(raise);
    animationStep_ = 0;
    SetTimer(kRaiseTimer, kRaiseTickMs);
}

void CTransferNegotiationDlg::OnTimer(unsigned id) {
    // Ticks of other timers, or ticks after the animation stopped, are ignored. Thirty ticks of 50
    // ms paint the raise, and the timer is killed before the round is finished, so a round end
    // that closes the dialog leaves no tick behind.
    if (id != kRaiseTimer || animationStep_ < 0)
        return;
    ++animationStep_;
    PaintRaiseStep();
    if (animationStep_ < kRaiseSteps)
        return;
    KillTimer(kRaiseTimer);
    animationStep_ = -1;
    switch (FinishRaiseRound()) {
    case RoundEnd::kPlayerKept: return EndModal(true);
    case RoundEnd::kFeeToNegotiate: return Invalidate();
    case RoundEnd::kGoesOn: return RepaintPage();
    }
}
