#pragma once

#include <array>
#include <cstdint>

class CWorld;

// What the eight overview charts of the world count, worked out afresh on
// each paint by walking the clubs of every league (in the world's order) and
// their players. Teams outside the leagues and national teams take no part.
// Nothing here paints, so the counting can be checked on its own.

// The strength classes the charts show, 1 to 11; a higher class counts as 11.
constexpr int kOverviewTopClass = 11;
using ClassCounts = std::array<int, kOverviewTopClass + 1>;  // by class; 0 unused

// "financial world": nine boxes in thousands of euros, laid out three by
// three; the centre holds the balance of the others.
constexpr int kFinanceBoxCount = 9;
constexpr int kFinanceBalanceBox = 4;
constexpr int kFinanceTransferBox = 7;
struct FinanceOverview {
    int clubs = 0;
    std::array<int64_t, kFinanceBoxCount> thousands{};  // the balance box holds the signed balance
};
FinanceOverview CountFinances(const CWorld& world);
// The coins of an outer box: one per per cent of the outer boxes' total, at
// most 30; none for the centre, nor while the total is below 100 thousand.
constexpr int kCoinsAtMost = 30;
int FinanceCoins(const FinanceOverview& finances, int box);

// "youth overview" and "players overview": players by talent (0 to 3,
// talent 4 counted as 3) and strength class.
constexpr int kOverviewTalents = 4;
struct TalentClassCounts {
    std::array<ClassCounts, kOverviewTalents> byTalent{};
    int total = 0;
};
TalentClassCounts CountTalentClasses(const CWorld& world, bool youth);

// "team overview": the clubs on a k × k map of squad size (x) and team
// strength (y), both measured from their smallest value in bins of
// 1/256 units. A club at the largest value of either counts in the last
// bin, so the counting stays within the map.
constexpr int kTeamMapMaxCells = 20;
constexpr int kHeatLevels = 10;
struct TeamMap {
    int teams = 0;
    int cells = 1;  // k
    int minSize = 255, maxSize = 0;
    int minStrength = 255, maxStrength = 0;
    int sizeBin = 1, strengthBin = 1;  // in 1/256
    std::array<std::array<int, kTeamMapMaxCells>, kTeamMapMaxCells> count{};  // [x][y]
    int scale = 1;  // heat level × 256 per club
    int Level(int x, int y) const;   // 0 to kHeatLevels
    int SizeLabel(int column) const;  // the squad size where column starts
    int StrengthLabel(int row) const;
    int LegendCount(int level) const;  // the clubs per cell where that level starts
};
TeamMap CountTeamMap(const CWorld& world);

// "nationalities in the game": the 19 nations with the most squad players,
// most first; equal counts keep the lower nation number first.
constexpr int kNationalitySlots = 19;
struct NationalitySlot {
    int nation = -1;  // -1: empty
    int players = 0;
    int permille = 0;  // of all squad players
};
struct NationalityTop {
    std::array<NationalitySlot, kNationalitySlots> slots{};
    int total = 0;
};
NationalityTop CountNationalities(const CWorld& world);

// "players age structure": squad players by age (17 or younger to 41 or
// older) and league level group (1, 2, 3, 4 or lower).
constexpr int kAgeBuckets = 25;
constexpr int kYoungestAge = 17;
constexpr int kLevelGroups = 4;
struct AgeStructure {
    std::array<std::array<int, kLevelGroups>, kAgeBuckets> byLevel{};
    std::array<int, kAgeBuckets> total{};
    int largest = 1;  // the largest bucket total, at least 1
};
AgeStructure CountAges(const CWorld& world);

// "players distribution of the leagues": squad players by league level
// group (1, 2, 3, 4 or lower) and strength class.
struct LevelClassCounts {
    std::array<ClassCounts, kLevelGroups> byLevel{};
    std::array<int, kLevelGroups> largest{1, 1, 1, 1};  // per group, at least 1
};
LevelClassCounts CountLevelClasses(const CWorld& world);

// "strength shares": squad players by strength class, and the development
// points flowing into each class from the one below (up) or above (down).
struct StrengthShares {
    ClassCounts players{};
    ClassCounts up{};
    ClassCounts down{};
    int largest = 1;  // at least 1
};
StrengthShares CountStrengthShares(const CWorld& world);
