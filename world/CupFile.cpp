/*
 * Reads and writes a cup in its file form: the settings block, then, for a save game, the
 * running-season block. The per-field order of WriteSettings and ReadSettings, and of WriteState
 * and ReadState, must stay the same in each pair, because nothing in the stream marks a field.
 * Read works on a scratch cup and moves it in only once every part has been read. Teams go out as
 * references from StoreTeamRef; the references read back are held in the StoredTeams members until
 * ResolveStoredTeams turns them into teams against the whole world.
 */
#include "platform/BinaryFile.h"
#include "world/Cup.h"
#include "world/Match.h"
#include "world/StoredTeamRefs.h"

// The settings, then with state the running season. Arrays carry a u16
// count; teams are stored as world references.

namespace {

// Every list of the cup's file form is counted in 16 bits.
constexpr size_t kMaxCount = UINT16_MAX;

bool WriteTeams(BinaryFile& f, const std::vector<CTeam*>& teams) {
    f.Write(static_cast<uint16_t>(teams.size()));
    for (size_t i = 0; i < teams.size() && i < kMaxCount; ++i)
        f.Write(StoreTeamRef(teams[i]));
    return f.Ok();
}

// The references are gathered in a local list first, so a stream cut off inside the list returns
// false before stored or teams are touched.
bool ReadTeams(BinaryFile& f, std::vector<CTeam*>& teams, StoredTeams& stored) {
    std::vector<uint32_t> refs;
    uint16_t count = 0;
    if (!f.Read(count))
        return false;
    for (uint16_t i = 0; i < count; ++i) {
        uint32_t ref = 0;
        if (!f.Read(ref))
            return false;
        refs.push_back(ref);
    }
    stored.Load(refs, teams);
    return true;
}

template <typename T>
bool WriteArrayList(BinaryFile& f, const std::vector<std::vector<T>>& lists) {
    f.Write(static_cast<uint16_t>(lists.size()));
    for (size_t i = 0; i < lists.size() && i < kMaxCount; ++i)
        WriteNumberArray(f, lists[i]);
    return f.Ok();
}

// The lists are cleared first; on a failed read they hold only the inner arrays read before the
// failure.
template <typename T>
bool ReadArrayList(BinaryFile& f, std::vector<std::vector<T>>& lists) {
    lists.clear();
    uint16_t count = 0;
    if (!f.Read(count))
        return false;
    for (uint16_t i = 0; i < count; ++i) {
        std::vector<T> list;
        if (!ReadNumberArray(f, list))
            return false;
        lists.push_back(std::move(list));
    }
    return true;
}

}  // namespace

bool CCup::WriteSettings(BinaryFile& f) const {
    f.WriteString(name);
    for (uint8_t v : {roundCount, legs, groupRound, groups, teamsPerGroup, groupLegs})
        f.Write(v);
    WriteNumberArray(f, cumulativePlaces);
    WriteNumberArray(f, entryRounds);
    WriteNumberArray(f, roundPoints);
    WriteNumberArray(f, stageSettings);
    f.Write(kind);
    f.Write(flags);
    WriteNumberArray(f, loserLinks);
    f.Write(sheetSize);
    return f.Ok();
}

// Each field's own read result is not checked; the result comes from f.Ok() after the last field.
bool CCup::ReadSettings(BinaryFile& f) {
    f.ReadString(name);
    for (uint8_t* v : {&roundCount, &legs, &groupRound, &groups, &teamsPerGroup, &groupLegs})
        f.Read(*v);
    ReadNumberArray(f, cumulativePlaces);
    ReadNumberArray(f, entryRounds);
    ReadNumberArray(f, roundPoints);
    ReadNumberArray(f, stageSettings);
    f.Read(kind);
    f.Read(flags);
    ReadNumberArray(f, loserLinks);
    f.Read(sheetSize);
    return f.Ok();
}

// The group tables go out as losses, wins, goal difference, draws, which is not their order in the
// class; ReadState reads them in this same order.
bool CCup::WriteState(BinaryFile& f) const {
    f.Write(static_cast<uint16_t>(matches.size()));
    for (size_t i = 0; i < matches.size() && i < kMaxCount; ++i)
        if (!matches[i]->Write(f))
            return false;
    f.Write(takesPlace);
    f.Write(currentMatchDay);
    WriteArrayList(f, roundRecords);
    WriteNumberArray(f, groupLosses);
    WriteNumberArray(f, groupWins);
    WriteNumberArray(f, groupGoalDifference);
    WriteNumberArray(f, groupDraws);
    WriteNumberArray(f, participantNations);
    WriteArrayList(f, drawnRounds);
    WriteTeams(f, participants);
    WriteTeams(f, ranking);
    return f.Ok();
}

// The results of the list and team reads are not checked one by one; f.Ok() at the end decides.
bool CCup::ReadState(BinaryFile& f) {
    uint16_t matchCount = 0;
    if (!f.Read(matchCount))
        return false;
    matches.clear();
    for (uint16_t i = 0; i < matchCount; ++i) {
        auto match = std::make_unique<CMatch>();
        if (!match->Read(f))
            return false;
        matches.push_back(std::move(match));
    }
    f.Read(takesPlace);
    f.Read(currentMatchDay);
    ReadArrayList(f, roundRecords);
    ReadNumberArray(f, groupLosses);
    ReadNumberArray(f, groupWins);
    ReadNumberArray(f, groupGoalDifference);
    ReadNumberArray(f, groupDraws);
    ReadNumberArray(f, participantNations);
    ReadArrayList(f, drawnRounds);
    ReadTeams(f, participants, storedParticipants_);
    ReadTeams(f, ranking, storedRanking_);
    return f.Ok();
}

bool CCup::Write(BinaryFile& f, bool withState) const {
    if (!WriteSettings(f))
        return false;
    return !withState || WriteState(f);
}

// With state the whole scratch cup is moved in, so bestCrowd, bestCrowdHost and the team of the
// day come back at their defaults, because the file does not hold them. Without state only the
// settings are taken over, and the running season stays as it was.
bool CCup::Read(BinaryFile& f, bool withState) {
    CCup read;
    if (!read.ReadSettings(f) || (withState && !read.ReadState(f)))
        return false;
    if (withState)
        *this = std::move(read);
    else
        TakeSettings(std::move(read));
    return true;
}

// Copies the same fields that WriteSettings stores. A new settings field must be added here as
// well as to both settings functions, or Read without state and KeepSettingsOnly will drop it.
void CCup::TakeSettings(CCup&& from) {
    name = std::move(from.name);
    roundCount = from.roundCount;
    legs = from.legs;
    groupRound = from.groupRound;
    groups = from.groups;
    teamsPerGroup = from.teamsPerGroup;
    groupLegs = from.groupLegs;
    cumulativePlaces = std::move(from.cumulativePlaces);
    entryRounds = std::move(from.entryRounds);
    roundPoints = std::move(from.roundPoints);
    stageSettings = std::move(from.stageSettings);
    kind = from.kind;
    flags = from.flags;
    loserLinks = std::move(from.loserLinks);
    sheetSize = from.sheetSize;
}

// Must run after the whole world has been read, since the stored references name teams anywhere in
// it; the day's matches resolve their own teams.
void CCup::ResolveStoredTeams(const CWorld& world) {
    storedParticipants_.Resolve(world, participants);
    storedRanking_.Resolve(world, ranking);
    for (const auto& match : matches)
        match->ResolveStoredTeams(world);
}
