#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CEditPersonDlg;
class CLeague;
class CNation;

// The nation editor's lists: its leagues, and its pools of people and names
// with one row per entry and the person editor's fields for an entry in
// the editor's mode of the pool.
enum class NationPool : uint8_t { kReferees, kCoaches, kManagers, kSponsors, kKeeperCoaches, kAmateurTeams };
// A coach's code holds his attitude in its high nibble.
constexpr int kCoachAttitudeShift = 4;

size_t PoolSize(const CNation& nation, NationPool pool);
// The list row of the entry: its columns between tabs. Ages are those on
// the game date.
std::string PoolRowText(const CNation& nation, NationPool pool, size_t index);
// The person editor's mode for the pool's entries.
uint16_t PersonMode(NationPool pool);

// The entry's fields into the person editor; an index at the pool's end
// gives a new entry's: empty names, competence 5, no attitude, born on
// 1 January 1960, and the class defaults of a referee pair or sponsor.
void PutEntry(const CNation& nation, NationPool pool, size_t index, CEditPersonDlg& dlg);
// The editor's fields into the entry; an index at the pool's end appends
// one. A combo left without a row counts as its first.
void TakeEntry(CNation& nation, NationPool pool, size_t index, const CEditPersonDlg& dlg);
void EraseEntry(CNation& nation, NationPool pool, size_t index);

// The national team's coach in the person editor's coach mode, and back.
void PutNationalCoach(const CNation& nation, CEditPersonDlg& dlg);
void TakeNationalCoach(CNation& nation, const CEditPersonDlg& dlg);

// A league's row: level, clubs, "A" or "I(n)" with the stored field of a
// passive league, average strength and name.
std::string LeagueRowText(const CLeague& league);
// Indices into the leagues in the order the list shows them: by level,
// the stored order kept within one.
std::vector<uint8_t> LeagueDisplayOrder(const CNation& nation);
