/*
 * Reads and writes a league in the game's binary format. Write and Read walk the same fields in
 * the same order: ten settings bytes, four area coordinates, the club list, then players per
 * match, name, division, rounds and table order. Both hand the season part to WriteState and
 * ReadState only when saveGame is nonzero. A field added on one side must be added at the same
 * place on the other, or every later field is read from the wrong offset.
 */
#include "platform/BinaryFile.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Match.h"
#include "world/Team.h"

// The definition (settings, area, clubs, name, table order), then with the
// save-game flag the season: the day's matches, the match day, the result
// counters and the play-off cups, which are always stored with their state.

namespace {

// Lists of the league's form are counted in one byte.
constexpr size_t kMaxByteCount = UINT8_MAX;

// Writes a one-byte count and then that many bytes. A longer list keeps only its first 255
// entries: for 300 entries the count byte is 255, and entries 255 to 299 are not stored. The
// result is the file's state after both writes.
bool WriteLeagueFileByteList(BinaryFile& f, const std::vector<uint8_t>& bytes) {
    const size_t count = std::min(bytes.size(), kMaxByteCount);
    f.Write(static_cast<uint8_t>(count));
    f.WriteBytes(bytes.data(), count);
    return f.Ok();
}

// Replaces the list with exactly the stored number of entries, zero-filled before the read, so a
// count of 0 leaves it empty. False when the count byte cannot be read or the bytes fall short.
bool ReadLeagueFileByteList(BinaryFile& f, std::vector<uint8_t>& bytes) {
    uint8_t count = 0;
    if (!f.Read(count))
        return false;
    bytes.assign(count, 0);
    return f.ReadBytes(bytes.data(), count);
}

}  // namespace

// The order of these ten bytes is the file layout; Read lists the same members in the same order.
bool CLeague::Write(BinaryFile& f, uint8_t saveGame) const {
    for (uint8_t v : {relegationPlayoffMatches, relegationPlayoffClubs, promotionSideCount, relegatedPlaces,
                      storedClubCount, trainingUnits, upperRelegationPlayoffClubs, championshipPlayoffMatches,
                      championshipPlayoffClubs, flags})
        f.Write(v);
    for (int32_t v : {areaRight, areaBottom, areaLeft, areaTop})
        f.Write(v);
    if (!WriteObjectList<uint8_t>(f, clubs, saveGame))
        return false;
    f.Write(playersPerMatch);
    f.WriteString(name);
    f.Write(division);
    f.Write(rounds);
    WriteLeagueFileByteList(f, tableOrder);
    // A plain league file ends after the table order; only a save game carries the season part.
    if (saveGame && !WriteState(f))
        return false;
    return f.Ok();
}

bool CLeague::WriteState(BinaryFile& f) const {
    // Each list is capped at 255, like the byte lists, so its size fits the single count byte
    // before it, and ReadState reads back exactly that many entries.
    const size_t matchCount = std::min(matches.size(), kMaxByteCount);
    f.Write(static_cast<uint8_t>(matchCount));
    for (size_t i = 0; i < matchCount; ++i)
        if (!matches[i]->Write(f))
            return false;
    f.Write(currentMatchDay);
    const size_t resultLists = std::min(matchDayResults.size(), kMaxByteCount);
    f.Write(static_cast<uint8_t>(resultLists));
    for (size_t i = 0; i < resultLists; ++i)
        WriteNumberArray(f, matchDayResults[i]);
    WriteLeagueFileByteList(f, losses);
    WriteLeagueFileByteList(f, wins);
    WriteLeagueFileByteList(f, extraBytes);
    const size_t differences = std::min(goalDifference.size(), kMaxByteCount);
    f.Write(static_cast<uint8_t>(differences));
    for (size_t i = 0; i < differences; ++i)
        f.Write(goalDifference[i]);
    WriteLeagueFileByteList(f, draws);
    const size_t cups = std::min(playoffCups.size(), kMaxByteCount);
    f.Write(static_cast<uint8_t>(cups));
    // The true flag stores each cup with its state, which ReadState expects when it reads the cup
    // with true.
    for (size_t i = 0; i < cups; ++i)
        if (!playoffCups[i]->Write(f, true))
            return false;
    return f.Ok();
}

// Everything goes into a separate league first and is moved into this one only after every checked
// step has succeeded, so a failed read leaves this league as it was.
bool CLeague::Read(BinaryFile& f, uint8_t saveGame) {
    CLeague read;
    for (uint8_t* v : {&read.relegationPlayoffMatches, &read.relegationPlayoffClubs, &read.promotionSideCount,
                       &read.relegatedPlaces, &read.storedClubCount, &read.trainingUnits,
                       &read.upperRelegationPlayoffClubs, &read.championshipPlayoffMatches,
                       &read.championshipPlayoffClubs, &read.flags})
        f.Read(*v);
    for (int32_t* v : {&read.areaRight, &read.areaBottom, &read.areaLeft, &read.areaTop})
        f.Read(*v);
    if (!f.Ok() || !ReadObjectList<uint8_t>(f, read.clubs, saveGame))
        return false;
    f.Read(read.playersPerMatch);
    f.ReadString(read.name);
    f.Read(read.division);
    f.Read(read.rounds);
    if (!ReadLeagueFileByteList(f, read.tableOrder))
        return false;
    if (saveGame && !read.ReadState(f))
        return false;
    *this = std::move(read);
    return true;
}

// Runs on the fresh league that Read builds, so the vectors it appends to start empty. Each count
// byte bounds its loop, and a failing match, result list or cup read returns false at once.
bool CLeague::ReadState(BinaryFile& f) {
    uint8_t matchCount = 0;
    if (!f.Read(matchCount))
        return false;
    for (uint8_t i = 0; i < matchCount; ++i) {
        auto match = std::make_unique<CMatch>();
        if (!match->Read(f))
            return false;
        matches.push_back(std::move(match));
    }
    uint8_t resultLists = 0;
    f.Read(currentMatchDay);
    if (!f.Read(resultLists))
        return false;
    for (uint8_t i = 0; i < resultLists; ++i) {
        std::vector<uint8_t> results;
        if (!ReadNumberArray(f, results))
            return false;
        matchDayResults.push_back(std::move(results));
    }
    ReadLeagueFileByteList(f, losses);
    ReadLeagueFileByteList(f, wins);
    ReadLeagueFileByteList(f, extraBytes);
    uint8_t differences = 0;
    if (!f.Read(differences))
        return false;
    // The list is sized from its count first and then filled in place, one 16-bit value per entry.
    goalDifference.assign(differences, 0);
    for (int16_t& v : goalDifference)
        f.Read(v);
    ReadLeagueFileByteList(f, draws);
    uint8_t cups = 0;
    if (!f.Read(cups))
        return false;
    for (uint8_t i = 0; i < cups; ++i) {
        auto cup = std::make_unique<CCup>();
        if (!cup->Read(f, true))
            return false;
        playoffCups.push_back(std::move(cup));
    }
    return f.Ok();
}
