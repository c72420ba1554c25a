#pragma once

#include <cstdint>

// The base yearly wage of a player by his strength class 0-15, in euros,
// before his talent, contract, league and the price rise weigh in.
constexpr int kMaxStrengthClass = 15;
inline constexpr uint32_t g_playerWageByStrength[kMaxStrengthClass + 1] = {
    1000,   3500,   7000,   12000,  20000,  30000,  50000,   70000,
    120000, 200000, 380000, 540000, 710000, 800000, 1000000, 1200000,
};
