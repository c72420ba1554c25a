#pragma once

#include <array>
#include <cstdint>

#include "screens/money/SeasonCalcDlg.h"

// A row of the season calculation: its label, the forecast items and the
// account's figure words it shows (-1 and 0 where the column is empty), and
// the page of the club finances dialog that its label opens.
struct SeasonCalcRow {
    const char* label;
    int revenue;
    uint32_t revenueWord;
    int expense;
    uint32_t expenseWord;
    int page;
};

extern const std::array<SeasonCalcRow, CSeasonCalcDlg::kRows> g_seasonCalcRows;
