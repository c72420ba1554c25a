/*
 * Fills competence combos with rows 1 to kCompetences and turns combo rows back into values; no
 * selection counts as row 0, or competence 0, so row 3 gives competence 4.
 */
#include "screens/editor/EditorComboRows.h"

#include <string>

#include "ui/ListBox.h"

namespace EditorComboRows {

void AddCompetenceRows(ComboBox& combo) {
    for (int competence = 1; competence <= kCompetences; ++competence)
        combo.AddString(std::to_string(competence));
}

void SelectRow(ComboBox& combo, int row) { combo.Select(row >= 0 && row < combo.Count() ? row : ListBox::kNone); }

int ChosenRow(const ComboBox& combo) { return combo.Selected() == ListBox::kNone ? 0 : combo.Selected(); }

int ChosenCompetence(const ComboBox& combo) { return combo.Selected() == ListBox::kNone ? 0 : combo.Selected() + 1; }

}  // namespace EditorComboRows
