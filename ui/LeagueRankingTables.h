#pragma once

#include "platform/Geometry.h"

// The league's ranking tables of the statistics screen (CLeague::
// DrawStatistics and CLeague::DrawFinanceRankings): the sortable heading
// under p of the page drawn in area with visibleRows rows, whose heading
// row stands at the top; -1 anywhere else or on a page of one ranking.
int LeagueStatisticsSortColumnAt(int page, const Rect& area, int visibleRows, Point p);
int FinanceRankingSortColumnAt(int page, const Rect& area, int visibleRows, Point p);
