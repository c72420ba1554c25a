#pragma once

#include <cstdint>

// Match options and switches the engine reads; the match-day runner and
// the options dialog set them.

// Cards are told in the report of the live match (the match option "show
// penalties").
constexpr bool kStartReportCards = true;
extern bool g_matchReportOn;
// The chance per mille that an action of the live match is told (the match
// option "events"); shoot-out kicks always are.
constexpr uint8_t kStartCommentChance = 100;
extern uint8_t g_commentChance;
// The assistant coach also substitutes in the user's team.
extern uint8_t g_assistantSubstitutes;
// Ticks the live report stands still for a new line.
extern int g_reportPauseTicks;

// The user has started his match of the day; until the day's results
// are shown his lineup changes are substitutions. Every game starts with
// it clear.
extern bool g_matchDayStarted;

// Back to the switches the program starts with.
void ResetMatchOptions();
