#include <algorithm>
#include <cstdint>

#include "platform/Text.h"
#include "screens/shell/ChangeValueDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"

namespace {

constexpr int kGreyButtonColour = 9;
constexpr int kDigitTenthsPerPixel = 5;
constexpr int kWheelCells = 10;
constexpr int kReferenceCell = 4;
constexpr int kNumberLines = 4;

Colour ColumnColour(int column) {
    return column <= kLastWholeColumn ? CChangeValueDlg::kWholeColour : CChangeValueDlg::kDecimalColour;
}

Font DigitFont(const ChangeValueLayout& layout) {
    return Font::Point(g_fontFaceName, kDigitTenthsPerPixel * layout.DigitHeight());
}

Rect Narrowed(const Rect& r, int by) { return {r.left + by, r.top, r.right - by, r.bottom}; }

// The place value of a grid column in whole units; 0 stands for a tenth.
int WholePlaceValue(int column) {
    int v = 1;
    for (int i = column; i < kLastWholeColumn; ++i)
        v *= 10;
    return column > kLastWholeColumn ? 0 : v;
}

void DrawAmount(ValueKind kind, int amount, const Rect& r, DeviceContext& dc) {
    switch (kind) {
    case ValueKind::kMoney:
        return DrawMoneyNotes(amount, r, dc);
    case ValueKind::kRate:
        return DrawTensAsIcons(amount, r, dc);
    default:
        return DrawUnitsAsIcons(amount, r, dc);
    }
}

}  // namespace

void CChangeValueDlg::OnPaint(DeviceContext& dc) {
    layout_ = LayOutChangeValue(ClientRect(), Kind(), scale_);
    const int saved = dc.Save();
    PrepareForText(dc);
    const Rect client = ClientRect();
    DrawDialogTitle(dc, layout_.titleBand, caption);
    DrawDialogBackground(dc, Rect{client.left, layout_.titleBand.bottom, client.right, client.bottom});
    DrawButtonPicture(dc, layout_.ok, kOkPicture);
    DrawButtonPicture(dc, layout_.cancel, kCancelPicture);
    PaintBody(dc, true);
    dc.Restore(saved);
}

void CChangeValueDlg::PrepareForText(DeviceContext& dc) const {
    dc.SetStretchMode(StretchMode::Nearest);
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
}

// The rolling wheel in a strip of its own, the panel's shading without the
// scan lines, drawn straight onto the window and nowhere beyond the strip.
void CChangeValueDlg::PaintRollFrame() {
    DeviceContext dc(&Surface());
    PrepareForText(dc);
    dc.SelectFont(DigitFont(layout_));
    const Rect strip = layout_.Wheel(roll_.column);
    dc.SetClipRect(strip);
    FillGradientRect(strip, Skin(kPanelColour), false, kShadeLimit, dc);
    PaintWheel(dc, roll_.column, roll_.digit, roll_.offset);
}

// The button grid does not change with the value.
void CChangeValueDlg::PaintBodyOnWindow() {
    DeviceContext dc(&Surface());
    PrepareForText(dc);
    PaintBody(dc, false);
}

void CChangeValueDlg::PaintBody(DeviceContext& dc, bool grid) const {
    const Rect& panel = layout_.panel;
    const int u = layout_.Unit();
    FillGradientRect(panel, Skin(kPanelColour), false, kShadeLimit, dc);
    DrawShadowFrame(panel, u >> 1, Skin(kPanelColour), kShadeLimit, dc);
    PaintDigits(dc);
    PaintPicture(dc);
    if (grid)
        PaintGrid(dc);
}

// Scan lines across the digit row, the wheels of the shown columns at rest
// on the value's digits and the unit sign in the colour of the last of them.
void CChangeValueDlg::PaintDigits(DeviceContext& dc) const {
    const Rect& panel = layout_.panel;
    const Rect& row = layout_.columns[0];
    dc.SelectPen(Pen::Solid(1, kWholeColour));
    for (int y = row.top; y <= row.bottom; y += 2) {
        dc.MoveTo(panel.left, y);
        dc.LineTo(panel.right, y);
    }
    dc.SelectFont(DigitFont(layout_));
    int last = kLastWholeColumn;
    for (int j = 0; j < ChangeValueLayout::kDigitColumns; ++j) {
        if (!IsShown(j))
            continue;
        PaintWheel(dc, j, DigitOf(j), 0);
        last = j;
    }
    const Rect& unit = layout_.columns[ChangeValueLayout::kUnitColumn];
    FillGradientRect(unit, ColumnColour(last), true, kShadeLimit, dc);
    dc.DrawText(money_ ? "\x80" : "P", unit, TextCenter);
}

// Ten cells a digit and a half apart; the reference cell, in the digit row
// at offset 0, shows the digit in the column's colour, the others in its
// complement. The panel cuts what lies beyond it.
void CChangeValueDlg::PaintWheel(DeviceContext& dc, int column, int digit, int offset) const {
    const Rect& c = layout_.columns[static_cast<size_t>(column)];
    const int e = c.Height();
    const int step = e * 3 / 2;
    const Colour colour = ColumnColour(column);
    const int saved = dc.Save();
    dc.SetClipRect(layout_.Wheel(column));
    for (int k = 0; k < kWheelCells; ++k) {
        const int top = c.top + offset + (k - kReferenceCell) * step;
        const Rect cell{c.left, top, c.right, top + e};
        FillGradientRect(cell, k == kReferenceCell ? colour : ~colour & kColourMask, true, kShadeLimit, dc);
        dc.DrawText(Format("%d", (digit + 6 + k) % 10), cell, TextCenter);
    }
    dc.Restore(saved);
}

void CChangeValueDlg::PaintPicture(DeviceContext& dc) const {
    const Rect& r = layout_.picture;
    FillGradientRectHorz(r, Skin(kPanelColour), false, kShadeLimit, dc);
    const uint32_t whole = scale_ == -1 ? value / 10 : scale_ == -2 ? value / 100 : value;
    const int m = r.Width() >> 2;
    const int amount = static_cast<int>(std::min<uint32_t>(whole, INT32_MAX));
    DrawAmount(Kind(), amount, Kind() == ValueKind::kMoney ? r : Narrowed(r, m), dc);
    DrawShadowFrame(r, m >> 1, Skin(kPanelColour), kShadeLimit, dc);
}

// Each group: its "+" and "-" buttons, grey for a column not shown, and
// between them the place value as a picture and a number.
void CChangeValueDlg::PaintGrid(DeviceContext& dc) const {
    for (int j = 0; j < ChangeValueLayout::kDigitColumns; ++j) {
        const auto i = static_cast<size_t>(j);
        const Rect& cell = layout_.cells[i];
        if (cell.IsEmpty())
            continue;
        const Colour button = Skin(IsShown(j) ? kButtonColour : kGreyButtonColour);
        DrawBevelButton(layout_.plus[i], "+", button, dc, kShadeLimit);
        DrawBevelButton(layout_.minus[i], "-", button, dc, kShadeLimit);
        const Rect middle{cell.left, layout_.plus[i].bottom, cell.right, layout_.minus[i].top};
        FillGradientRect(middle, Skin(kPanelColour), true, kShadeLimit, dc);
        const int place = WholePlaceValue(j);
        DrawAmount(Kind(), place, middle, dc);
        dc.SelectFont(FontForHeight(middle.Height() / kNumberLines));
        dc.DrawText(place == 0 ? "0,10" : Format("%d", place), middle, TextRight | TextBottom | TextSingleLine);
        DrawShadowFrame(cell, layout_.cellRings, Skin(kPanelColour), kShadeLimit, dc);
    }
}
