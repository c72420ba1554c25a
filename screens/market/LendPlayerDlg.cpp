/*
 * Lets the user put one of his club's players on the transfer list or lend him. Open stores the
 * nation, club and player, evaluates the listing offer and runs the dialog through the current
 * modal runner. It returns true only when the run succeeded and a button listed the player. Both
 * window clicks and a windowless runner's choice go through Press, which checks Shown again before
 * acting, so a button that is not shown does nothing. After a press that does not list him the
 * layout is rebuilt, because paying or changing the price changes what is shown.
 */
#include "screens/market/LendPlayerDlg.h"

#include <algorithm>
#include <array>

#include "finance/FormatMoney.h"
#include "platform/PlayerMessages.h"
#include "screens/shell/ChangeValueDlg.h"
#include "ui/DialogUnits.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Player.h"

namespace {


// The heading and the sentence for one lending code.
struct LendingText {
    const char* title;
    const char* sentence;
};
// Indexed by the offer's lending code, so the order of entries must follow the codes up to
// kOnlyTemporary. A sentence that starts with a space is placed after the player's name.
constexpr std::array<LendingText, kOnlyTemporary + 1> kLendingTexts = {{
    {"lending possible", ""},
    {"lending not possible", " is no professional player. No lending possible."},
    {"lending not possible", " has only a contract over 1 year. Lending not possible."},
    {"transfer list closed", "The transfer list is closed. No lending possible."},
    {"no willingness", " doesn't want to get lended."},
    {"", " plays only temporarily in the team. No transfer possible."},
}};

// Button labels by button number; Describe replaces the negotiable and price labels to fit the
// offer.
constexpr std::array<const char*, kLendButtonCount> kChoiceLabels = {
    "close", "price is basis for negotiations", "with fixed transfer costs", "free", "change amount",
    "pay amount", "without costs"};

}  // namespace

bool CLendPlayerDlg::Open(CNation& nation, CLeague& league, CTeam& club, CPlayer& player, bool lending) {
    nation_ = &nation;
    club_ = &club;
    player_ = &player;
    offer_ = EvaluateListing(club, league, player, lending, g_manager.GetInflationPermille());
    // Reset before running, so that only a listing made in this run makes Open return true.
    listed_ = false;
    return CurrentModalRunner().Run(*this) && listed_;
}

std::string CLendPlayerDlg::Title() const {
    return offer_.lending ? kLendingTexts[static_cast<size_t>(offer_.code)].title : "player on transfer list";
}

std::string CLendPlayerDlg::Sentence() const {
    const std::string name = player_ ? player_->GetDisplayName(false) : std::string();
    // A closed list is the one lending refusal whose sentence has no name in front.
    if (offer_.lending && offer_.code == kLendingListClosed)
        return kLendingTexts[kLendingListClosed].sentence;
    if (offer_.lending && offer_.code != kLendingPossible)
        return name + kLendingTexts[static_cast<size_t>(offer_.code)].sentence;
    // An unwilling sale names the payment that would win his consent. A lending that is possible
    // falls through to the willing sentence as well.
    if (!offer_.lending && !offer_.willing)
        return name + " isn't willing to be put on the transfer list. Only a payment of " +
               FormatMoney(offer_.payment) + " would change this opinion.";
    return name + " is willing to be put on the transfer list.";
}

// A professional's price that is no fixed fee may also be left to the
// negotiations, whatever it stands at; for anyone else without a price
// there is nothing but the free listing.
LendPlayerShown CLendPlayerDlg::Shown() const {
    LendPlayerShown s;
    if (offer_.lending) {
        // A lending chooses only its rows; the pay, without-costs and payment-note flags keep
        // their defaults.
        s.rows = offer_.code == kLendingPossible ? LendPlayerRows::kLending : LendPlayerRows::kRefusal;
        return s;
    }
    const bool professional = player_ && player_->IsProfessional();
    if (professional && player_->GetFixedTransferFee() == 0)
        s.rows = LendPlayerRows::kNegotiable;
    else if (offer_.price == 0)
        s.rows = LendPlayerRows::kPriceOnly;
    else
        s.rows = LendPlayerRows::kWithPrice;
    s.payButtons = !offer_.willing;
    // Without costs needs a free listing left, and pressing it uses one up.
    s.withoutCosts = !offer_.willing && g_manager.freeListingCount > 0;
    // After kPayAmount the offer is willing but keeps its payment, so the note shows.
    // kWithoutCosts sets the payment to zero, so the note stays hidden.
    s.paymentNote = offer_.willing && offer_.payment != 0;
    return s;
}

std::string CLendPlayerDlg::PriceLabel() const {
    if (player_ && player_->IsProfessional())
        return "with fixed transfer costs";
    // A player without the professional flag has a compensation only when the price is above zero;
    // otherwise the label reads free.
    return offer_.price > 0 ? "education compensation" : "free";
}

