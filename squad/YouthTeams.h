#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "world/Player.h"
#include "world/Team.h"

class CLeague;
class Date;

// The rules of the youth and amateur teams dialog: the three youth
// divisions by the age a player reaches in the running season, what keeping
// a youth player costs, who may be taken up into the squad and when, and
// taking him on trial.

constexpr int kYouthDivisionCount = 3;
// The youngest season age of divisions 0 (u17), 1 (u15) and 2 (u13).
constexpr std::array<int, kYouthDivisionCount> kYouthDivisionFirstAge = {17, 15, 13};
// Youth players take the first team from this age, amateur teams keep at
// least this many players.
constexpr int kFirstTeamAge = 17;
constexpr size_t kLeastAmateurTeamSize = 12;

// The age someone born on the packed birthday reaches by the 30 June that
// ends the season running on `today`.
int SeasonAge(uint32_t birthday, const Date& today);
// The division of a season age; -1 below 13.
int YouthDivisionOf(int seasonAge);
// Per division the youth squad's indices of its players, in squad order.
using YouthDivisions = std::array<std::vector<uint8_t>, kYouthDivisionCount>;
YouthDivisions BuildYouthDivisions(const CTeam& club, const Date& today);

// What a youth player without a salary asks to stay a year, in hundreds.
uint32_t YouthKeepAmount(const CPlayer& player, const CLeague& league);

// Why a player cannot be taken up into the squad.
enum class TakeUpRefusal { kNone, kTooYoung, kOnTrialAlready, kNotMonday, kAmateurTeamTooSmall };
TakeUpRefusal CheckYouthTakeUp(const CPlayer& player, const Date& today);
// An amateur team keeps at least its twelve; the club's own pool has no least.
TakeUpRefusal CheckAmateurTakeUp(bool amateurTeam, size_t poolSize, const Date& today);

// `fromTeam` is the team whose squad `from` is (an amateur team), so that
// its captain, 7m, injury and lineup lists follow the player's going; null
// for the youth and the club's own amateur pool, which no such list names.
// The player of `from` at index joins the club's squad on trial, marked as
// coming from the youth or the amateurs; a fresh condition when asked.
void TakeOnTrial(CTeam& club, PlayerList& from, CTeam* fromTeam, size_t index, bool youth, bool newCondition);
// The player of `from` at index joins the club's squad under the signed terms.
void TakeUnderContract(CTeam& club, PlayerList& from, CTeam* fromTeam, size_t index, PlayerContract& terms,
                       bool newCondition);
