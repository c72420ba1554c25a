#include "transfers/TransferNegotiation.h"
#include "world/GameDate.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/TransferMarket.h"

// How a negotiation ends: the best offer wins, the transfer is booked and
// the player gets his contract now or with the next season.

namespace {

constexpr uint32_t kFeeScoreDivisor = 25;  // a year's salary weighs a twenty-fifth of a match bonus

uint32_t OfferScore(const NegotiationSlot& s) {
    if (!s.offering)
        return 0;
    uint32_t score = s.offer.salary / kFeeScoreDivisor + s.offer.bonus;
    if (s.offer.playerOption)
        score = score * 11 / 10;
    if (s.offer.clubOption)
        score = score * 9 / 10;
    if (s.offer.fixedFee != 0)
        score = score * 11 / 10;
    return score;
}

}  // namespace

// The first of the highest scores wins; the user's club never does here.
// Buying, a loss to the player's own club keeps him there with its offer.
void TransferNegotiation::ChooseBestOffer() {
    selected = 0;
    uint32_t best = 0;
    for (int slot = 0; slot < kCandidates; ++slot) {
        const uint32_t score = OfferScore(slots[static_cast<size_t>(slot)]);
        if (score > best) {
            best = score;
            selected = slot;
        }
    }
    if (selling)
        return;
    if (candidates[static_cast<size_t>(selected)] == holdingClub) {
        GiveContract(slots[static_cast<size_t>(selected)].offer);
        nation->RemoveFromTransferList(player);
    } else {
        CompleteTransfer();
    }
}

// The fee is the bargained amount; a listing names its own, and a sale
// without any bargain goes for the player's value rather than for nothing.
// The contract follows the move: the nation stores a move in the transfer
// window for the season change, and the terms wait with it.
void TransferNegotiation::CompleteTransfer() {
    CTeam* buyer = ClubOf(selected);
    if (buyer == holdingClub)
        return;
    const bool bargained = feePage && !HasFixedCosts();
    nation->CompleteTransfer(player, holdingClub, buyer, FindLeagueOfClub(buyer), false, !bargained,
                             bargained ? counterAmount : 0);
    const PlayerContract& terms = slots[static_cast<size_t>(selected)].offer;
    if (IsInTransferWindow(g_gameDate))
        nation->SetAgreedTransferTerms(player, terms);
    else
        GiveContract(terms);
}

TransferNegotiation::CloseEnd TransferNegotiation::CloseBox() {
    if (!selling) {
        ChooseBestOffer();
    } else if (HasFixedCosts()) {
        ChooseBestOffer();
        CompleteTransfer();
    } else if (feePage) {
        player->ChangeMotivation(kLeftSaleMotivation);
    } else {
        ChooseBestOffer();
        StartFeeNegotiationAsSeller();
        return CloseEnd::kToFeePage;
    }
    closed = true;
    return CloseEnd::kEnds;
}

void TransferNegotiation::LeftUnsettled() {
    if (!selling) {
        ChooseBestOffer();
    } else if (HasFixedCosts()) {
        ChooseBestOffer();
        CompleteTransfer();
    } else {
        player->ChangeMotivation(kLeftSaleMotivation);
    }
}

bool TransferNegotiation::DeclineToJoin() {
    ChooseBestOffer();
    if (HasFixedCosts()) {
        CompleteTransfer();
        return true;
    }
    StartFeeNegotiationAsSeller();
    return false;
}
