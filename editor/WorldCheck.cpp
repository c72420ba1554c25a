/*
 * Checks a world's clubs against rules on squad, arena, staff, players' professional status and
 * map place, and finds players who share a full name. CheckClubRules gathers one club's remarks as
 * text. CheckWorldRules runs it over every league that VisitLeagues reaches and tags each remark
 * with raw pointers to its nation, league and club, so the result is only usable while those parts
 * still exist. FindDoubledPlayers first collects every squad player in walk order, then reports
 * them league by league through an optional progress callback. The two row formatters turn both
 * kinds of finding into tab-separated text.
 */
#include "editor/WorldCheck.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "platform/Text.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"
#include "world/WorldWalk.h"

namespace {

// Places an arena needs in the top division; a division d needs 1/d of it.
constexpr int kProfessionalArenaPlaces = 800;
constexpr int kAmateurArenaPlaces = 500;
constexpr float kWeakTeamMargin = 2.0f;
constexpr size_t kMinSquad = 12;
constexpr size_t kRowNameLength = 18;
// A club's map point is stored at 3/5 of the map's pixels.
constexpr int kMapScaleUp = 5, kMapScaleDown = 3;

size_t CountGoalkeepers(const CTeam& team) {
    size_t keepers = 0;
    for (const PlayerPtr& p : team.squad)
        keepers += p->IsGoalkeeper() ? 1 : 0;
    return keepers;
}

bool AllProfessional(const CTeam& team) {
    for (const PlayerPtr& p : team.squad)
        if (!p->IsProfessional())
            return false;
    return true;
}

bool AnyProfessional(const CTeam& team) {
    for (const PlayerPtr& p : team.squad)
        if (p->IsProfessional())
            return true;
    return false;
}

// The position packs x in its low byte and y in the next byte, and each is scaled by 5/3 before
// the test: a low byte of 90 gives x = 150. The area is half-open, so a club exactly on the right
// or bottom edge falls outside.
bool InLeagueArea(const CLeague& league, uint16_t mapPosition) {
    const int x = (mapPosition & 0xFF) * kMapScaleUp / kMapScaleDown;
    const int y = (mapPosition >> 8) * kMapScaleUp / kMapScaleDown;
    return league.areaLeft <= x && x < league.areaRight && league.areaTop <= y && y < league.areaBottom;
}

// The squad rules: a club has players, twelve or more, and two goalkeepers.
void CheckSquadSize(const CTeam& team, std::vector<std::string>& remarks) {
    // This adds at most one remark. Goalkeepers are counted only once the squad reaches twelve, so
    // a short squad never also reports a missing keeper.
    if (team.squad.empty()) {
        remarks.emplace_back("no players");
    } else if (team.squad.size() < kMinSquad) {
        remarks.push_back(Format("only %d players", static_cast<int>(team.squad.size())));
    } else {
        const size_t keepers = CountGoalkeepers(team);
        if (keepers == 0)
            remarks.emplace_back("no goalkeeper");
        else if (keepers == 1)
            remarks.emplace_back("only one goalkeeper");
    }
}

// A shorter name comes back whole.
std::string Cut(const std::string& name) { return name.substr(0, kRowNameLength); }

}  // namespace

std::vector<std::string> CheckClubRules(const CLeague& league, const CTeam& team) {
    std::vector<std::string> remarks;
    const int level = league.division;
    const bool professional = league.IsProfessional();
    if (team.name == team.amateurTeamName)
        remarks.emplace_back("amateur team has same name");
    if (team.GetFanAmount() > team.GetMaxFanAmount())
        remarks.emplace_back("Fan-arise more then max");
    // A league of level 0 asks for nothing rather than divide by it.
    const int capacity = static_cast<int>(team.arena.GetCapacity());
    // The division is integer: a professional league of level 2 needs 400 places, and an amateur
    // league of level 3 needs 166.
    if (level > 0 && capacity < (professional ? kProfessionalArenaPlaces : kAmateurArenaPlaces) / level)
        remarks.push_back(Format("very few arena places  (%d)", capacity));
    if (team.GetAverageStrength() < league.GetAverageStrength() - kWeakTeamMargin)
        remarks.emplace_back("very weak team");
    if (team.arena.GetName().empty())
        remarks.emplace_back("no arena name");
    // Level 0 also passes this test, so such a league asks for a score board too.
    if (team.arena.GetScoreBoard() == 0 && level <= 1)
        remarks.emplace_back("no score board within the first division");
    CheckSquadSize(team, remarks);
    if (professional && !AllProfessional(team))
        remarks.emplace_back("non-professional players in professional leguage");
    if (!professional && AnyProfessional(team))
        remarks.emplace_back("professional players in not-professional leguages");
    if (team.managerSurname.empty())
        remarks.emplace_back("no manager");
    if (team.coachSurname.empty())
        remarks.emplace_back("no coach");
    if (!InLeagueArea(league, team.mapPosition))
        remarks.emplace_back("not within league range");
    return remarks;
}

