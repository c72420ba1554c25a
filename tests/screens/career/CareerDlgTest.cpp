/*
 * Drives the career dialog on the scripted screen to check its overview: the clubs' and national
 * teams' lists built from the manager's career rows and names, their scrolling, which line a click
 * selects, and the outlet shown for it. Each test fills g_manager's rows and names, then Run opens
 * the dialog. Clicks and wheel turns happen inside the first paint step, texts are gathered there
 * with PaintedTexts, and OK then closes the dialog. A closed station is added with
 * AppendClosedRow; a current one is added by pushing its start year alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Input.h"
#include "platform/Text.h"
#include "tests/screens/career/CareerDlgFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/CareerRows.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"
#include "world/World.h"

namespace career_dlg_test {

constexpr int kClubs = CareerOverview::kClubs;
constexpr int kNationalTeams = CareerOverview::kNationalTeams;

// Appends one closed station of `words` words, every word 1 except the first, which packs the end
// year into the high 16 bits over the start year: 1990 to 1991 gives 1991 << 16 | 1990. A
// dismissal sets kDismissedBit in the second word, so `words` must be at least two in that case.
void AppendClosedRow(std::vector<uint32_t>& rows, size_t words, int start, int end, bool dismissed) {
    std::vector<uint32_t> row(words, 1);
    row[0] = static_cast<uint32_t>(end) << 16 | static_cast<uint32_t>(start);
    if (dismissed)
        row[1] |= kDismissedBit;
    rows.insert(rows.end(), row.begin(), row.end());
}

// The manager at "Riverside" without a national team; no world, so the
// start year is the default.
class CareerDlgTest : public CareerDlgFixture {
protected:
    // The fixture's SetUp runs first, so the scripted screen and the headless box runner are in
    // place before the manager is pointed at Riverside.
    void SetUp() override {
        CareerDlgFixture::SetUp();
        club.name = "Riverside";
        g_manager.club = &club;
        g_manager.nationalTeam = &g_noClubTeam;
    }
    // Ten past clubs, 1990 to 2000, and Riverside since 2000.
    void TenPastClubs() {
        CManager& m = g_manager;
        for (int i = 0; i < 10; ++i) {
            AppendClosedRow(m.clubCareerRows, kClubRowWords, 1990 + i, 1991 + i, false);
            m.clubCareerNames.push_back(Format("Club %d", i + 1));
        }
        // The current station is a single word, its start year, after the ten closed rows, and its
        // name follows the ten past names, so names and rows keep the same order.
        m.clubCareerRows.push_back(2000);
        m.clubCareerNames.push_back("Riverside");
    }
    // Gives a client point, which Click passes on unchanged; Wheel converts its point to screen
    // coordinates itself.
    Point ListRow(int list, int row) const { return dlg.OverviewLayout().ListRow(list, row).Center(); }
    const CareerOverviewLayout::List& Clubs() const { return dlg.OverviewLayout().lists[kClubs]; }

    CTeam club;
};

TEST_F(CareerDlgTest, WithoutRowsEachListShowsThePastStationFromTheStartYear) {
    std::vector<std::string> texts;
    Run(CCareerDlg::kOverview, [&] { texts = PaintedTexts(dlg); });
    const std::string year = Format("%d", CWorld::kDefaultStartYear);
    for (const std::string text : {"career overview", "clubs", "national teams", "successes", "past club",
                                   "past national team", "reached contract targets", "points", "outlet", "-"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    // The default start year heads both the past-club line and the past-national-team line, once
    // each.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), year), 2);

    // Opened outside Run, the dialog goes to `boxes`, the runner SetUp installed, which records it
    // instead of showing it.
    dlg.Open(CCareerDlg::kOverview);
    ASSERT_FALSE(boxes.Records().empty());
    const ModalRecord& r = boxes.Records().back();
    EXPECT_EQ(r.kind, "career");
    EXPECT_EQ(r.title, "career overview");
    EXPECT_EQ(r.text, "clubs\n" + year + " past club\nnational teams\n" + year + " past national team");
}

// Eleven lines of which eight show: the arrows, the bar and the wheel over
// the list move the first shown line within 0-3.
TEST_F(CareerDlgTest, TenPastClubsAndTheCurrentOneScrollFromZeroToThree) {
    TenPastClubs();
    struct Case {
        const char* what;
        std::function<void()> act;
        int scroll;
    };
    // Wraps an action to repeat it n times; five down-arrow clicks run into the limit and stop at
    // 3.
    const auto times = [](int n, std::function<void()> f) {
        return [n, f] {
            for (int i = 0; i < n; ++i)
                f();
        };
    };
    const Case cases[] = {
        {"the down arrow twice", times(2, [&] { Click(Clubs().down.Center()); }), 2},
        {"the down arrow five times", times(5, [&] { Click(Clubs().down.Center()); }), 3},
        {"the up arrow at the top", [&] { Click(Clubs().up.Center()); }, 0},
        {"the down arrow clicked and double-clicked",
         [&] {
             // The double click counts as a second step, so a click followed by a double click
             // scrolls by 2.
             Click(Clubs().down.Center());
             dlg.OnLButtonDblClk(0, Clubs().down.Center());
         },
         2},
        {"the bar's bottom", [&] { Click({Clubs().bar.Center().x, Clubs().bar.bottom - 1}); }, 3},
        {"the bar's top", [&] { Click({Clubs().bar.Center().x, Clubs().bar.top}); }, 0},
        {"the wheel two down", [&] { Wheel(-2 * kWheelDelta, Clubs().area.Center()); }, 2},
        {"the wheel four down", [&] { Wheel(-4 * kWheelDelta, Clubs().area.Center()); }, 0},
        {"the wheel up at the top", [&] { Wheel(kWheelDelta, Clubs().area.Center()); }, 0},
        {"the wheel over the bar", [&] { Wheel(-2 * kWheelDelta, Clubs().bar.Center()); }, 0},
        {"the wheel over the down arrow", [&] { Wheel(-2 * kWheelDelta, Clubs().down.Center()); }, 0},
        {"the national teams' down arrow", [&] { Click(dlg.OverviewLayout().lists[kNationalTeams].down.Center()); }, 0},
    };
    // Each case opens the dialog afresh, and the expected values assume the scroll starts at 0
    // each time: the up arrow after the five-click case still gives 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> texts;
        Run(CCareerDlg::kOverview, [&] {
            EXPECT_EQ(dlg.Overview().LineCount(kClubs), 10);
            c.act();
            EXPECT_EQ(dlg.Scroll(kClubs), c.scroll);
            EXPECT_EQ(dlg.Scroll(kNationalTeams), 0);
            texts = PaintedTexts(dlg);
        });
        for (int line = 0; line <= 10; ++line) {
            const std::string name = line == 10 ? "Riverside" : Format("Club %d", line + 1);
            EXPECT_EQ(Shows(texts, name), line >= c.scroll && line < c.scroll + CCareerDlg::kShownLines) << name;
        }
    }
}

// The selected past line tells how the station ended in its last year; the
// current line has no end.
TEST_F(CareerDlgTest, TheOutletOfTheSelectedLine) {
    struct Case {
        const char* what;
        int list;
        bool dismissed;
        const char* outlet;
    };
    const Case cases[] = {
        {"a club left by dismissal", kClubs, true, "dismissal (1998)"},
        {"a club whose contract ran out", kClubs, false, "contract ended (1998)"},
        {"a national team given up", kNationalTeams, false, "resign (1998)"},
        {"a national team left by dismissal", kNationalTeams, true, "dismissal (1998)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CManager& m = g_manager;
        // Both lists are cleared for each case, so only the case's list holds the closed row from
        // 1995 to 1998. The national names stay {"Nation 2"} either way.
        m.clubCareerRows.clear();
        m.nationalCareerRows.clear();
        AppendClosedRow(c.list == kClubs ? m.clubCareerRows : m.nationalCareerRows,
                        c.list == kClubs ? kClubRowWords : kNationalRowWords, 1995, 1998, c.dismissed);
        m.clubCareerNames.clear();
        m.nationalCareerNames = {"Nation 2"};
        if (c.list == kClubs) {
            m.clubCareerRows.push_back(1998);
            m.clubCareerNames = {"Hillside", "Riverside"};
        }
        std::vector<std::string> past, current;
        Run(CCareerDlg::kOverview, [&] {
            Click(ListRow(c.list, 0));
            EXPECT_EQ(dlg.SelectedList(), c.list);
            EXPECT_EQ(dlg.SelectedLine(), 0);
            past = PaintedTexts(dlg);
            Click(ListRow(c.list, 1));
            current = PaintedTexts(dlg);
        });
        EXPECT_TRUE(Shows(past, c.outlet));
        EXPECT_FALSE(Shows(current, c.outlet));
        EXPECT_TRUE(Shows(current, "-"));
        // Only the national list's past line brings the continental championships into the panel.
        EXPECT_EQ(Shows(past, "continental championships"), c.list == kNationalTeams);
    }
}

TEST_F(CareerDlgTest, WithoutAClubTheLastLineIsNoClubSinceTheLastOneEnded) {
    // With the no-club team as the club, the dialog itself adds a last line built from the closed
    // row's end year.
    g_manager.club = &g_noClubTeam;
    AppendClosedRow(g_manager.clubCareerRows, kClubRowWords, 1996, 1999, true);
    g_manager.clubCareerNames = {"Hillside"};
    std::vector<std::string> texts;
    Run(CCareerDlg::kOverview, [&] { texts = PaintedTexts(dlg); });
    // A line's text is the start year and the name: the past line takes 1996, and the added line
    // takes 1999, the end year.
    EXPECT_EQ(dlg.LineText(kClubs, 0), "1996 Hillside");
    EXPECT_EQ(dlg.LineText(kClubs, 1), "1999 no club");
    for (const std::string text : {"1996", "Hillside", "1999", "no club"})
        EXPECT_TRUE(Shows(texts, text)) << text;
}

// A click selects a line that is shown; below the last line of a short
// list nothing changes and nothing is painted again.
TEST_F(CareerDlgTest, ClicksSelectOnlyShownLines) {
    // Two club lines: Hillside, then Riverside from 1999. With no national rows, the national list
    // holds its single past line.
    AppendClosedRow(g_manager.clubCareerRows, kClubRowWords, 1996, 1999, false);
    g_manager.clubCareerRows.push_back(1999);
    g_manager.clubCareerNames = {"Hillside", "Riverside"};
    struct Case {
        const char* what;
        int list, row;
        int selectedList, selectedLine;
        bool repainted;
    };
    const Case cases[] = {
        {"the current club", kClubs, 1, kClubs, 1, true},
        {"below the last club", kClubs, 2, kClubs, 0, false},
        {"the lowest row", kClubs, CCareerDlg::kShownLines - 1, kClubs, 0, false},
        {"the first national line", kNationalTeams, 0, kNationalTeams, 0, true},
        {"below the national line", kNationalTeams, 1, kClubs, 0, false},
        {"the selected line", kClubs, 0, kClubs, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Run(CCareerDlg::kOverview, [&] {
            Click(ListRow(c.list, c.row));
            EXPECT_EQ(dlg.SelectedList(), c.selectedList);
            EXPECT_EQ(dlg.SelectedLine(), c.selectedLine);
            EXPECT_EQ(dlg.IsInvalid(), c.repainted);
        });
    }
}

}  // namespace career_dlg_test
