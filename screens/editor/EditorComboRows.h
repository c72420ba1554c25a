#pragma once

#include <cstddef>

#include "career/CoachingSkillTables.h"
#include "ui/ComboBox.h"

// The lists that the club editor and the person editor share, worded as
// the editor has always shown them (money grades from the game's own
// table), and how their combos exchange rows.
namespace EditorComboRows {

inline constexpr const char* kCoachAttitudes[] = {"none",      "tactician",  "gamelover",  "tough",
                                                  "authority", "showmaster", "motivating", "cholar"};
// Competence and toughness run from 1 to 10; their rows are one lower.
inline constexpr int kCompetences = 10;
// How far a combo's dropped list may reach below it, in dialog units.
inline constexpr int kDroppedListHeight = 90;

template <size_t N>
void AddRows(ComboBox& combo, const char* const (&rows)[N]) {
    for (const char* row : rows)
        combo.AddString(row);
}
void AddCompetenceRows(ComboBox& combo);

// The row a combo shows for a value; values beyond its rows show none.
void SelectRow(ComboBox& combo, int row);
// The row a combo gives: the first when none is chosen. Only a stored value
// beyond a list shows no row, and the row before the first would write back
// a value that no list names.
int ChosenRow(const ComboBox& combo);
// A competence combo's value, its row + 1; no row is competence 0, which a
// club may hold and which has no row of its own.
int ChosenCompetence(const ComboBox& combo);

}  // namespace EditorComboRows
