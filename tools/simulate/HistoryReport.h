#pragma once

#include <iosfwd>
#include <string>
#include <vector>

class CHistory;

// The history as a change of season leaves it: the newest row of the roll
// of honour, part by part as its counts lay it out, with that season's
// players of the year, and the first three places of every record list.
void PrintHistoryReport(std::ostream& out, const CHistory& history);

// What must hold after the change of season that ended `year`, the
// `seasons`th of the run: the roll of honour keeps the last ten seasons,
// oldest first, and every yearly array as many rows as it has seasons.
std::vector<std::string> CheckRollOfHonour(const CHistory& history, int year, int seasons);
