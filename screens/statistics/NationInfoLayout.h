#pragma once

#include "platform/Geometry.h"

// A small list of the nation information: its rectangle with the scroll
// bar in its leftmost strip, one row wide: the up arrow on top, the down
// arrow at the bottom, the track between them.
struct NationInfoList {
    Rect box;
    Rect up;
    Rect down;
    Rect track;

    // Row k of the list, right of the scroll bar.
    Rect Row(int k, int rowHeight) const;
};

// Where the nation information's parts lie. Under the 30-pixel title band
// the area R (5 pixels in from the other edges) is counted in rows of
// height / 20: the national box in rows 4-5, the cups list on the left
// and the participants list on the right in rows 11-15, the bottom box
// from row 17.5 on, clear of the OK square in the lower right corner.
struct NationInfoLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kMargin = 5;
    static constexpr int kRows = 20;
    static constexpr int kButtonSize = 50;
    static constexpr int kButtonInset = 10;
    static constexpr int kListRows = 5;

    Rect titleBand;
    Rect area;  // R
    int h = 0;
    int centre = 0;
    Rect nationalBox;  // the champion's row, then the cup winner's
    NationInfoList cups;
    NationInfoList participants;
    Rect bottomBox;  // two rows
    Rect ok;

    // Row k of R from left to right, h high.
    Rect Row(int k, int left, int right) const;
    // The box's row k.
    Rect BoxRow(const Rect& box, int k) const;
};

NationInfoLayout LayOutNationInfo(const Rect& client);
