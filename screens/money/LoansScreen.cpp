#include "screens/money/LoansScreen.h"

#include <algorithm>
#include <array>
#include <string>

#include "finance/FormatMoney.h"
#include "finance/InterestRates.h"
#include "platform/Text.h"
#include "screens/money/LoanDlg.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenState.h"
#include "ui/Buttons.h"
#include "ui/PaintSettings.h"
#include "ui/PicturedNumbers.h"
#include "ui/Shading.h"
#include "ui/SkinBitmaps.h"
#include "ui/SkinColourRoles.h"
#include "ui/SkinPictureCells.h"
#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

constexpr int kInvestmentColour = 4;
constexpr int kTitleTenthsPerUnit = 6;
// The list's columns in eighths of its width: the kind's column starts
// after the scroll bar's quarter and ends at 2, then the term and the rate
// one each, the amount the rest.
constexpr int kListColumnUnits = 8;
constexpr int kRateCells = 3;
constexpr int kRowTenthsPerPixel = 4;

int Unit(const Rect& rect) { return rect.Height() / kScreenUnitsPerHeight; }

int64_t Magnitude(int64_t v) { return v < 0 ? -v : v; }

// A panel: a title bar at the top, the amount in its bottom quarter unit
// and the notes between, in a shadow frame.
void DrawPanel(DeviceContext& dc, const Rect& r, int u, const std::string& title, int64_t amount) {
    const int bar = u / 4;
    const Rect titleBar{r.left, r.top, r.right, r.top + bar};
    FillGradientRect(titleBar, Skin(kPanelColour), false, kShadeLimit, dc);
    dc.SelectFont(Font::Point(g_fontFaceName, kTitleTenthsPerUnit * bar));
    dc.DrawText(title, titleBar, TextCentred);
    dc.DrawText(FormatSignedMoney(amount), {r.left, r.bottom - bar, r.right, r.bottom}, TextCentred);
    // A debt shows its size in notes: split unsigned, -1 would be tens of thousands of bundles.
    DrawMoneyNotes(static_cast<int>(std::min<int64_t>(Magnitude(amount), INT32_MAX)),
                   {r.left, titleBar.bottom, r.right, r.bottom - bar}, dc);
    DrawShadowFrame(r, bar / 2, Skin(kPanelColour), kShadeLimit, dc);
}

void DrawColumn(DeviceContext& dc, const Rect& r, int u, const std::string& title, int64_t amount) {
    FillGradientRectHorz(r, Skin(kPanelColour), true, kShadeLimit, dc);
    DrawPanel(dc, r, u, title, amount);
}

void DrawFlatPanel(DeviceContext& dc, const Rect& r, int u, const std::string& title, int64_t amount) {
    FillGradientRect(r, Skin(kPanelColour), false, kShadeLimit, dc);
    DrawPanel(dc, r, u, title, amount);
}

void DrawRates(DeviceContext& dc, const Rect& box) {
    struct RateLine {
        const char* title;
        uint16_t tenths;
    };
    const InterestRates& r = g_interestRates;
    const std::array<RateLine, kRateCells> lines = {
        {{"12 month deposit", r.investmentBase}, {"12 month loan", r.loanBase}, {"interest rate", r.overdraft}}};
    const int h = box.Height() / kRateCells;
    const int split = box.left + box.Width() * 2 / 3;
    dc.SelectFont(Font::Point(g_fontFaceName, kTenthsPerPixelOfHeight * h * 2 / 3));
    for (int i = 0; i < kRateCells; ++i) {
        const auto& line = lines[static_cast<size_t>(i)];
        const Rect title{box.left, box.top + i * h, split - 1, box.top + (i + 1) * h - 1};
        const Rect value{split, title.top, box.right, title.bottom};
        FillGradientRect(title, Skin(kPanelColour), false, kShadeLimit, dc);
        FillGradientRect(value, Skin(kPanelColour), false, kShadeLimit, dc);
        dc.DrawText(line.title, title, TextCentred);
        dc.DrawText(FormatRate(line.tenths), value, TextCentred);
    }
    DrawShadowFrame(box, h / 8, Skin(kPanelColour), kShadeLimit, dc);
}

