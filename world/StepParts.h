#pragma once

#include <functional>
#include <iterator>
#include <vector>

// A step of the calendar cut into parts of a club or a nation, in the
// order the whole step runs them, so that the day timer can spread them
// over its ticks. A part holds references into the world.
using StepParts = std::vector<std::function<void()>>;

inline void AppendParts(StepParts& to, StepParts from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

inline void RunParts(const StepParts& parts) {
    for (const auto& part : parts)
        part();
}
