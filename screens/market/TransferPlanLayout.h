#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the transfer planning's parts lie, worked out from its client
// rectangle alone: the title band; the tabs "own team" and "nation" in the
// second and third quarter of the width, a band's height below it; the
// list of fifteen rows under its seven headers, the scroll bar at its left;
// the close picture at the bottom right.
struct TransferPlanLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kRows = 15;
    static constexpr int kColumns = 7;
    static constexpr int kTabs = 2;

    Rect titleBand;
    std::array<Rect, kTabs> tabs;  // "own team", "nation"
    std::array<Rect, kColumns> headers;
    Rect list;
    Rect scrollBar;
    Rect close;

    int RowHeight() const { return list.Height() / kRows; }
    Rect Row(int row) const;
    Rect Cell(int column, const Rect& row) const;
};

TransferPlanLayout LayOutTransferPlan(const Rect& client);
