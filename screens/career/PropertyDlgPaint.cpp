/*
 * Paints the property dialog. OnPaint lays the dialog out again from the current client rectangle,
 * so the rectangles OnLButtonDown tests are always the ones last painted. It then draws the frame
 * and title, and DrawScreen paints the headings, cards, balance, amount bar, buttons, description
 * and close picture in that order. All of this runs inside a saved device state.
 */
#include <string>

#include "platform/Text.h"
#include "screens/career/PropertyDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "world/Manager.h"
#include "world/Property.h"

// The cards on the dialog picture, the balance's boxes light and dark in
// turn over the dark bar with its marker, the buttons raised in the skin's
// button colour.

namespace {

constexpr int kPropertyBarColour = 0;
constexpr int kMarkerColour = 11;
constexpr int kBoxColours[2] = {3, 1};
constexpr Point kPropertyClosePicture{0, 0};
// The description's font in tenths of a point for each two pixels of its
// height.
constexpr int kDescriptionTenthsPerTwoPixels = 3;
constexpr int kPropertyTextPadding = 4;

void DrawPropertyLabel(DeviceContext& dc, const std::string& text, const Rect& r) {
    // The label font is sized to the rectangle's full height.
    dc.SelectFont(FontForHeight(r.Height()));
    dc.DrawText(text, r, TextLeft | TextVCenter | TextSingleLine);
}

void DrawPropertyButton(DeviceContext& dc, const Rect& r, const std::string& text) {
    // Button text is three fifths of the button's height, leaving room for the bevel.
    dc.SelectFont(FontForHeight(r.Height() * 3 / 5));
    DrawBevelButton(r, text, Skin(kButtonColour), dc, kShadeLimit);
}

}  // namespace

void CPropertyDlg::OnPaint(DeviceContext& dc) {
    // This runs before drawing so that the painted rectangles and the clicked ones agree.
    layout_ = LayOutProperty(ClientRect());
    const int saved = dc.Save();
    DrawDialogFrame(dc, ClientRect(), layout_.titleBand, "property");
    DrawScreen(dc);
    dc.Restore(saved);
}

void CPropertyDlg::DrawScreen(DeviceContext& dc) const {
    const PropertyLayout& l = layout_;
    DrawPropertyLabel(dc, "used property", l.usedHeading);
    DrawPropertyLabel(dc, "further property", l.furtherHeading);
    DrawCards(dc);
    DrawBalance(dc);
    DrawAmount(dc);
    DrawButtons(dc);
    DrawDescription(dc);
    // The close picture is copied unchanged from the skin's button bitmap at
    // kPropertyClosePicture.
    dc.BitBlt(l.close.left, l.close.top, l.close.Width(), l.close.Height(), g_bmpDButtons, kPropertyClosePicture.x,
              kPropertyClosePicture.y, RasterOp::Copy);
}

void CPropertyDlg::DrawCards(DeviceContext& dc) const {
    for (int slot = 0; slot < kSlots; ++slot) {
        const Rect& r = layout_.cards[static_cast<size_t>(slot)];
        if (const CProperty* item = GetItemAt(slot))
            item->DrawCard(r, slot == selected_, dc);
        else
            DrawEmptyPropertyCard(r, slot == selected_, dc);
    }
}

void CPropertyDlg::DrawBalance(DeviceContext& dc) const {
    const PropertyLayout& l = layout_;
    DrawPropertyLabel(dc, "account balance", l.balanceLabel);
    const auto digits = BalanceDigits();
    // The font is sized from box 1, one of the inset boxes, so the digits also fit the shorter
    // boxes.
    dc.SelectFont(FontForHeight(l.balanceBoxes[1].Height()));
    for (int k = 0; k < PropertyLayout::kBalanceBoxes; ++k) {
        const Rect& box = l.balanceBoxes[static_cast<size_t>(k)];
        FillGradientRect(box, Skin(kBoxColours[k % 2]), k % 2 == 0, kShadeLimit, dc);
        dc.FrameRect(box, Brush::Solid(Skin(kPropertyBarColour)));
        // Only the last box shows the fixed sign string instead of a digit.
        dc.DrawText(k < kDigitBoxes ? digits[static_cast<size_t>(k)] : std::string("\x80"), box, TextCentred);
    }
}

void CPropertyDlg::DrawAmount(DeviceContext& dc) const {
    const PropertyLayout& l = layout_;
    FillGradientRect(l.bar, Skin(kPropertyBarColour), true, kShadeLimit, dc);
    // The marker is drawn after the bar so that it lies on top of it.
    DrawShadedRoundRect(MarkerRect(), Skin(kMarkerColour), 2, kShadeLimit, dc);
    FillGradientRect(l.amount, Skin(kPanelColour), false, kShadeLimit, dc);
    dc.SelectFont(FontForHeight(l.amount.Height() * 3 / 4));
    Rect text = l.amount;
    // The amount is right-aligned, kept kPropertyTextPadding pixels from the right edge.
    text.right -= kPropertyTextPadding;
    dc.DrawText(Format("%d \x80", amount_), text, TextRight | TextVCenter | TextSingleLine);
}

void CPropertyDlg::DrawButtons(DeviceContext& dc) const {
    const PropertyLayout& l = layout_;
    DrawPropertyButton(dc, l.use, UseLabel());
    DrawPropertyButton(dc, l.sell, "sell");
    DrawPropertyButton(dc, l.decrease, "-");
    DrawPropertyButton(dc, l.increase, "+");
    DrawPropertyButton(dc, l.buy, "buy");
}

void CPropertyDlg::DrawDescription(DeviceContext& dc) const {
    const CProperty* item = GetItemAt(selected_);
    // Nothing is drawn with no selection or with an empty slot selected.
    if (!item)
        return;
    const Rect& r = layout_.description;
    // For example, the description area's 64 pixels give 64 * 3 / 2 = 96 tenths of a point.
    dc.SelectFont(Font::Point(g_fontFaceName, r.Height() * kDescriptionTenthsPerTwoPixels / 2));
    dc.DrawText(item->GetDescription(), r, TextLeft | TextWordBreak);
}
