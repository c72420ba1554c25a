// The nation's pool entries in the person editor: stored values of 1 and
// up are the editor's combo rows plus one, a coach's attitude rides in the
// high nibble of his code.
#include <algorithm>

#include "platform/Date.h"
#include "screens/editor/EditNationLists.h"
#include "screens/editor/EditPersonDlg.h"
#include "world/Nation.h"
#include "world/Referee.h"
#include "world/Sponsor.h"

namespace {

// Stored 1-based, so a new person opens on competence row 4.
constexpr uint8_t kNewPersonCompetence = 5;
// Masks one four-bit half of a code byte: attitude and competence each get a nibble.
constexpr uint8_t kCodeNibble = 0x0F;

// A combo left without a row gives its first: its -1 would make a code
// byte beyond the attitude and competence tables.
int ChosenPersonRow(int row) { return std::max(row, 0); }
// Turns a combo row into its stored value: row 4 becomes 5, and no choice (-1) becomes 1.
uint8_t RowValue(int row) { return static_cast<uint8_t>(ChosenPersonRow(row) + 1); }

// A new coach's code of 5 has a zero high nibble, so he starts with competence 5 and no attitude.
StaffPerson NewStaffPerson() {
    StaffPerson p;
    p.birthday = CTeam::kDefaultStaffBirthday;
    p.code = kNewPersonCompetence;
    return p;
}

// The caller passes the stored competence (a coach's from GetCompetence, a manager's whole code);
// minus one makes it the combo row.
void PutStaff(const StaffPerson& p, int competence, CEditPersonDlg& dlg) {
    dlg.name = p.surname;
    dlg.firstName = p.firstName;
    dlg.competence = competence - 1;
    dlg.birthday = UnpackDate(p.birthday);
}

// The code is left alone; each caller sets it, because coaches and managers pack it differently.
void TakeStaff(StaffPerson& p, const CEditPersonDlg& dlg) {
    p.surname = dlg.name;
    p.firstName = dlg.firstName;
    p.birthday = PackDate(dlg.birthday);
}

void PutCoach(const StaffPerson& p, CEditPersonDlg& dlg) {
    PutStaff(p, p.GetCompetence(), dlg);
    // The high nibble goes straight into the attitude row, without the minus one that competence
    // gets.
    dlg.attitude = p.code >> kCoachAttitudeShift;
}

void TakeCoach(StaffPerson& p, const CEditPersonDlg& dlg) {
    TakeStaff(p, dlg);
    // Example: attitude row 2 and competence row 6 give (2 << 4) | 7 = 0x27, i.e. 39.
    const int attitude = ChosenPersonRow(dlg.attitude) & kCodeNibble;
    p.code = static_cast<uint8_t>(attitude << kCoachAttitudeShift | (RowValue(dlg.competence) & kCodeNibble));
}

// The entry at index, or a new one past the end.
template <typename T>
T& PoolEntryAt(std::vector<T>& pool, size_t index, T fresh = T{}) {
    // Any index at or past the end appends exactly one entry, and the clamp returns that new last
    // element: a pool of 3 asked for index 7 grows to 4 and gives back element 3.
    if (index >= pool.size())
        pool.push_back(std::move(fresh));
    return pool[std::min(index, pool.size() - 1)];
}

template <typename T>
T& PoolObjectAt(std::vector<std::unique_ptr<T>>& pool, size_t index) {
    // Same as PoolEntryAt for pools of owned objects: the appended one is default-constructed.
    if (index >= pool.size())
        pool.push_back(std::make_unique<T>());
    return *pool[std::min(index, pool.size() - 1)];
}

template <typename T>
void ErasePoolEntry(std::vector<T>& pool, size_t index) {
    // An index past the end is ignored, so a stale list selection erases nothing.
    if (index < pool.size())
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace

// The trailing 0 is reached only by a value outside the enumeration.
uint16_t PersonMode(NationPool pool) {
    switch (pool) {
    case NationPool::kReferees: return CEditPersonDlg::kRefereePair;
    case NationPool::kCoaches: return CEditPersonDlg::kCoach;
    case NationPool::kManagers: return CEditPersonDlg::kManager;
    case NationPool::kSponsors: return CEditPersonDlg::kSponsor;
    case NationPool::kKeeperCoaches: return CEditPersonDlg::kGoalkeeperCoach;
    case NationPool::kAmateurTeams: return CEditPersonDlg::kAmateurTeam;
    }
    return 0;
}

void PutEntry(const CNation& nation, NationPool pool, size_t index, CEditPersonDlg& dlg) {
    // Any index at or past the pool's end fills the editor with a new entry's defaults, matching
    // TakeEntry, which appends there.
    const bool isNew = index >= PoolSize(nation, pool);
    switch (pool) {
    case NationPool::kReferees: {
        const CReferee r = isNew ? CReferee{} : *nation.referees[index];
        dlg.name = r.names[0];
        dlg.secondName = r.names[1];
        // Toughness and competence are stored 1-based; a stored 1 shows as combo row 0.
        dlg.toughness = r.toughness - 1;
        dlg.competence = r.competence - 1;
        break;
    }
    case NationPool::kCoaches: PutCoach(isNew ? NewStaffPerson() : nation.coachPool[index], dlg); break;
    case NationPool::kManagers: {
        const StaffPerson p = isNew ? NewStaffPerson() : nation.managerPool[index];
        // For managers the code itself is the competence, with no attitude nibble.
        PutStaff(p, p.code, dlg);
        break;
    }
    case NationPool::kSponsors: {
        const CSponsor s = isNew ? CSponsor{} : *nation.sponsors[index];
        dlg.name = s.name;
        // The financial grade is handed over unchanged: sponsors store the row itself, the one
        // stored value here without the plus one.
        dlg.financialSituation = s.financialSituation;
        dlg.logoFile = s.logoFile;
        break;
    }
    case NationPool::kKeeperCoaches: {
        // A new goalkeeper coach has an empty name and code 5, which opens on competence row 4.
        const KeeperCoachPerson p = isNew ? KeeperCoachPerson{"", kNewPersonCompetence} : nation.keeperCoachPool[index];
        dlg.name = p.name;
        dlg.competence = p.code - 1;
        break;
    }
    case NationPool::kAmateurTeams: dlg.name = isNew ? "" : nation.dissolvedTeamNames[index]; break;
    }
}

// Reads only the fields of the pool's mode; an index at or past the end appends one entry, so the
// caller's size becomes the new entry's row.
void TakeEntry(CNation& nation, NationPool pool, size_t index, const CEditPersonDlg& dlg) {
    switch (pool) {
    case NationPool::kReferees: {
        CReferee& r = PoolObjectAt(nation.referees, index);
        r.names = {dlg.name, dlg.secondName};
        r.toughness = RowValue(dlg.toughness);
        r.competence = RowValue(dlg.competence);
        break;
    }
    // A new coach starts from NewStaffPerson, but TakeCoach then rewrites the whole code from the
    // dialog.
    case NationPool::kCoaches: TakeCoach(PoolEntryAt(nation.coachPool, index, NewStaffPerson()), dlg); break;
    case NationPool::kManagers: {
        StaffPerson& p = PoolEntryAt(nation.managerPool, index, NewStaffPerson());
        TakeStaff(p, dlg);
        p.code = RowValue(dlg.competence);
        break;
    }
    case NationPool::kSponsors: {
        CSponsor& s = PoolObjectAt(nation.sponsors, index);
        s.name = dlg.name;
        // Stored as the row itself, so no choice becomes grade 0 and the same row shows on the
        // next edit.
        s.financialSituation = static_cast<uint8_t>(ChosenPersonRow(dlg.financialSituation));
        s.logoFile = dlg.logoFile;
        break;
    }
    case NationPool::kKeeperCoaches: {
        KeeperCoachPerson& p = PoolEntryAt(nation.keeperCoachPool, index);
        p.name = dlg.name;
        p.code = RowValue(dlg.competence);
        break;
    }
    case NationPool::kAmateurTeams: PoolEntryAt(nation.dissolvedTeamNames, index) = dlg.name; break;
    }
}

// Pools of owned objects destroy the erased object with its pointer.
void EraseEntry(CNation& nation, NationPool pool, size_t index) {
    switch (pool) {
    case NationPool::kReferees: ErasePoolEntry(nation.referees, index); break;
    case NationPool::kCoaches: ErasePoolEntry(nation.coachPool, index); break;
    case NationPool::kManagers: ErasePoolEntry(nation.managerPool, index); break;
    case NationPool::kSponsors: ErasePoolEntry(nation.sponsors, index); break;
    case NationPool::kKeeperCoaches: ErasePoolEntry(nation.keeperCoachPool, index); break;
    case NationPool::kAmateurTeams: ErasePoolEntry(nation.dissolvedTeamNames, index); break;
    }
}

void PutNationalCoach(const CNation& nation, CEditPersonDlg& dlg) {
    const CTeam& team = nation.nationalTeam;
    // The team's coach fields are packed into a temporary StaffPerson so that the national coach
    // goes through the same attitude and competence handling as pool coaches.
    PutCoach({team.coachFirstName, team.coachSurname, team.coachBirthday, team.coachCode}, dlg);
}

void TakeNationalCoach(CNation& nation, const CEditPersonDlg& dlg) {
    // Starts from a fresh StaffPerson; TakeCoach sets every field copied below.
    StaffPerson p;
    TakeCoach(p, dlg);
    CTeam& team = nation.nationalTeam;
    team.coachFirstName = p.firstName;
    team.coachSurname = p.surname;
    team.coachBirthday = p.birthday;
    team.coachCode = p.code;
}
