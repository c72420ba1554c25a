#include "tools/match-day-save/LevelCheckEve.h"

#include <algorithm>

#include "career/CoachingSkillTables.h"
#include "finance/ClubWeek.h"
#include "squad/Training.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/match-day-save/ManagerKeptInJob.h"
#include "world/CoachingSkill.h"
#include "world/GameDate.h"
#include "world/Manager.h"

namespace {

// A fourth season week comes within a month and a half of the start.
constexpr int kLevelCheckDayLimit = 45;
// This many levels below what he deserves, the board's chance of a rise
// passes 100 per cent.
constexpr int kLevelsDeserved = 5;
// A rise is to leave him below the top level, where the level stops.
constexpr int kTopCoachingLevel = 10;
// A past of points won raises what a new manager deserves, to a level his
// own may lie five below; the successes' score stops growing by this many.
constexpr int kMostPointsWon = 7500;
// The evaluation weighs his groups by their points, which follow his
// level: a few rounds settle both.
constexpr int kSettleRounds = 10;

// The weekly report of a Monday follows the Sunday's steps, in the same
// day of the timer: the Sunday that ends the week before a fourth one is
// the eve.
bool IsLevelCheckEve() {
    return g_gameDate.DayOfWeek() == Weekday::kSunday && GetCurrentSeasonWeek() % kLevelCheckWeeks == kLevelCheckWeeks - 1;
}

// More points won, up to just below the next level the evaluation would
// give: the week's small changes before the check leave it deserving as
// much.
void FillUpEvaluation(CManager& m) {
    const int deserved = m.EvaluateWork();
    while (m.pointsWon < kMostPointsWon) {
        ++m.pointsWon;
        if (m.EvaluateWork() > deserved) {
            --m.pointsWon;
            return;
        }
    }
}

}  // namespace

bool RunToLevelCheckEve(HeadlessGameWindow& game) {
    for (int day = 0; day <= kLevelCheckDayLimit; ++day) {
        KeepManagerInJob();
        if (IsLevelCheckEve())
            return true;
        if (!game.RunDay())
            return false;
    }
    return false;
}

bool PrepareLevelRise() {
    CManager& m = g_manager;
    while (m.EvaluateWork() <= kLevelsDeserved && m.pointsWon < kMostPointsWon)
        ++m.pointsWon;
    for (int round = 0; round < kSettleRounds; ++round) {
        const int level = m.EvaluateWork() - kLevelsDeserved;
        if (level < 1 || level >= kTopCoachingLevel)
            return false;
        if (level == m.coachingLevel)
            break;
        m.coachingLevel = static_cast<uint8_t>(level);
        m.RebalanceSkillPoints();
    }
    FillUpEvaluation(m);
    if (m.EvaluateWork() - m.coachingLevel != kLevelsDeserved)
        return false;
    for (uint8_t& level : m.skillGroupLevel)
        level = std::min(level, m.coachingLevel);
    m.skillGroupLevel[0] = m.coachingLevel;
    m.skillGroupProgress[0] = g_skillProgressThresholds[m.coachingLevel] + 1;
    // Room for the skill his work brings.
    const size_t room = g_usableSkillsByLevel[m.coachingLevel] - 1u;
    if (m.coachingSkills.size() > room)
        m.coachingSkills.resize(room);
    return true;
}
