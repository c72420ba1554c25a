#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the meeting date's parts lie, worked out from its client rectangle
// alone: the title band, the close picture in the top right corner, and
// five day cards, each a fifth of the width wide and half as high again.
// Today and the next two days stand in a row half a card apart, the
// fourth and fifth day in a second row below, the fourth half a card
// further right than today.
struct MeetingDateLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kDays = 5;

    Rect titleBand;
    Rect close;
    std::array<Rect, kDays> days;
};

MeetingDateLayout LayOutMeetingDate(const Rect& client);
