/*
 * Keeps eleven fixed-size record lists in four parallel arrays and ranks candidates into them.
 * Rank scores a candidate with WorthOf, RankAtWorth finds its place, and InsertAt shifts the lower
 * places down, dropping the last. RemoveDuplicates then compacts a list by name. The
 * player-of-the-year vectors form a flat grid with one row per recorded season and one column per
 * nation or continent key. The row for the ending season is grown on demand.
 */
#include "world/History.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "platform/BinaryFile.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

// Every place now exists, so ranking never grows the arrays; with no seasons, the
// player-of-the-year calls take their append branch.
void CHistory::Reset() {
    recordNames.assign(kRecordEntries, "");
    recordTexts.assign(kRecordEntries, "");
    recordWords.assign(kRecordEntries, 0);
    recordValues.assign(kRecordEntries, 0);
    cupCount = leagueCount = nationCount = continentCount = 0;
    years.clear();
    nationNumbers.clear();
    continentNames.clear();
    leagueNames.clear();
    yearRows.clear();
    leagueNations.clear();
    scorerGoals.clear();
    continentPlayersOfYear.clear();
    nationPlayersOfYear.clear();
}

namespace {

// Sum of the four bytes: 0x01020304 gives 1 + 2 + 3 + 4 = 10.
uint32_t ByteSum(uint32_t v) {
    return (v & 0xFF) + ((v >> 8) & 0xFF) + ((v >> 16) & 0xFF) + (v >> 24);
}

}  // namespace

// The title lists weigh every title four times but the championships (list
// 0) or the national championships (list 7) once; the contract list weighs
// the bonus by the match days of the league being ranked.
uint32_t CHistory::WorthOf(int list, uint16_t word, uint32_t value, uint32_t matchDays) {
    // The title lists count the second byte four times inside ByteSum, so subtracting it three
    // times leaves it counted once. For contracts, value 3 << 16 | 2 with 30 match days gives 300
    // + 2 * 10 * 30 = 900.
    const uint32_t secondByte = (value >> 8) & 0xFF;
    switch (list) {
        case kMostSuccessfulPlayer:
            return 4 * (ByteSum(value) + (word & 0xFF) + (word >> 8)) - 3 * secondByte;
        case kMostSuccessfulTeam:
            return 4 * (word + ByteSum(value)) - 3 * secondByte;
        case kMostSuccessfulNationalTeam:
            return word + (value >> 16) + (value & 0xFFFF);
        case kBestContracts:
            return (value >> 16) * 100 + (value & 0xFFFF) * 10 * matchDays;
        default:
            return value;
    }
}

// Moving from the bottom up drops the list's last place and frees index; only the candidate's
// views become owned strings, cut to the stored form.
void CHistory::InsertAt(int index, int listEnd, const Candidate& entry) {
    for (int i = listEnd - 1; i > index; --i) {
        recordNames[i] = std::move(recordNames[i - 1]);
        recordTexts[i] = std::move(recordTexts[i - 1]);
        recordWords[i] = recordWords[i - 1];
        recordValues[i] = recordValues[i - 1];
    }
    recordNames[index] = FitStoredString(std::string(entry.name));
    recordTexts[index] = FitStoredString(std::string(entry.text));
    recordWords[index] = entry.word;
    recordValues[index] = entry.value;
}

void CHistory::Rank(int list, const Candidate& entry, uint32_t matchDays) {
    RankAtWorth(list, entry, WorthOf(list, entry.word, entry.value, matchDays), matchDays);
}

// The contract list's places are worth more or less by the match days of
// the league being ranked, so its order may not hold for them: the last
// place decides alone whether a candidate enters.
void CHistory::RankAtWorth(int list, const Candidate& entry, uint32_t worth, uint32_t matchDays) {
    // A tie with the last place stays out. Once the worth beats the last place, the loop reaches
    // at least that place, so the candidate always enters. Stopping at the first place worth
    // strictly less keeps an equal older entry ahead.
    const int first = list * kPlaces;
    const int end = first + kPlaces;
    if (worth <= WorthOf(list, recordWords[end - 1], recordValues[end - 1], matchDays))
        return;
    for (int i = first; i < end; ++i) {
        if (WorthOf(list, recordWords[i], recordValues[i], matchDays) < worth) {
            InsertAt(i, end, entry);
            return;
        }
    }
}

void CHistory::RemoveDuplicates(int list) {
    const int first = list * kPlaces;
    const int end = first + kPlaces;
    // The names of the places kept so far: moving the places below up
    // leaves them where they are.
    std::array<std::string_view, kPlaces> seen;
    int seenCount = 0;
    // Empty names never count as duplicates. On a duplicate, i stays while the rest shift up and
    // the last place empties, so A, B, A, C becomes A, B, C and an empty place.
    for (int i = first; i < end;) {
        const std::string& name = recordNames[i];
        if (name.empty() || std::find(seen.begin(), seen.begin() + seenCount, name) == seen.begin() + seenCount) {
            if (!name.empty())
                seen[seenCount++] = name;
            ++i;
            continue;
        }
        for (int j = i; j + 1 < end; ++j) {
            recordNames[j] = std::move(recordNames[j + 1]);
            recordTexts[j] = std::move(recordTexts[j + 1]);
            recordWords[j] = recordWords[j + 1];
            recordValues[j] = recordValues[j + 1];
        }
        recordNames[end - 1].clear();
        recordTexts[end - 1].clear();
        recordWords[end - 1] = 0;
        recordValues[end - 1] = 0;
    }
}

// The transfer list's worth is the fee itself, so the match days passed do not matter.
void CHistory::AddTransferRecord(const CPlayer& player, const CTeam& buyer, uint32_t fee) {
    Rank(kTransferFees,
         {player.GetDisplayName(false), buyer.name, static_cast<uint16_t>(g_gameDate.Year()), fee}, 0);
}

void CHistory::RecordPlayerOfTheYear(const CNation& nation, const std::string& name) {
    if (years.empty()) {
        nationPlayersOfYear.push_back(FitStoredString(name));
        return;
    }
    // The ending season's row follows the stored ones: with 3 seasons and 5 nations it spans cells
    // 15 to 19, and resize fills it with empty names. A nation without a column leaves its cell
    // empty.
    const size_t row = years.size() * nationNumbers.size();
    nationPlayersOfYear.resize(row + nationNumbers.size());
    const auto column = std::find(nationNumbers.begin(), nationNumbers.end(), nation.nationNumber);
    if (column != nationNumbers.end())
        nationPlayersOfYear[row + (column - nationNumbers.begin())] = FitStoredString(name);
}

void CHistory::RecordPlayerOfTheYear(const CContinent& continent, const std::string& name) {
    if (years.empty()) {
        continentPlayersOfYear.push_back(FitStoredString(name));
        return;
    }
    const size_t row = years.size() * continentNames.size();
    continentPlayersOfYear.resize(row + continentNames.size());
    const auto column = std::find(continentNames.begin(), continentNames.end(), continent.name);
    if (column != continentNames.end())
        continentPlayersOfYear[row + (column - continentNames.begin())] = FitStoredString(name);
}

// Place 3 of list 2 is entry 43.
CHistory::RecordEntry CHistory::EntryAt(int list, int place) const {
    const int i = list * kPlaces + place;
    return {recordNames[i], recordTexts[i], recordWords[i], recordValues[i]};
}
