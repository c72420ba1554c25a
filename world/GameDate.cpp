/*
 * Holds the game date, set from the wall clock, and derives season years and first Mondays.
 */
#include "world/GameDate.h"

Date g_gameDate = Clock::Now();

void ResetGameDate() { g_gameDate = Clock::Now(); }

int SeasonYearOf(const Date& date) { return date.Month() >= kSeasonStartMonth ? date.Year() : date.Year() - 1; }

Date FirstMondayOfSeason(int seasonYear) {
    const Date first(seasonYear, kSeasonStartMonth, 1);
    // Adding a week keeps the difference non-negative before the modulo.
    return first.AddDays((Weekday::kMonday - first.DayOfWeek() + kDaysPerWeek) % kDaysPerWeek);
}
