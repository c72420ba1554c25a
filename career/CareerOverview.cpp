/*
 * Reads the manager's club and national-team careers once into two lists, then answers the
 * overview's lines and their successes from them. Each list holds its career rows, station names
 * and the number of words per row. A row's first word gives a station's years and its further
 * words its counters. Lines at or past the list's line count stand for the current station, whose
 * counts are the manager's totals less everything the rows record.
 */
#include "career/CareerOverview.h"

#include <algorithm>

#include "world/CareerRows.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// Past the end of the rows a word reads as 0, so a short row list gives zeros instead of reading
// out of range.
uint32_t WordAt(const std::vector<uint32_t>& rows, size_t index) { return index < rows.size() ? rows[index] : 0; }

}  // namespace

CareerOverview::CareerOverview(const CManager& m, int startYear) {
    lists_[kClubs] = ReadList(m.clubCareerRows, m.clubCareerNames, kClubRowWords, m.HasClub(),
                              m.club ? m.club->name : std::string(), "no club", "past club", startYear,
                              {m.placingBonusCount, m.promotions, m.championships, m.nationalCupTitles,
                               m.firstContinentalCupTitles, m.otherContinentalCupTitles, m.superCupTitles,
                               m.matchesCoached, m.pointsWon});
    lists_[kNationalTeams] =
        ReadList(m.nationalCareerRows, m.nationalCareerNames, kNationalRowWords, m.HasNationalTeam(),
                 m.nationalTeam ? m.nationalTeam->name : std::string(), "no national team", "past national team",
                 startYear, {m.continentalChampionshipTitles, m.worldCupTitles, m.olympicTitles, m.markedMatches});
}

// The current station begins where the last row says: at the end of the
// last closed station while he holds none, at the start of the running one
// while he does.
CareerOverview::List CareerOverview::ReadList(const std::vector<uint32_t>& rows, const std::vector<std::string>& names,
                                              size_t rowWords, bool holdsStation, const std::string& holderName,
                                              const char* noStation, const char* pastStation, int startYear,
                                              const std::vector<int32_t>& totals) {
    List list{rows, names, rowWords, 0, {}, {}};
    const int stations = static_cast<int>(names.size());
    // While he holds a station, the last name is that station and shows as the current line, not a
    // past one: 4 names while holding give 3 past lines.
    list.lineCount = std::max(holdsStation ? stations - 1 : stations, 0);
    if (names.empty()) {
        list.current = {startYear, pastStation};
    } else {
        list.current.name = holdsStation ? holderName : std::string(noStation);
        // This is the first word of the last row; with 3 names at 10 words a row it is word 20.
        // Without that row, the year stays 0.
        const size_t last = (names.size() - 1) * rowWords;
        if (last < rows.size())
            list.current.year = holdsStation ? CareerStartYear(rows[last]) : CareerEndYear(rows[last]);
    }
    for (size_t w = 1; w < rowWords; ++w) {
        // totals must hold at least rowWords − 1 values, one per counter word. For example, 3
        // titles in all with rows recording 1 and 1 leave 1 for the current station.
        uint32_t count = static_cast<uint32_t>(totals[w - 1]);
        // A trailing row shorter than w words is skipped.
        for (size_t row = 0; row + w < rows.size(); row += rowWords)
            count -= CareerCount(rows[row + w], w);
        list.currentCounts.push_back(count);
    }
    return list;
}

CareerOverview::Line CareerOverview::LineAt(int listIndex, int line) const {
    const List& list = lists_[static_cast<size_t>(listIndex)];
    if (line >= list.lineCount)
        return list.current;
    return {CareerStartYear(WordAt(list.rows, static_cast<size_t>(line) * list.rowWords)),
            list.names[static_cast<size_t>(line)]};
}

CareerOverview::Successes CareerOverview::SuccessesAt(int listIndex, int line) const {
    const List& list = lists_[static_cast<size_t>(listIndex)];
    Successes s;
    if (line >= list.lineCount) {
        s.counts = list.currentCounts;
        s.current = true;
        return s;
    }
    const size_t first = static_cast<size_t>(line) * list.rowWords;
    for (size_t w = 1; w < list.rowWords; ++w)
        s.counts.push_back(CareerCount(WordAt(list.rows, first + w), w));
    s.dismissed = (WordAt(list.rows, first + 1) & kDismissedBit) != 0;
    s.endYear = CareerEndYear(WordAt(list.rows, first));
    return s;
}
