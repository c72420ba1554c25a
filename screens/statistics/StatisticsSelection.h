#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ScreenWords.h"

class CTeam;

// One of the three selection lists of the statistics screen's page: the
// selected entry, the first entry shown and how many entries the list has.
// The painter clamps a list (CTeam::ClampStatisticsSelection) before it
// draws it.
struct StatisticsSelection {
    int selected = 0;
    int first = 0;
    int count = 0;
};

// A list shows this many entries at a time.
constexpr int kVisibleSelectionEntries = 7;
// Keeps the selected and the first shown entry within the list's entries.
void ClampSelection(StatisticsSelection& s);

extern std::array<StatisticsSelection, kStatisticsSelectionLists> g_statisticsSelections;
// The captions of each list's entries as last shown, from its first shown
// entry on.
extern std::array<std::vector<std::string>, kStatisticsSelectionLists> g_statisticsEntryCaptions;

// The page shown, 0-9, by its entry of g_statisticsMenuNames.
constexpr int kStatisticsTeamsPage = 2;
extern int g_statisticsPage;
// The teams page lists this team's players in the screen's list area
// (screens/shell/ScreenState.h), through g_screenListA, from this row on, in rows
// of a twentieth of the area (the first the heading), ranked by a column of
// the page chosen in list 2; the last paint leaves how far the table scrolls.
constexpr int kStatisticsTableRows = 20;
extern const CTeam* g_statisticsTeam;
extern int g_statisticsTableTop;
extern int g_statisticsTableRows;
// The page's second position, moved by the step button below the table: the
// round of a competition, the round over a nation's play-offs, the fee of
// a ranking, or the sort column of the ranked tables, whose headings set it
// too. Each page's drawer bounds it.
extern int g_statisticsStep;
// The caption of the table last drawn; empty when none was.
extern std::string g_statisticsCaption;

// In bookmark mode the screen lists the manager's bookmarks in the box of
// list 0 instead of the three lists; the list's count is theirs.
extern bool g_statisticsBookmarkMode;
extern StatisticsSelection g_statisticsBookmarkList;

// Back to empty lists on the first page, as the program starts.
void ResetStatisticsSelections();
