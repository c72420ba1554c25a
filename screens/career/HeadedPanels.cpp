/*
 * Paints the headed panels from the measures of the screen rectangle. DrawHeadedPanel draws the
 * outline, heading and strip and returns the row area. PanelRow cuts that area into rows r high.
 * DrawPanelRowTexts writes each row, shrinking the font only for that row. FramePanelRows puts a
 * shadow frame around the first rows.
 */
#include "screens/career/HeadedPanels.h"

#include "screens/shell/ScreenFramework.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"

namespace {

constexpr int kHeadedPanelOutlineLimit = 32;
constexpr int kPanelHeadingTenthsPerUnit = 3;
constexpr int kPanelRowTenthsPerRow = 5;

}  // namespace

PanelMeasures PanelMeasuresOf(const Rect& screen) {
    // For example, u = 48 gives r = 16 and e = 6, because the integer division drops the
    // remainder.
    const int u = screen.Height() / kScreenUnitsPerHeight;
    return {u, u / 3, u / 8};
}

void DrawPanelOutline(const Rect& panel, const PanelMeasures& m, DeviceContext& dc) {
    DrawShadedRoundRect(panel, Skin(kHeadedPanelColour), m.e, kHeadedPanelOutlineLimit, dc);
}

Rect DrawHeadedPanel(const Rect& panel, const std::string& heading, const PanelMeasures& m, DeviceContext& dc) {
    DrawPanelOutline(panel, m, dc);
    // The row area is inset by half a unit at the sides and by e at the top and bottom, inside the
    // outline's ring.
    Rect area{panel.left + m.u / 2, panel.top + m.e, panel.right - m.u / 2, panel.bottom - m.e};
    dc.SelectFont(Font::Point(g_fontFaceName, kPanelHeadingTenthsPerUnit * m.u));
    // A tall window gives the heading a size its panel's width may not hold.
    DrawFittingText(dc, heading, area, TextCenter | TextTop | TextSingleLine);
    // With u = 48 and e = 6, the heading's band starts at panel top + 6, the strip covers + 30 to
    // + 36, and rows begin at + 54.
    area.top += m.u / 2;
    const Rect strip{area.left, area.top, area.right, area.top + m.e};
    DrawShadowedGradientRect(strip, Skin(kHeadedPanelColour), kShadeLimit, true, false, false, dc);
    area.top = strip.bottom + 3 * m.e;
    return area;
}

void SelectPanelRowFont(const PanelMeasures& m, DeviceContext& dc) {
    dc.SelectFont(Font::Point(g_fontFaceName, kPanelRowTenthsPerRow * m.r));
}

Rect PanelRow(const Rect& area, int k, const PanelMeasures& m) {
    return {area.left, area.top + k * m.r, area.right, area.top + (k + 1) * m.r};
}

void DrawPanelRowTexts(const Rect& row, const std::string& label, const std::string& value, DeviceContext& dc) {
    const Rect& text = row;
    // A row too narrow for both, as a narrow window makes it, is written
    // smaller, so that the label never runs into the value.
    const Font font = dc.CurrentFont();
    const std::string both = label.empty() || value.empty() ? label + value : label + "  " + value;
    // The label and value are fitted together with two spaces between them, so each still fits
    // when drawn at opposite ends.
    FittingTenths(dc, {both}, text.Width(), font.tenthsOfPoint);
    if (!label.empty())
        dc.DrawText(label, text, TextLeft | TextVCenter | TextSingleLine);
    if (!value.empty())
        dc.DrawText(value, text, TextRight | TextVCenter | TextSingleLine);
    // The caller's font is put back so that every row starts from the row font, not from a size
    // shrunk for an earlier row.
    dc.SelectFont(font);
}

void FramePanelRect(const Rect& r, const PanelMeasures& m, DeviceContext& dc) {
    DrawShadowFrame(r, m.r / 4, Skin(kHeadedPanelColour), kShadeLimit, dc);
}

// The frame covers rows × r from the area's top. It does not extend to the area's bottom.
void FramePanelRows(const Rect& area, int rows, const PanelMeasures& m, DeviceContext& dc) {
    FramePanelRect({area.left, area.top, area.right, area.top + rows * m.r}, m, dc);
}
