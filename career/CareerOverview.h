#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CManager;

// The manager's career as the career overview shows it, read from his
// career rows when the overview opens: two lists, the clubs and the
// national teams, each of its past stations and, as its last line, the
// station he holds now ("no club" since his last one ended, or "past
// club" from the world's start year before any row).
class CareerOverview {
public:
    static constexpr int kClubs = 0;
    static constexpr int kNationalTeams = 1;
    static constexpr int kLists = 2;
    static constexpr int kClubCounters = 9;
    static constexpr int kNationalCounters = 4;

    // One line of a list.
    struct Line {
        int year = 0;
        std::string name;
    };

    // What a station brought: its counters in the order of its row's words,
    // and how it ended.
    struct Successes {
        std::vector<uint32_t> counts;
        bool current = false;  // still held: it has no end
        bool dismissed = false;
        int endYear = 0;
    };

    CareerOverview() = default;
    CareerOverview(const CManager& manager, int startYear);

    // The past stations shown; the line equal to it is the current station.
    int LineCount(int list) const { return lists_[static_cast<size_t>(list)].lineCount; }
    // Line 0 up to the line count.
    Line LineAt(int list, int line) const;
    Successes SuccessesAt(int list, int line) const;

private:
    struct List {
        std::vector<uint32_t> rows;
        std::vector<std::string> names;
        size_t rowWords = 0;
        int lineCount = 0;
        Line current;
        std::vector<uint32_t> currentCounts;  // won since the current station began
    };

    static List ReadList(const std::vector<uint32_t>& rows, const std::vector<std::string>& names, size_t rowWords,
                         bool holdsStation, const std::string& holderName, const char* noStation,
                         const char* pastStation, int startYear, const std::vector<int32_t>& totals);

    std::array<List, kLists> lists_;
};