WorldCheckResult CheckWorldRules(const CWorld& world) {
    WorldCheckResult result;
    VisitLeagues(world, [&](const CNation& nation, const CLeague& league) {
        ++result.leaguesVisited;
        for (const auto& team : league.clubs)
            for (std::string& text : CheckClubRules(league, *team))
                result.remarks.push_back({&nation, &league, team.get(), std::move(text)});
    });
    return result;
}

std::string FormatRemarkRow(const WorldCheckRemark& remark) {
    return Cut(NationName(remark.nation->nationNumber)) + "\t" + Cut(remark.league->name) + "\t" +
           Cut(remark.team->name) + "\t" + remark.text;
}

// The birthday packs the day in its low byte, the month in the next and the year in the upper
// bits. Height is in centimetres and shows as metres with a comma, so 187 gives "1,87". The whole
// row also serves FindDoubledPlayers as the key that tells entries apart.
std::string FormatDoubledPlayerRow(const CPlayer& p, const CTeam& club) {
    const int day = p.birthday & 0xFF, month = (p.birthday >> 8) & 0xFF, year = p.birthday >> 16;
    return p.firstName + " " + p.lastName + "\t" + PositionCode(p.GetPosition()) + "\t" +
           Format("%d", p.GetStrengthClass()) + "\t" + TalentMark(p.GetTalent()) + "\t" +
           Format("%d.%d.%d", day, month, year) + "\t" +
           Format("%d,%d%d", p.height / 100, p.height / 10 % 10, p.height % 10) + "\t" + club.name;
}

// Comparing every player with every other would take the square of the
// world's players; grouping them by name first finds the same pairs in the
// same order.
std::vector<DoubledPlayer> FindDoubledPlayers(const CWorld& world, const std::function<void(int)>& leagueDone) {
    std::vector<DoubledPlayer> all;
    std::map<std::pair<std::string, std::string>, std::vector<size_t>> byName;
    std::vector<size_t> leagueEnds;
    VisitLeagues(world, [&](const CNation&, const CLeague& league) {
        for (const auto& team : league.clubs)
            for (const PlayerPtr& p : team->squad) {
                // Names are keyed last name first and compared exactly, so any difference in case
                // or spacing makes them two names.
                byName[{p->lastName, p->firstName}].push_back(all.size());
                all.push_back({p.get(), team.get()});
            }
        // This holds the running count after each league, so league i's players sit at indices
        // from the previous end up to leagueEnds[i].
        leagueEnds.push_back(all.size());
    });

    std::vector<DoubledPlayer> found;
    std::set<std::string> rows;
    auto add = [&](const DoubledPlayer& entry) {
        // An entry counts once by its row text. A player met in several pairs is added at his
        // first pair only, and two entries whose rows read alike collapse into one.
        if (rows.insert(FormatDoubledPlayerRow(*entry.player, *entry.club)).second)
            found.push_back(entry);
    };
    size_t next = 0;
    for (size_t league = 0; league < leagueEnds.size(); ++league) {
        for (; next < leagueEnds[league]; ++next) {
            const DoubledPlayer& p = all[next];
            // Every index of the name group is visited and the player's own index is skipped. A
            // name held once adds nothing. A pair is reached from both of its players, and the set
            // keeps the second visit out.
            for (size_t q : byName[{p.player->lastName, p.player->firstName}])
                if (q != next) {
                    add(p);
                    add(all[q]);
                }
        }
        // This is called after every league, also one without players, with the number of leagues
        // done so far, counted from 1.
        if (leagueDone)
            leagueDone(static_cast<int>(league) + 1);
    }
    return found;
}
