#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Colour.h"

// The report of the live match: the lines the match screen shows one by
// one, each in its colour, and with "show details" the figures of the
// court picture. The commentary fills it while the user's match is played
// live (MatchCommentary.cpp, MatchShortReport.cpp, MatchReportLines.cpp);
// the match screen takes the lines off it as it shows them.

// Lines about the user's team and about the other; the shoot-out header is
// white.
constexpr Colour g_matchLineColourUser = 0xFFC4C4;
constexpr Colour g_matchLineColourOther = 0xC4C4FF;

// A match's score: the one a goal line tells, or the one its scoreboard
// shows.
struct MatchScore {
    int home = 0;
    int away = 0;
    bool operator==(const MatchScore&) const = default;
};

extern std::vector<std::string> g_matchLines;
extern std::vector<Colour> g_matchLineColours;
// One entry per line: the score a goal line tells, none for the others.
extern std::vector<std::optional<MatchScore>> g_matchLineScores;
// Short report only, about one entry per line, the two lists always of one
// size. The figures on the court:
// bit 7s + k for figure k of side s (0 home, 1 away). The moves of the
// offence: 3 bits per player from the right wing on (the line player 1
// bit), the away side 16 bits up.
extern std::vector<uint16_t> g_matchLineWords;
extern std::vector<uint32_t> g_matchLineValues;
// Time penalties of the live match, seconds left << 8 | squad index:
// A for the away side, B for the home side.
extern std::vector<uint16_t> g_matchSideWordsA;
extern std::vector<uint16_t> g_matchSideWordsB;

void AddMatchLine(std::string text, Colour colour, std::optional<MatchScore> told = std::nullopt);
// The first waiting line, its colour and the score it tells, taken off the
// report; false when none waits.
bool TakeMatchLine(std::string& text, Colour& colour, std::optional<MatchScore>& told);
// The first waiting figures and moves of the short report, taken off it;
// false when none wait.
bool TakeMatchFigures(uint16_t& figures, uint32_t& moves);

// Empties the report and the time-penalty lists for a new live match.
void ClearMatchReport();
