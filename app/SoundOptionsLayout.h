#pragma once

#include <array>

#include "app/SoundTitleLists.h"
#include "platform/Geometry.h"

// Where the painted parts of the sound options lie, worked out from the
// client rectangle alone. Below the 30-pixel title band a working area Q,
// 5 pixels in from the sides and the bottom, with u = its height / 24: the
// playlist's pane in the left half and the all-sounds pane in the right,
// each 1.5 u in from its half's sides, from 4 u above Q's middle to 70 + 2 u
// above its bottom; the rows a twelfth of a pane's inside. Above each pane a
// header two rows high, left of it the scroll strip between its arrows;
// the add and remove buttons between the panes, move up and down below the
// playlist, "transfer all" and "random" along the bottom between the
// cancel (left) and OK (right) pictures.
struct SoundOptionsLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kPictureSize = 50;

    Rect titleBand;
    Rect ok;
    Rect cancel;
    std::array<Rect, SoundTitleLists::kPanes> panes;    // the edged boxes
    std::array<Rect, SoundTitleLists::kPanes> insides;  // the rows' area, 2 pixels in
    std::array<Rect, SoundTitleLists::kPanes> headers;
    std::array<Rect, SoundTitleLists::kPanes> tracks;
    std::array<Rect, SoundTitleLists::kPanes> up;
    std::array<Rect, SoundTitleLists::kPanes> down;
    Rect add;
    Rect remove;
    Rect moveUp;
    Rect moveDown;
    Rect transferAll;
    Rect random;
    int rowHeight = 0;

    // Row 0-11 of the pane's inside.
    Rect Row(SoundTitleLists::Pane pane, int row) const;
    // The thumb of a pane whose titles do not all fit, at its top row.
    Rect Thumb(SoundTitleLists::Pane pane, int top, int titles) const;
};

SoundOptionsLayout LayOutSoundOptions(const Rect& client);
