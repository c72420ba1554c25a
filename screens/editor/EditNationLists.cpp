// The rows of the nation editor's lists.
#include "screens/editor/EditNationLists.h"

#include <algorithm>

#include "career/CoachingSkillTables.h"
#include "engine/ScreenWords.h"
#include "platform/Text.h"
#include "screens/editor/EditNationDlg.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Referee.h"
#include "world/Sponsor.h"

namespace {

// Only a code above this value has a nonzero high nibble, so a coach coded 0x05 shows no attitude
// word while one coded 0x25 (37) shows the word at index 2.
constexpr int kCodeWithoutAttitude = 15;  // a coach code up to this names no attitude

// An index beyond the table names nothing.
template <size_t N>
std::string PoolTableWord(const char* const (&table)[N], size_t index) {
    // Only indices below the table's length are read, so a stored grade or attitude past the table
    // gives an empty column instead of reading beyond the array.
    return index < N ? table[index] : "";
}

// Both columns end in a tab, so callers append the next column directly.
std::string StaffRowText(const StaffPerson& p, int competence) {
    return std::to_string(competence) + "\t" + std::to_string(AgeFromPackedDate(p.birthday)) + "\t";
}

std::string StaffFullName(const StaffPerson& p) { return p.firstName + " " + p.surname; }

}  // namespace

// Each enumerator maps to its own container; the trailing 0 is reached only by a value outside the
// enumeration.
size_t PoolSize(const CNation& nation, NationPool pool) {
    switch (pool) {
    case NationPool::kReferees: return nation.referees.size();
    case NationPool::kCoaches: return nation.coachPool.size();
    case NationPool::kManagers: return nation.managerPool.size();
    case NationPool::kSponsors: return nation.sponsors.size();
    case NationPool::kKeeperCoaches: return nation.keeperCoachPool.size();
    case NationPool::kAmateurTeams: return nation.dissolvedTeamNames.size();
    }
    return 0;
}

// The index must be below PoolSize for the same pool; it is used unchecked.
std::string PoolRowText(const CNation& nation, NationPool pool, size_t index) {
    switch (pool) {
    case NationPool::kReferees: {
        const CReferee& r = *nation.referees[index];
        // Referee pair row: competence, toughness, then both names joined by " / ", e.g.
        // "7\t4\tAlpha / Beta".
        return std::to_string(r.competence) + "\t" + std::to_string(r.toughness) + "\t" + r.names[0] + " / " +
               r.names[1];
    }
    case NationPool::kCoaches: {
        const StaffPerson& p = nation.coachPool[index];
        // The high nibble is the attitude: code 0x37 shifts down to index 3.
        const size_t attitude = static_cast<size_t>(p.code >> kCoachAttitudeShift);
        const std::string word = p.code > kCodeWithoutAttitude ? PoolTableWord(g_staffAttitudeNames, attitude) : "";
        return StaffRowText(p, p.GetCompetence()) + word + "\t" + StaffFullName(p);
    }
    case NationPool::kManagers: {
        const StaffPerson& p = nation.managerPool[index];
        // A manager's whole code is his competence and there is no attitude column, so manager
        // rows have one column fewer than coach rows.
        return StaffRowText(p, p.code) + StaffFullName(p);
    }
    case NationPool::kSponsors: {
        const CSponsor& s = *nation.sponsors[index];
        return PoolTableWord(g_financialGradeNames, s.financialSituation) + "\t" + s.name;
    }
    case NationPool::kKeeperCoaches: {
        const KeeperCoachPerson& p = nation.keeperCoachPool[index];
        return std::to_string(p.code) + "\t" + p.name;
    }
    case NationPool::kAmateurTeams: return nation.dissolvedTeamNames[index];
    }
    return {};
}

std::string LeagueRowText(const CLeague& league) {
    // A passive league shows "I(n)" with its stored club count, for example "I(12)"; an active one
    // shows "A".
    const std::string status = league.IsPassive() ? Format("I(%d)", league.storedClubCount) : "A";
    // Division 2 with 18 clubs, active, average strength 63.27 gives "2\t18\tA\t63.3\t" followed
    // by the name.
    return Format("%d\t%d\t%s\t%.1f\t", league.division, static_cast<int>(league.clubs.size()), status.c_str(),
                  static_cast<double>(league.GetAverageStrength())) +
           league.name;
}

// The indices are bytes, so this holds only while the nation keeps at most 256 leagues, the limit
// the league buttons keep.
std::vector<uint8_t> LeagueDisplayOrder(const CNation& nation) {
    std::vector<uint8_t> order(nation.leagues.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<uint8_t>(i);
    // stable_sort keeps leagues of equal division in stored order: divisions [2,1,2,1] give the
    // order [1,3,0,2].
    std::stable_sort(order.begin(), order.end(), [&nation](uint8_t a, uint8_t b) {
        return nation.leagues[a]->division < nation.leagues[b]->division;
    });
    return order;
}
