#pragma once

#include "ui/ComboBox.h"

// How the editor dialogs give a combo its value and take it back: a value
// is a row of the list.

// Dialog units a combo's rectangle reaches down, its dropped list included.
constexpr int kComboDropUnits = 90;

// The row a combo shows for a value; values beyond its rows show none.
inline void SelectComboRow(ComboBox& combo, int row) {
    combo.Select(row >= 0 && row < combo.Count() ? row : ListBox::kNone);
}

// A combo without a row chosen gives the first.
inline int ChosenComboRow(const ComboBox& combo) {
    return combo.Selected() == ListBox::kNone ? 0 : combo.Selected();
}
