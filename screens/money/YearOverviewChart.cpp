#include "screens/money/YearOverviewChart.h"

#include <algorithm>
#include <vector>

#include "finance/FormatMoney.h"
#include "platform/Text.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "squad/Training.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "world/GameDate.h"
#include "world/Manager.h"

namespace {

constexpr int kLineColour = 75;
constexpr int kGridPen = 2;
constexpr int kCurvePen = 5;
constexpr int kMoneyLines = 5;
constexpr int kTicks = 10;
constexpr int kWeeksShown = 52;
constexpr int64_t kLeastScale = 10;

// Week w's record stands at index w, the season's start at index 0.
int64_t RecordedBalance(int week) { return g_manager.weeklyBalance[static_cast<size_t>(week)]; }

// The chart shows weeks 1 to the last recorded one; before the season's
// first Monday, when none is, the season's start stands for week 1.
int FirstShownWeek(int lastWeek) { return lastWeek >= 1 ? 1 : 0; }

void Line(DeviceContext& dc, int x1, int y1, int x2, int y2) {
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
}

// The money lines' heights, the upper ones first.
std::vector<int> MoneyLineHeights(const Rect& band, int middle) {
    const int s = band.Height() / 10;
    std::vector<int> ys;
    for (const int sign : {1, -1})
        for (int i = 1; i <= kMoneyLines; ++i)
            ys.push_back(middle - sign * i * s);
    return ys;
}

// Each line is labelled at its left end, the lower ones with a "-".
void LabelMoneyLines(DeviceContext& dc, const Rect& band, int right, int middle, int64_t scale, int u) {
    dc.SelectFont(Font::Point(g_fontFaceName, 3 * u / 2));
    const std::vector<int> ys = MoneyLineHeights(band, middle);
    for (size_t k = 0; k < ys.size(); ++k) {
        const int i = static_cast<int>(k % kMoneyLines) + 1;
        const int64_t amount = (k < kMoneyLines ? 1 : -1) * scale * i / kMoneyLines;
        dc.DrawText(FormatMoney(amount), {band.left, ys[k] - u / 8, right, ys[k] + u / 8},
                    TextLeft | TextVCenter | TextSingleLine | TextNoClip);
    }
}

void DrawMoneyLines(DeviceContext& dc, const Rect& band, int right, int middle) {
    dc.SelectPen(Pen::Solid(kGridPen, g_skinColours[kLineColour]));
    for (const int y : MoneyLineHeights(band, middle))
        Line(dc, band.left, y, right, y);
}

void DrawWeekAxis(DeviceContext& dc, const Rect& axis, int u) {
    FillGradientRect(axis, g_skinColours[kBandColour], false, kShadeLimit, dc);
    const int step = axis.Width() / kTicks;
    for (int i = 1; i <= kTicks; ++i) {
        const int x = axis.left + i * step;
        dc.DrawText(Format("%d", kWeeksShown * i / kTicks), {x - u, axis.top, x, axis.bottom},
                    TextRight | TextVCenter | TextSingleLine | TextNoClip);
    }
}

void DrawCurve(DeviceContext& dc, const Rect& axis, const Rect& band, int middle, int64_t scale, int lastWeek) {
    dc.SelectPen(Pen::Solid(kCurvePen, g_skinColours[kLineColour]));
    const int first = FirstShownWeek(lastWeek);
    for (int w = first; w <= std::clamp(lastWeek, 0, kWeeksShown); ++w) {
        const int x = axis.left + w * axis.Width() / kWeeksShown;
        const int y = middle - static_cast<int>(RecordedBalance(w) * band.Height() / (2 * scale));
        if (w == first)
            dc.MoveTo(x, y);
        else
            dc.LineTo(x, y);
    }
}

}  // namespace

// The current week's record is written on its Monday; the days of week 1
// before the season's first Monday have only the season's start recorded.
int LastRecordedWeek() {
    return g_gameDate.DaysSince(FirstMondayOfSeason(SeasonYearOf(g_gameDate))) < 0 ? 0 : GetCurrentSeasonWeek();
}

int64_t BalanceScale(int lastWeek) {
    int64_t scale = kLeastScale;
    for (int w = FirstShownWeek(lastWeek); w <= std::clamp(lastWeek, 0, kWeeksShown); ++w)
        scale = std::max(scale, RecordedBalance(w) < 0 ? -RecordedBalance(w) : RecordedBalance(w));
    return scale;
}

void DrawBalanceChart(DeviceContext& dc, const Rect& rect, int lastWeek) {
    const int u = rect.Height() / kScreenUnitsPerHeight;
    const Rect band{rect.left + u / 4, rect.top + u, rect.left + u / 2, rect.bottom - u / 4};
    g_screenListRect = band;
    const int saved = dc.Save();
    dc.SetTextColour(g_skinColours[kTextColour]);
    FillGradientRectHorz(band, g_skinColours[kBandColour], true, kShadeLimit, dc);
    const int middle = (band.top + band.bottom) / 2;
    const int64_t scale = BalanceScale(lastWeek);
    const int right = rect.right - u / 4;
    // The labels go over their lines, so no line strikes through one.
    DrawMoneyLines(dc, band, right, middle);
    LabelMoneyLines(dc, band, right, middle, scale, u);
    const Rect axis{rect.left + u / 4, middle - u / 8, right, middle + u / 8};
    DrawWeekAxis(dc, axis, u);
    DrawCurve(dc, axis, band, middle, scale, lastWeek);
    dc.Restore(saved);
}
