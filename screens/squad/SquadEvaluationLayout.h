#pragma once

#include "platform/Geometry.h"

// Where the players evaluation's parts lie, worked out from its client
// rectangle alone: the title band and the close picture; the upper half of
// the content holds the scroll bar and the table of a header row and seven
// players, the lower half the breakdown of the selected player (points
// panel left, benefit panel right), and the strip between them his
// characterisation.
struct SquadEvaluationLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kTableRows = 8;
    static constexpr int kColumnCount = 6;
    // The title row and nine lines in each panel.
    static constexpr int kDetailRows = 10;
    // The benefit panel's last rows leave room for the close picture.
    static constexpr int kCloseRoom = 70;
    static constexpr int kShortRows = 3;

    Rect titleBand;
    Rect close;
    Rect scrollBar;
    Rect table;
    Rect strip;
    Rect detail;

    int RowHeight() const { return table.Height() / kTableRows; }
    // Row 0 is the header.
    Rect Row(int row) const;
    Rect Cell(int column, const Rect& row) const;
    int DetailRowHeight() const { return detail.Height() / kDetailRows; }
    // Row 0 is the panel's title; the benefit panel's last rows end short.
    Rect PanelRow(bool benefit, int row) const;
};

SquadEvaluationLayout LayOutSquadEvaluation(const Rect& client);
