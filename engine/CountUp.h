#pragma once

#include <limits>

// Titles and honours are counted up to a limit, by default their counter's
// largest value, and stand there.
template <typename T>
void CountUp(T& counter, T limit = std::numeric_limits<T>::max()) {
    if (counter < limit)
        ++counter;
}
