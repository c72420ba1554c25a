#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/Colour.h"
#include "ui/CupPageRows.h"

class CLeague;

// What the league's tables add to the cup pages' rows (ui/CupPageRows.h):
// their heading colour, the user's rows and the position markers.

constexpr int kLeagueHeadingColour = 24;  // a skin colour
// The user's team is told by its text colour with the blue turned round.
constexpr Colour kUserTextFlip = 0xFF0000;

// Per position marker (the league's extraBytes), 0 for none.
inline constexpr std::array<Colour, 9> g_tableMarkColours = {
    Rgb(0, 0, 0),       Rgb(170, 100, 100), Rgb(200, 120, 120), Rgb(170, 170, 100), Rgb(200, 200, 120),
    Rgb(100, 170, 100), Rgb(120, 200, 120), Rgb(100, 170, 170), Rgb(120, 200, 200)};

// A row's text: a point size of five tenths of the row's height.
Font LeagueRowFont(int rowHeight);
// Fills a table row in the colour of an even (skin colour 4) or odd (skin
// colour 3) row, shaded toward its bottom edge, and chooses its font and
// text colour, the user's team's flipped.
void BeginLeagueRow(DeviceContext& dc, const Rect& row, int rowHeight, bool even, bool user);
// A heading row in the heading colour, its text placed by the format's
// alignment.
CupPageBlock LeagueHeading(const std::string& text, unsigned format);
// A heading row of column heads over the cells that `cells` cuts out of the row.
CupPageBlock LeagueColumnHeads(std::vector<std::string> heads, std::function<Rect(int, const Rect&)> cells);
// A row without text in its row colour.
CupPageBlock LeagueEmptyRow(bool even);
// The cell of table position `position` (1 = top) filled again in its
// marker's colour; a position without a marker, or beyond the markers
// kept, keeps its row's colour.
void DrawTableMark(const CLeague& league, int position, const Rect& cell, DeviceContext& dc);
