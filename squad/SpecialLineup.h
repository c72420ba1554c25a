#pragma once

#include <vector>

class CTeam;

// The assistant coach's special lineup: the user marks players who must
// always or never be nominated, and picks a choice that rebuilds the lineup.
// The marks stay with the players for every later automatic lineup.

// The choices, numbered as the dialog's buttons from 1: the ten fill
// criteria (kByFitness to kByWorstMotivation of LineupSlots.h, the same
// numbers), the assistant coach's lineup in the team's defence system or
// in one he chooses freely, and a cleared lineup.
enum SpecialLineupChoice : int {
    kNoSpecialLineup = 0,
    kFirstFillChoice = 1,
    kLastFillChoice = 10,
    kGameSystemChoice = 11,
    kFreeSystemChoice = 12,
    kClearLineupChoice = 13,
    kSpecialLineupChoiceCount = 13,
};

// The marks from the two lists' selections (squad indices): a player
// selected in one list only gets its mark; one selected in both or in
// neither gets none. Every player's old marks go.
void SetNominationMarks(CTeam& team, const std::vector<int>& always, const std::vector<int>& never);
// The squad indices of the players marked always, or never, to nominate.
std::vector<int> MarkedAlways(const CTeam& team);
std::vector<int> MarkedNever(const CTeam& team);

// Rebuilds the lineup as the choice asks; no choice changes nothing.
void ApplySpecialLineup(CTeam& team, int choice);
