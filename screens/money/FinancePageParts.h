#pragma once

#include <cstdint>
#include <string>

#include "platform/DeviceContext.h"

// The parts that the pages of the club finances dialog are built of: the
// header bars over a figure, the value bars that show it in euros and as
// bank notes, the buttons, and the value entry with its digit layouts.

// Skin colours of the pages.
constexpr int kFinanceButtonColour = 1;
constexpr int kFinanceValueColour = 3;
constexpr int kFinanceHighlightColour = 4;
constexpr int kFinanceLockedColour = 9;
constexpr int kFinanceYesColour = 11;
constexpr int kFinanceHeaderColour = 12;
constexpr int kFinanceNoColour = 13;
// Each page is laid out in this many row units of its height.
constexpr int kFinancePageUnits = 25;

// Bands of a page, one under the other, counted in half row units.
class FinancePageRows {
public:
    FinancePageRows(const Rect& column, int unit) : column_(column), unit_(unit), top_(column.top) {}
    Rect Next(int halves) {
        const Rect r{column_.left, top_, column_.right, top_ + halves * unit_ / 2};
        top_ = r.bottom;
        return r;
    }
    void Skip(int halves) { top_ += halves * unit_ / 2; }
    int Top() const { return top_; }

private:
    Rect column_;
    int unit_;
    int top_;
};

// A bar with a button at its right: the bar keeps four fifths, the button
// the last fifth.
Rect FinanceBarPart(const Rect& r);
Rect FinanceButtonPart(const Rect& r);

// The skin colour of a balance's bar: a balance that is no loss stands on
// the highlighted bar.
inline int BalanceBarColour(int64_t balance) { return balance >= 0 ? kFinanceHighlightColour : kFinanceValueColour; }

// Whole euros: "1250 €".
std::string FormatEuros(int64_t euros);
// Cents as euros with two decimals: "12.50 €".
std::string FormatCents(int64_t cents);

// A bar in the header colour with its black text centred.
void DrawFinanceHeader(const Rect& r, const std::string& text, DeviceContext& dc);
// Two titles side by side on one header bar.
void DrawFinanceHeaderPair(const Rect& r, const std::string& left, const std::string& right, DeviceContext& dc);
// Where a value bar pictures its amount: right of the amount's text of
// `textWidth` pixels, up to the bar's right end.
Rect FinanceNotesPart(const Rect& bar, int textWidth);
// A bar in a skin colour with the amount in euros on the left and as bank
// notes on the right; a negative amount shows its sign and its magnitude
// as notes.
void DrawFinanceValueBar(const Rect& r, int64_t euros, int colour, DeviceContext& dc);
// The same bar shaded toward its right end.
void DrawFinanceSideShadedValueBar(const Rect& r, int64_t euros, int colour, DeviceContext& dc);
// A bar in the value colour with a label on the left and a text on the right.
void DrawFinanceLabelBar(const Rect& r, const std::string& label, const std::string& value, DeviceContext& dc);
// A bevelled button in a skin colour; gives back its rectangle.
Rect DrawFinanceButton(const Rect& r, const std::string& text, int colour, DeviceContext& dc);

// A cell of the scroll bar picture (the arrows, the thumb) stretched over r.
void DrawScrollBarCell(DeviceContext& dc, const Rect& r, Point cell);

// An amateur's attack or defence rating (1-3) as its icon stretched over r.
void DrawRatingIcon(DeviceContext& dc, const Rect& r, bool attack, int rating);

// How the value entry offers the digits of a figure.
struct FinanceEntryLayout {
    int scale;        // 0 whole units, -2 cents
    int digits;       // whole places shown
    int lowestPlace;  // the lowest place that may change
    bool money;       // the money picture
    bool tens;        // else icons of tens, or else of units
};
constexpr FinanceEntryLayout kFeeEntry{-2, 3, -1, true, false};           // 0.10 € to 100 €
constexpr FinanceEntryLayout kArticlePriceEntry{-2, 3, -2, true, false};  // 0.01 € to 100 €
constexpr FinanceEntryLayout kArticleCountEntry{0, 4, 0, false, false};   // ones to thousands
// Ones to ten-thousands, pictured in tens as the page pictures the crowds.
constexpr FinanceEntryLayout kSpectatorCountEntry{0, 5, 0, false, true};
constexpr FinanceEntryLayout kForecastFigureEntry{0, 8, 0, true, false};  // ones to ten-millions

// The value entry on `value`, at most `most`; on OK `value` takes what was
// entered. False, with `value` unchanged, when the user cancels.
bool EnterFinanceValue(const std::string& caption, uint32_t& value, uint32_t most, const FinanceEntryLayout& layout);
// A figure of the season forecast entered anew, from 0 to its most; false
// when the user cancels.
bool EnterForecastFigure(const std::string& caption, int32_t& figure);
