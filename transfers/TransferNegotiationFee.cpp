#include <algorithm>
#include <cstdint>

#include "platform/Random.h"
#include "transfers/TransferNegotiation.h"
#include "world/Manager.h"
#include "world/Player.h"

// The bargaining over the fee: the user moves his amount along the scale
// between the two opening amounts and proposes it; the other side gives
// way as its patience allows.

namespace {

constexpr int kOpeningSpreadBase = 25;  // percent beyond or below the value
constexpr int kOpeningSpreadRange = 20;
constexpr int kScaleSteps = 12;
constexpr int kBuyerAgeLimit = 40;   // older players are worth less to fight for
constexpr int kSellerAgeBase = 10;
constexpr uint32_t kHealthDivisor = 15;
constexpr int32_t kCalmPatience = 15;
constexpr int kSmallConcession = 30;
constexpr uint32_t kWrappedAmount = 10;

uint32_t OpeningShare(uint32_t value) {
    return value / 100 * static_cast<uint32_t>(kOpeningSpreadBase + RandBelow(kOpeningSpreadRange));
}

}  // namespace

void TransferNegotiation::StartFeeNegotiationAsBuyer() {
    selected = kUserSlot;
    feePage = true;
    playerValue = player->GetTransferValue(g_manager.GetInflationPermille());
    ownAmount = playerValue * 3 / 5;
    counterAmount = playerValue + OpeningShare(playerValue);
    scaleLow = ownAmount;
    scaleHigh = counterAmount;
    patience = kStartPatience;
    previousOwnAmount = ownAmount;
}

void TransferNegotiation::StartFeeNegotiationAsSeller() {
    feePage = true;
    playerValue = player->GetTransferValue(g_manager.GetInflationPermille());
    ownAmount = playerValue * 8 / 5;
    counterAmount = playerValue - OpeningShare(playerValue);
    scaleHigh = ownAmount;
    scaleLow = counterAmount;
    patience = kStartPatience;
    previousOwnAmount = ownAmount;
}

bool TransferNegotiation::SetOwnAmountOnScale(int offset, int usableLength) {
    if (Failed() || usableLength <= 0)
        return false;
    // The bar's last marker width lies beyond the scale's end.
    const double share = std::clamp(static_cast<double>(offset) / usableLength, 0.0, 1.0);
    const auto amount = static_cast<uint32_t>(scaleLow + share * (static_cast<double>(scaleHigh) - scaleLow));
    if (selling ? amount >= previousOwnAmount : amount <= previousOwnAmount)
        return false;
    ownAmount = amount;
    return true;
}

// The amount moves a twelfth of the scale, onto the scale's steps; it never
// goes back behind the last proposal.
bool TransferNegotiation::StepOwnAmount(bool up) {
    if (Failed())
        return false;
    const int64_t low = scaleLow;
    const int64_t step = std::max<int64_t>((int64_t{scaleHigh} - low) / kScaleSteps, 1);
    const int64_t steps = (int64_t{ownAmount} - low) / step + (up ? 1 : -1);
    int64_t amount = step * steps + low;
    if (up) {
        amount = std::min<int64_t>(amount, scaleHigh);
        if (selling)
            amount = std::min<int64_t>(amount, previousOwnAmount);
    } else {
        amount = std::max(amount, low);
        if (!selling)
            amount = std::max<int64_t>(amount, previousOwnAmount);
    }
    const bool moved = amount != ownAmount;
    ownAmount = static_cast<uint32_t>(amount);
    return moved;
}

// The further the user moves towards the other side, the more patience the
// other side loses; it gives way by a share of that move. In the first
// proposal the negotiation cannot fail.
void TransferNegotiation::ReactToProposal() {
    if (Failed() || ownAmount == counterAmount)
        return;
    const int age = player->GetAge();
    // A previous amount of nothing counts as no move rather than a division by zero.
    const int64_t ratio = previousOwnAmount == 0 ? 100 : int64_t{ownAmount} * 100 / previousOwnAmount;
    int32_t p = static_cast<int32_t>(selling ? 100 - ratio : ratio - 100);
    const uint32_t health = selling ? slots[static_cast<size_t>(selected)].health : holdingHealth;
    const int weight = selling ? age - kSellerAgeBase : kBuyerAgeLimit - age;
    const int64_t measure = int64_t{health / kHealthDivisor} * p * weight + 1;
    int32_t loss = IntRoot(static_cast<int>(std::clamp<int64_t>(measure, 0, INT32_MAX)), 2);
    if (loss > patience && turn > 0 && patience > kCalmPatience) {
        // A shift past p's width is undefined; the halving has then left nothing.
        p = turn + 1 < 32 ? p >> (turn + 1) : 0;
        loss = patience - 1;
    }
    patience -= loss;
    if (patience < 1 && turn == 0)
        patience = 1;

    if (selling) {
        const int32_t q = 2 * p < kSmallConcession ? p : 2 * p;
        counterAmount += static_cast<uint32_t>(int64_t{counterAmount} * q / 100);
        counterAmount = std::min(counterAmount, ownAmount);
    } else {
        const int32_t q = p / 2 < kSmallConcession ? p / 4 : p / 2;
        counterAmount -= static_cast<uint32_t>(int64_t{counterAmount} * q / 100);
        counterAmount = std::max(counterAmount, ownAmount);
    }
    if (counterAmount > (1u << 31))
        counterAmount = kWrappedAmount;
    previousOwnAmount = ownAmount;
    ++turn;
}
