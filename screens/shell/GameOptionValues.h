#pragma once

#include <array>
#include <cstdint>
#include <string>

// What the game options dialog edits: the option word and the settings
// beside it. The main window fills it from its state and its globals and
// takes it back only when the user confirmed the dialog.
struct GameOptionValues {
    uint32_t options = 0;
    // The match speed on days without and with the user's match, 0-60.
    std::array<uint8_t, 2> matchTempo{};
    // Ticks the live match stands still for a new report line, 0-30.
    uint8_t textSpeed = 0;
    uint32_t ticksPerDay = 0;
    uint8_t cardOption1 = 0;  // 0: players' shirts with a small border
    uint8_t cardOption2 = 0;  // 1: individual skills at the players' shirts
    std::string skinFolder;
    std::string fontFaceName;
    uint8_t taxOption = 0;
    bool showEvents = false;

    bool operator==(const GameOptionValues&) const = default;
};

// The "speed" slider of the time line runs from 4 to 32; a day lasts
// 36 less its position in ticks, so the right end is the fastest.
constexpr int kDaySpeedLeast = 4;
constexpr int kDaySpeedMost = 32;
uint32_t TicksPerDayAt(int speedPosition);
int DaySpeedPosition(uint32_t ticksPerDay);
// The "textspeed" slider runs from 0 to 30 the other way round.
constexpr int kTextSpeedMost = 30;
inline uint8_t TextSpeedAtSlider(int position) { return static_cast<uint8_t>(kTextSpeedMost - position); }

// The two radio groups kept in two bits of the option word: the first bit
// set gives choice 1 and wins over the second, which gives choice 2; none
// gives 0. Writing a choice sets only its bit.
int TwoBitChoice(uint32_t options, int shift);
uint32_t WithTwoBitChoice(uint32_t options, int shift, int choice);
