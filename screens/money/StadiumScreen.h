#pragma once

#include <cstdint>

#include "platform/DeviceContext.h"

class CTeam;

// The stadium screen, screen 10: the plan of the club's arena with its
// name, the panel of its figures (places, score board, fees, season
// tickets, the building works, what a full house brings), the box of the
// season's spectator income and its share of all income, and the buttons
// that open the arena's extension page and change the two admission fees.

// The screen's entries of g_screenButtonRects.
constexpr int kStadiumDataPanel = 0;
constexpr int kArenaConstructionButton = 1;
constexpr int kBenchFeeButton = 2;
constexpr int kSeatFeeButton = 3;
constexpr int kSpectatorIncomeBox = 4;

// What the arena brings in at its prices, in whole euros: a league match
// before a full house, with the season-ticket holders paying their price
// per match, and any other match, where everybody pays at the gate.
struct StadiumIncome {
    int64_t soldOutLeagueMatch = 0;
    int64_t otherMatch = 0;
};
StadiumIncome StadiumIncomeOf(const CTeam& team);
// The spectators' share of the season's income in percent.
uint32_t SpectatorIncomeShare(const CTeam& team);

void DrawStadiumScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
// The construction button opens the stadium page of the club finances; a
// fee button asks for the new fee, unless a home match is next.
bool OnStadiumScreenClick(CTeam& team, Point p, bool* redrawBackground);
