#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

#include "platform/Random.h"
#include "transfers/ContractNegotiation.h"

// How notes change the terms: each change is fitted to the term's limits
// and booked as a concession.

namespace {

constexpr int kMoneyTermCount = 4;
constexpr std::array<int32_t, kMoneyTermCount> kMoneyLimits = {kMaxBasicSum, kMaxFirstBonus, kMaxSecondBonus,
                                                              kMaxThirdBonus};
constexpr int64_t kLargePatience = 100;

}  // namespace

int32_t ContractNegotiation::NoteValue(int term, int index) {
    if (term >= kMoneyTermCount)
        return 1;
    // The index names one of the eight notes.
    return kContractNoteValues[static_cast<size_t>(std::clamp(index, 0, kContractNoteCount - 1))];
}

// A change that would make the term negative is dropped; one past the
// limit is cut to reach it.
int32_t ContractNegotiation::ChangeMoneyTerm(int term, int32_t change) {
    int32_t& value = Term(term);
    const int64_t next = int64_t{value} + change;
    if (next < 0)
        return 0;
    const int32_t limit = kMoneyLimits[static_cast<size_t>(term)];
    // A term the caller set above its limit is not lowered by a "+" note;
    // a "-" note that leaves it above is cut to reach the limit.
    if (next > limit)
        change = change > 0 ? std::max(0, limit - value) : limit - value;
    value += change;
    return change;
}

// A fixed fee of the player's transfer value is a concession to him, worth a
// third of it; the fee taken off again (at or below 70 % of the value, or
// the note worth more than what is left) takes it back. Below that the fee
// moves by the note, and a lower fee is the concession.
int32_t ContractNegotiation::ChangeTransferFee(int32_t change, NoteBox box) {
    int32_t& fee = Term(kTermSecondBonus);
    const int32_t third = static_cast<int32_t>(static_cast<uint32_t>(feeReference) / 3);
    if (fee == 0) {
        fee = feeReference;
        return third;
    }
    const int64_t next = int64_t{fee} + change;
    const auto seventyPercent = static_cast<int64_t>(static_cast<uint32_t>(feeReference) * 7ull / 10);
    if (box == NoteBox::Minus && (fee <= seventyPercent || next <= 0)) {
        fee = 0;
        return -third;
    }
    const int32_t before = fee;
    // The fee is held to 32 bits.
    fee = static_cast<int32_t>(std::min<int64_t>(next, std::numeric_limits<int32_t>::max()));
    return before - fee;
}

// Kind 2: the season goal between 1 and the lowest place. Otherwise the
// fee's validity: the first step from "no limitation" goes to the league
// offered first, the step back from there returns to it.
int32_t ContractNegotiation::ChangeFifthTerm(int32_t change) {
    int32_t& value = Term(kTermFifth);
    if (kind == kManagerContract) {
        const int32_t next = value + change;
        if (next < 1 || next > lowestPlace)
            return 0;
        value = next;
        return change;
    }
    if (value == 0 && change == 1) {
        value = leagueReference;
        return -1;
    }
    if (value == leagueReference && change == -1) {
        value = 0;
        return 1;
    }
    const int32_t next = value + change;
    if (next < 1 || next > kMaxValidityLevel)
        return 0;
    value = next;
    return change;
}

bool ContractNegotiation::ApplyNote(int term, int32_t value, NoteBox box) {
    // A term the other side does not negotiate stays as it is: changed for
    // nothing, it would be a present to whoever gains by it.
    if (PlayerContent() || term < 0 || term >= kTermFirstFlag || Interest(term) == 0)
        return false;
    if (moneyOnly && (term == kTermSecondBonus || term == kTermYears || term == kTermFifth))
        return false;
    const int32_t change = box == NoteBox::Plus ? value : -value;
    int32_t concession = 0;
    if (term == kTermSecondBonus && IsPlayer()) {
        concession = ChangeTransferFee(change, box);
    } else if (term < kMoneyTermCount) {
        concession = ChangeMoneyTerm(term, change);
    } else if (term == kTermYears) {
        const int32_t next = Term(term) + change;
        if (next >= kMinYears && next <= kMaxYears) {
            Term(term) = next;
            concession = change;
        }
    } else {
        concession = ChangeFifthTerm(change);
    }
    return concession != 0 && ApplyConcession(concession, term);
}

bool ContractNegotiation::SwitchFlag(int term) {
    if (term < kTermFirstFlag || term >= kContractTermCount || moneyOnly)
        return false;
    int32_t& flag = Term(term);
    const int32_t amount = flag ? -1 : 1;
    flag = flag ? 0 : 1;
    return ApplyConcession(amount, term);
}

void ContractNegotiation::MakeEasyOffer(int term) {
    if (term < 0 || term >= kTermFirstFlag)
        return;
    const int64_t s = startPatience;
    const int64_t w = Weight(term);
    const int64_t i = Interest(term);
    int64_t amount = s >= kLargePatience ? s * w / 1000 * i / 1000 : s * w * i / 1'000'000;
    if (kind == kStaffClaim || (IsPlayer() && (term == kTermSecondBonus || term == kTermFifth)))
        amount = -amount;
    amount = amount * (15 + RandBelow(15)) / 100;

    std::vector<int32_t> notes;
    // No term takes more than the largest basic sum: the notes stop there.
    int64_t rest = std::min<int64_t>(std::abs(amount), kMaxBasicSum);
    if (term < kMoneyTermCount) {
        for (int32_t note : kContractNoteValues)
            for (; rest >= note; rest -= note)
                notes.push_back(note);
    } else if (rest > 0) {
        notes.push_back(1);
    }
    if (notes.empty())
        notes.push_back(NoteValue(term, kContractNoteCount - 1));

    const NoteBox box = amount < 0 ? NoteBox::Minus : NoteBox::Plus;
    for (auto note = notes.rbegin(); note != notes.rend(); ++note) {
        ApplyNote(term, *note, box);
        if (IsPlayer() && (term == kTermFifth || (term == kTermSecondBonus && terms[kTermSecondBonus] == 0)))
            break;
    }
}
