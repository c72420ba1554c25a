#pragma once

#include <vector>

#include "platform/Geometry.h"

// The parts of an area that lie outside every hole, as rectangles that do
// not overlap, in stripes from the top: a painter clips to each in turn to
// draw lines that keep clear of the texts over them.
std::vector<Rect> AreasAround(const Rect& area, const std::vector<Rect>& holes);
