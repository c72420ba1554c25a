#pragma once

#include <array>
#include <cstdint>

#include "world/Property.h"

// The fifty kinds of the manager's possessions. The texts live in
// data/property/ and are made into these tables at build time; the numbers
// are the kinds' prices at the world's start, what selling returns of the
// price, and how the value moves each year.
extern const char* const g_propertyNames[CProperty::kKinds];
extern const char* const g_propertyEffectTexts[CProperty::kKinds];
extern const char* const g_propertyRentTexts[CProperty::kKinds];  // "" where none
extern const char* const g_propertyDescriptions[CProperty::kKinds];

// Euros at the start prices; 0 for the investments, which no price chooses.
inline constexpr std::array<uint32_t, CProperty::kKinds> g_propertyPrices = {
    30000,  90000,   120000, 150000, 250000, 400000, 600000,  1600000, 2500,  20000,
    110000, 200000,  400000, 600000, 1200000, 2000000, 0,     0,       0,     0,
    0,      0,       250,    500,    2000,   5000,   200000, 500,     2500,  5000,
    500,    4000,    40000,  250,    500,    3500,   2000,   5000,    52000, 500,
    2000,   12000,   14000,  36000,  11000,  3000,   7000,   2000000, 15000, 8000,
};
inline constexpr std::array<uint32_t, CProperty::kKinds> g_propertyResalePercent = {
    70, 90, 100, 100, 100, 100, 100, 100, 80, 100, 80, 100, 90, 100, 100, 100, 100,
    100, 100, 100, 100, 100, 100, 80, 80, 80, 80, 80, 0, 0, 60, 80, 80, 60,
    80, 60, 60, 0, 80, 100, 80, 85, 80, 80, 100, 80, 0, 100, 80, 100,
};
// Per mille of the value a year: compounded when 0 or more, else linear.
inline constexpr std::array<int32_t, CProperty::kKinds> g_propertyYearlyRate = {
    -60, -10, 10, 10, 15, 18, 20, 20, -50, 10, -60, 10, -50, 30, -50, -30, 20,
    30, 40, 40, 60, 70, -60, -50, -50, -50, -80, -60, 0, 0, -60, -60, -60, -70,
    -50, -80, -80, 0, -50, 20, -60, -40, -40, -40, 50, -60, 0, 15, -60, -30,
};
