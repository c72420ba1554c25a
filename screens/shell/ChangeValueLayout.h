#pragma once

#include <array>

#include "platform/Geometry.h"

// What a value entry pictures: money as bank notes with the euro sign, a
// rate as rows of tens icons with "P", a plain count as rows of unit icons
// with "P".
enum class ValueKind : int { kMoney, kRate, kCount };

// Where the value entry's parts lie, worked out from its client rectangle
// alone: the title band, the OK picture bottom right with cancel above it,
// and in the body the panel of digit wheels, the picture of the value and
// the grid of "+" and "-" buttons, a pair for each place the kind offers.
// Columns 0-8 hold the whole places 10^8 down to the units, 9 and 10 the
// tenths and hundredths, 11 the unit sign.
struct ChangeValueLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kDigitColumns = 11;
    static constexpr int kUnitColumn = 11;
    // The body's height in units: the panel keeps one free about it.
    static constexpr int kBodyUnits = 14;

    Rect titleBand;
    Rect ok;
    Rect cancel;
    Rect body;
    Rect panel;
    Rect picture;
    std::array<Rect, kDigitColumns + 1> columns{};
    // A column without a group in the grid has empty rectangles here.
    std::array<Rect, kDigitColumns> cells{};
    std::array<Rect, kDigitColumns> plus{};
    std::array<Rect, kDigitColumns> minus{};
    int cellRings = 0;  // of each grid cell's shadow frame

    // A digit's height: the wheel turns by half as much again per digit.
    int DigitHeight() const { return columns[0].Height(); }
    int Unit() const { return body.Height() / kBodyUnits; }
    // The wheel of a column spans its width and the panel's height.
    Rect Wheel(int column) const;
};

// The grid's groups: the kind's first column and how many follow it.
struct ValueGrid {
    int firstColumn = 0;
    int groups = 0;
};
ValueGrid GridOf(ValueKind kind, int scale);

ChangeValueLayout LayOutChangeValue(const Rect& client, ValueKind kind, int scale);
