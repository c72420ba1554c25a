/*
 * A day's length in ticks maps to the speed slider's position and back, and a three-way radio
 * choice maps to two bits of the option word and back.
 */
#include "screens/shell/GameOptionValues.h"

#include <algorithm>

namespace {

constexpr uint32_t kTicksAtNoSpeed = 36;

}  // namespace

uint32_t TicksPerDayAt(int speedPosition) {
    // Position 32 gives 4 ticks and position 4 gives 32; positions beyond the ends clamp first.
    return kTicksAtNoSpeed - static_cast<uint32_t>(std::clamp(speedPosition, kDaySpeedLeast, kDaySpeedMost));
}

int DaySpeedPosition(uint32_t ticksPerDay) {
    // Ticks above 36 count as 36; the result is clamped, so 40 ticks show at position 4 and 0
    // ticks at 32.
    const int position = static_cast<int>(kTicksAtNoSpeed) - static_cast<int>(std::min(ticksPerDay, kTicksAtNoSpeed));
    return std::clamp(position, kDaySpeedLeast, kDaySpeedMost);
}

int TwoBitChoice(uint32_t options, int shift) {
    if (options & (1u << shift))
        return 1;
    return (options & (2u << shift)) ? 2 : 0;
}

uint32_t WithTwoBitChoice(uint32_t options, int shift, int choice) {
    // Both bits of the group are cleared first; a choice other than 1 or 2 leaves them clear,
    // which reads back as 0.
    options &= ~(3u << shift);
    if (choice == 1 || choice == 2)
        options |= static_cast<uint32_t>(choice) << shift;
    return options;
}
