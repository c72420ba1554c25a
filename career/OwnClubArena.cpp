// The arena of a new own club, bought with the match-place share.
#include <array>

#include "career/OwnClubSteps.h"
#include "world/Arena.h"

namespace {

constexpr uint32_t kNoIncomeThreshold = 1u << 30;
constexpr uint32_t kScoreBoardPart = 20;  // a twentieth of the share
constexpr int kScoreBoardTries = 6;
constexpr uint32_t kBlockKindThreshold = 2;  // times the average income
constexpr int kRichestBlockStep = 5;

enum class Side { kTop, kBottom, kLeft, kRight };
constexpr std::array kSides{Side::kTop, Side::kBottom, Side::kLeft, Side::kRight};

// Steps 0-5 give the kinds small standing, small seats, middle standing,
// middle seats, large standing, large seats.
uint8_t BlockKindOfStep(int step) { return static_cast<uint8_t>((step % 2) * 3 + 1 + step / 2); }

uint32_t LineCost(CArena& arena, Side side, int32_t inflationPermille) {
    return arena.GetGridLineCost(side == Side::kTop, side == Side::kBottom, side == Side::kLeft,
                                 side == Side::kRight, false, inflationPermille);
}

bool AddLine(CArena& arena, Side side, uint8_t kind) {
    return arena.AddGridLine(side == Side::kTop, side == Side::kLeft, side == Side::kBottom, side == Side::kRight,
                             kind);
}

// Column by column, each from its first row, until the money is spent.
void UpgradeEveryBlock(CArena& arena, int64_t money, int32_t inflationPermille) {
    for (int column = 0; column < arena.GetColumnCount(); ++column)
        for (int row = 0; row < arena.GetRowCount(); ++row) {
            money -= arena.UpgradeBlock(column, row, inflationPermille);
            if (money < 0)
                return;
        }
}

}  // namespace

int CountInvestmentSteps(uint32_t amount, uint32_t averageIncome, uint32_t times, int from, int most) {
    // A league without income would give a threshold of 0, which no doubling lifts.
    uint64_t threshold = averageIncome == 0 ? kNoIncomeThreshold : uint64_t{averageIncome} * times;
    int steps = from;
    while (amount > threshold && steps < most) {
        ++steps;
        threshold *= 2;
    }
    return steps;
}

// A line that the grid has no room for costs nothing: the money goes to
// the other sides, and once no side takes a line, to the blocks.
void BuildOwnClubArena(CArena& arena, uint32_t share, uint32_t averageIncome, int32_t inflationPermille) {
    int64_t scoreBoardMoney = share / kScoreBoardPart;
    int64_t money = share - scoreBoardMoney;
    for (int i = 0; i < kScoreBoardTries && scoreBoardMoney > 0; ++i)
        scoreBoardMoney -= arena.UpgradeScoreBoard(inflationPermille);

    const uint8_t kind = BlockKindOfStep(CountInvestmentSteps(static_cast<uint32_t>(money), averageIncome,
                                                              kBlockKindThreshold, 0, kRichestBlockStep));
    size_t side = 0;
    size_t fullSides = 0;
    while (money > 0 && fullSides < kSides.size()) {
        const uint32_t cost = LineCost(arena, kSides[side], inflationPermille);
        if (cost >= money)
            break;
        // A line the grid has no room for costs nothing: the money goes to the blocks.
        if (AddLine(arena, kSides[side], kind)) {
            money -= cost;
            fullSides = 0;
        } else {
            ++fullSides;
        }
        side = (side + 1) % kSides.size();
    }
    if (money > 0)
        UpgradeEveryBlock(arena, money, inflationPermille);
}
