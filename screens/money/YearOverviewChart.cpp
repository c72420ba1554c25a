#include "screens/money/YearOverviewChart.h"

#include <algorithm>
#include <vector>

#include "finance/FormatMoney.h"
#include "platform/Text.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "ui/AreasAround.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "ui/SkinColourRoles.h"
#include "world/Manager.h"

namespace {

constexpr int kLineColour = 75;
constexpr int kGridPen = 2;
constexpr int kCurvePen = 5;
constexpr int kMoneyLines = 5;
constexpr int kTicks = 10;
constexpr int kWeeksShown = 52;
constexpr int64_t kLeastScale = 10;

struct Balances {
    int currentWeek;
    int32_t now;

    int Last() const { return std::clamp(currentWeek, 0, kWeeksShown); }
    // Week w's record stands at index w, the season's start at index 0.
    int64_t At(int week) const {
        return week == currentWeek ? now : g_manager.weeklyBalance[static_cast<size_t>(week)];
    }
};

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
        dc.DrawText(FormatMoney(amount), {band.right + u / 8, ys[k] - u / 8, right, ys[k] + u / 8},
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

void DrawCurve(DeviceContext& dc, const Rect& axis, const Rect& band, int middle, int64_t scale,
               const Balances& balances) {
    dc.SelectPen(Pen::Solid(kCurvePen, g_skinColours[kLineColour]));
    for (int w = 0; w <= balances.Last(); ++w) {
        const int x = axis.left + w * axis.Width() / kWeeksShown;
        const int y = middle - static_cast<int>(balances.At(w) * band.Height() / (2 * scale));
        if (w == 0)
            dc.MoveTo(x, y);
        else
            dc.LineTo(x, y);
    }
}

}  // namespace

int64_t BalanceScale(int currentWeek, int32_t balanceNow) {
    const Balances balances{currentWeek, balanceNow};
    int64_t scale = kLeastScale;
    for (int w = 0; w <= balances.Last(); ++w)
        scale = std::max(scale, balances.At(w) < 0 ? -balances.At(w) : balances.At(w));
    return scale;
}

void DrawBalanceChart(DeviceContext& dc, const Rect& rect, int currentWeek, int32_t balanceNow,
                      const std::vector<Rect>& keepClear) {
    const int u = rect.Height() / kScreenUnitsPerHeight;
    const Rect band{rect.left + u / 4, rect.top + u, rect.left + u / 2, rect.bottom - u / 4};
    g_screenListRect = band;
    const int saved = dc.Save();
    dc.SetTextColour(g_skinColours[kTextColour]);
    FillGradientRectHorz(band, g_skinColours[kBandColour], true, kShadeLimit, dc);
    const int middle = (band.top + band.bottom) / 2;
    const int64_t scale = BalanceScale(currentWeek, balanceNow);
    const int right = rect.right - u / 4;
    LabelMoneyLines(dc, band, right, middle, scale, u);
    const Rect axis{rect.left + u / 4, middle - u / 8, right, middle + u / 8};
    DrawWeekAxis(dc, axis, u);
    // The lines and the curve run behind the table's texts, not through them.
    for (const Rect& clear : AreasAround(rect, keepClear)) {
        dc.SetClipRect(clear);
        DrawMoneyLines(dc, band, right, middle);
        DrawCurve(dc, axis, band, middle, scale, {currentWeek, balanceNow});
    }
    dc.Restore(saved);
}
