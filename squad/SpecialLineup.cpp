/*
 * Keeps the always and never nomination marks as two bits of each player's handAndSlot and turns a
 * special-lineup choice into calls on the team's lineup methods. The static_assert lets a fill
 * choice pass straight through as the fill criterion of the same number.
 */
#include "squad/SpecialLineup.h"

#include <algorithm>

#include "squad/LineupRules.h"
#include "squad/LineupSlots.h"
#include "world/Team.h"

static_assert(kFirstFillChoice == static_cast<int>(kByFitness) &&
                  kLastFillChoice == static_cast<int>(kByWorstMotivation),
              "a fill choice is the criterion of the same number");

namespace {

bool SpecialLineupHolds(const std::vector<int>& rows, int row) {
    return std::find(rows.begin(), rows.end(), row) != rows.end();
}

std::vector<int> Marked(const CTeam& team, bool (*isMarked)(const CPlayer&)) {
    std::vector<int> marked;
    for (size_t i = 0; i < team.squad.size(); ++i)
        if (isMarked(*team.squad[i]))
            marked.push_back(static_cast<int>(i));
    return marked;
}

}  // namespace

void SetNominationMarks(CTeam& team, const std::vector<int>& always, const std::vector<int>& never) {
    for (size_t i = 0; i < team.squad.size(); ++i) {
        CPlayer& p = *team.squad[i];
        const bool isAlways = SpecialLineupHolds(always, static_cast<int>(i));
        const bool isNever = SpecialLineupHolds(never, static_cast<int>(i));
        // Both bits go first while the other bits of handAndSlot stay, so a player in neither list
        // or in both ends up unmarked.
        p.handAndSlot &= static_cast<uint8_t>(~(kAlwaysNominate | kNeverNominate));
        if (isAlways != isNever)
            p.handAndSlot |= isAlways ? kAlwaysNominate : kNeverNominate;
    }
}

std::vector<int> MarkedAlways(const CTeam& team) { return Marked(team, IsAlwaysNominated); }

std::vector<int> MarkedNever(const CTeam& team) { return Marked(team, IsNeverNominated); }

void ApplySpecialLineup(CTeam& team, int choice) {
    if (choice >= kFirstFillChoice && choice <= kLastFillChoice) {
        // Clearing first makes the fill start from an empty lineup.
        team.ClearLineup();
        team.FillLineupByCriterion(static_cast<unsigned>(choice));
    } else if (choice == kGameSystemChoice || choice == kFreeSystemChoice) {
        team.AutoLineup(choice == kFreeSystemChoice);
    } else if (choice == kClearLineupChoice) {
        // kNoSpecialLineup and any other number fall through untouched.
        team.ClearLineup();
    }
}