struct ListShape {
    Rect list;
    int rowHeight = 0;
    int count = 0;
    int visible = 0;
    int excess = 0;  // entries beyond the rows shown
};

ListShape LoansShapeOf(const Rect& list, int rowHeight, int count) {
    ListShape s{list, rowHeight, count};
    // A screen area under 36 pixels has rows of no height.
    s.visible = rowHeight > 0 ? list.Height() / rowHeight : 0;
    s.excess = count - s.visible + 2;
    return s;
}

// A first row past the last that may stand first stays the last: one row
// above it, as the clamp once went, made the list jump back under a steady
// wheel and the newest entry leave the view again.
int ClampTop(int top, const ListShape& s) { return std::max(std::min(top, s.excess), 0); }

// A list that fills its rows answers the bar and the wheel.
bool Scrolls(const ListShape& s) { return s.excess >= 0; }

// The bar's length stands for the list less this many entries.
constexpr int kBarUnscrolledEntries = 10;

struct Columns {
    std::array<Rect, 4> cells;
};

// The kind, the term, the rate, the amount.
Columns ColumnsOf(const Rect& list, int top, int bottom) {
    const int cw = list.Width() / kListColumnUnits;
    const int kindLeft = list.left + cw / 4;
    const int termLeft = list.left + 2 * cw;
    return {{{{kindLeft, top, termLeft, bottom},
              {termLeft, top, termLeft + cw, bottom},
              {termLeft + cw, top, termLeft + 2 * cw, bottom},
              {termLeft + 2 * cw, top, list.right, bottom}}}};
}

std::array<std::string, 4> RowTexts(const FinanceTransaction& t) {
    return {t.loan ? "loan" : "investment", Format("%u mon.", t.months), FormatRate(t.rate), FormatMoney(t.amount)};
}

// The heading stands on the background, which only a full paint renews.
void DrawList(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    const int u = Unit(rect);
    const Rect& list = g_screenListRect;
    const CFinance& account = team.account;
    const ListShape s = LoansShapeOf(list, u / 3, static_cast<int>(account.TransactionCount()));
    g_financeListTop = ClampTop(g_financeListTop, s);
    const int rh = s.rowHeight;
    dc.SelectFont(Font::Point(g_fontFaceName, kTenthsPerPixelOfHeight * rh));
    if (full)
        dc.DrawText("loans and investments", {list.left, list.top - rh - rh / 2, list.right, list.top},
                    TextLeft | TextVCenter | TextSingleLine);
    static constexpr const char* kHeadings[] = {"loan or investments", "rep. period", "int. rate", "amount"};
    const Columns head = ColumnsOf(list, list.top, list.top + rh);
    for (size_t c = 0; c < head.cells.size(); ++c)
        DrawCushionButton(head.cells[c], kHeadings[c], Skin(kPanelColour), dc, kShadeLimit);

    const Rect bar{list.left, list.top + rh, list.left + list.Width() / kListColumnUnits / 4, list.bottom - rh};
    ScreenButton(kFinanceScrollBar) = bar;
    dc.SelectFont(Font::Point(g_fontFaceName, kRowTenthsPerPixel * rh));
    int y = list.top + rh;
    for (int i = g_financeListTop; i <= g_financeListTop + s.visible - 3; ++i, y += rh) {
        const bool exists = i < static_cast<int>(account.TransactionCount());
        const FinanceTransaction t = exists ? account.GetTransaction(static_cast<size_t>(i)) : FinanceTransaction{};
        const Rect row{bar.right, y, list.right, y + rh};
        FillGradientRect(row, Skin(exists && !t.loan ? kInvestmentColour : kPanelColour), false, kShadeLimit, dc);
        if (!exists)
            continue;
        const Columns cells = ColumnsOf(list, row.top, row.bottom);
        const std::array<std::string, 4> texts = RowTexts(t);
        for (size_t c = 0; c < texts.size(); ++c)
            dc.DrawText(texts[c], cells.cells[c], TextCentred);
    }
    dc.FillRect({bar.right, y, list.right, list.bottom - rh}, Skin(kPanelColour));
    FillGradientRectHorz(bar, Skin(kPanelColour), true, kShadeLimit, dc);
    if (s.excess > 0) {
        const int side = bar.Width();
        const int top = bar.top + (bar.Height() - side) * g_financeListTop / s.excess;
        StretchScrollBarCell(dc, {bar.left, top, bar.right, top + side}, kScrollThumbCell);
    }
    const int middle = (list.left + list.right) / 2;
    ScreenButton(kInvestButton) = {list.left, list.bottom - rh, middle, list.bottom};
    ScreenButton(kLoanButton) = {middle, list.bottom - rh, list.right, list.bottom};
    DrawBevelButton(ScreenButton(kInvestButton), "invest / sell investment", Skin(kButtonColour), dc, kShadeLimit);
    DrawBevelButton(ScreenButton(kLoanButton), "get loan / payback loan", Skin(kButtonColour), dc, kShadeLimit);
}

