/*
 * Tests painting into bitmaps at the rectangles that LayOutScreenArea gives. PaintModeButtons
 * copies each button's cell, selected or not, from the button picture. PaintRunningTeamPanel
 * writes the team's bars, gauges and, during a live match, the score line; its texts are caught by
 * a RecordingDeviceContext and checked against the layout's rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/ScreenArea.h"
#include "platform/RecordingDeviceContext.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "world/Match.h"
#include "world/Player.h"
#include "world/Team.h"

namespace screen_area_test {

// A mode-button picture of 2 × 2 cells per button: column i, row s in the
// colour of button i, selected or not.
Colour CellColour(int button, bool selected) { return Rgb(40 * button + 10, selected ? 200 : 100, 0); }

// The 8 × 4 picture is filled so that x / 2 gives the button, 0 to 3, and rows 2 and 3 are the
// selected cells.
Bitmap ModeButtonPicture() {
    Bitmap picture(8, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            picture.Row(y)[x] = CellColour(x / 2, y >= 2);
    return picture;
}

// For screen ids 0 to 4, button i shows its selected cell exactly when the id is i + 1, so id 0
// selects none. Opposite corners of each 100 × 100 button are checked.
TEST(ModeButtons, EachButtonShowsItsCellTheCurrentScreensSelected) {
    // 403 wide: buttons of 100 × 100 from y 200; the last rectangle reaches 403.
    const ScreenAreaLayout l = LayOutScreenArea({0, 0, 403, 300}, {8, 4}, {}, {}, false);
    ASSERT_EQ(l.buttonHeight, 100);
    for (int screenId : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(screenId);
        Bitmap window(403, 300, kWhite);
        DeviceContext dc(&window);
        PaintModeButtons(dc, l, ModeButtonPicture(), screenId);
        for (int i = 0; i < kModeButtonCount; ++i) {
            const bool selected = screenId == i + 1;
            EXPECT_EQ(window.GetPixel(100 * i, 200), CellColour(i, selected)) << i;
            EXPECT_EQ(window.GetPixel(100 * i + 99, 299), CellColour(i, selected)) << i;
        }
        // The pixel just above the button row must stay white.
        EXPECT_EQ(window.GetPixel(100, 199), kWhite);
        EXPECT_EQ(window.GetPixel(400, 250), kWhite);  // the picture is a button wide
    }
}

// A home team with a known opponent and two players. Only the first is given a lineup slot and
// freshness 77; the bench player has freshness 13, so a panel that averaged the whole squad would
// show a different number.
class RunningTeamPanel : public ::testing::Test {
protected:
    void SetUp() override {
        team.name = "Home Club";
        team.shorthand = "HC";
        opponent.name = "Away Club";
        opponent.shorthand = "AC";
        team.nextOpponent = &opponent;
        team.AddPlayer(std::make_unique<CPlayer>());
        team.lineup[kSlotFirstDefence] = 1;
        team.squad[0]->freshness = 77;
        team.AddPlayer(std::make_unique<CPlayer>());  // on the bench
        team.squad[1]->freshness = 13;
    }

    // Returns the first recorded text equal to the given string, or nullptr when none was drawn.
    const TextRecord* Find(const std::string& text) const {
        const auto it = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                     [&](const TextRecord& t) { return t.utf8 == text; });
        return it == dc.Texts().end() ? nullptr : &*it;
    }
    // The text lies in the rectangle.
    static bool Within(const TextRecord* t, const Rect& r) {
        // A null text counts as outside, so a text that was never drawn fails the check.
        return t && t->rect.left >= r.left && t->rect.right <= r.right && t->rect.top >= r.top &&
               t->rect.bottom <= r.bottom;
    }

    CTeam team;
    CTeam opponent;
    Bitmap window{1200, 900, kWhite};
    RecordingDeviceContext dc{&window};
};

// In both layouts, the offence bar pairs the opponent's defence with the team's offence, and the
// defence bar the reverse. Each gauge's label lies in its own row.
TEST_F(RunningTeamPanel, BarsAndGaugesFillTheirRows) {
    for (bool live : {false, true}) {
        SCOPED_TRACE(live);
        dc.ClearTexts();
        const ScreenAreaLayout l = LayOutScreenArea({0, 0, 1200, 900}, {800, 160}, {400, 600}, {200, 150}, live);
        PaintRunningTeamPanel(dc, l, team, nullptr);
        EXPECT_TRUE(Within(Find("Away Club - defence"), l.offenceBar));
        EXPECT_TRUE(Within(Find("Home Club - offence"), l.offenceBar));
        EXPECT_TRUE(Within(Find("Away Club - offence"), l.defenceBar));
        EXPECT_TRUE(Within(Find("Home Club - defence"), l.defenceBar));
        EXPECT_TRUE(Within(Find("freshness"), l.freshness));
        EXPECT_TRUE(Within(Find("77"), l.freshness));  // the lineup, not the whole squad
        EXPECT_TRUE(Within(Find("fitness"), l.fitness));
        EXPECT_TRUE(Within(Find("team spirit"), l.teamSpirit));
        EXPECT_TRUE(Within(Find("fighting spirit"), l.fightingSpirit));
        // The score line is empty when not live, so the check only applies when live. With no
        // match passed, nothing may fall inside it.
        for (const TextRecord& t : dc.Texts())  // no match shown, an empty score line
            EXPECT_FALSE(live && Within(&t, l.scoreLine)) << t.utf8;
    }
}

// The shown match's score line fills its row once the user's match runs;
// before the kick-off the layout has no row for it and nothing is drawn.
TEST_F(RunningTeamPanel, ShownMatchScoreLineInItsRow) {
    // Goals are set to distinct numbers so that each one can be found among the drawn texts.
    CMatch match;
    match.home.team = &team;
    match.away.team = &opponent;
    match.home.goals = 17;
    match.away.goals = 23;
    struct Case {
        bool live;
        bool scoreShown;
    };
    // When live, the two names and both scores lie in the score line. Before kick-off, none of
    // them is drawn.
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        SCOPED_TRACE(c.live);
        dc.ClearTexts();
        const ScreenAreaLayout l =
            LayOutScreenArea({0, 0, 1200, 900}, {800, 160}, {400, 600}, {200, 150}, c.live);
        PaintRunningTeamPanel(dc, l, team, &match);
        for (const char* text : {"Home Club", "17", "23", "Away Club"}) {
            if (c.scoreShown) {
                EXPECT_TRUE(Within(Find(text), l.scoreLine)) << text;
            }
        }
        // The bar labels are whole strings such as "Home Club - offence", so a plain "Home Club"
        // can only come from the score line.
        EXPECT_EQ(Find("Home Club") != nullptr, c.scoreShown);
        EXPECT_TRUE(Within(Find("Away Club - defence"), l.offenceBar));
    }
}

}  // namespace screen_area_test
