#pragma once

#include <cstdint>
#include <string>

#include "platform/DeviceContext.h"
#include "ui/RankingListKeys.h"

// The ranking page's top-20 table: a heading row, then the ranks 1 to 20
// in bands with medals for the first three; names, numbers, money, bars,
// icons, badges and flags in the columns of the list's layout.

// Draws the table from firstRow (pulled back so the last page is full);
// totalRows receives the scroll range.
void DrawRankingTable(DeviceContext& dc, const Rect& area, int category, int list, const Ranking& ranking,
                      int sortChoice, int visibleRows, int& firstRow, int& totalRows);

// The measure of a ranked key as its cell writes it; empty for the cells
// that show a picture, draw from the ranked object or stay empty on key 0.
std::string RankingMeasureText(int category, int list, uint32_t key);
// The icons of a league list's cell for the league's key.
int LeagueIconCount(int list, uint32_t key);
// The trend bar of "best trend" in its cell: from the cell's middle to the
// right for a rising trend, as far to the left for a falling one, a full
// half of the cell at 1000 either way.
Rect TrendBar(const Rect& cell, uint32_t key);
