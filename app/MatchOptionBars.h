#pragma once

#include <cstdint>

#include "platform/Geometry.h"

// The match options' three bars: what a click at x sets, and how much of
// the bar shows the value inverted. Speed grows to the right up to 60
// time units per tick, the events' chance up to 255 per mille, the pause
// for a report line shrinks to the right from 30 ticks to none.
constexpr int kMostSliceUnits = 60;
constexpr int kMostCommentChance = 255;
constexpr int kMostTextSpeed = 30;

// A speed of none holds the match, as the break does, until the bar is
// clicked further right.
uint8_t SpeedAt(const Rect& bar, int x);
uint8_t CommentChanceAt(const Rect& bar, int x);
int TextSpeedAt(const Rect& bar, int x);

int SpeedShown(const Rect& bar, int sliceUnits);
int CommentChanceShown(const Rect& bar, int chance);
int TextSpeedShown(const Rect& bar, int textSpeed);
