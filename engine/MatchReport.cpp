/*
 * Holds the report's global lists and the match switches, and passes lines through the report
 * first in, first out. AddMatchLine and TakeMatchLine push and erase text, colour and score
 * together, so one index names the same line in all three lists. TakeMatchFigures takes words and
 * values as a pair. ClearMatchReport empties all seven lists before a new live match.
 */
#include "engine/MatchReport.h"

#include <utility>

#include "engine/MatchOptions.h"

std::vector<std::string> g_matchLines;
std::vector<Colour> g_matchLineColours;
std::vector<std::optional<MatchScore>> g_matchLineScores;
std::vector<uint16_t> g_matchLineWords;
std::vector<uint32_t> g_matchLineValues;
std::vector<uint16_t> g_matchSideWordsA;
std::vector<uint16_t> g_matchSideWordsB;

bool g_matchReportOn = kStartReportCards;
uint8_t g_commentChance = kStartCommentChance;
uint8_t g_assistantSubstitutes = 0;
int g_reportPauseTicks = 0;
bool g_matchDayStarted = false;

// g_matchDayStarted is left as it stands; only the four option switches return to their start
// values.
void ResetMatchOptions() {
    g_matchReportOn = kStartReportCards;
    g_commentChance = kStartCommentChance;
    g_assistantSubstitutes = 0;
    g_reportPauseTicks = 0;
}

void AddMatchLine(std::string text, Colour colour, std::optional<MatchScore> told) {
    g_matchLines.push_back(std::move(text));
    g_matchLineColours.push_back(colour);
    g_matchLineScores.push_back(told);
}

bool TakeMatchLine(std::string& text, Colour& colour, std::optional<MatchScore>& told) {
    if (g_matchLines.empty())
        return false;
    text = std::move(g_matchLines.front());
    colour = g_matchLineColours.front();
    told = g_matchLineScores.front();
    g_matchLines.erase(g_matchLines.begin());
    g_matchLineColours.erase(g_matchLineColours.begin());
    g_matchLineScores.erase(g_matchLineScores.begin());
    return true;
}

// Only the words list is checked for emptiness; the values list must be at least as long, which
// GrowLineWords keeps by resizing it to the words' size.
bool TakeMatchFigures(uint16_t& figures, uint32_t& moves) {
    if (g_matchLineWords.empty())
        return false;
    figures = g_matchLineWords.front();
    moves = g_matchLineValues.front();
    g_matchLineWords.erase(g_matchLineWords.begin());
    g_matchLineValues.erase(g_matchLineValues.begin());
    return true;
}

void ClearMatchReport() {
    g_matchLines.clear();
    g_matchLineColours.clear();
    g_matchLineScores.clear();
    g_matchLineWords.clear();
    g_matchLineValues.clear();
    g_matchSideWordsA.clear();
    g_matchSideWordsB.clear();
}
