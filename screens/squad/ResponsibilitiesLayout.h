#pragma once

#include <array>

#include "platform/Geometry.h"
#include "squad/ResponsibilityRanking.h"

// The gap between the rows and the heads above them, the strip beside them
// and the buttons below them.
constexpr int kListEdge = 2;

// Where the responsibilities dialog's parts lie, worked out from its client
// rectangle alone in integer arithmetic: the title band, a tab for each
// list side by side, the column heads over the list of twelve rows with
// its scroll bar on the right (arrows at both ends, the track between them),
// the two move buttons under the list and the OK picture bottom right.
struct ResponsibilitiesLayout {
    static constexpr int kRows = 12;
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;

    enum Column : int { kRankColumn, kNameColumn, kPositionColumn, kStrengthColumn, kSkillsColumn, kAgeColumn };
    static constexpr int kColumnCount = 6;

    Rect titleBand;
    std::array<Rect, kResponsibilityRoleCount> tabs;
    Rect heads;
    Rect list;
    Rect up;
    Rect down;
    Rect track;
    Rect moveUp;
    Rect moveDown;
    Rect ok;

    int RowHeight() const { return list.Height() / kRows; }
    // The row `row` of the twelve shown, as the list is painted.
    Rect Row(int row) const;
    // The column's part of a band as wide as the list (a row or the heads).
    Rect Cell(int column, const Rect& band) const;
};

ResponsibilitiesLayout LayOutResponsibilities(const Rect& client);
