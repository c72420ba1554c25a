/*
 * Tests of the game menu screen that CTeam::DrawScreen paints for kScreenGameMenu, and of the
 * click handling in OnScreenLButtonDown. The fixture installs a headless modal runner that answers
 * the confirmation questions, sets the manager's name and the game date, and paints into a
 * recording context over a 1000 x 700 black bitmap. Painting fills the global g_screenButtonRects,
 * which clicks are tested against, so a test paints before it clicks. Shared globals such as
 * g_gameMenuPage, g_gameMenuChoice, g_highscores, g_manager and the skin colours carry state from
 * painting to clicking.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/ScreenWords.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/shell/GameMenuScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "ui/PaintSettings.h"
#include "world/GameDate.h"
#include "world/HighscoreList.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Team.h"

namespace game_menu_screen_test {

// The screen in the middle of a 1000 x 700 surface: h = 600 / 12 = 50.
constexpr Rect kScreen{100, 50, 900, 650};
// The same value as h in the comment above; the buttons are stacked one unit apart.
constexpr int kUnit = 50;
// Lies wholly left of and above the screen, so a click at its centre, (-5, -5), can hit only a
// rectangle placed there.
constexpr Rect kPressed{-10, -10, 0, 0};

// The user's club shows the screen; its questions are answered by a
// scripted dialog runner.
class GameMenu : public ::testing::Test {
protected:
    // Installed before each test and the previous runner put back in TearDown, so questions are
    // never answered by another test's runner.
    void SetUp() override {
        previousRunner_ = SetModalRunner(&runner);
        g_manager.firstName = "Erik";
        g_manager.lastName = "Lindqvist";
        // The options page shows this date as "07.07.03".
        g_gameDate = Date(2003, 7, 7);
    }
    void TearDown() override { SetModalRunner(previousRunner_); }

    // Paints the game menu screen, with full true also painting the background, and returns the
    // drawn texts in drawing order.
    std::vector<std::string> Paint(bool full) {
        RecordingDeviceContext dc(&surface);
        club.DrawScreen(kScreen, kScreenGameMenu, dc, full);
        std::vector<std::string> texts;
        for (const TextRecord& t : dc.Texts())
            texts.push_back(t.utf8);
        return texts;
    }
    bool Click(Point p, bool* redraw) { return club.OnScreenLButtonDown(p, kScreenGameMenu, redraw); }

    Bitmap surface{1000, 700, kBlack};
    CTeam club;
    HeadlessModalRunner runner;

private:
    ModalRunner* previousRunner_ = nullptr;
};

// True when every pixel still has the black start colour, that is, when nothing was painted.
bool IsBlack(const Bitmap& b) {
    return std::all_of(b.Pixels(), b.Pixels() + b.Width() * b.Height(), [](uint32_t p) { return p == kBlack; });
}

TEST_F(GameMenu, TheSixButtonsStandInAColumnAndAClickChoosesTheOneUnderIt) {
    Paint(true);
    // The first button spans x 300 to 700 and y 250 to 300: 400 wide and one unit high.
    EXPECT_EQ(g_screenButtonRects[0], (Rect{300, 250, 700, 300}));
    // Each following button lies exactly one unit below the one before, so the six buttons fill y
    // 250 to 550.
    for (int i = 1; i < kGameMenuButtonCount; ++i) {
        Rect below = g_screenButtonRects[i - 1];
        below.Offset(0, kUnit);
        EXPECT_EQ(g_screenButtonRects[i], below) << i;
    }
    struct Case {
        Point p;
        bool ok;
        int choice;
        const char* asked;  // the question's title, null for none
        const char* text;
    };
    const char* kNewGameText = "Do you really like to quit the game and start a new game?";
    const char* kQuitText = "Do you really want to quit the game ?";
    // New game and quit game ask a question first and choose only on OK; Cancel leaves no choice.
    // The other buttons choose without asking. Point (299, 275) is one pixel left of x 300, and
    // (500, 550) lies on the bottom edge of the last button, which counts as outside.
    const Case cases[] = {
        {g_screenButtonRects[0].Center(), true, kChoiceNewGame, "new game", kNewGameText},
        {g_screenButtonRects[0].Center(), false, kNoMenuChoice, "new game", kNewGameText},
        {g_screenButtonRects[1].Center(), true, kChoiceGameOptions, nullptr, nullptr},
        {g_screenButtonRects[2].Center(), true, kChoiceSoundOptions, nullptr, nullptr},
        {g_screenButtonRects[3].Center(), true, kChoiceSaveGame, nullptr, nullptr},
        {g_screenButtonRects[4].Center(), true, kChoiceLoadGame, nullptr, nullptr},
        {g_screenButtonRects[5].Center(), true, kChoiceQuitGame, "quit game", kQuitText},
        {g_screenButtonRects[5].Center(), false, kNoMenuChoice, "quit game", kQuitText},
        {{299, 275}, true, kNoMenuChoice, nullptr, nullptr},  // just left of the column
        {{500, 550}, true, kNoMenuChoice, nullptr, nullptr},  // just below it
    };
    for (const Case& c : cases) {
        runner.ClearRecords();
        if (c.asked)
            runner.Script(c.ok ? ModalAnswer::Ok() : ModalAnswer::Cancel());
        // Preset so that a click choosing nothing must actively reset the choice to kNoMenuChoice.
        g_gameMenuChoice = kChoiceLoadGame;  // left by an earlier click
        bool redraw = false;
        // No menu click asks for a repaint through the return value.
        EXPECT_FALSE(Click(c.p, &redraw)) << c.choice;
        EXPECT_EQ(g_gameMenuChoice, c.choice) << c.p.x << "," << c.p.y;
        EXPECT_EQ(g_gameMenuPage, kOptionsPage);
        ASSERT_EQ(runner.Records().size(), c.asked ? 1u : 0u) << c.choice;
        if (c.asked) {
            EXPECT_EQ(runner.Records()[0].title, c.asked);
            EXPECT_EQ(runner.Records()[0].text, c.text);
            // Both questions carry the same flags and extra value.
            EXPECT_EQ(runner.Records()[0].flags, 0x168u);
            EXPECT_EQ(runner.Records()[0].extra, 4);
        }
    }
}

// The sub-buttons press buttons 9 and 10 by a click off the screen.
TEST_F(GameMenu, ThePageButtonsSwitchThePageForAWholeRepaint) {
    struct Case {
        int from;
        int button;
        int page;
    };
    const Case cases[] = {
        {kOptionsPage, kHighscorePageButton, kHighscorePage},
        {kHighscorePage, kOptionsPageButton, kOptionsPage},
        {kOptionsPage, kOptionsPageButton, kOptionsPage},
    };
    for (const Case& c : cases) {
        // Sets the starting page and then paints, so that the rectangles are laid out for that
        // page.
        g_gameMenuPage = c.from;
        Paint(true);
        // Moved after painting, because a paint lays the rectangles out again and would overwrite
        // it.
        g_screenButtonRects[static_cast<size_t>(c.button)] = kPressed;
        bool redraw = false;
        // A page-button click returns true, sets redraw and clears any menu choice; this holds
        // even when the page does not change, as in the third case.
        EXPECT_TRUE(Click(kPressed.Center(), &redraw)) << c.button;
        EXPECT_TRUE(redraw);
        EXPECT_EQ(g_gameMenuPage, c.page);
        EXPECT_EQ(g_gameMenuChoice, kNoMenuChoice);
    }
}

// The page buttons the screen before left in the rectangles take no click
// of the options page.
TEST_F(GameMenu, AButtonOfTheScreenBeforeDoesNotActOnTheOptionsPage) {
    // His club stands in a league of a nation, as in every game.
    CLeague league;
    CNation nation;
    g_manager.club = &club;
    g_manager.league = &league;
    g_manager.nation = &nation;
    {
        RecordingDeviceContext dc(&surface);
        // Painting the personal screen leaves its page-button rectangles in the global table.
        club.DrawScreen(kScreen, kScreenPersonal, dc, true);
    }
    for (const int button : {kOptionsPageButton, kHighscorePageButton}) {
        const Rect left = g_screenButtonRects[static_cast<size_t>(button)];
        ASSERT_FALSE(left.IsEmpty()) << "the personal screen's bottom bar";
        g_gameMenuPage = kOptionsPage;
        // Painting the options page must drop or replace those rectangles, so a click at their old
        // centre neither switches the page nor chooses anything.
        Paint(true);
        bool redraw = false;
        EXPECT_FALSE(Click(left.Center(), &redraw)) << button;
        EXPECT_EQ(g_gameMenuPage, kOptionsPage) << button;
        EXPECT_EQ(g_gameMenuChoice, kNoMenuChoice) << button;
        // Repainted on each pass so the next button's rectangle is again the one the personal
        // screen laid out.
        RecordingDeviceContext dc(&surface);
        club.DrawScreen(kScreen, kScreenPersonal, dc, true);
    }
}

// A repaint without the background leaves the options page as it stands;
// the highscore page is painted whole, and takes no click of its own.
TEST_F(GameMenu, WithoutTheBackgroundOnlyTheHighscorePageIsPainted) {
    // Without the background the options page paints nothing: no texts, the surface stays black
    // and no buttons are laid out.
    EXPECT_TRUE(Paint(false).empty());
    EXPECT_TRUE(IsBlack(surface));
    EXPECT_TRUE(g_screenButtonRects[0].IsEmpty()) << "no buttons were laid out";

    // A whole paint first lays out the buttons, so the centre of the new game button is known.
    Paint(true);
    const Point newGame = g_screenButtonRects[0].Center();
    g_gameMenuPage = kHighscorePage;
    // A fresh black surface, so IsBlack judges only the partial paint.
    surface = Bitmap(1000, 700, kBlack);
    EXPECT_FALSE(Paint(false).empty());
    EXPECT_FALSE(IsBlack(surface));
    // The highscore page leaves every rectangle up to and including the highscore page button
    // empty, so a click at the old new game spot hits nothing.
    for (int k = 0; k <= kHighscorePageButton; ++k)
        EXPECT_TRUE(g_screenButtonRects[static_cast<size_t>(k)].IsEmpty()) << k;
    bool redraw = false;
    EXPECT_FALSE(Click(newGame, &redraw));
    EXPECT_EQ(g_gameMenuChoice, kNoMenuChoice);
    EXPECT_TRUE(runner.Records().empty());
}

TEST_F(GameMenu, TheOptionsPageShowsTheDateAndTheManager) {
    const std::vector<std::string> texts = Paint(true);
    // The title, then the six button labels, then the date and the manager's name: 1 + 6 + 2 = 9
    // texts.
    ASSERT_EQ(texts.size(), 1u + kGameMenuButtonCount + 2u);  // the title first
    EXPECT_EQ(texts[0], "options");
    for (int i = 0; i < kGameMenuButtonCount; ++i)
        EXPECT_EQ(texts[1 + i], g_gameMenuButtons[static_cast<size_t>(i)]);
    EXPECT_EQ(texts[7], "07.07.03");
    EXPECT_EQ(texts[8], "Erik Lindqvist");
}

// The texts of the careers' table: after its heading, six column titles,
// then row by row.
std::vector<std::string> CareerTexts(const std::vector<std::string>& texts) {
    // Skips the heading and the six column titles, hence heading + 7; without the heading the
    // result is empty.
    const auto heading = std::find(texts.begin(), texts.end(), "best careers");
    return heading == texts.end() ? std::vector<std::string>{} : std::vector<std::string>(heading + 7, texts.end());
}

TEST_F(GameMenu, AnUnusedHighscoreEntryShowsOnlyItsName) {
    g_highscores.names[0] = "Ole Hansen";
    g_highscores.clubs[0] = "IK Savehof";
    g_highscores.level[0] = 7;
    g_highscores.years[0] = 12;
    g_highscores.season[0] = 2009;
    g_highscores.score[0] = 87;
    for (int i = 1; i < kHighscoreEntries; ++i) {
        g_highscores.names[static_cast<size_t>(i)] = "unused " + std::to_string(i);
        g_highscores.clubs[static_cast<size_t>(i)] = "a club";
        g_highscores.score[static_cast<size_t>(i)] = 50;
    }
    g_gameMenuPage = kHighscorePage;
    // The used entry shows six cells: name, level, club, years, season 2009 as "09/10", and score
    // with a percent sign. The later entries show only their names, even though their club and
    // score are filled.
    std::vector<std::string> expected = {"Ole Hansen", "7", "IK Savehof", "12", "09/10", "87 %"};
    for (int i = 1; i < kHighscoreEntries; ++i)
        expected.push_back("unused " + std::to_string(i));
    EXPECT_EQ(CareerTexts(Paint(true)), expected);
}

// Without a club his successes alone make the total; the total row names
// the level of every five percent.
TEST_F(GameMenu, TheEvaluationShowsEachAreasResultWeightingAndShare) {
    // With g_noClubTeam as the club, the team and property areas give 0 %.
    g_manager.club = &g_noClubTeam;
    g_manager.promotions = 6;  // 1500 points, whose root the game takes as 39
    g_gameMenuPage = kHighscorePage;
    const std::vector<std::string> texts = Paint(true);
    // Skips "area" and the three column titles after it, so searches start at the first row.
    const auto rows = std::find(texts.begin(), texts.end(), "area") + 4;  // past the column titles
    // Returns the given number of texts starting at the area's name, or an empty vector if the
    // area is not drawn.
    const auto row = [&](const char* area, size_t cells) {
        const auto at = std::find(rows, texts.end(), area);
        return at == texts.end() ? std::vector<std::string>{} : std::vector<std::string>(at, at + cells);
    };
    EXPECT_EQ(row("team", 4), (std::vector<std::string>{"team", "0 %", "0.0 %", "0.0 %"}));
    // A result of 39 % with 100 % weighting gives a share of 39.0 %.
    EXPECT_EQ(row("actual successes", 4), (std::vector<std::string>{"actual successes", "39 %", "100.0 %", "39.0 %"}));
    EXPECT_EQ(row("property", 2), (std::vector<std::string>{"property", "0 %"}));
    // A total of 39 % gives level index 7, since 39 / 5 = 7 with one level per five percent.
    EXPECT_EQ(row("total", 3), (std::vector<std::string>{"total", "39 %", g_managerLevelNames[7]}));
}

// Both tables are light boxes with a dark edge: a cell left empty shows
// the box's fill.
TEST_F(GameMenu, TheHighscoreTablesAreLightBoxes) {
    // Two distinct colours, so the pixel check can tell which one fills the box.
    g_skinColours[0] = Rgb(20, 50, 100);
    g_skinColours[6] = Rgb(90, 160, 230);
    for (int i = 0; i < kHighscoreEntries; ++i)
        g_highscores.names[static_cast<size_t>(i)] = "unused";
    g_gameMenuPage = kHighscorePage;
    // Painted through its own context so the rectangles of the drawn texts can be read.
    RecordingDeviceContext dc(&surface);
    club.DrawScreen(kScreen, kScreenGameMenu, dc, true);
    // Finds a cell at the x centre of the column title and the y centre of the row's text. It
    // searches from the last drawn text backwards, so the latest drawing of a repeated text is
    // used, and gives (0, 0) if either text is missing.
    const auto cell = [&](const char* column, const char* row) {
        const auto at = [&](const char* text) {
            return std::find_if(dc.Texts().rbegin(), dc.Texts().rend(),
                                [&](const TextRecord& t) { return t.utf8 == text; });
        };
        const auto c = at(column), r = at(row);
        return c == dc.Texts().rend() || r == dc.Texts().rend() ? Point{0, 0}
                                                                 : Point{c->rect.Center().x, r->rect.Center().y};
    };
    struct Case {
        const char* column;
        const char* row;  // a row that leaves the column empty
    };
    // The property row has no weighting and an unused entry has no season, so both cells are drawn
    // without text.
    for (const Case& c : {Case{"weighting", "property"}, Case{"season", "unused"}}) {
        const Point p = cell(c.column, c.row);
        EXPECT_EQ(surface.GetPixel(p.x, p.y), Skin(6)) << c.column;
    }
}

TEST(GameMenuTotals, ASmallLossKeepsItsMinus) {
    struct Case {
        int tenths;
        const char* shown;
    };
    // FormatWeightedScore takes tenths of a percent: -5 becomes "-0.5 %", so a value between -1
    // and 0 keeps its minus sign even though its whole part is zero.
    const Case cases[] = {
        {-5, "-0.5 %"}, {-15, "-1.5 %"}, {-10, "-1.0 %"}, {0, "0.0 %"}, {7, "0.7 %"}, {385, "38.5 %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FormatWeightedScore(c.tenths), c.shown) << c.tenths;
}

}  // namespace game_menu_screen_test
