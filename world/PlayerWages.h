#pragma once

#include <cstdint>

// The base yearly wage of a player by his strength class 0-15, in euros,
// before his talent, contract, league and the price rise weigh in.
constexpr int kMaxStrengthClass = 15;
inline constexpr uint32_t g_playerWageByStrength[kMaxStrengthClass + 1] = {
    1000,   3500,   7000,   12000,  20000,  30000,  50000,   70000,
    120000, 200000, 380000, 540000, 710000, 800000, 1000000, 1200000,
};

// A player's expected development in per mille of a class a season, and
// what it does to his wage (world/PlayerEconomy.cpp).
// The part his age brings: up before 25, down after 32.
int AgeTrend(int age);
// A raw trend as strength class and talent (0-3) let it come true: kept
// within -700..800, a smaller rise without a professional contract, none
// at the limit his talent sets.
int ScaleDevelopmentTrend(int trend, int strength, int talent, bool professional);
// His wage moved part of the way to the next class up or down.
uint32_t MoveWageByTrend(uint32_t wage, int strength, int trend);
