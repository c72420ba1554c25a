/*
 * Tests drive the individual skills screen of a team through its paint, click and wheel entry
 * points, and check results through globals the screen shares. Each paint fills
 * g_screenButtonRects with the panel grid, arrows and bars and sets g_skillListRows. The clicks
 * and the wheel move g_skillListTopRow within the rows. Every test paints before it presses a
 * rectangle's centre, because the rectangles exist only after a paint. A headless modal runner
 * records each skill choice that a panel click opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/squad/IndividualSkillsScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "world/Player.h"
#include "world/Team.h"

namespace individual_skills_screen_test {

// The screen fills 800 × 600 from (100, 50): its unit is 50, the grid stands
// below the title band from y = 100, its cells are 200 × 183 and start a
// quarter cell in, at x = 150, 383 and 616; the bars are 25 wide from
// y = 125, their arrows 25 × 25 squares at both ends.
constexpr Rect kScreen{100, 50, 900, 650};

class IndividualSkills : public ::testing::Test {
protected:
    // The headless runner takes the place of the current one for each test, and TearDown puts the
    // previous one back.
    void SetUp() override { previousRunner_ = SetModalRunner(&runner); }
    void TearDown() override { SetModalRunner(previousRunner_); }

    // Player i is called "P<i>" on his card.
    void FillSquad(int players) {
        // Clearing first makes a repeated call leave exactly `players` cards, which
        // SmallSquadsDoNotScroll relies on.
        club.squad.clear();
        for (int i = 0; i < players; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->lastName = "P" + std::to_string(i);
            club.squad.push_back(std::move(p));
        }
    }
    // With full false only the panels are redrawn. The texts come back in drawing order, and the
    // button rectangles are refreshed as a side effect.
    std::vector<std::string> Paint(bool full = true) {
        RecordingDeviceContext dc(&surface);
        club.DrawScreen(kScreen, kScreenIndividual, dc, full);
        std::vector<std::string> texts;
        for (const TextRecord& t : dc.Texts())
            texts.push_back(t.utf8);
        return texts;
    }
    // Reads the rectangles of the latest paint, so it is only meaningful after Paint.
    static Point At(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)].Center(); }

    // The 1000 × 700 surface holds the 800 × 600 screen at (100, 50) with room to spare, so pixel
    // reads inside any panel stay on the bitmap.
    Bitmap surface{1000, 700, kBlack};
    CTeam club;
    HeadlessModalRunner runner;

private:
    ModalRunner* previousRunner_ = nullptr;
};

bool Shows(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

TEST_F(IndividualSkills, ThePanelsAndBarsAreLaidOutFromTheScreen) {
    FillSquad(20);
    Paint();
    EXPECT_EQ(g_screenButtonRects[kFirstSkillPanel], (Rect{150, 100, 350, 283}));
    // With three panels a row, panel 4 is the middle of the second row and panel 8 the last of the
    // third.
    EXPECT_EQ(g_screenButtonRects[kFirstSkillPanel + 4], (Rect{383, 283, 583, 466}));
    EXPECT_EQ(g_screenButtonRects[kFirstSkillPanel + 8], (Rect{616, 466, 816, 649}));
    EXPECT_EQ(g_screenButtonRects[kLeftSkillBarUp], (Rect{100, 125, 125, 150}));
    EXPECT_EQ(g_screenButtonRects[kLeftSkillBarDown], (Rect{100, 625, 125, 650}));
    EXPECT_EQ(g_screenButtonRects[kLeftSkillBar], (Rect{100, 150, 125, 625}));
    EXPECT_EQ(g_screenButtonRects[kRightSkillBar], (Rect{875, 150, 900, 625}));
    // Twenty players in rows of three make seven rows, the last holding two.
    EXPECT_EQ(g_skillListRows, 7);
}

// A narrow screen makes the cells square and centres the grid's rows.
TEST_F(IndividualSkills, ANarrowScreenHasSquareCells) {
    FillSquad(9);
    RecordingDeviceContext dc(&surface);
    club.DrawScreen({0, 0, 400, 600}, kScreenIndividual, dc, true);
    // u = 50; cells of 100 × 183 become 100 × 100, the grid 83 × 3 / 2
    // shorter at both ends.
    EXPECT_EQ(g_screenButtonRects[kFirstSkillPanel], (Rect{25, 174, 125, 274}));
    EXPECT_EQ(g_screenButtonRects[kFirstSkillPanel + 4], (Rect{141, 274, 241, 374}));
}

TEST_F(IndividualSkills, ThePanelsShowTheSquadFromTheTopRowOn) {
    FillSquad(20);
    // Top row 1 shows the three visible rows from index 3, so P3 to P11 appear, and P2 and P12 do
    // not.
    g_skillListTopRow = 1;
    const std::vector<std::string> texts = Paint();
    EXPECT_TRUE(Shows(texts, "Player - individual skills"));
    EXPECT_FALSE(Shows(texts, "P2"));
    for (int i = 3; i < 12; ++i)
        EXPECT_TRUE(Shows(texts, "P" + std::to_string(i))) << i;
    EXPECT_FALSE(Shows(texts, "P12"));
}

TEST_F(IndividualSkills, APanelWithAPlayerOpensHisSkillChoiceAndTheArrowsAndBarsScroll) {
    FillSquad(20);  // seven rows, the last one of two players
    struct Case {
        const char* what;
        int topBefore;
        int entry;  // whose centre is clicked; -1 for the point below
        bool changed;
        bool redraw;
        int topAfter;
        bool choice;  // the skill choice was opened
    };
    // The top row can reach 4, which is seven rows less the three shown. At top 4, panel 7 is
    // index 4 × 3 + 7 = 19, the last player, and panel 8 would be index 20, past the squad.
    const Case cases[] = {
        {"the first panel", 0, kFirstSkillPanel, true, false, 0, true},
        {"the last player's panel", 4, kFirstSkillPanel + 7, true, false, 4, true},
        {"an empty panel after the squad", 4, kFirstSkillPanel + 8, false, true, 4, false},
        {"left up", 2, kLeftSkillBarUp, true, true, 1, false},
        {"right up at the top stays", 0, kRightSkillBarUp, true, true, 0, false},
        {"left down", 3, kLeftSkillBarDown, true, true, 4, false},
        {"right down at the end stays", 4, kRightSkillBarDown, true, true, 4, false},
        // (387 - 150) × 256 / (475 × 16 / 5) / 16
        {"the middle of the left bar", 0, kLeftSkillBar, true, true, 2, false},
        {"the middle of the right bar", 4, kRightSkillBar, true, true, 2, false},
        {"beside everything", 3, -1, false, true, 3, false},
    };
    for (const Case& c : cases) {
        g_skillListTopRow = c.topBefore;
        Paint();
        // Clearing makes each case count only the dialog its own click opens.
        runner.ClearRecords();
        // Starting at true lets a case see whether the handler cleared the flag.
        bool redraw = true;
        // (112, 100) lies in the left bar's column at y = 100, above its up arrow at y = 125, so
        // it hits no entry.
        const Point p = c.entry >= 0 ? At(c.entry) : Point{112, 100};
        EXPECT_EQ(club.OnScreenLButtonDown(p, kScreenIndividual, &redraw), c.changed) << c.what;
        EXPECT_EQ(redraw, c.redraw) << c.what;
        EXPECT_EQ(g_skillListTopRow, c.topAfter) << c.what;
        EXPECT_EQ(runner.Records().size(), c.choice ? 1u : 0u) << c.what;
    }
}

TEST_F(IndividualSkills, SmallSquadsDoNotScroll) {
    // Up to nine players fit the three visible rows, so arrows, bars and the wheel keep the top at
    // 0, though the wheel still reports that it took the event.
    for (const int players : {0, 5, 9}) {
        FillSquad(players);
        g_skillListTopRow = 0;
        Paint();
        for (const int entry : {kLeftSkillBarDown, kRightSkillBar, kLeftSkillBar}) {
            bool redraw = false;
            club.OnScreenLButtonDown(At(entry), kScreenIndividual, &redraw);
            EXPECT_EQ(g_skillListTopRow, 0) << players << " players, entry " << entry;
        }
        EXPECT_TRUE(club.OnScreenMouseWheel(At(kFirstSkillPanel), 3, kScreenIndividual));
        EXPECT_EQ(g_skillListTopRow, 0) << players << " players";
    }
}

TEST_F(IndividualSkills, TheWheelMovesTheRowsWithinTheGrid) {
    FillSquad(20);
    Paint();
    struct Case {
        int rows;
        int top;
    };
    // The cases run in sequence from top 0. 0 + 2 = 2, then 3, then +10 stops at 4, −1 gives 3,
    // and −10 stops at 0.
    for (const Case c : {Case{2, 2}, Case{1, 3}, Case{10, 4}, Case{-1, 3}, Case{-10, 0}}) {
        EXPECT_TRUE(club.OnScreenMouseWheel(At(kFirstSkillPanel), c.rows, kScreenIndividual));
        EXPECT_EQ(g_skillListTopRow, c.top) << c.rows;
    }
}

// A skill choice repaints only the panels: the frame under each comes back
// first, so a panel without a player is background again.
TEST_F(IndividualSkills, ARepaintOfThePanelsPutsTheirBackgroundBack) {
    constexpr Colour kBackground = Rgb(20, 40, 60);
    // A plain background bitmap, registered at its size, makes the restored frame recognisable by
    // colour.
    g_bmpBackGame.Create(8, 6, kBackground);
    g_layoutPoints[kLayoutBackGame] = {8, 6};
    FillSquad(9);
    Paint();
    const Rect& last = g_screenButtonRects[kFirstSkillPanel + 8];
    const Point onCard{last.left + 10, last.top + 10};
    EXPECT_NE(surface.GetPixel(onCard.x, onCard.y), kBackground);
    // Dropping the ninth player empties the last panel, and the panel-only repaint must show
    // background where his card was.
    club.squad.pop_back();
    Paint(false);
    EXPECT_EQ(surface.GetPixel(onCard.x, onCard.y), kBackground);
}

}  // namespace individual_skills_screen_test
