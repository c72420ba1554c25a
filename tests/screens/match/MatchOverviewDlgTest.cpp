/*
 * Exercises the match overview's figures and the CMatchOverviewDlg built over MatchUnderTest's
 * match. The dialog tests queue steps and mouse down and up events on a ScriptedWindowSystem and
 * then call OpenOnScreen. This runs Open under a WindowModalRunner whose windowless questions go
 * to windowless. Several tests replace globals such as g_manager.world, g_manager.nationalTeam or
 * g_bmpBackDialog and restore them after Open returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/Random.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/Text.h"
#include "platform/WindowModalRunner.h"
#include "screens/match/MatchOverviewDlg.h"
#include "screens/match/MatchOverviewFigures.h"
#include "ui/SkinBitmaps.h"
#include "tests/engine/MatchFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/World.h"

namespace match_overview_dlg_test {

TEST(MatchOverviewFigures, BettingQuotasFromTheStrengths) {
    struct Case {
        float home, away;
        const char* quotas;
    };
    // Equal strengths, zero included, give the same quotas, and swapping home and away mirrors the
    // home and away quotas.
    for (const Case& c : {Case{50, 50, "2.00 / 8.00 / 2.00"}, Case{0, 0, "2.00 / 8.00 / 2.00"},
                          Case{60, 20, "1.05 / 66.66 / 15.87"}, Case{20, 60, "15.87 / 66.66 / 1.05"}}) {
        SCOPED_TRACE(c.quotas);
        EXPECT_EQ(BettingQuotas(c.home, c.away), c.quotas);
    }
}

TEST(MatchOverviewFigures, SpiritFaces) {
    // Spirit falls into bands of forty: 0 to 39 gives face 5, 40 to 79 gives 1, 80 to 119 gives 2,
    // 120 to 159 gives 0, and from 160 on it is 3.
    const std::vector<std::pair<int, int>> cases = {{0, 5},   {39, 5},  {40, 1},  {79, 1},  {80, 2},
                                                    {119, 2}, {120, 0}, {159, 0}, {160, 3}, {200, 3}};
    for (const auto& [spirit, face] : cases)
        EXPECT_EQ(SpiritFace(spirit), face) << spirit;
}

// A national match is one of the national team he coaches; without one his
// field holds the no-club stand-in, which also fills an empty cup place.
TEST(MatchOverviewFigures, ANationalMatchIsOneOfHisNationalTeam) {
    CTeam club, national;
    // Saved so the global national team can be restored once the cases are done.
    CTeam* const saved = g_manager.nationalTeam;
    const struct {
        const char* what;
        CTeam* coached;
        CTeam* away;
        bool national;
    } cases[] = {
        {"his national team plays", &national, &club, true},
        {"his club meets an empty cup place", &g_noClubTeam, &g_noClubTeam, false},
        {"his club meets another club", &g_noClubTeam, &national, false},
    };
    for (const auto& c : cases) {
        g_manager.nationalTeam = c.coached;
        CMatch match;
        // The coached national team plays at home only in the first case. Otherwise a plain club
        // plays at home.
        match.home.team = c.coached == &national ? &national : &club;
        match.away.team = c.away;
        EXPECT_EQ(IsNationalTeamMatch(match), c.national) << c.what;
    }
    g_manager.nationalTeam = saved;
}

// The dialog over a match of two generated clubs, on a scripted screen.
class MatchOverviewDlgTest : public ::testing::Test {
protected:
    MatchOverviewDlgTest() {
        m.match.referees.names = {"Kurz", "Lang"};
        m.match.referees.competence = 7;
        m.match.referees.toughness = 4;
        // A crowd equal to the arena's capacity makes the strength page show "(sold out)".
        m.match.spectators = m.homeTeam->arena.GetCapacity();
    }

    bool OpenOnScreen() {
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool ok = dlg.Open(m.match);
        SetModalRunner(previous);
        return ok;
    }
    // The target rectangle is asked for when the step runs, so it comes from the layout painted at
    // that moment. The down and up events are queued for the window system to deliver.
    void Press(std::function<Rect()> where) {
        screen.AddStep([this, where] {
            const Point at = dlg.ClientToScreen(where().Center());
            screen.Queue(InputEvent::Down(at));
            screen.Queue(InputEvent::Up(at));
        });
    }

    MatchUnderTest m;
    CMatchOverviewDlg dlg;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
};

// OK confirms, cancel (strength page only) refuses, the page button turns
// the page; on the club page the lower left corner is the page button.
TEST_F(MatchOverviewDlgTest, ThePictureButtons) {
    enum Button { kOk, kCancel, kPage, kLowerLeft };
    struct Case {
        std::vector<Button> presses;
        bool confirmed;
        bool strengthPageAtEnd;
    };
    const Case cases[] = {
        {{kOk}, true, true},
        {{kCancel}, false, true},
        {{kPage, kOk}, true, false},
        {{kPage, kPage, kCancel}, false, true},
        {{kPage, kLowerLeft, kCancel}, false, true},
    };
    // Each case gets its own screen and dialog, so no page or result carries over between cases.
    for (const Case& c : cases) {
        ScriptedWindowSystem onScreen;
        CMatchOverviewDlg overview;
        Rect lowerLeft;
        for (Button b : c.presses)
            onScreen.AddStep([&, b] {
                const MatchOverviewLayout& l = overview.PaintedLayout();
                // Records the cancel area from the first press's layout, taken on the strength
                // page. On the club page that spot is the page button.
                if (lowerLeft.IsEmpty())
                    lowerLeft = l.cancel;
                // kLowerLeft clicks the corner remembered from the strength page. In the last
                // case, on the club page, that corner turns back to the strength page, so cancel
                // then refuses.
                const Rect target = b == kOk ? l.ok : b == kCancel ? l.cancel : b == kPage ? l.page : lowerLeft;
                const Point at = overview.ClientToScreen(target.Center());
                onScreen.Queue(InputEvent::Down(at));
                onScreen.Queue(InputEvent::Up(at));
            });
        WindowModalRunner runner(onScreen, windowless);
        ModalRunner* previous = SetModalRunner(&runner);
        EXPECT_EQ(overview.Open(m.match), c.confirmed) << c.presses.size();
        SetModalRunner(previous);
        EXPECT_EQ(overview.OnStrengthPage(), c.strengthPageAtEnd) << c.presses.size();
    }
}

TEST_F(MatchOverviewDlgTest, TheClubPageHasNoCancelButton) {
    const Rect client{0, 0, 800, 528};
    // Lays out the same 800 by 528 client once per page.
    const MatchOverviewLayout strength = LayOutMatchOverview(client, true);
    const MatchOverviewLayout club = LayOutMatchOverview(client, false);
    EXPECT_TRUE(club.cancel.IsEmpty());
    EXPECT_EQ(club.page, strength.cancel);
    EXPECT_EQ(strength.page.bottom, strength.cancel.top - 10);
    // OK sits 20 pixels in from the right and the bottom, at 780 and 508, and is 50 wide.
    EXPECT_EQ(strength.ok.right, client.right - 5 - 15);
    EXPECT_EQ(strength.ok.bottom, client.bottom - 5 - 15);
    EXPECT_EQ(strength.ok.Width(), 50);
}

// The page button draws the new page at once onto the dialog's picture,
// whole over the skin's background, so nothing waits for a repaint.
TEST_F(MatchOverviewDlgTest, ThePageButtonDrawsTheNewPageAtOnce) {
    const Bitmap savedBackground = g_bmpBackDialog;
    // Replaces the skin's background with a plain 16 by 16 bitmap, to be put back after Open
    // returns.
    g_bmpBackDialog.Create(16, 16, Rgb(60, 80, 120));
    std::vector<bool> invalid, asWhole;
    for (int turn = 0; turn < 2; ++turn)
        screen.AddStep([&] {
            // Turns the page, then paints the whole dialog into a separate bitmap and compares it
            // pixel by pixel with the dialog's own picture.
            dlg.OnLButtonDown(0, dlg.PaintedLayout().page.Center());
            invalid.push_back(dlg.IsInvalid());
            Bitmap whole(dlg.Surface().Width(), dlg.Surface().Height());
            DeviceContext dc(&whole);
            dlg.OnPaint(dc);
            // Computed in size_t so that width times height cannot overflow an int.
            const size_t n = static_cast<size_t>(whole.Width()) * static_cast<size_t>(whole.Height());
            asWhole.push_back(std::equal(whole.Pixels(), whole.Pixels() + n, dlg.Surface().Pixels()));
        });
    Press([this] { return dlg.PaintedLayout().ok; });
    EXPECT_TRUE(OpenOnScreen());
    g_bmpBackDialog = savedBackground;
    EXPECT_EQ(invalid, (std::vector<bool>{false, false}));
    EXPECT_EQ(asWhole, (std::vector<bool>{true, true}));
}

// Both pages name what they compare; without maps (no world) the club page
// starts no travel line.
TEST_F(MatchOverviewDlgTest, BothPagesShowTheirRows) {
    std::vector<std::string> strength, club;
    // Records the strength page, turns to the club page, records it, and confirms. The steps run
    // in the order queued.
    screen.AddStep([&] { strength = PaintedTexts(dlg); });
    Press([this] { return dlg.PaintedLayout().page; });
    screen.AddStep([&] { club = PaintedTexts(dlg); });
    Press([this] { return dlg.PaintedLayout().ok; });
    EXPECT_TRUE(OpenOnScreen());
    const auto shows = [](const std::vector<std::string>& texts, const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    const std::vector<std::string> strengthRows = {
        "match overview", "Home club", "Away club", "team strength", "team figures", "defence", "offence",
        "goalkeeper", "team attitude", "fighting spirit", "team spirit", "training condition", "coach", "general",
        "referee Kurz / Lang (comp. 7,tough 4)", Format("spectators %d (sold out)", static_cast<int>(m.match.spectators))};
    for (const std::string& text : strengthRows)
        EXPECT_TRUE(shows(strength, text)) << text;
    for (const char* text : {"manager", "cash", "team's worth", "media attention", "quotas"})
        EXPECT_TRUE(shows(club, text)) << text;
    // Without a world there are no maps, so the travel point stays at the origin.
    EXPECT_EQ(dlg.TravelPoint().x, 0);
    EXPECT_EQ(dlg.TravelPoint().y, 0);
}

// The strength page's "general" lines stand in the band from a quarter to
// three quarters of the content's width.
TEST_F(MatchOverviewDlgTest, TheGeneralLinesStandInTheMiddleHalf) {
    std::vector<TextRecord> texts;
    screen.AddStep([&] {
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        texts = dc.Texts();
    });
    Press([this] { return dlg.PaintedLayout().ok; });
    EXPECT_TRUE(OpenOnScreen());
    const Rect& content = dlg.PaintedLayout().content;
    // For a content width of 760, for example, quarter is 190, and each line must lie between left
    // + 190 and right - 190.
    const int quarter = content.Width() / 4;
    int found = 0;
    for (const TextRecord& t : texts) {
        // Only "general" and the lines starting with "referee " or "spectators " are checked, and
        // all three must be found.
        if (t.utf8 != "general" && t.utf8.rfind("referee ", 0) != 0 && t.utf8.rfind("spectators ", 0) != 0)
            continue;
        EXPECT_GE(t.rect.left, content.left + quarter) << t.utf8;
        EXPECT_LE(t.rect.right, content.right - quarter) << t.utf8;
        ++found;
    }
    EXPECT_EQ(found, 3);
}

// On the club page two clubs of one nation lie on its map, each town a
// black dot; the page button starts the line from the away club's town,
// one step a tick, until it reaches the home club's; back on the strength
// page it stops. The line is drawn straight onto the dialog's picture: a
// repaint wipes it.
TEST_F(MatchOverviewDlgTest, TheTravelLineRunsFromTheAwayTownToTheHomeTown) {
    std::unique_ptr<CWorld> world = MakeSampleWorld();
    CWorld* const savedWorld = g_manager.world;
    g_manager.world = world.get();
    CLeague& league = *world->continents[0]->nations[0]->leagues[0];
    m.match.home.team = league.clubs[0].get();
    m.match.away.team = league.clubs[1].get();
    // Packs the town's map coordinates into one number, x in the low byte and y shifted by 8, so
    // home lies at (30, 40) and away at (120, 100). The shift binds tighter than the bitwise or.
    m.match.home.team->mapPosition = 30 | 40 << 8;
    m.match.away.team->mapPosition = 120 | 100 << 8;
    Point home, away, start, middle, end;
    int steps = 0;
    Colour drawn = 0, repainted = 0;
    std::vector<Colour> dots;
    Press([this] { return dlg.PaintedLayout().page; });
    screen.AddStep([&] {
        home = dlg.HomeTown();
        away = dlg.AwayTown();
        // Samples three pixels along each town's diagonal, at -3, 0 and +2. All six must be black.
        for (const Point town : {home, away})
            for (const int d : {-3, 0, 2})
                dots.push_back(dlg.Surface().GetPixel(town.x + d, town.y + d));
        steps = dlg.TravelSteps();
        start = dlg.TravelPoint();
        // The first tick puts the line's point at the away town. The loop then ticks past the step
        // count, and the point must stop at the home town.
        dlg.OnTimer(CMatchOverviewDlg::kTravelTimer);
        middle = dlg.TravelPoint();
        for (int tick = 1; tick < steps + 3; ++tick)
            dlg.OnTimer(CMatchOverviewDlg::kTravelTimer);
        end = dlg.TravelPoint();
        const Point half{(home.x + away.x) / 2, (home.y + away.y) / 2};
        drawn = dlg.Surface().GetPixel(half.x, half.y);
        // A whole repaint over the picture must wipe the red pixel at the line's midpoint.
        DeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        repainted = dlg.Surface().GetPixel(half.x, half.y);
    });
    Press([this] { return dlg.PaintedLayout().page; });
    Press([this] { return dlg.PaintedLayout().ok; });
    EXPECT_TRUE(OpenOnScreen());
    g_manager.world = savedWorld;

    ASSERT_NE(home.x, 0);
    EXPECT_LT(home.x, away.x);
    EXPECT_LT(home.y, away.y);
    const int dx = home.x - away.x, dy = home.y - away.y;
    // The number of steps is the distance between the towns as computed by IntRoot, but never
    // fewer than 2.
    EXPECT_EQ(steps, std::max(IntRoot(dx * dx + dy * dy, 2), 2));
    EXPECT_EQ(dots, std::vector<Colour>(6, kBlack)) << "each town is a black dot of the town dot's width";
    EXPECT_EQ(start.x, 0) << "nothing drawn before the first tick";
    EXPECT_EQ(middle.x, away.x);
    EXPECT_EQ(middle.y, away.y);
    EXPECT_EQ(end.x, home.x);
    EXPECT_EQ(end.y, home.y);
    EXPECT_EQ(drawn, Rgb(196, 32, 32));
    EXPECT_NE(repainted, drawn);
    EXPECT_TRUE(dlg.OnStrengthPage());
    EXPECT_EQ(dlg.TravelPoint().x, 0) << "the strength page stops the line";
}

// His national team's match shows both national teams' cards with their
// tournaments; a club match shows the club cards.
TEST_F(MatchOverviewDlgTest, ANationalTeamsMatchShowsTheNationalCards) {
    std::unique_ptr<CWorld> world = MakeSampleWorld();
    CWorld* const savedWorld = g_manager.world;
    CTeam* const savedNationalTeam = g_manager.nationalTeam;
    g_manager.world = world.get();
    CContinent& continent = *world->continents[0];
    m.match.home.team = &continent.nations[0]->nationalTeam;
    m.match.away.team = &continent.nations[1]->nationalTeam;
    struct Case {
        CTeam* coached;
        bool national;
    };
    // Both cases use the same two national teams. Only the coached team changes, and that alone
    // switches between national and club cards.
    for (const Case& c : {Case{m.match.home.team, true}, Case{&g_noClubTeam, false}}) {
        g_manager.nationalTeam = c.coached;
        std::vector<std::string> club;
        Press([this] { return dlg.PaintedLayout().page; });
        screen.AddStep([&] { club = PaintedTexts(dlg); });
        Press([this] { return dlg.PaintedLayout().ok; });
        EXPECT_TRUE(OpenOnScreen());
        // A national match shows "fitness" on each of the two national cards. A club match shows
        // none and shows the table position instead.
        EXPECT_EQ(std::count(club.begin(), club.end(), "fitness"), c.national ? 2 : 0) << c.national;
        EXPECT_EQ(Shows(club, "recent table position"), !c.national);
        EXPECT_EQ(ShowsPart(club, continent.championship.name), c.national);
    }
    g_manager.nationalTeam = savedNationalTeam;
    g_manager.world = savedWorld;
}

// A runner without a window is told the pairing; its answer decides.
TEST_F(MatchOverviewDlgTest, WithoutAWindowTheAnswerDecides) {
    ModalRunner* previous = SetModalRunner(&windowless);
    // The scripted cancel refuses the first overview. The test expects the second call, with no
    // answer left, to confirm.
    windowless.Script(ModalAnswer::Cancel());
    EXPECT_FALSE(m.match.ShowOverview());
    EXPECT_TRUE(m.match.ShowOverview());
    SetModalRunner(previous);
    ASSERT_EQ(windowless.Records().size(), 2u);
    // Each record carries the kind of question and the pairing as home club and away club.
    EXPECT_EQ(windowless.Records()[0].kind, "match overview");
    EXPECT_EQ(windowless.Records()[0].text, "Home club - Away club");
}

}  // namespace match_overview_dlg_test
