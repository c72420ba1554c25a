#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the match overview's parts lie, worked out from its client
// rectangle alone: the title band, the content below it, the two halves
// (home left, away right), the three picture buttons and the row unit,
// an eleventh of the content's height, that everything else is sized by.
struct MatchOverviewLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kInset = 5;
    static constexpr int kHalfGap = 5;
    static constexpr int kButtonSize = 50;
    static constexpr int kButtonMargin = 15;
    static constexpr int kPageButtonRise = 60;
    static constexpr int kRows = 11;

    Rect titleBand;
    Rect content;
    std::array<Rect, 2> halves;
    Rect ok;
    Rect cancel;  // empty on the club page
    Rect page;
    int row = 0;

    // A band in half rows of the content, from half row `first`, `count` high.
    Rect HalfRows(const Rect& column, int first, int count) const;
    // The middle of the content between the buttons' columns.
    Rect Middle() const;
    // The band from a quarter to three quarters of the content's width.
    Rect CentralBand() const;
};

MatchOverviewLayout LayOutMatchOverview(const Rect& client, bool strengthPage);
