#pragma once

#include <cstddef>
#include <cstdint>

// The manager's career rows (CManager::clubCareerRows and
// nationalCareerRows), one row a station. A closed row: word 0 holds the
// start year in its low half and the end year in its high half, the words
// after it what was won there; a club row counts contract targets,
// promotions, championships, cups, champion cups, continental cups, misc.
// cups, matches and points, a national row continental championships,
// world championships, olympic titles and international matches. A row
// still running is its start year alone.
constexpr size_t kClubRowWords = 10;
constexpr size_t kNationalRowWords = 5;
// In word 1 of a closed row, beside the count: the station ended in a
// dismissal.
constexpr uint32_t kDismissedBit = 0x80000000u;

constexpr int CareerStartYear(uint32_t word0) { return static_cast<int>(word0 & 0xFFFF); }
constexpr int CareerEndYear(uint32_t word0) { return static_cast<int>(word0 >> 16); }
// A row's counter at word index, without the dismissal flag.
constexpr uint32_t CareerCount(uint32_t word, size_t index) { return index == 1 ? word & ~kDismissedBit : word; }