ListShape ShownShape(const CTeam& team) {
    return LoansShapeOf(g_screenListRect, ScreenButton(kInvestButton).Height(),
                        static_cast<int>(team.account.TransactionCount()));
}

bool OpenLoans(CTeam& team, uint8_t kind) {
    // The dialog reckons with the manager's league, which may be null.
    if (!g_manager.league)
        return false;
    CLoanDlg dlg;
    return dlg.Open(kind, team, *g_manager.league);
}

}  // namespace

void DrawLoansScreen(const CTeam& team, DeviceContext& dc, const Rect& rect, bool full) {
    const int u = Unit(rect);
    const int saved = dc.Save();
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(Skin(kTextColour));
    const CFinance& account = team.account;
    // The season's income is reckoned in the manager's league, which may be null.
    const uint32_t budget =
        g_manager.league ? account.CalcSeasonIncome(*g_manager.league, team, g_interestRates.investmentBase) : 0;
    Rect column{rect.left + u / 2, rect.top + u, rect.left + 3 * u / 2, rect.bottom - u / 2};
    DrawColumn(dc, column, u, "budget", budget);
    column.Offset(3 * u / 2, 0);
    DrawColumn(dc, column, u, "expenses", account.GetTotalCosts());

    const int x = rect.left + 7 * u / 2;
    const int right = rect.right - u / 2;
    DrawFlatPanel(dc, {x, rect.bottom - 5 * u / 2, right, rect.bottom - u / 2}, u, "fortune",
                  account.GetNetAssets(team.capital));
    DrawFlatPanel(dc, {x, rect.top + 2 * u, right, rect.top + 4 * u}, u, "account balance",
                  int64_t{account.GetBalance()} + team.capital);
    DrawRates(dc, {rect.right - 4 * u, rect.top + u / 4, right, rect.top + 7 * u / 4});
    g_screenListRect = {x, rect.top + 9 * u / 2, right, rect.bottom - 3 * u};
    DrawList(team, dc, rect, full);
    dc.Restore(saved);
}

bool OnLoansScreenClick(CTeam& team, Point p, bool* redrawBackground) {
    if (ScreenButton(kInvestButton).Contains(p) || ScreenButton(kLoanButton).Contains(p)) {
        *redrawBackground = true;
        return OpenLoans(team, ScreenButton(kLoanButton).Contains(p) ? CLoanDlg::kLoan : CLoanDlg::kInvestment);
    }
    const Rect& bar = ScreenButton(kFinanceScrollBar);
    const ListShape s = ShownShape(team);
    // A window too low for the bar gives it no height to divide by.
    if (!bar.Contains(p) || !Scrolls(s) || bar.Height() <= 0)
        return false;
    const int top = (p.y - bar.top) * (s.count - kBarUnscrolledEntries) / bar.Height();
    if (top < 0)
        return false;
    g_financeListTop = top;
    *redrawBackground = false;
    return true;
}

// The painter keeps the first row within the list.
bool OnLoansScreenWheel(const CTeam& team, Point p, int rows) {
    const ListShape s = ShownShape(team);
    if (!g_screenListRect.Contains(p) || !Scrolls(s))
        return false;
    g_financeListTop += rows;
    return true;
}
