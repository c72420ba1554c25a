/*
 * Turns one world part into the bytes the world file holds for it, writes those bytes to disk,
 * reads bytes back into a fresh part, and appends an imported part to the list where it belongs.
 * Reading and writing go through a MemoryFile in the world file's form. Any exception from a
 * part's reader or writer becomes an empty or null result. The appenders share AppendTo, which
 * keeps each list within its one-byte count. The templates exist only for the five kinds
 * instantiated below, so any other kind would not link.
 */
#include "editor/WorldPartFiles.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/BinaryFile.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

// FormOf indexes this table by WorldPartKind, so the rows must keep the enum's order: continent,
// nation, league, team, cup.
constexpr WorldPartForm kForms[] = {
    {"kkn", "continent", "export continent", "import continent"},
    {"knt", "nation", "export nation", "import nation"},
    {"klg", "league", "export league", "import league"},
    {"kmn", "team", "export team", "import team"},
    {"kpk", "cup", "export cup", "import cup"},
};

// The world file's form of every part: without the running season.
constexpr uint8_t kWorldFileForm = 0;
// The blank cup that an imported cup is read into.
constexpr uint8_t kClubCupKind = 1;

template <typename Part>
std::unique_ptr<Part> MakeBlank() {
    return std::make_unique<Part>();
}

template <>
std::unique_ptr<CCup> MakeBlank<CCup>() {
    return std::make_unique<CCup>(kClubCupKind);
}

// Appends unless the list has reached the most its one-byte count holds.
template <typename Part>
bool AppendTo(std::vector<std::unique_ptr<Part>>& list, std::unique_ptr<Part> part, size_t most) {
    // The part was moved into this call, so on false it is destroyed here, and the caller's
    // pointer is already empty.
    if (!part || list.size() >= most)
        return false;
    list.push_back(std::move(part));
    return true;
}

}  // namespace

const WorldPartForm& FormOf(WorldPartKind kind) { return kForms[static_cast<size_t>(kind)]; }

template <typename Part>
std::vector<uint8_t> WorldPartBytes(const Part& part) {
    MemoryFile file;
    try {
        // A false from the writer and a thrown exception both end as empty bytes, and
        // WriteWorldPartFile takes empty bytes as nothing to store.
        if (!part.Write(file, kWorldFileForm))
            return {};
    } catch (const std::exception&) {
        return {};
    }
    return file.Bytes();
}

template <typename Part>
bool WriteWorldPartFile(const Part& part, const std::string& storedPath) {
    // The bytes are made before the file is opened, so a part that cannot be stored leaves the
    // disk untouched.
    const std::vector<uint8_t> bytes = WorldPartBytes(part);
    if (bytes.empty())
        return false;
    std::unique_ptr<DiskFile> file = DiskFile::OpenWrite(storedPath);
    return file && file->WriteBytes(bytes.data(), bytes.size()) && file->Commit();
}

// The readers grow their lists one read element at a time, so a count
// beyond the bytes costs no more than the bytes themselves.
template <typename Part>
std::unique_ptr<Part> ReadWorldPart(std::vector<uint8_t> bytes) {
    const size_t size = bytes.size();
    MemoryFile file(std::move(bytes));
    std::unique_ptr<Part> part = MakeBlank<Part>();
    try {
        // All three tests must pass: the reader succeeded, the file stayed Ok, and the reader
        // stopped exactly at the last byte. A 100-byte file whose reader stops at byte 96 is
        // refused.
        if (!part->Read(file, kWorldFileForm) || !file.Ok() || file.Position() != size)
            return nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
    return part;
}

// The five kinds, made here once.
template std::vector<uint8_t> WorldPartBytes<CContinent>(const CContinent&);
template std::vector<uint8_t> WorldPartBytes<CNation>(const CNation&);
template std::vector<uint8_t> WorldPartBytes<CLeague>(const CLeague&);
template std::vector<uint8_t> WorldPartBytes<CTeam>(const CTeam&);
template std::vector<uint8_t> WorldPartBytes<CCup>(const CCup&);
template bool WriteWorldPartFile<CContinent>(const CContinent&, const std::string&);
template bool WriteWorldPartFile<CNation>(const CNation&, const std::string&);
template bool WriteWorldPartFile<CLeague>(const CLeague&, const std::string&);
template bool WriteWorldPartFile<CTeam>(const CTeam&, const std::string&);
template bool WriteWorldPartFile<CCup>(const CCup&, const std::string&);
template std::unique_ptr<CContinent> ReadWorldPart<CContinent>(std::vector<uint8_t>);
template std::unique_ptr<CNation> ReadWorldPart<CNation>(std::vector<uint8_t>);
template std::unique_ptr<CLeague> ReadWorldPart<CLeague>(std::vector<uint8_t>);
template std::unique_ptr<CTeam> ReadWorldPart<CTeam>(std::vector<uint8_t>);
template std::unique_ptr<CCup> ReadWorldPart<CCup>(std::vector<uint8_t>);

bool AppendContinent(CWorld& world, std::unique_ptr<CContinent> continent) {
    return AppendTo(world.continents, std::move(continent), CWorld::kMaxListSize);
}

bool AppendNation(CContinent& continent, std::unique_ptr<CNation> nation) {
    return AppendTo(continent.nations, std::move(nation), CContinent::kMaxListSize);
}

bool AppendLeague(CNation& nation, std::unique_ptr<CLeague> league) {
    if (!AppendTo(nation.leagues, std::move(league), CNation::kMaxListSize))
        return false;
    // The sort is stable, so it leaves the new league behind the others of its level.
    OrderLeaguesByLevel(nation);
    return true;
}

// The table order holds the club's number + 1 in a byte: a 256th team
// would stand there as 0, which the table passes over.
bool AppendTeam(CLeague& league, std::unique_ptr<CTeam> team) {
    if (!AppendTo(league.clubs, std::move(team), kMaxTeamListSize))
        return false;
    // This is pushed after the club, so the size already equals the new club's number + 1: the
    // first club of an empty league stores 1.
    league.tableOrder.push_back(static_cast<uint8_t>(league.clubs.size()));
    return true;
}

bool AppendCup(CContinent& continent, std::unique_ptr<CCup> cup) {
    return AppendTo(continent.clubCups, std::move(cup), CContinent::kMaxListSize);
}

void OrderLeaguesByLevel(CNation& nation) {
    std::stable_sort(nation.leagues.begin(), nation.leagues.end(),
                     [](const auto& a, const auto& b) { return a->division < b->division; });
}
