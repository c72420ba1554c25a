#pragma once

#include <cstdint>
#include <limits>

// Titles and honours are counted up to a limit, by default their counter's
// largest value, and stand there.
template <typename T>
void CountUp(T& counter, T limit = std::numeric_limits<T>::max()) {
    if (counter < limit)
        ++counter;
}

// Two counts of four bits share a byte: the high or the low one goes up,
// a full one stands at 15 and leaves the other alone.
inline void CountNibble(uint8_t& pair, bool high) {
    constexpr uint8_t kNibble = 0x0F;
    const int shift = high ? 4 : 0;
    if (((pair >> shift) & kNibble) < kNibble)
        pair = static_cast<uint8_t>(pair + (1 << shift));
}
