// The club effects of the coaching skills on the arena: blocks enlarged or
// reduced, a line of blocks built or torn down, the score board. The
// skill pays for the building works.
#include <algorithm>
#include <cstdint>

#include "career/SkillClubEffects.h"
#include "engine/ScreenWords.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Arena.h"
#include "world/Manager.h"

namespace club_skill {

namespace {

// Blocks that cannot change, and sides without room for a line, are tried
// no more often than this.
constexpr int kMostArenaMisses = 20;
constexpr int kArenaSides = 4;  // top, left, bottom, right
// The financial environment beyond which the new line's blocks grow no more.
constexpr int kTopLineEnvironment = 6;

uint32_t CountAllPlaces(const CArena& arena) {
    return arena.CountPlaces(false, true) + arena.CountPlaces(true, true);
}

void TellPlaces(uint32_t before, uint32_t after, std::string& message) {
    message = after >= before ? Format("The arena wins %u places.", after - before)
                              : Format("The arena loses %u places.", before - after);
}

// The amount of blocks chosen at random each grow or shrink one size; the
// field's blocks and those at the end of their sizes are misses.
void ChangeBlocks(const SkillEffect& effect, CArena& arena) {
    const int inflation = g_manager.GetInflationPermille();
    int changed = 0;
    int misses = 0;
    while (changed < effect.amount && misses <= kMostArenaMisses) {
        const int column = RandBelow(arena.GetColumnCount());
        const int row = RandBelow(arena.GetRowCount());
        const bool done = effect.benefit ? arena.UpgradeBlock(column, row, inflation) > 0
                                         : arena.DowngradeBlock(column, row);
        ++(done ? changed : misses);
    }
}

// The richer the club, the larger the blocks of its new line: empty,
// standing places or seats.
uint8_t NewLineBlockKind(const CTeam& club) {
    const int f = std::min(club.GetFinancialEnvironment(), kTopLineEnvironment);
    return static_cast<uint8_t>(((f + 1) >> 1) + (f >> 2) * 3);
}

// A line on a side drawn at random, tried until one side has room; a new
// line is closed for its weeks of work.
void ChangeGridLine(const SkillEffect& effect, CTeam& club) {
    CArena& arena = club.arena;
    const uint8_t kind = NewLineBlockKind(club);
    for (int attempt = 0; attempt < kMostArenaMisses; ++attempt) {
        const int side = RandBelow(kArenaSides);
        const bool top = side == 0;
        const bool left = side == 1;
        const bool bottom = side == 2;
        const bool right = side == 3;
        const bool done = effect.benefit ? arena.AddGridLine(top, left, bottom, right, kind)
                                         : arena.RemoveGridLine(top, left, bottom, right);
        if (!done)
            continue;
        if (effect.benefit)
            arena.GetGridLineCost(top, bottom, left, right, true, g_manager.GetInflationPermille());
        return;
    }
}

// A level that cannot move is named as it stands.
bool ChangeScoreBoard(const SkillEffect& effect, CArena& arena, std::string& message) {
    if (!DrawChance(effect.amount)) {
        message = "The score board remains.";
        return false;
    }
    const int level = arena.GetScoreBoard();
    if (effect.benefit && level < CArena::kMaxScoreBoard)
        arena.SetScoreBoard(static_cast<uint8_t>(level + 1));
    if (!effect.benefit && level > 0)
        arena.SetScoreBoard(static_cast<uint8_t>(level - 1));
    message = std::string("The arean has now '") + GradeName(g_scoreBoardNames, arena.GetScoreBoard()) + "'.";
    return true;
}

}  // namespace

bool ApplyArena(const SkillEffect& effect, CTeam& club, std::string& message) {
    if (effect.kind == kScoreBoard)
        return ChangeScoreBoard(effect, club.arena, message);
    const uint32_t before = CountAllPlaces(club.arena);
    if (effect.kind == kArenaBlocks)
        ChangeBlocks(effect, club.arena);
    else
        ChangeGridLine(effect, club);
    TellPlaces(before, CountAllPlaces(club.arena), message);
    return true;
}

}  // namespace club_skill
