#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/DeviceContext.h"

class CCup;
class CTeam;

// What the cup's pages are built from: blocks of whole rows that a page
// stacks and scrolls, and the cells they share (badge and name, a heading).

// Skin colours of the cup pages.
constexpr int kCupHeadingColour = 1;
constexpr int kCupOddRowColour = 3;
constexpr int kCupEvenRowColour = 4;
constexpr int kCupTextColour = 7;
constexpr int kCupNeutralColour = 10;
constexpr int kCupWinnerColour = 11;
constexpr int kCupHighlightColour = 12;
constexpr int kCupLoserColour = 13;

// A knock-out pairing's rows on the round page, and the rows of a round
// page that shows its heading and that many whole pairings: a page of
// those rows cuts no pairing's boxes at its bottom.
constexpr int kCupPairingRows = 5;
constexpr int CupRoundPageRows(int pairings) { return 1 + pairings * kCupPairingRows; }

// A block of rows; it draws itself into its rectangle, rowHeight a row.
struct CupPageBlock {
    int rows = 1;
    std::function<void(DeviceContext&, const Rect&, int rowHeight)> draw;
};

// Draws the blocks that show from firstRow on, visibleRows rows in r;
// firstRow is pulled back so that the last page is full, and not below 0.
// The scroll range handed back is the number of first rows the page can
// start from, so that a bar maps onto them exactly. Below the last row the
// area is plain skin colour 3.
void DrawCupPage(const std::vector<CupPageBlock>& blocks, int visibleRows, int& firstRow, int& scrollRange,
                 const Rect& r, DeviceContext& dc);
// The same rows from a first row the caller has chosen, unclamped.
void DrawCupRows(const std::vector<CupPageBlock>& blocks, int visibleRows, int firstRow, const Rect& r,
                 DeviceContext& dc);
int CupPageRowCount(const std::vector<CupPageBlock>& blocks);
constexpr int PageScrollRange(int totalRows, int visibleRows) { return totalRows - (visibleRows - 1); }

// The team's badge: its nation's flag in an international cup, the cup
// badge with its league level (or "A" for an amateur side) in a national
// one.
void DrawCupBadge(const CCup& cup, int participant, const Rect& r, DeviceContext& dc);
// Badge and name of a participant in the cell, the name in the text
// colour already chosen.
void DrawCupTeamCell(const CCup& cup, int participant, const Rect& r, DeviceContext& dc);
// A heading row in the heading colour (a skin colour), the text centred.
CupPageBlock CupHeading(const std::string& text, int colour = kCupHeadingColour);
// A row of column heads over the cells that `cells` cuts out of the row.
CupPageBlock CupColumnHeads(std::vector<std::string> heads, std::function<Rect(int, const Rect&)> cells,
                            int colour = kCupHeadingColour);
// "group 1", or "group A" for a second-stage group.
std::string CupGroupName(int group, bool secondStage);
bool IsUserParticipant(const CCup& cup, int participant);
const CTeam* CupParticipant(const CCup& cup, int participant);
// Fills a table row in the colour of an even or odd row, or of the user's
// team, and chooses its font and text colour.
void BeginCupRow(DeviceContext& dc, const Rect& row, int rowHeight, bool even, bool user);
// A cell's text, left-aligned and vertically centred.
void DrawCupCell(DeviceContext& dc, const std::string& text, const Rect& cell);
// Empty rows between blocks.
CupPageBlock CupGap(int rows);
// The text font for a row of that height.
Font CupRowFont(int rowHeight);
