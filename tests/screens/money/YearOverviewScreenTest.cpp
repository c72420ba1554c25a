#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "finance/FormatMoney.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/TextCuts.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/money/YearOverviewChart.h"
#include "screens/money/YearOverviewScreen.h"
#include "tests/finance/FinanceSamples.h"
#include "tests/screens/money/FinanceScreenFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"

namespace year_overview_screen_test {

constexpr Rect kScreen{100, 50, 900, 650};

class YearOverview : public FinanceScreenFixture {
protected:
    YearOverview() : FinanceScreenFixture(kScreenYearOverview, kScreen) {}

    void SetUp() override {
        FinanceScreenFixture::SetUp();
        SetWeek(3);
    }
    static void SetWeek(int week) {
        g_gameDate = FirstMondayOfSeason(SeasonYearOf(g_gameDate)).AddDays(7 * (week - 1) + 1);
    }
};

// Each text stands in its cell: u = 50, the table the screen inset by a
// unit, three columns of 233 pixels and fourteen rows of 35; a label short
// enough to clear the square at its cell's end is centred in the whole cell.
TEST_F(YearOverview, EachFigureStandsInItsCategorysRowAndColumn) {
    Club().account.Book(kIncomeSponsors, 1500000);
    Club().account.Book(kIncomeMerchandise, 42000);
    Club().account.Book(kCostMerchandise, 17000);
    Club().account.Book(kCostPlayer, 900000);
    Club().account.Book(kIncomeMiscellaneous, 1000);
    Club().account.Book(kCostMiscellaneous, 3000);
    const struct {
        const char* text;
        int row;
        int column;
    } cases[] = {
        {"revenues", 0, 1},   {"expenses", 0, 2},        {"sponsors", 1, 0},  {"1500000 ", 1, 1},
        {"spectators", 2, 0}, {"media", 3, 0},           {"42000 ", 4, 1},    {"17000 ", 4, 2},
        {"transfer", 5, 0},   {"players salaries", 6, 0}, {"900000 ", 6, 2},  {"employees", 8, 0},
        {"arena construction", 9, 0}, {"youth team", 10, 0}, {"amateur team", 11, 0}, {"1000 ", 12, 1},
        {"3000 ", 12, 2},     {"Gain", 13, 0},           {"623000 ", 13, 1},
    };
    RecordingDeviceContext dc(&surface);
    Club().DrawScreen(kScreen, kScreenYearOverview, dc, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Rect cell{150 + 233 * c.column, 100 + 35 * c.row, 150 + 233 * (c.column + 1), 100 + 35 * (c.row + 1)};
        bool found = false;
        for (const TextRecord& t : dc.Texts())
            found = found || (t.utf8 == c.text && t.rect == cell && t.colour == g_skinColours[7]);
        EXPECT_TRUE(found);
    }
}

// In a table narrow for its labels, no square covers the end of one.
TEST_F(YearOverview, NoSquareCoversALabel) {
    RecordingDeviceContext dc(&surface);
    if (dc.SelectFont(Font::Point("Verdana", 100)); dc.LineHeight() == 0)
        GTEST_SKIP() << "no font installed";
    TextCutWatch watch;
    Club().DrawScreen({100, 50, 700, 650}, kScreenYearOverview, dc, true);
    for (const CutText& cut : watch.Take())
        ADD_FAILURE() << DescribeCutText(cut);
    // The square spans the lower part of the label cell's height from its
    // right end; the centred label ends left of it.
    const std::vector<TextRecord> texts = dc.Texts();
    for (int row = 1; row < 13; ++row) {
        const Rect label = g_screenButtonRects[static_cast<size_t>(row)];
        const int squareLeft = label.right - (label.Height() - label.Height() / 8 - label.Height() / 4);
        for (const TextRecord& t : texts) {
            if (t.colour != g_skinColours[7] || t.rect.top != label.top || t.rect.left != label.left)
                continue;
            SCOPED_TRACE(t.utf8);
            dc.SelectFont(t.font);
            EXPECT_LE((t.rect.left + t.rect.right + dc.MeasureText(t.utf8).x + 1) / 2, squareLeft);
        }
    }
}

// Each text lies on its green shadow, drawn first, a 64th of the cell's
// width and a pixel to the right and an eighth of its height down: 4 and 4
// in cells of 233 by 35.
TEST_F(YearOverview, EachTextLiesOnItsShadow) {
    Club().account.Book(kIncomeSponsors, 1500000);
    RecordingDeviceContext dc(&surface);
    Club().DrawScreen(kScreen, kScreenYearOverview, dc, true);
    const std::vector<TextRecord>& texts = dc.Texts();
    int shadows = 0;
    for (size_t i = 1; i < texts.size(); ++i) {
        const TextRecord& shadow = texts[i - 1];
        const TextRecord& text = texts[i];
        if (shadow.colour != Rgb(96, 196, 96))
            continue;
        ++shadows;
        SCOPED_TRACE(text.utf8);
        EXPECT_EQ(shadow.utf8, text.utf8);
        EXPECT_EQ(shadow.rect.left - text.rect.left, 4);
        EXPECT_EQ(shadow.rect.top - text.rect.top, 4);
    }
    EXPECT_GE(shadows, 20);
}

TEST_F(YearOverview, TheBalanceShowsAsGainOrLoss) {
    const struct {
        const char* what;
        uint32_t income;
        uint32_t cost;
        const char* label;
        const char* figure;
        const char* absent;
    } cases[] = {
        {"a balance of 0 is a gain", 0, 0, "Gain", "0 ", "Loss"},
        {"a profit", 70000, 20000, "Gain", "50000 ", "Loss"},
        {"a loss keeps its sign", 20000, 70000, "Loss", "-50000 ", "Gain"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Club().account = ProfessionalAccount();
        Club().account.Book(kIncomeSponsors, c.income);
        Club().account.Book(kCostEmployees, c.cost);
        const std::vector<std::string> texts = Paint();
        EXPECT_TRUE(Shows(texts, c.label));
        EXPECT_TRUE(Shows(texts, c.figure));
        EXPECT_FALSE(Shows(texts, c.absent));
    }
}

// The scale is the largest recorded balance of weeks 1 to the last recorded
// one (the season's start before the first Monday), at least 10 euros;
// what is booked during the week waits for the next record. The lines name
// a fifth of it each, the lower ones negative.
TEST_F(YearOverview, TheChartIsScaledByTheRecordedBalances) {
    const Date seasonStart(2026, 7, 1);  // a Wednesday: week 1 before its first Monday
    const struct {
        const char* what;
        Date today;
        std::vector<int32_t> balances;  // records from the season's start on
        int64_t scale;
    } cases[] = {
        {"small balances", seasonStart.AddDays(6), {3, 9}, 10},
        {"before the first Monday only the start is recorded", seasonStart, {3, 9999}, 10},
        {"the season's start counts before the first Monday", seasonStart, {-4000, 200}, 4000},
        {"and not once week 1 is recorded", seasonStart.AddDays(6), {-4000, 200}, 200},
        {"later weeks do not count yet", seasonStart.AddDays(13), {100, 200, 300, 5000000}, 300},
        {"a debt larger than any credit", seasonStart.AddDays(13), {100, -2000000, 300, 1500000}, 2000000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        g_manager.weeklyBalance = {};
        for (size_t w = 0; w < c.balances.size(); ++w)
            g_manager.weeklyBalance[w] = c.balances[w];
        Club().account = ProfessionalAccount();
        Club().account.Book(kCostMiscellaneous, 70000000);
        g_gameDate = c.today;
        EXPECT_EQ(BalanceScale(LastRecordedWeek()), c.scale);
        const std::vector<std::string> texts = Paint();
        EXPECT_TRUE(Shows(texts, FormatMoney(c.scale)));
        EXPECT_TRUE(Shows(texts, FormatMoney(-c.scale)));
        EXPECT_TRUE(Shows(texts, FormatMoney(c.scale * 3 / 5)));
    }
}

TEST_F(YearOverview, TheWeekAxisIsLabelledInTenths) {
    const std::vector<std::string> texts = Paint();
    for (const char* week : {"5", "10", "15", "20", "26", "31", "36", "41", "46", "52"})
        EXPECT_TRUE(Shows(texts, week)) << week;
}

TEST_F(YearOverview, TheTableAndChartAreLaidOutFromTheScreen) {
    Paint(false);
    // u = 50: the table is the screen inset by a unit, 14 rows of 35 pixels.
    EXPECT_EQ(g_screenListRect, (Rect{112, 100, 125, 638}));
    EXPECT_EQ(g_screenButtonRects[1], (Rect{150, 135, 383, 170}));
    EXPECT_EQ(g_screenButtonRects[kYearOverviewResultRow], (Rect{150, 555, 383, 590}));
    Paint(true);
    EXPECT_TRUE(g_screenButtonRects[kYearOverviewResultRow].IsEmpty()) << "a full paint empties the result's entry";
}

// A category opens its detail and the screen is painted anew; the empty
// row and the result leave it as it is.
// A row opens the club finances on its page and the screen is painted
// again; the empty row does nothing, the result row shows the season's
// calculation and leaves the screen as it was.
TEST_F(YearOverview, ClicksOnTheRowsOpenTheirDialogs) {
    CNation nation;
    g_manager.nation = &nation;
    const struct {
        int entry;
        bool repaint;
        const char* dialog;
        int page;
    } cases[] = {{1, true, "club finances", 1},  {5, true, "club finances", 8},
                 {7, false, nullptr, 0},            {8, true, "club finances", 5},
                 {12, true, "club finances", 9}, {kYearOverviewResultRow, false, "season calculation", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        Paint(false);
        runner.ClearRecords();
        EXPECT_EQ(Click(c.entry, false), c.repaint);
        EXPECT_TRUE(redraw) << "a repaint would be full";
        ASSERT_EQ(runner.Records().size(), c.dialog ? 1u : 0u);
        if (c.dialog) {
            EXPECT_EQ(runner.Records()[0].kind, c.dialog);
        }
        if (c.page) {
            EXPECT_EQ(runner.Records()[0].extra, c.page);
        }
    }
}

}  // namespace year_overview_screen_test
