#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the career overview's parts lie in the career dialog's client
// rectangle: under the title band on the left the two lists, clubs above
// national teams, each a heading over eight lines with its scroll bar and
// arrows at the right; on the right the successes panel under its
// heading; the OK picture in the lower right corner.
struct CareerOverviewLayout {
    // The measures both modes of the career dialog share.
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kMargin = 10;
    static constexpr int kHeadingHeight = 22;
    static constexpr int kBarWidth = 18;

    static constexpr int kShownLines = 8;

    struct List {
        Rect heading;
        Rect area;  // the lines, without the scroll bar's column
        Rect bar;
        Rect up;
        Rect down;
    };

    Rect titleBand;
    std::array<List, 2> lists;
    Rect successesHeading;
    Rect successes;
    Rect ok;

    // The shown row's part of a list's area (row 0 on top).
    Rect ListRow(int list, int row) const;
    // Line `line` of the successes panel cut into `lines` lines.
    Rect SuccessLine(int line, int lines) const;
};

CareerOverviewLayout LayOutCareerOverview(const Rect& client);

// The OK picture at the lower right and the cancel picture at the lower
// left of the career dialog, each its button size from the corner.
Rect CareerOkButton(const Rect& client);
Rect CareerCancelButton(const Rect& client);
