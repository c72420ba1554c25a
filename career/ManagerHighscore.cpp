/*
 * Enters the manager in the highscore tables when his evaluated total beats a stored score. The
 * tables are parallel columns indexed by place, so each column is shifted down one from the found
 * place, dropping its last entry, before his name, club, level, score, season and years played are
 * written there.
 */
#include <algorithm>

#include "platform/BinaryFile.h"
#include "world/GameDate.h"
#include "world/HighscoreList.h"
#include "world/Manager.h"
#include "world/Team.h"
#include "world/WorkEvaluation.h"
#include "world/World.h"

namespace {

// A total above this is taken for a wrapped negative one.
constexpr int kLargestScore = 32768;

}  // namespace

bool CManager::UpdateHighscore(HighscoreTables& list) const {
    WorkEvaluation evaluation;
    EvaluateWork(&evaluation);
    const uint16_t total = static_cast<uint16_t>(evaluation.scores[WorkEvaluation::kTotalEntry]);
    // A total above kLargestScore counts as 0, which no unsigned stored score is below, so he gets
    // no place and false is returned.
    const uint16_t score = total > kLargestScore ? 0 : total;
    // The first score strictly below his, so equal scores stay above him.
    const auto place = std::find_if(list.score.begin(), list.score.end(), [score](uint16_t s) { return s < score; });
    if (place == list.score.end())
        return false;
    const size_t i = static_cast<size_t>(place - list.score.begin());
    const auto makeRoom = [i](auto& column) { std::move_backward(column.begin() + i, column.end() - 1, column.end()); };
    makeRoom(list.names);
    makeRoom(list.clubs);
    makeRoom(list.level);
    makeRoom(list.score);
    makeRoom(list.season);
    makeRoom(list.years);
    const int year = g_gameDate.Year();
    list.names[i] = FitStoredString(firstName + " " + lastName);
    list.clubs[i] = club ? club->name : std::string();
    list.level[i] = coachingLevel;
    list.score[i] = score;
    list.season[i] = static_cast<uint16_t>(SeasonYearOf(g_gameDate));
    list.years[i] = static_cast<uint8_t>(year - world->startYear);
    return true;
}
