#include "screens/money/FinancePageParts.h"

#include <algorithm>
#include <cstdlib>

#include "platform/Text.h"
#include "screens/shell/ChangeValueDlg.h"
#include "screens/money/FinanceDetailDlg.h"
#include "ui/Buttons.h"
#include "ui/DialogFrame.h"
#include "ui/MaskedIcon.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"

namespace {

constexpr int kBarPadding = 6;
// The rating icons of g_bmpPics (kIconCell square): a mask cell, and left of
// it the pictures of ratings 1 to 3.
constexpr int kDefenceMaskCell = 120;
constexpr int kAttackMaskCell = 280;

Rect Inset(const Rect& r) { return {r.left + kBarPadding, r.top, r.right - kBarPadding, r.bottom}; }

}  // namespace

Rect FinanceBarPart(const Rect& r) { return {r.left, r.top, r.right - r.Width() / 5, r.bottom}; }

Rect FinanceButtonPart(const Rect& r) { return {r.right - r.Width() / 5 + kBarPadding, r.top, r.right, r.bottom}; }

std::string FormatEuros(int64_t euros) { return std::to_string(euros) + " \x80"; }

std::string FormatCents(int64_t cents) {
    const int64_t magnitude = std::llabs(cents);
    return Format("%s%lld.%lld%lld \x80", cents < 0 ? "-" : "", static_cast<long long>(magnitude / 100),
                  static_cast<long long>(magnitude % 100 / 10), static_cast<long long>(magnitude % 10));
}

void DrawFinanceHeader(const Rect& r, const std::string& text, DeviceContext& dc) {
    FillGradientRectHorz(r, Skin(kFinanceHeaderColour), false, kShadeLimit, dc);
    const Colour before = dc.SetTextColour(Skin(kDarkTextColour));
    // A header wider than its band is written smaller.
    const Font font = dc.CurrentFont();
    FittingTenths(dc, {text}, r.Width(), font.tenthsOfPoint);
    dc.DrawText(text, r, TextCentred);
    dc.SelectFont(font);
    dc.SetTextColour(before);
}

void DrawFinanceHeaderPair(const Rect& r, const std::string& left, const std::string& right, DeviceContext& dc) {
    FillGradientRectHorz(r, Skin(kFinanceHeaderColour), false, kShadeLimit, dc);
    const Colour before = dc.SetTextColour(Skin(kDarkTextColour));
    const int middle = (r.left + r.right) / 2;
    dc.DrawText(left, Rect{r.left, r.top, middle, r.bottom}, TextCentred);
    dc.DrawText(right, Rect{middle, r.top, r.right, r.bottom}, TextCentred);
    dc.SetTextColour(before);
}

Rect FinanceNotesPart(const Rect& bar, int textWidth) {
    const int middle = std::min(bar.left + textWidth + 3 * kBarPadding, bar.left + bar.Width() * 2 / 5);
    return Inset(Rect{middle, bar.top, bar.right, bar.bottom});
}

namespace {

// The amount takes the width it needs, the notes all the rest, so that
// they lie side by side where the bar is narrow.
void WriteFinanceAmount(const Rect& r, int64_t euros, DeviceContext& dc) {
    const std::string text = FormatEuros(euros);
    const Rect notesPart = FinanceNotesPart(r, dc.MeasureText(text).x);
    dc.DrawText(text, Inset(Rect{r.left, r.top, notesPart.left, r.bottom}), TextLeft | TextVCenter | TextSingleLine);
    // A debt is drawn as notes of its size: read without its sign it would be
    // a heap of billions.
    const int64_t notes = std::min<int64_t>(std::llabs(euros), INT32_MAX);
    DrawMoneyNotes(static_cast<int>(notes), notesPart, dc);
}

}  // namespace

void DrawFinanceValueBar(const Rect& r, int64_t euros, int colour, DeviceContext& dc) {
    FillGradientRect(r, Skin(colour), false, kShadeLimit, dc);
    WriteFinanceAmount(r, euros, dc);
}

void DrawFinanceSideShadedValueBar(const Rect& r, int64_t euros, int colour, DeviceContext& dc) {
    FillGradientRectHorz(r, Skin(colour), false, kShadeLimit, dc);
    WriteFinanceAmount(r, euros, dc);
}

void DrawFinanceLabelBar(const Rect& r, const std::string& label, const std::string& value, DeviceContext& dc) {
    FillGradientRect(r, Skin(kFinanceValueColour), false, kShadeLimit, dc);
    dc.DrawText(label, Inset(r), TextLeft | TextVCenter | TextSingleLine);
    dc.DrawText(value, Inset(r), TextRight | TextVCenter | TextSingleLine);
}

Rect DrawFinanceButton(const Rect& r, const std::string& text, int colour, DeviceContext& dc) {
    DrawBevelButton(r, text, Skin(colour), dc, kShadeLimit);
    return r;
}

void DrawScrollBarCell(DeviceContext& dc, const Rect& r, Point cell) {
    dc.StretchBlt(r, g_bmpScrollBar, Rect{cell.x, cell.y, cell.x + kScrollBarCell, cell.y + kScrollBarCell},
                  RasterOp::Copy);
}

// The mask cell takes the icon's place out, the picture is put in.
void DrawRatingIcon(DeviceContext& dc, const Rect& r, bool attack, int rating) {
    const int mask = attack ? kAttackMaskCell : kDefenceMaskCell;
    const auto cell = [](int x) { return Rect{x, 0, x + kIconCell, kIconCell}; };
    dc.StretchBlt(r, g_bmpPics, cell(mask), RasterOp::And);
    dc.StretchBlt(r, g_bmpPics, cell(mask - kIconCell * rating), RasterOp::Or);
}

bool EnterFinanceValue(const std::string& caption, uint32_t& value, uint32_t most, const FinanceEntryLayout& layout) {
    CChangeValueDlg dlg;
    dlg.caption = caption;
    // OK gives at most the maximum, so the entry opens on no value it would not give back.
    dlg.value = std::min(value, most);
    dlg.maximum = most;
    if (!dlg.Open(layout.scale, layout.digits, layout.lowestPlace, layout.money, layout.tens))
        return false;
    value = std::min(dlg.value, most);
    return true;
}

// The entry holds no sign: a figure below 0 (a damaged save) starts at 0
// rather than wrapped.
bool EnterForecastFigure(const std::string& caption, int32_t& figure) {
    auto value = static_cast<uint32_t>(std::max(figure, 0));
    if (!EnterFinanceValue(caption, value, CFinanceDetailDlg::kMostForecastFigure, kForecastFigureEntry))
        return false;
    figure = static_cast<int32_t>(value);
    return true;
}
