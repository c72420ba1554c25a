#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/World.h"

class CContinent;
class CCup;
class CLeague;
class CNation;
class CTeam;

// One part of a world in a file of its own, to carry it into another
// world: a continent, a nation, a league, a club or a further continental
// cup. The file holds the part exactly as the world file holds it and
// nothing else; its type names its kind.
enum class WorldPartKind : uint8_t { Continent, Nation, League, Team, Cup };

// How the kind is named and stored.
struct WorldPartForm {
    const char* extension;      // the file type, without its point
    const char* name;           // in the words of a message
    const char* exportCaption;  // the file browser's caption
    const char* importCaption;
};
const WorldPartForm& FormOf(WorldPartKind kind);

// The folder of the part files, below the program folder.
constexpr const char* kWorldPartFolder = "Export\\";
// A part is a piece of a world: a file longer than a world file can be is
// refused like a damaged one.
constexpr uint64_t kLongestPartFile = CWorld::kLongestFile;

// The part's bytes as its file holds them; empty when the part cannot be
// stored (a list too long for its count).
template <typename Part>
std::vector<uint8_t> WorldPartBytes(const Part& part);

// Writes the part into the file (a stored path), beside it first and then
// in its place, so that a failed write leaves an older file whole. False
// when nothing was written.
template <typename Part>
bool WriteWorldPartFile(const Part& part, const std::string& storedPath);

// The part that the bytes hold, or null. Bytes count only when the part's
// reader takes them without a fault and ends exactly at their end: a cut
// file, one with more behind it and most files of another kind are refused.
// A cup is read into a blank club cup, as the world file's cups are.
template <typename Part>
std::unique_ptr<Part> ReadWorldPart(std::vector<uint8_t> bytes);

// Appending an imported part where it belongs. Nothing is renumbered or
// resolved: the part keeps every value its file holds. False, and the part
// not taken, when the list is full (the file form counts it in one byte).
bool AppendContinent(CWorld& world, std::unique_ptr<CContinent> continent);
bool AppendNation(CContinent& continent, std::unique_ptr<CNation> nation);
// After the nation's leagues, then ordered by level: it stands behind the
// leagues of its own level.
bool AppendLeague(CNation& nation, std::unique_ptr<CLeague> league);
// At the end of the league's clubs and the last place of its table.
bool AppendTeam(CLeague& league, std::unique_ptr<CTeam> team);
// At the end of the continent's further cups.
bool AppendCup(CContinent& continent, std::unique_ptr<CCup> cup);

// The nation's leagues by level (1 = top division), keeping the order of
// leagues of one level.
void OrderLeaguesByLevel(CNation& nation);
