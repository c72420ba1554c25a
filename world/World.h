#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Geometry.h"
#include "world/CompetitionMask.h"
#include "world/Cup.h"
#include "world/PlayerDevelopment.h"
#include "world/PlayerSearch.h"
#include "world/StepParts.h"
#include "world/WorldRef.h"

class BinaryFile;
class CContinent;
class CEditWorldDlg;
class DeviceContext;
class CMatch;
class CNation;
class CPlayer;
class CTeam;

// The root of the game data: the continents, the two world tournaments, the
// world federation and the start year. The main window owns the one world;
// the world file and the world part of a save game are its file form.
class CWorld {
public:
    static constexpr uint16_t kDefaultStartYear = 2003;
    // Host fields: continent << 8 | nation.
    static constexpr uint16_t kNoHost = 0xFFFF;
    static constexpr int kHostContinentShift = 8;
    static constexpr uint16_t kHostNationMask = 0xFF;
    static constexpr uint32_t kDefaultPresidentBirthday = 0x079E0101;  // 1 January 1950
    // The continent and nation counts are stored in one byte each.
    static constexpr size_t kMaxListSize = 255;
    // The file form's counts would let a world grow beyond any memory; the
    // shipped world takes 0.4 MB, and a file a hundred times as long is
    // taken for damaged rather than read.
    static constexpr uint64_t kLongestFile = 64u << 20;

    CWorld();
    ~CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    // The world file (saveGame 0) or a save game's world part (1), which
    // adds the hosts, the national squads and the transfer deals. Read
    // expects an empty world; after a failed read, Clear empties it again.
    bool Write(BinaryFile& f, uint8_t saveGame) const;
    bool Read(BinaryFile& f, uint8_t saveGame);
    // Empties the world: the continents go, and the two tournaments keep
    // only their settings, so nothing names a team of the world any more.
    // Names, birthday, start year and hosts stay.
    void Clear();

    // National-squad entries the last Read had to drop because their club
    // player could not be found; they leave the squad without a word to the
    // user.
    size_t DroppedNationalPlayers() const { return droppedNationalPlayers_; }

    // World references. A team or player found nowhere gives kRefNotFound
    // (and squad index 0). A player is looked for in the likely nation's
    // teams before the whole world is searched.
    WorldRef GetTeamRef(const CTeam* team) const;
    WorldRef GetPlayerRef(const CPlayer* player, uint8_t& squadIndex, const CNation* likelyNation = nullptr) const;
    WorldObject ResolveRef(WorldRef ref, RefLevel stopAt = RefLevel::kTeam) const;
    // The team a reference names, &g_noClubTeam when none.
    CTeam* ResolveTeam(WorldRef ref) const;

    // Queries over the whole tree, in its order.
    bool ContainsPlayer(const CPlayer* player, bool extraTeams, bool freePlayers) const;
    // The players of every league club and, with extraTeams, of every extra
    // team: the answer of ContainsPlayer(player, extraTeams, false) for many
    // players at once, while no club squad changes.
    std::unordered_set<const CPlayer*> CollectClubPlayers(bool extraTeams) const;
    bool IsNationalPlayer(const CPlayer* player) const;
    // Appends; true when players is then not empty.
    bool GetAgreedTransfersToTeam(const CTeam* team, std::vector<CPlayer*>& players) const;
    void DropTeamFromTransferDeals(const CTeam* team);
    // Appends the league players that pass every filter.
    void SearchPlayers(std::vector<CPlayer*>& result, const PlayerSearchFilter& filter) const;
    // Appends every player the search of the scope's nations looks at, in
    // the order it looks; the other filters are not applied. Searches that
    // look at the same players again test them with PlayerSearchCriteria
    // (world/PlayerSearchCriteria.h).
    void CollectSearchedPlayers(std::vector<CPlayer*>& result, const PlayerSearchFilter& scope) const;

    // The calendar (engine/WorldCalendar*.cpp). The day step and the match-day
    // runner drive the world through these; each passes its step down to
    // the continents and the two world tournaments.
    //
    // Weekly and dated steps.
    void DoWeeklyStep();          // Mondays
    // Later on Mondays, with the weekly report: the nations decide the
    // week's transfer talks.
    void DoWeeklyClubStep();
    // The same two steps in parts (world/StepParts.h).
    StepParts WeeklyStepParts();
    StepParts WeeklyClubStepParts();
    void UpdateTransferLists();   // 15 January
    // 15 June and 15 December; the user's squad comes back for its report.
    std::optional<SquadDevelopment> DoHalfYearLeagueStep();
    // The 16th of every third month rebuilds every national squad but the
    // user's; includeUser adds his, onlyUser rebuilds his alone.
    void NominateNationalSquads(bool includeUser, bool onlyUser);
    // At the season start (CManager::StartNewSeason): every national team
    // but the user's whose coach has lost his backing, or that has none,
    // gets one from its nation's pool.
    void AppointMissingNationalCoaches();

