#pragma once

#include <string>

class CMatch;
class CTeam;

// The figures the match overview sets side by side: how many pictures of
// which kind each value earns, the faces of the spirits and the betting
// quotas.

// The team's strength as 0-15 pictures (five of each of three kinds).
int TeamStrengthValue(const CTeam& team);
// Defence or offence formation, 0-30 pictures (ten of each kind): the
// playing strength of its six slots.
int FormationValue(CTeam& team, bool offence);
// The goalkeeper in the lineup, 0-30 pictures; 0 without one.
int GoalkeeperValue(const CTeam& team);
// The squad's training condition: its attributes' mean, scaled.
int TrainingConditionValue(const CTeam& team);
// The face of g_bmpLogoBall that shows a spirit of 0-200.
int SpiritFace(int spirit);
// Odds of a home win, a draw and an away win from the teams' strengths,
// "2.00 / 8.00 / 2.00" for two equal teams (also for two of strength 0).
std::string BettingQuotas(float homeStrength, float awayStrength);
// The coach's name, competence and attitude.
std::string CoachLine(const CTeam& team);
// Whether the match is one of the manager's national team.
bool IsNationalTeamMatch(const CMatch& match);
