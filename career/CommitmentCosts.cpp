// What the manager's commitments with his club cost it this season.
#include "career/CommitmentCosts.h"

#include "finance/InterestRates.h"
#include "world/Diary.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int64_t kHundredsFrom = 400;
constexpr int64_t kTensFrom = 40;

// Halved, rounding towards minus infinity.
int64_t HalfOf(int64_t amount) { return amount >> 1; }

}  // namespace

int32_t RoundUpCommitmentCost(int64_t c) {
    if (c > kHundredsFrom)
        c = (c / 100 + 1) * 100;
    else if (c > kTensFrom)
        c = (c / 10 + 1) * 10;
    return static_cast<int32_t>(c);
}

// Without a club the stand-in's account stands for his, in the league he
// last had; a manager who never had one has no league to reckon with.
void CManager::SetCommitmentCosts() {
    const int64_t income =
        club && league ? club->account.CalcSeasonIncome(*league, *club, g_interestRates.investmentBase) : 0;
    for (size_t i = 0; i < commitmentCostBase.size(); ++i)
        commitmentCostBase[i] = RoundUpCommitmentCost(HalfOf(income * g_commitmentCostPermille[i] / 1000));
}
