#pragma once

#include <array>

#include "app/StartScreen.h"
#include "platform/Geometry.h"

// Where the panels of the live match screen lie in the window: the
// scoreboard at the top, the match options left of it, the day's results
// and the table of a competition on the right; with the user's match the
// court with its report and the lineup table below the scoreboard, without
// it the table takes that column and the results the whole right one.
// The controls of the options and the table's buttons are kept for the
// click handler.

// The option controls by their index in the window's control rectangles.
// The lineup button and the assistant's icon belong to the user's match;
// the bars and switches stand on every match day.
enum MatchControl : int {
    kMatchToLineup,
    kMatchAssistant,
    kMatchSpeed,
    kMatchEvents,
    kMatchTextSpeed,
    kMatchShowPenalties,
    kMatchShowDetails,
    kMatchBreak,
};

// The table's buttons and its scroll bar.
enum MatchTableControl : int { kTableUp, kTableDown, kTablePrevious, kTableNext, kTableBar, kTableControlCount };
// The results list's arrows and scroll bar.
enum ResultsControl : int { kResultsUp, kResultsDown, kResultsBar, kResultsControlCount };

struct MatchScreenLayout {
    Rect scoreboard;
    Rect results;
    Rect court;   // empty without the user's match
    Rect options;
    Rect table;
    Rect lineup;  // empty without the user's match
    // The labels above the bars and beside nothing else, by control index.
    std::array<Rect, kControlRectCount> labels{};
    ControlRects controls{};
    std::array<Rect, kTableControlCount> tableControls{};
    std::array<Rect, kResultsControlCount> resultsControls{};
    Rect resultsLines;  // where the result lines stand
    int resultsLineHeight = 0;
};

MatchScreenLayout LayOutMatchScreen(const Rect& client, bool userPlays);
// How many result lines the list shows at once.
int VisibleResultLines(const MatchScreenLayout& layout);
// The lines the results' scroll bar takes as shown: its own measure of the
// results area, 22 lines for every width of height beyond 30 pixels, less one.
int ResultsBarShownLines(const MatchScreenLayout& layout);
