#pragma once

#include <initializer_list>
#include <vector>

#include "ui/DialogUnits.h"

// The editor lists' tab stops, in dialog units, were made for a font a
// fifth narrower than ours. Widened by a quarter, the longest word of a
// column (an 18-letter name, a coach's attitude) ends before the next
// column's stop, and the rows' columns stay in line.
inline std::vector<int> WidenedTabStops(std::initializer_list<int> stops) {
    constexpr int kOurs = 5, kTheirs = 4;
    std::vector<int> widened;
    for (int stop : stops)
        widened.push_back(DialogUnits::ScaleRounded(stop, kOurs, kTheirs));
    return widened;
}