ModalRecord CLendPlayerDlg::Describe() const {
    ModalRecord r;
    r.kind = "lend player";
    r.title = Title();
    r.text = Sentence();
    // extra carries the raw offer code, so a windowless runner can tell which lending case
    // applies.
    r.extra = offer_.code;
    r.choiceLabels.assign(kChoiceLabels.begin(), kChoiceLabels.end());
    if (offer_.lending)
        r.choiceLabels[kNegotiableOrLend] = "lend";
    r.choiceLabels[kPriceButton] = PriceLabel();
    return r;
}

void CLendPlayerDlg::Accept(const ModalAnswer& answer) {
    // Only a confirmed answer that carries a choice presses a button, and only once; listed_ then
    // records whether that press listed him.
    if (answer.ok && answer.choice)
        listed_ = Press(*answer.choice);
}

void CLendPlayerDlg::OnInitDialog() {
    // The size is given in dialog units and converted to pixels before the window is centred.
    const Size size = DialogUnits::ToPixels(kSizeInDialogUnits);
    MoveWindow({0, 0, size.width, size.height});
    CenterWindow();
    layout_ = LayOutLendPlayer(ClientRect(), Shown());
}

bool CLendPlayerDlg::ChangeAmountActive() const {
    // Dereferences player_, so Open must have set it first.
    return player_->IsProfessional() && (offer_.willing || offer_.lending);
}

// The price is entered in money, from the units up to the seventh place.
void CLendPlayerDlg::AskForAmount() {
    CChangeValueDlg dlg;
    dlg.caption = "change amount";
    dlg.maximum = offer_.MaxPrice();
    // The limit is twice the halved price: for an odd lending price with a
    // fixed fee it is one below, and the box may not start above its limit.
    dlg.value = std::min(offer_.price, dlg.maximum);
    // The price changes only when the value box is confirmed.
    if (dlg.Open(0, 7, 0, true, false))
        offer_.price = dlg.value;
}

bool CLendPlayerDlg::Press(int button) {
    // Recomputed on each press, so every guard below follows the offer as it stands after earlier
    // presses.
    const LendPlayerShown shown = Shown();
    switch (button) {
    case kChangeAmount:
        if (shown.rows != LendPlayerRows::kRefusal && ChangeAmountActive())
            AskForAmount();
        return false;
    case kPayAmount:
        if (shown.payButtons)
            offer_.willing = true;
        return false;
    case kWithoutCosts:
        if (shown.withoutCosts) {
            offer_.willing = true;
            offer_.payment = 0;
            // Sets the payment to zero so no note shows, and spends one of the manager's free
            // listings. Shown allows this only while the count is above zero.
            --g_manager.freeListingCount;
        }
        return false;
    case kFreeButton:
        // Free is refused for any lending and whenever the price-only rows are shown.
        if (offer_.lending || shown.rows == LendPlayerRows::kPriceOnly)
            return false;
        ListPlayer(*nation_, *club_, *player_, offer_, ListingChoice::kFree);
        return true;
    case kNegotiableOrLend:
        if (offer_.lending) {
            // Only a possible lending can be carried out; a refused one shows just its reason.
            if (offer_.code != kLendingPossible)
                return false;
            ListPlayer(*nation_, *club_, *player_, offer_, ListingChoice::kLend);
            return true;
        }
        // A sale is listed as negotiable only when he is willing and the negotiable rows are
        // shown.
        if (!offer_.willing || shown.rows != LendPlayerRows::kNegotiable)
            return false;
        ListPlayer(*nation_, *club_, *player_, offer_, ListingChoice::kNegotiable);
        return true;
    case kPriceButton:
        if (offer_.lending || !offer_.willing)
            return false;
        ListPlayer(*nation_, *club_, *player_, offer_, ListingChoice::kWithPrice);
        return true;
    default:
        return false;
    }
}

void CLendPlayerDlg::OnLButtonDown(unsigned, Point p) {
    if (layout_.buttons[kLendClose].Contains(p))
        return EndModal(false);
    // Checks the other buttons in number order, starting at kNegotiableOrLend. The first one under
    // the point is pressed and the rest are not checked.
    for (int button = kNegotiableOrLend; button < kLendButtonCount; ++button) {
        if (!layout_.buttons[static_cast<size_t>(button)].Contains(p))
            continue;
        if (Press(button)) {
            listed_ = true;
            return EndModal(true);
        }
        // The press may have changed what is shown, for example the pay buttons disappearing once
        // he is willing, so the layout is rebuilt and the window repainted.
        layout_ = LayOutLendPlayer(ClientRect(), Shown());
        Invalidate();
        return;
    }
}