    // The season honours of 14 June (engine/): the season's best of every
    // continent, nation and league counted on their records, the players
    // of the year written into the history, and the user's own shown.
    void AwardSeasonHonours();

    // The world pages of the statistics screen (ui/), computed afresh on
    // every paint. DrawWorldStatistics: the top-20 pages (page -1 counts the
    // international matches of one nation's players). DrawRankingLists: the
    // ranking lists by category and list, category 4 handing its list to
    // DrawWorldOverview, which paints one of the eight overview charts.
    void DrawWorldStatistics(int page, int visibleRows, int& firstRow, int& totalRows, std::string& title,
                             const Rect& r, DeviceContext& dc, uint16_t nationNumber = 0);
    void DrawRankingLists(int category, int list, int visibleRows, int& firstRow, int& sortChoice, int& totalRows,
                          std::string& title, const Rect& r, DeviceContext& dc);
    void DrawWorldOverview(int item, const Rect& r, DeviceContext& dc) const;

    // The change of season on 30 June, in this order. FindNextUserMatch
    // also runs after every match day and once a new game has its manager.
    void AwardContinentalTitles();
    void CarryOutAgreedTransfers();
    void EndSeason();
    void StartNewSeason();
    // The team whose match was found (the user's club or national team);
    // the user's club when there is none this season.
    CTeam* FindNextUserMatch();
    // After a game was loaded, whose file holds all that the last search
    // set but the pointers: the team of the user's next match, from the day
    // about to begin on, its opponent, and the competitions its lineup is
    // made for. Nothing else changes, so the loaded game goes on as the
    // saved one.
    CTeam* RestoreNextUserMatch();

    // Match days: collect the day's matches (false when the day has none),
    // SimulateMatches plays them, then complete the day with its code.
    bool CollectTodaysMatches(std::vector<CMatch*>& matches);
    void CompleteMatchDay(CompetitionMask code);

    // The season calendar g_dayCodes, laid out for the world's leagues and
    // cups, and its match-day numbers as the user's club reads them.
    void BuildSeasonCalendar();
    void NumberCalendarMatchDays();

    // A world freshly read for a new game: missing defaults, the first
    // Monday of July of the start year, hosts, squads, and the continents'
    // qualification of the season before played at once, whose qualifiers
    // the first season's tournament takes.
    void PrepareNewGame();
    void FixUpAfterLoad();

    // The world editor (screens/editor/WorldEdit.cpp): the federation's values and
    // the start year go into the dialog and come back on OK; the dialog
    // takes a year only within kFirstStartYear..kLastStartYear. True on OK.
    static constexpr int kFirstStartYear = 1901;
    static constexpr int kLastStartYear = 9999;
    bool Edit();
    bool Edit(CEditWorldDlg& dlg);

    // Hosts: continent << 8 | nation, kNoHost when the drawn continent has
    // no nation.
    void PickQuadrennialHost();  // the olympic tournament
    void PickBiennialHost();     // the world cup
    void PickContinentHosts();   // each continent's championship

    std::vector<std::unique_ptr<CContinent>> continents;
    CCup worldCup;
    CCup olympia;
    std::string shorthand;  // of the world federation
    std::string president;
    uint32_t presidentBirthday = kDefaultPresidentBirthday;
    uint16_t startYear = kDefaultStartYear;
    uint16_t olympicHost = kNoHost;
    uint16_t worldCupHost = kNoHost;

private:
    bool ReadWhole(BinaryFile& f, uint8_t saveGame);
    void ResolveStoredTeamRefs();
    bool WriteNationalSquads(BinaryFile& f) const;
    bool ReadNationalSquads(BinaryFile& f);
    bool ReadNationalSquad(BinaryFile& f, CNation& nation);
    bool WriteTransferDeals(BinaryFile& f) const;
    bool ReadTransferDeals(BinaryFile& f);

    void RetireNationalPlayers();
    // Players whose careers ended leave every national squad before they
    // are gone for good.
    void ReleaseEndedCareers();
    void CleanTransferLists();
    void ComputeNextMatchAttendance(CTeam& team);

    size_t droppedNationalPlayers_ = 0;
};

// Plays a list of matches at once: each is prepared, then all advance
// together in time slices to the end of extra time, and those still level
// are decided by a 7m shoot-out.
void SimulateMatches(const std::vector<CMatch*>& matches);
// Takes the pairings decided in an earlier leg, or by forfeit, out of a
// match day's list: they are not played again.
void DropDecidedMatches(std::vector<CMatch*>& matches);
