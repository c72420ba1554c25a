#include "engine/MatchLines.h"
#include "engine/MatchReport.h"
#include "engine/MatchTeam.h"
#include "platform/Text.h"
#include "squad/LineupSlots.h"
#include "world/Match.h"
#include "world/Player.h"

// The short report of "show details": every action leaves the figures of
// the court picture, and only its goal a line.

using namespace match_team;

namespace {

constexpr int kFiguresPerSide = 7;
constexpr int kKeeperFigure = 6;
constexpr int kShootoutGoalBit = 15;
constexpr int kMoveBits = 3;
constexpr int kMovesPerSide = 16;
constexpr uint32_t kMoveMask = 7;
constexpr uint32_t kLinePlayerMoveMask = 1;
constexpr uint32_t kPassedMove = 4;

// How the attacker moves on the court picture, by action kind.
uint32_t MoveCode(int kind, bool passed) {
    uint32_t move = 0;
    if (kind == kFastBreak)
        move = 3;
    else if (kind == kOneOnOne)
        move = 2;
    else if (kind == kCombination)
        move = 1;
    return passed ? move + kPassedMove : move;
}

// The words of the lines gain an entry for a line to come when they are
// empty or the goal line is about to follow, and keep up with the lines.
void GrowLineWords(bool scored) {
    if (g_matchLineWords.empty())
        g_matchLineWords.push_back(0);
    if (g_matchLineWords.size() == g_matchLines.size() && scored)
        g_matchLineWords.push_back(0);
    if (g_matchLineWords.size() < g_matchLines.size())
        g_matchLineWords.resize(g_matchLines.size());
    g_matchLineValues.resize(g_matchLineWords.size());
}

}  // namespace

void CMatch::RecordFigures(int attacker, bool passed, bool scored, int kind, bool& reported) {
    const CTeam& attackers = Team(1);
    const int side = sideInPossession;
    const int slot = attacker < 0 ? -1 : FirstSlotOf(attackers, attacker, kSlotFirstOffence, kSlotLastOffence);
    const int place = slot - kOffenceSlotOffset;  // 1 right wing .. 6 line player

    uint16_t figures = 0;
    if (kind == kSevenMetre)
        figures |= 1u << (kFiguresPerSide * side + kKeeperFigure);
    else if (slot >= 0)
        figures |= 1u << (kFiguresPerSide * side + place);
    if (scored) {
        figures |= 1u << (kFiguresPerSide * side);
        if (kind == kSevenMetre)
            figures |= 1u << kShootoutGoalBit;
    }
    GrowLineWords(scored);
    g_matchLineWords.back() |= figures;

    const bool linePlayer = slot == kSlotLastOffence;
    const uint32_t mask = linePlayer ? kLinePlayerMoveMask : kMoveMask;
    const int shift = slot >= 0 ? (slot - kSlotFirstOffence) * kMoveBits + kMovesPerSide * side : 0;
    uint32_t& moves = g_matchLineValues.back();
    moves = (moves & ~(mask << shift)) | (MoveCode(kind, passed) & mask) << shift;

    // A goal credited to an empty slot (-1) has no scorer to name.
    if (scored && attacker >= 0 && attacker < SquadSize(attackers)) {
        const CPlayer& scorer = PlayerAt(attackers, attacker);
        AddMatchLine(Format("%d : %d, ", home.goals, away.goals) + PlayerNameInLine(scorer, MatchLineKind::kShortGoal) +
                         Format(" (%d)", Side(1).GoalsOf(attacker)),
                     MatchLineColour(attackers), MatchScore{home.goals, away.goals});
        reported = true;
    }
}
