#include <array>

#include "world/Player.h"
#include "world/Team.h"

namespace {

// The leader of each position counts fully, the next players up to the
// twelfth counted at half weight, the thirteenth and fourteenth at a quarter.
constexpr int kHalfWeightUpTo = 12;
constexpr int kQuarterWeightUpTo = 14;

int StrengthValue(const CPlayer& p) { return 10 * p.GetStrengthClass() + p.GetForm(); }

// The largest values of the rest, largest first: no more than
// kQuarterWeightUpTo of them can count, so the others are not kept.
class LargestValues {
public:
    void Insert(int value) {
        if (count_ == kQuarterWeightUpTo && values_[count_ - 1] >= value)
            return;
        int at = count_ < kQuarterWeightUpTo ? count_++ : count_ - 1;
        for (; at > 0 && values_[at - 1] < value; --at)
            values_[at] = values_[at - 1];
        values_[at] = value;
    }
    const int* begin() const { return values_.data(); }
    const int* end() const { return values_.data() + count_; }

private:
    std::array<int, kQuarterWeightUpTo> values_;
    int count_ = 0;
};

}  // namespace

float CTeam::GetStrength() const {
    std::array<int, kPositionCount> leader;
    leader.fill(-1);
    LargestValues rest;
    for (const auto& player : squad) {
        const int value = StrengthValue(*player);
        const int position = player->GetPosition();
        // Position codes past the last come only from a damaged file: such a player counts among the rest.
        if (position >= kPositionCount) {
            rest.Insert(value);
            continue;
        }
        int& best = leader[position];
        if (best < 0) {
            best = value;
        } else if (value >= best) {
            rest.Insert(best);
            best = value;
        } else {
            rest.Insert(value);
        }
    }
    int sum = 0;
    int counted = 0;
    for (int value : leader) {
        if (value >= 0) {
            sum += value;
            ++counted;
        }
    }
    for (int value : rest) {
        if (counted >= kQuarterWeightUpTo)
            break;
        sum += counted < kHalfWeightUpTo ? value / 2 : value / 4;
        ++counted;
    }
    return sum / 10.0f;
}
