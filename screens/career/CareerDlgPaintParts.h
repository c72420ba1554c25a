#pragma once

#include <string>

#include "platform/DeviceContext.h"

// What both modes of the career dialog draw alike: the headings of their
// lists and sections, texts in cells and the arrows of a scroll bar.

void DrawCareerHeading(DeviceContext& dc, const Rect& heading, const std::string& text);
// One line of text in a cell, a little way in from its left or right edge.
void DrawCellLeft(DeviceContext& dc, const std::string& text, Rect cell);
void DrawCellRight(DeviceContext& dc, const std::string& text, Rect cell);
void DrawScrollArrows(DeviceContext& dc, const Rect& up, const Rect& down);
