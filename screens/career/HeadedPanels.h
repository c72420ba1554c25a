#pragma once

#include <string>

#include "platform/DeviceContext.h"

// The panels of the manager's own screens: a rounded outline in the panel
// colour with a heading and a shaded strip below it, over rows of a third
// of the screen's unit. Measured from the screen's rectangle: its unit u
// (a twelfth of its height), the row height r = u/3 and the ring width
// e = u/8.
constexpr int kHeadedPanelColour = 3;  // of the skin's colours

struct PanelMeasures {
    int u, r, e;
};
PanelMeasures PanelMeasuresOf(const Rect& screen);

// The rounded outline alone, as the panels have it.
void DrawPanelOutline(const Rect& panel, const PanelMeasures& m, DeviceContext& dc);
// The outline and heading of the panel; returns its row area, below the
// heading's strip. The heading takes the current text colour; the font of
// the rows is the caller's to select afterwards.
Rect DrawHeadedPanel(const Rect& panel, const std::string& heading, const PanelMeasures& m, DeviceContext& dc);
// The font of the panels' rows.
void SelectPanelRowFont(const PanelMeasures& m, DeviceContext& dc);
// Row k of a row area.
Rect PanelRow(const Rect& area, int k, const PanelMeasures& m);
// A label at a row's left end and a value at its right end; an empty text
// draws nothing.
void DrawPanelRowTexts(const Rect& row, const std::string& label, const std::string& value, DeviceContext& dc);
// The shadow frame the panels' rows and boxes stand in.
void FramePanelRect(const Rect& r, const PanelMeasures& m, DeviceContext& dc);
// The shadow frame around the first rows of a row area.
void FramePanelRows(const Rect& area, int rows, const PanelMeasures& m, DeviceContext& dc);
