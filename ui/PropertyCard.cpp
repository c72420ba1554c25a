// The manager's possessions on their cards and in the list of what they
// bring him.
#include "career/PropertyTables.h"
#include "finance/FormatMoney.h"
#include "ui/DialogFrame.h"
#include "ui/KeepTools.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "world/Manager.h"

namespace {

// Card colours by used and selected.
constexpr Colour kUsedSelected = Rgb(75, 145, 215);
constexpr Colour kUsed = Rgb(70, 135, 200);
constexpr Colour kHeldSelected = Rgb(150, 125, 125);
constexpr Colour kHeld = Rgb(125, 100, 100);
constexpr Colour kEmptySelected = Rgb(192, 192, 192);
constexpr Colour kEmpty = Rgb(164, 164, 164);
constexpr int kPropertyFrameDarkening = 16;
constexpr int kUnitsPerPropertyCard = 10;
// The small pictures before the two lines: the gold star and the gold coin.
constexpr IconCells kEffectIcon{{12 * kIconCell, 0}, {8 * kIconCell, 0}};
constexpr IconCells kRentIcon{{3 * kIconCell, 2 * kIconCell}, {0, 2 * kIconCell}};
// The property sheet's pictures of wealth, by value: coin, briefcase,
// building; their masks a row below.
constexpr int kPropertyCell = 40;
constexpr int kSmallValueCell = 5;
constexpr int kMiddleValueCell = 4;
constexpr int kLargeValueCell = 3;
constexpr uint32_t kMiddleValueFrom = 40000;
constexpr uint32_t kLargeValueFrom = 300000;

// A long name with its advantage is written smaller rather than cut.
void PropertyText(DeviceContext& dc, const std::string& text, const Rect& r, int pixels, unsigned format) {
    dc.SelectFont(Font::Point(g_fontFaceName, pixels * kTenthsPerPixelOfHeight));
    DrawFittingText(dc, text, r, format);
}

void DrawValuePicture(DeviceContext& dc, const Rect& dst, uint32_t value) {
    const int cell = value < kMiddleValueFrom ? kSmallValueCell
                     : value < kLargeValueFrom ? kMiddleValueCell
                                               : kLargeValueCell;
    const int x = cell * kPropertyCell;
    dc.StretchBlt(dst, g_bmpProperty, {x, kPropertyCell, x + kPropertyCell, 2 * kPropertyCell}, RasterOp::And);
    dc.StretchBlt(dst, g_bmpProperty, {x, 0, x + kPropertyCell, kPropertyCell}, RasterOp::Or);
}

// A line of text behind its small picture.
void DrawPropertyLine(DeviceContext& dc, const Rect& row, const IconCells& icon, const std::string& text, int u) {
    const int size = row.Height();
    DrawMaskedIcon(dc, {row.left, row.top, row.left + size, row.bottom}, icon);
    PropertyText(dc, text, {row.left + size + u / 2, row.top, row.right, row.bottom}, u,
          TextLeft | TextVCenter | TextWordBreak);
}

}  // namespace

void CProperty::DrawCard(const Rect& r, bool selected, DeviceContext& dc) const {
    KeepTools keep(dc);
    const Colour c = IsUsed() ? (selected ? kUsedSelected : kUsed) : (selected ? kHeldSelected : kHeld);
    dc.FillRect(r, c);
    dc.FrameRect(r, Brush::Solid(Darken(c, kPropertyFrameDarkening)));
    const int u = r.Height() / kUnitsPerPropertyCard;
    const Rect inside{r.left + u / 2, r.top, r.right - u / 2, r.bottom};
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(kWhite);
    // A long name is written smaller rather than cut at the card's edges.
    FittingTenths(dc, {GetName()}, inside.Width(), u * 3 / 2 * kTenthsPerPixelOfHeight);
    dc.DrawText(GetName(), {inside.left, inside.top, inside.right, inside.top + 2 * u}, TextCentred);
    const std::string effect = g_propertyEffectTexts[kind];
    const std::string rent = g_propertyRentTexts[kind];
    DrawPropertyLine(dc, {inside.left, inside.top + 5 * u / 2, inside.right, inside.top + 9 * u / 2}, kEffectIcon, effect, u);
    if (!rent.empty() && rent != effect)
        DrawPropertyLine(dc, {inside.left, inside.top + 5 * u, inside.right, inside.top + 7 * u}, kRentIcon, rent, u);
    const uint32_t value = GetValue();
    if (value == 0)
        return;
    const Rect bottom{inside.left, inside.bottom - 5 * u / 2, inside.right, inside.bottom - u / 2};
    DrawValuePicture(dc, {bottom.left, bottom.top, bottom.left + bottom.Height(), bottom.bottom}, value);
    PropertyText(dc, "value: " + FormatMoney(value), {bottom.left + bottom.Height() + u / 2, bottom.top, bottom.right, bottom.bottom},
          u, TextLeft | TextVCenter | TextSingleLine);
}

void DrawEmptyPropertyCard(const Rect& r, bool selected, DeviceContext& dc) {
    const Colour c = selected ? kEmptySelected : kEmpty;
    dc.FillRect(r, c);
    dc.FrameRect(r, Brush::Solid(Darken(c, kPropertyFrameDarkening)));
}

void CManager::DrawPropertyAdvantages(const Rect& r, DeviceContext& dc) const {
    constexpr int kLines = 6;  // the heading and the most he may use, with room
    KeepTools keep(dc);
    const int line = r.Height() / kLines;
    if (line <= 0)
        return;
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    Rect row{r.left, r.top, r.right, r.top + line};
    PropertyText(dc, "property advantages", row, line, TextLeft | TextVCenter | TextSingleLine);
    for (const auto& item : usedProperty) {
        row = {row.left, row.bottom, row.right, row.bottom + line};
        PropertyText(dc, item->GetAdvantageText(), row, line, TextLeft | TextVCenter | TextSingleLine);
    }
}
