#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/Colour.h"

class CFinance;
class CLeague;
class CManager;
class CTeam;

// The figures the pages of the club finances dialog show, in booked mode
// from the running season's account, in forecast mode from the season
// forecast. Money in whole euros.

// The spectators page.
struct SpectatorPageFigures {
    int64_t matchIncome = 0;         // gate money, without the season tickets
    int64_t seasonTicketIncome = 0;
    int64_t average = 0;             // spectators of a home match
    int64_t roomToGrow = 0;          // places the average leaves free
    int64_t seasonTickets = 0;
};
SpectatorPageFigures SpectatorFiguresOf(const CTeam& team, const CLeague& league, const CManager& manager,
                                        bool forecast);

// The cell of a fan article's picture: the picture has the scarf before
// the flag.
int FanArticlePictureCell(int kind);

// A player's share of the squad's wage bill in tenths of a percent, as the
// salary list writes it ("5,0") in a colour by its size.
struct RelativeCostsText {
    std::string text;
    Colour colour;
};
RelativeCostsText RelativeCostsOf(uint32_t permille);

// The first player the salary list shows: a whole list of players where
// the squad has that many, never before the first.
int ClampSalaryListOffset(int offset, size_t squadSize);

// The transfer balance (page 8) and the miscellaneous balance (page 9).
struct BalancePageFigures {
    int64_t income = 0;
    int64_t costs = 0;
    int64_t Balance() const { return income - costs; }
};
BalancePageFigures BalanceFiguresOf(int page, const CFinance& account, const CManager& manager, bool forecast);
// The forecast figures a balance page's entries change.
int32_t& ForecastIncomeOfPage(int page, CManager& manager);
int32_t& ForecastCostsOfPage(int page, CManager& manager);

// The media page: the league's share of the TV money every club of it
// gets, the club's own TV income beyond it, and the two together.
struct MediaPageFigures {
    int64_t leagueShare = 0;
    int64_t ownIncome = 0;
    int64_t total = 0;
};
MediaPageFigures MediaFiguresOf(const CFinance& account, const CManager& manager, int leagueLevel, bool forecast);
