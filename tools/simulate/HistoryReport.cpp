/*
 * Prints a CHistory after a change of season and checks its yearly arrays. The roll of honour is
 * read as one flat vector of equal rows, each laid out from the nation, league, continent and cup
 * counts, and only its last row is shown. PrintPart returns where the next part starts, so the
 * parts chain in layout order. Players of the year and scorer goals come from their own arrays,
 * one row per kept season, and each record list shows its top three entries through EntryAt.
 */
#include "tools/simulate/HistoryReport.h"

#include <algorithm>
#include <ostream>

#include "platform/Text.h"
#include "world/History.h"

namespace {

constexpr int kShownPlaces = 3;

const char* const kListNames[CHistory::kLists] = {
    "most successful player", "most matches of all time", "best players of all time", "best player contracts",
    "biggest transfer fees", "most goals per season", "most international matches", "most successful team",
    "most successful national team", "highest budget", "strongest team"};

// Empty names show as a dash; other names are converted from CP1252 to UTF-8.
std::string ShownName(const std::string& cp1252) { return cp1252.empty() ? "-" : Cp1252ToUtf8(cp1252); }

// Prints `count` cells of the row from `first` on, under the label; a
// row shorter than its counts say ends the part early.
size_t PrintPart(std::ostream& out, const std::vector<std::string>& row, size_t first, size_t count,
                 const char* label) {
    out << "  " << label << ":";
    for (size_t i = first; i < first + count && i < row.size(); ++i)
        out << (i == first ? " " : ", ") << ShownName(row[i]);
    out << "\n";
    // The returned index still advances by the full count, so the next part starts at its layout
    // position.
    return first + count;
}

template <typename T>
std::vector<T> LastRow(const std::vector<T>& all, size_t rows, size_t length) {
    // Only the last `length` elements are taken: with 20 elements and length 8, these are elements
    // 12 to 19. Fewer elements than one row, or no rows at all, give an empty row.
    if (rows == 0 || all.size() < length)
        return {};
    return std::vector<T>(all.end() - static_cast<std::ptrdiff_t>(length), all.end());
}

}  // namespace

void PrintHistoryReport(std::ostream& out, const CHistory& h) {
    if (h.years.empty())
        return;
    const size_t n = h.nationCount, l = h.leagueCount, k = h.continentCount, u = h.cupCount;
    // Three parts of n (champions, national cups, super cups), then goal-getters per league,
    // continental champions, club cups, and one cell each for the world cup and the olympic
    // tournament. With n 5, l 7, k 2 and u 3, a row holds 29 cells.
    const size_t rowLength = 3 * n + l + k + u + 2;
    const std::vector<std::string> row = LastRow(h.yearRows, h.years.size(), rowLength);
    out << "Roll of honour " << h.years.back() << " (" << h.years.size() << " seasons kept, from "
        << h.years.front() << "):\n";
    size_t at = PrintPart(out, row, 0, n, "champions");
    at = PrintPart(out, row, at, n, "national cups");
    at = PrintPart(out, row, at, n, "super cups");
    at = PrintPart(out, row, at, l, "goal-getters");
    const std::vector<uint16_t> goals = LastRow(h.scorerGoals, h.years.size(), l);
    out << "  their goals:";
    for (size_t i = 0; i < goals.size(); ++i)
        out << (i == 0 ? " " : ", ") << goals[i];
    out << "\n";
    at = PrintPart(out, row, at, k, "continental champions");
    at = PrintPart(out, row, at, u, "club cups");
    at = PrintPart(out, row, at, 1, "world cup");
    PrintPart(out, row, at, 1, "olympic tournament");
    PrintPart(out, LastRow(h.nationPlayersOfYear, h.years.size(), n), 0, n, "players of the year");
    PrintPart(out, LastRow(h.continentPlayersOfYear, h.years.size(), k), 0, k, "continental players of the year");
    out << "Records:\n";
    for (int list = 0; list < CHistory::kLists; ++list) {
        out << "  " << kListNames[list] << ":";
        for (int place = 0; place < kShownPlaces; ++place) {
            const CHistory::RecordEntry e = h.EntryAt(list, place);
            out << (place == 0 ? " " : "; ") << ShownName(e.name);
            if (!e.text.empty())
                out << " (" << Cp1252ToUtf8(e.text) << ")";
            out << Format(" %u %u", e.word, e.value);
        }
        out << "\n";
    }
}

std::vector<std::string> CheckRollOfHonour(const CHistory& h, int year, int seasons) {
    std::vector<std::string> faults;
    const size_t kept = std::min(static_cast<size_t>(seasons), CHistory::kMaxYears);
    // The empty check stops the condition before back() and front() are read. For example, 3
    // seasons ending in year Y expect exactly the years Y-2 to Y.
    if (h.years.size() != kept || h.years.empty() || h.years.back() != year ||
        h.years.front() != year - static_cast<int>(kept) + 1)
        faults.push_back(Format("the roll of honour keeps %zu seasons from %d to %d, not the last %zu to %d",
                                h.years.size(), h.years.empty() ? 0 : h.years.front(),
                                h.years.empty() ? 0 : h.years.back(), kept, year));
    const size_t years = h.years.size();
    // Each yearly array holds one row per kept season: 10 seasons of 5 nations need 50 players of
    // the year.
    if (h.nationPlayersOfYear.size() != years * h.nationCount)
        faults.push_back(Format("%zu players of the year for %zu seasons of %u nations", h.nationPlayersOfYear.size(),
                                years, h.nationCount));
    if (h.continentPlayersOfYear.size() != years * h.continentCount)
        faults.push_back(Format("%zu continental players of the year for %zu seasons of %u continents",
                                h.continentPlayersOfYear.size(), years, h.continentCount));
    if (h.scorerGoals.size() != years * h.leagueCount)
        faults.push_back(Format("%zu goal counts for %zu seasons of %u leagues", h.scorerGoals.size(), years,
                                h.leagueCount));
    return faults;
}
