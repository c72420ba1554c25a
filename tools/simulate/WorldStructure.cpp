/*
 * Checks the rules a world must keep after any season: each returns one fault line per broken
 * rule, and an empty list when the rule holds. The checks walk nations and leagues and record the
 * first place or owner they meet for each club or player in a hash map. Any later sighting is
 * reported together with the first. Player ownership is built in a first pass over every nation
 * before national squads are checked in a second pass. The world check's remarks are counted by
 * kind, with their numbers masked.
 */
#include "tools/simulate/WorldStructure.h"

#include <map>
#include <unordered_map>

#include "editor/WorldCheck.h"
#include "platform/Text.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/WorldWalk.h"

namespace {

// The nation is named by its national team's name.
std::string ClubName(const CNation& nation, const CTeam& club) {
    return nation.nationalTeam.name + ", " + club.name;
}

std::string PlayerName(const CPlayer& player) { return player.firstName + " " + player.lastName; }

// Who owns each player, by the first list he was met in; looked up, never
// walked, so the order of the addresses does not matter.
class PlayerOwners {
public:
    // emplace keeps the first owner, so each later sighting names that first owner. A player met
    // in three lists gives two faults.
    void Own(const PlayerList& list, const std::string& owner) {
        for (const PlayerPtr& player : list) {
            const auto [entry, first] = owners_.emplace(player.get(), owner);
            if (!first)
                faults_.push_back(PlayerName(*player) + " is owned by " + entry->second + " and by " + owner);
        }
    }
    // Lending only needs a known owner; one player may stand in several national squads without a
    // fault.
    void Lend(const PlayerList& list, const std::string& borrower) {
        for (const PlayerPtr& player : list)
            if (!owners_.count(player.get()))
                faults_.push_back(borrower + " lends a player nobody owns");
    }
    // This moves the faults out, so it should be called once, after all calls to Own and Lend.
    std::vector<std::string> Faults() { return std::move(faults_); }

private:
    std::unordered_map<const CPlayer*, std::string> owners_;
    std::vector<std::string> faults_;
};

// Each list gets its own label, so a fault names the list as well as the club.
void OwnClubPlayers(PlayerOwners& owners, const CNation& nation, const CTeam& club) {
    const std::string name = ClubName(nation, club);
    owners.Own(club.squad, name);
    owners.Own(club.youth, name + " (youth)");
    owners.Own(club.amateurs, name + " (amateurs)");
}

// A remark's kind: its text with each number shown as "#".
std::string RemarkKind(const std::string& text) {
    // A run of digits collapses to a single '#': "3 of 12 players" becomes "# of # players", and
    // "1.5" becomes "#.#".
    std::string kind;
    for (char c : text) {
        const bool digit = c >= '0' && c <= '9';
        if (!digit)
            kind += c;
        else if (kind.empty() || kind.back() != '#')
            kind += '#';
    }
    return kind;
}

}  // namespace

std::vector<std::string> CheckClubPlaces(const CWorld& world) {
    std::unordered_map<const CTeam*, std::string> places;  // looked up only
    std::vector<std::string> faults;
    auto place = [&](const CNation& nation, const CTeam* club, const std::string& where) {
        // An empty slot is a fault of its own and is not recorded in places.
        if (!club) {
            faults.push_back(where + " holds no club");
            return;
        }
        const auto [entry, first] = places.emplace(club, where);
        if (!first)
            faults.push_back(ClubName(nation, *club) + " stands in " + entry->second + " and in " + where);
    };
    VisitNations(world, [&](const CNation& nation) {
        for (const auto& league : nation.leagues)
            for (const auto& club : league->clubs)
                place(nation, club.get(), nation.nationalTeam.name + ", " + league->name);
        for (const auto& extra : nation.extraTeams)
            place(nation, extra.get(), nation.nationalTeam.name + ", clubs outside the leagues");
    });
    return faults;
}

std::vector<std::string> CheckPlayerOwners(const CWorld& world) {
    PlayerOwners owners;
    VisitNations(world, [&](const CNation& nation) {
        for (const auto& league : nation.leagues)
            for (const auto& club : league->clubs)
                OwnClubPlayers(owners, nation, *club);
        for (const auto& extra : nation.extraTeams)
            OwnClubPlayers(owners, nation, *extra);
        owners.Own(nation.freePlayers, nation.nationalTeam.name + " (free players)");
    });
    // The second pass starts only after every nation has been owned. Without it, a player of a
    // club in a nation visited later would be reported as owned by nobody.
    VisitNations(world, [&](const CNation& nation) {
        owners.Lend(nation.nationalTeam.squad, "the national squad of " + nation.nationalTeam.name);
    });
    return owners.Faults();
}

std::vector<std::string> CheckNationalCoaches(const CWorld& world) {
    std::vector<std::string> faults;
    VisitNations(world, [&](const CNation& nation) {
        // Inactive nations need no coach.
        if (!nation.IsInactive() && !nation.nationalTeam.HasCoach())
            faults.push_back(nation.nationalTeam.name + " has no national coach");
    });
    return faults;
}

std::vector<std::string> CheckFirstMatchDaySheets(const CWorld& world, CompetitionMask code,
                                                  const std::unordered_set<const CTeam*>& userClubs) {
    std::vector<std::string> faults;
    VisitLeagues(world, [&](const CNation& nation, const CLeague& league) {
        // Only active leagues on their first match day whose division plays under this day's code
        // are checked.
        if (league.IsPassive() || league.currentMatchDay != 1 || !PlaysLeague(code, league.division))
            return;
        for (const auto& club : league.clubs)
            if (club->squad.size() < league.playersPerMatch && !userClubs.count(club.get()))
                faults.push_back(ClubName(nation, *club) + Format(" starts the season in %s with %zu players", 
                                                                   league.name.c_str(), club->squad.size()) +
                                 Format(" for a match sheet of %d", league.playersPerMatch));
    });
    return faults;
}

std::string SummariseWorldCheck(const CWorld& world) {
    std::vector<std::string> remarks;
    for (const WorldCheckRemark& remark : CheckWorldRules(world).remarks)
        remarks.push_back(remark.text);
    return SummariseRemarks(remarks);
}

std::string SummariseRemarks(const std::vector<std::string>& remarks) {
    // std::map sorts the kinds by text, so the summary reads the same from run to run. For
    // example, "3 clubs", "5 clubs" and "no coach" give "3 remarks (# clubs: 2, no coach: 1)".
    std::map<std::string, int> byText;
    for (const std::string& text : remarks)
        ++byText[RemarkKind(text)];
    std::string summary = Format("%zu remarks", remarks.size());
    const char* separator = " (";
    for (const auto& [text, count] : byText) {
        summary += separator + text + Format(": %d", count);
        separator = ", ";
    }
    // With no remarks, no bracket was opened, so the result is just "0 remarks".
    return byText.empty() ? summary : summary + ")";
}

size_t CountFreePlayers(const CWorld& world) {
    size_t count = 0;
    // The free players of every nation are summed.
    VisitNations(world, [&](const CNation& nation) { count += nation.freePlayers.size(); });
    return count;
}
