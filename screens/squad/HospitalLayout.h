#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the hospital's parts lie, worked out from its client rectangle
// alone. Below the title band a working area 5 pixels in from the sides
// and the bottom, W by H: the list of ten lines from W/16 to W/8 short of
// its right and from H/8 to H/4 above its bottom, its column headings one
// line high above it, the up and down arrows stacked at its right edge,
// the "visit player" button W/10 in and H/14 below it, and the close
// picture 15 pixels inside the lower right corner.
struct HospitalLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kLines = 10;
    // Player, injury or illness and the days out, in eighths of the list.
    static constexpr int kColumns = 3;
    static constexpr std::array<int, kColumns> kColumnEighths = {3, 4, 1};

    Rect titleBand;
    Rect close;
    Rect list;
    std::array<Rect, kLines> lines;
    std::array<Rect, kColumns> headings;
    Rect up;
    Rect down;
    Rect visit;

    // The column's part of a band as wide as the list.
    Rect Cell(int column, const Rect& band) const;
};

HospitalLayout LayOutHospital(const Rect& client);
