#pragma once

#include <array>

#include "platform/Geometry.h"
#include "squad/SkillChoice.h"

// Where the skill selection's parts lie, worked out from its client
// rectangle alone: the title band, the cancel picture bottom left and the
// OK picture bottom right, and the table between them of a header row and
// a row for each choice, in twelve equal rows of the table's height.
struct SkillSelectionLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    // The header and the most choices.
    static constexpr int kTableRows = kMostSkillChoices + 1;

    enum Column : int { kSkillColumn, kLevelColumn, kProgressColumn };
    static constexpr int kColumnCount = 3;

    Rect titleBand;
    Rect ok;
    Rect cancel;
    Rect table;

    int RowHeight() const { return table.Height() / kTableRows; }
    // A sixteenth of the table's width: the skill column takes seven, the level two.
    int ColumnUnit() const { return table.Width() >> 4; }
    // Row 0 is the header, row choice + 1 the choice.
    Rect Row(int row) const;
    Rect Cell(int column, const Rect& row) const;
    // The level's square, a row high, in the middle of the level column.
    Rect LevelSquare(const Rect& row) const;
};

SkillSelectionLayout LayOutSkillSelection(const Rect& client);
