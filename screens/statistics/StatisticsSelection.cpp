/*
 * Holds the statistics screen's state that its painter and click handlers share: the three list
 * selections and their shown captions, the page, the table's scroll, row count and step, the last
 * caption and the bookmark list. ResetStatisticsSelections returns all of it to the start, and
 * ClampSelection keeps a list inside its count.
 */
#include "screens/statistics/StatisticsSelection.h"

#include <algorithm>

#include "world/Team.h"

std::array<StatisticsSelection, kStatisticsSelectionLists> g_statisticsSelections;
std::array<std::vector<std::string>, kStatisticsSelectionLists> g_statisticsEntryCaptions;
int g_statisticsPage = 0;
const CTeam* g_statisticsTeam = nullptr;
int g_statisticsTableTop = 0;
int g_statisticsTableRows = 0;
int g_statisticsStep = 0;
std::string g_statisticsCaption;
bool g_statisticsBookmarkMode = false;
StatisticsSelection g_statisticsBookmarkList;

void ResetStatisticsSelections() {
    g_statisticsSelections = {};
    g_statisticsEntryCaptions = {};
    g_statisticsPage = 0;
    g_statisticsTeam = nullptr;
    g_statisticsTableTop = 0;
    g_statisticsTableRows = 0;
    g_statisticsStep = 0;
    g_statisticsCaption.clear();
    g_statisticsBookmarkMode = false;
    g_statisticsBookmarkList = {};
}

// Not std::clamp: a list shorter than its window has an upper bound below
// 0, and the lower bound wins.
void ClampSelection(StatisticsSelection& s) {
    s.selected = std::max(std::min(s.selected, s.count - 1), 0);
    // A list of 3 entries with first 5 gives min(5, 3 - 7) = -4, raised to 0.
    s.first = std::max(std::min(s.first, s.count - kVisibleSelectionEntries), 0);
}

void CTeam::ClampStatisticsSelection(int list) { ClampSelection(g_statisticsSelections[list]); }
