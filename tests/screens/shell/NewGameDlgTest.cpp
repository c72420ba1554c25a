/*
 * Tests the three-page new game wizard: the start options on page 0, the nation activation lists
 * on page 1, and the club and national team columns on page 2. Most tests queue clicks, typing and
 * checks on the fixture's scripted screen, then call Open, which runs them in its modal loop. Open
 * returns true only when the last page is finished. Other tests check what the result leaves in
 * the global manager: the typed names, the coaching level, the chosen club and national team, and
 * the career rows that PrepareNewGame opens. The option to choose the active nations decides
 * whether page 1 is shown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "career/ManagerStart.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/shell/NewGameWizard.h"
#include "ui/PaintSettings.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"

namespace new_game_dlg_test {

// Stores each strength in the upper four bits of strengthTalent, so a strength of 13 is stored as
// 208.
void SetSquadStrengths(CTeam& team, const std::vector<int>& strengths) {
    team.squad.resize(strengths.size());
    for (size_t i = 0; i < strengths.size(); ++i)
        team.squad[i]->strengthTalent = static_cast<uint8_t>(strengths[i] << 4);
}

// Back on page 0 leaves the wizard with a negative page number, discards the typed name and
// deactivates no nation.
TEST_F(NewGameWizard, BackOnTheFirstPageCancelsAndWritesNothing) {
    g_manager.firstName = "Old";
    Type("Anna");
    Back();
    EXPECT_FALSE(dlg.Open(*world));
    EXPECT_LT(dlg.Page(), 0);
    EXPECT_EQ(g_manager.firstName, "Old");
    for (const auto& c : world->continents)
        for (const auto& n : c->nations)
            EXPECT_FALSE(n->IsInactive());
}

TEST_F(NewGameWizard, RealCareerWithTheOptionOffEndsOnTheFirstNext) {
    // With the active nations option off, page 1 is not shown and Real career finishes on the
    // first Next.
    options = 0;
    Type("Konstantinopolitanus");
    Next();
    EXPECT_TRUE(dlg.Open(*world));
    EXPECT_EQ(g_manager.firstName, "Konstantinopoli");  // the line takes 15 characters
    EXPECT_EQ(g_manager.coachingLevel, 1);
    EXPECT_EQ(g_manager.club, &g_noClubTeam);
    EXPECT_EQ(g_manager.nationalTeam, &g_noClubTeam);
    // The birthday packs the year in the upper 16 bits, the month in bits 8 to 15 and the day in
    // the low byte, so it is 1 January, twenty years before the start year.
    EXPECT_EQ(g_manager.birthday, static_cast<uint32_t>((world->startYear - 20) << 16 | 1 << 8 | 1));
    // Without a club his career opens no row: nothing would ever close it.
    g_manager.world = world.get();
    // PrepareNewGame reads the manager's world, so the world has to be set first.
    world->PrepareNewGame();
    EXPECT_TRUE(g_manager.clubCareerRows.empty());
    EXPECT_TRUE(g_manager.nationalCareerRows.empty());
}

// The new game's preparation empties the career and then opens the rows of
// the club and the national team chosen, in the start year.
TEST_F(NewGameWizard, AClubAndANationalTeamOpenOneRowEachInTheStartYear) {
    // With the option off, the first Next goes straight from page 0 to page 2.
    options = 0;
    Area(CNewGameDlg::kSelectClub);
    Next();
    // Picking the first nation, league and team fills the club choice; the continent and national
    // team rows choose the national team.
    FirstRow(CNewGameDlg::kNationColumn, 8);
    FirstRow(CNewGameDlg::kLeagueColumn, 8);
    FirstRow(CNewGameDlg::kTeamColumn, 8);
    FirstRow(CNewGameDlg::kContinentColumn, 6);
    // The continent's nations follow the row "none".
    Row(CNewGameDlg::kNationalTeamColumn, 1, 6);
    Next();
    ASSERT_TRUE(dlg.Open(*world));
    ASSERT_TRUE(g_manager.HasClub());
    ASSERT_TRUE(g_manager.HasNationalTeam());
    g_manager.world = world.get();
    world->PrepareNewGame();
    const auto startYear = static_cast<uint32_t>(world->startYear);
    EXPECT_EQ(g_manager.clubCareerRows, std::vector<uint32_t>{startYear});
    EXPECT_EQ(g_manager.clubCareerNames, std::vector<std::string>{g_manager.club->name});
    EXPECT_EQ(g_manager.nationalCareerRows, std::vector<uint32_t>{startYear});
    EXPECT_EQ(g_manager.nationalCareerNames, std::vector<std::string>{g_manager.nationalTeam->name});
}

// A club choice the wizard cannot complete (a league without teams) starts
// him without a club: his career opens no club row, and his first club
// later opens exactly one, which closes into one whole row.
TEST_F(NewGameWizard, AnIncompleteClubChoiceOpensNoRowAndAFirstClubOne) {
    // StartManagerCareer returns false for this reference and leaves the manager without a club.
    constexpr WorldRef kNamesNoClub = 0xFFFFFFFE;  // what the wizard passes then
    EXPECT_FALSE(StartManagerCareer(*world, kNamesNoClub, 0)) << "no club found";
    ASSERT_FALSE(g_manager.HasClub());
    g_manager.world = world.get();
    world->PrepareNewGame();
    EXPECT_TRUE(g_manager.clubCareerRows.empty());
    EXPECT_TRUE(g_manager.clubCareerNames.empty());

    CLeague& league = *world->continents[0]->nations[0]->leagues[0];
    g_manager.club = league.clubs[0].get();
    g_manager.league = &league;
    // Starting a club season opens a single row, and the true argument marks it as the first
    // station.
    g_manager.StartClubSeason(true);
    EXPECT_EQ(g_manager.clubCareerRows.size(), 1u);
    ASSERT_EQ(g_manager.clubCareerNames, std::vector<std::string>{league.clubs[0]->name});
    // Closing the station turns the open row into ten values, while the name list keeps its single
    // entry.
    g_manager.RecordCareerStation(false, false, false);
    EXPECT_EQ(g_manager.clubCareerRows.size(), 10u);
    EXPECT_EQ(g_manager.clubCareerNames.size(), 1u);
}

TEST_F(NewGameWizard, GoesThroughEveryPageAndBackRefusingWhatItMustNot) {
    // The default sample world starts with four active nations.
    const size_t nations = 4;
    Area(CNewGameDlg::kSelectClub);
    Next();
    Check([&] {
        ASSERT_EQ(dlg.Page(), 1);
        EXPECT_EQ(dlg.ActiveNations().size(), nations);
    });
    // The second continent's first active nation, deactivated while the
    // first continent is selected: refused across continents.
    Row(CNewGameDlg::kContinentList, 1, 12);
    FirstRow(CNewGameDlg::kActiveList, 4);
    // The selection of column 0 follows the continent of the picked active nation, here continent
    // 1.
    Check([&] { EXPECT_EQ(dlg.Selection(0), 1); });
    FirstRow(CNewGameDlg::kContinentList, 12);
    // Continent 0 is now selected while the active nation picked belongs to continent 1, so the
    // deactivation is refused and the count stays at four.
    Area(CNewGameDlg::kDeactivate);
    Check([&] { EXPECT_EQ(dlg.ActiveNations().size(), nations); });
    // On its own continent the selected nation goes, then all others but one.
    FirstRow(CNewGameDlg::kActiveList, 4);
    Area(CNewGameDlg::kDeactivate);
    Check([&] {
        EXPECT_EQ(dlg.ActiveNations().size(), nations - 1);
        EXPECT_EQ(dlg.PassiveCount(0), 1);
    });
    // Passivating the others leaves only the selected nation active.
    FirstRow(CNewGameDlg::kActiveList, 4);
    Area(CNewGameDlg::kPassivateOthers);
    Check([&] { EXPECT_EQ(dlg.ActiveNations().size(), 1u); });
    // Neither deactivation nor passivating the others can remove the last active nation, so the
    // count stays at one.
    Area(CNewGameDlg::kDeactivate);  // the last active nation stays
    Area(CNewGameDlg::kPassivateOthers);
    Check([&] { EXPECT_EQ(dlg.ActiveNations().size(), 1u); });
    // Going on to page 2 and back checks that Back returns to page 1 while the option is on.
    Next();
    Back();
    Check([&] { EXPECT_EQ(dlg.Page(), 1); });
    Next();
    Check([&] { ASSERT_EQ(dlg.Page(), 2); });
    // The selections carry over from page 1, so nation and league are picked too.
    FirstRow(CNewGameDlg::kNationColumn, 8);
    FirstRow(CNewGameDlg::kLeagueColumn, 8);
    FirstRow(CNewGameDlg::kTeamColumn, 8);
    Next();
    EXPECT_TRUE(dlg.Open(*world));
    EXPECT_NE(g_manager.club, &g_noClubTeam);
    int passive = 0;
    for (const auto& c : world->continents)
        for (const auto& n : c->nations)
            passive += n->IsInactive();
    // Three of the four nations were deactivated, and finishing the wizard writes that into the
    // world.
    EXPECT_EQ(passive, 3);
}

// The nation rows of page 1 carry their country's name once, in the text
// colour, with no dark copy under it.
TEST_F(NewGameWizard, TheNationRowsWriteTheirNamesOncePlain) {
    Area(CNewGameDlg::kSelectClub);
    Next();
    Check([&] {
        ASSERT_EQ(dlg.Page(), 1);
        // Paints into a recording context, so the text calls and their colours can be inspected
        // instead of pixels.
        Bitmap surface(dlg.ClientRect().Width(), dlg.ClientRect().Height());
        RecordingDeviceContext dc(&surface);
        dlg.OnPaint(dc);
        int shown = 0;
        for (uint16_t key : dlg.ActiveNations()) {
            // Only nations of the selected continent are listed on page 1, so the rest are
            // skipped.
            if ((key >> 8) != dlg.Selection(0))
                continue;
            const std::string name = NationName(world->continents[key >> 8]->nations[key & 0xFF]->nationNumber);
            std::vector<Colour> colours;
            for (const TextRecord& t : dc.Texts())
                if (Utf8ToCp1252(t.utf8) == name)
                    colours.push_back(t.colour);
            // Exactly one text call per name, in skin colour 7, rules out a shadow copy drawn
            // under the name.
            EXPECT_EQ(colours, std::vector<Colour>{Skin(7)}) << name;
            ++shown;
        }
        EXPECT_GT(shown, 0);
    });
    // The steps run out before the wizard is finished, so Open reports cancel.
    EXPECT_FALSE(dlg.Open(*world));
}

// On every page a click or a turn of the wheel paints the page's lists
// alone, not the whole, and leaves the picture a whole paint gives; next
// paints the whole page.
TEST_F(NewGameWizard, AClickPaintsOnlyThePagesLists) {
    // Seven nations per continent, two leagues and twelve clubs give lists longer than their
    // visible rows, so the arrows, bars and wheel can scroll.
    world = MakeSampleWorld({.continents = 2, .nations = 7, .leagues = 2, .clubs = 12, .players = 8});
    using Act = std::function<void(CNewGameDlg&)>;
    const auto area = [](int a) -> Act { return [a](CNewGameDlg& d) { d.OnLButtonDown(0, d.HitArea(a).Center()); }; };
    const auto row = [](int a, int r, int rows) -> Act {
        return [a, r, rows](CNewGameDlg& d) { d.OnLButtonDown(0, RowRect(d.HitArea(a), r, rows).Center()); };
    };
    const auto wheel = [](int a, int delta) -> Act {
        return [a, delta](CNewGameDlg& d) { d.OnMouseWheel(0, delta, d.ClientToScreen(d.HitArea(a).Center())); };
    };
    const auto barBottom = [](int a) -> Act {
        // Clicks the bar's lowest pixel row, which moves the thumb to the end of the bar.
        return [a](CNewGameDlg& d) { d.OnLButtonDown(0, {d.HitArea(a).Center().x, d.HitArea(a).bottom - 1}); };
    };
    const struct {
        int page;
        const char* what;
        Act act;
    } cases[] = {
        {0, "select first club", area(CNewGameDlg::kSelectClub)},
        {0, "real career", area(CNewGameDlg::kRealCareer)},
        {0, "select first club again", area(CNewGameDlg::kSelectClub)},
        {1, "the second continent", row(CNewGameDlg::kContinentList, 1, 12)},
        {1, "an active nation", row(CNewGameDlg::kActiveList, 1, 4)},
        {1, "deactivate", area(CNewGameDlg::kDeactivate)},
        {1, "a deactivated nation", row(CNewGameDlg::kPassiveList, 0, 4)},
        {1, "activate", area(CNewGameDlg::kActivate)},
        {1, "the active list's down arrow", area(CNewGameDlg::kActiveDown)},
        {1, "the down arrow again", area(CNewGameDlg::kActiveDown)},
        {1, "the active list's up arrow", area(CNewGameDlg::kActiveUp)},
        {1, "the active list's bar", area(CNewGameDlg::kActiveBar)},
        {1, "the wheel over the active list", wheel(CNewGameDlg::kActiveList, -120)},
        {2, "a nation", row(CNewGameDlg::kNationColumn, 2, 8)},
        {2, "a league", row(CNewGameDlg::kLeagueColumn, 1, 8)},
        {2, "a team", row(CNewGameDlg::kTeamColumn, 3, 8)},
        {2, "the teams' down arrow", area(11 + 2 * CNewGameDlg::kTeamColumn)},
        {2, "the teams' bar", barBottom(5 + CNewGameDlg::kTeamColumn)},
        {2, "the wheel over the teams", wheel(CNewGameDlg::kTeamColumn, 120)},
        {2, "a continent", row(CNewGameDlg::kContinentColumn, 1, 6)},
        {2, "a national team", row(CNewGameDlg::kNationalTeamColumn, 2, 6)},
    };
    const PatternedDialogBackground background;
    // All cases run inside one step and call the dialog's handlers directly, without queued input.
    Check([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            // Moving to the case's page through Next must invalidate the whole window, and
            // UpdateWindow paints it before the case acts.
            if (dlg.Page() != c.page) {
                dlg.OnLButtonDown(0, dlg.NextRect().Center());
                EXPECT_TRUE(dlg.IsInvalid());
                dlg.UpdateWindow();
            }
            ASSERT_EQ(dlg.Page(), c.page);
            c.act(dlg);
            // After the act the whole window must not be invalid, and the partial paint must give
            // the same picture as a full one.
            EXPECT_FALSE(dlg.IsInvalid());
            EXPECT_TRUE(PaintsAsTheWhole(dlg));
            dlg.UpdateWindow();
        }
    });
    EXPECT_FALSE(dlg.Open(*world));
}

// The chosen start option is the plain button inverted.
TEST_F(NewGameWizard, TheChosenStartOptionIsShownInverted) {
    // The two start options are areas 0 and 1, so 1 - chosen names the button that is not chosen.
    for (const int chosen : {CNewGameDlg::kRealCareer, CNewGameDlg::kSelectClub}) {
        SCOPED_TRACE(chosen);
        Area(chosen);
        Check([&] {
            DeviceContext dc(&dlg.Surface());
            dlg.OnPaint(dc);
            const Rect on = dlg.HitArea(chosen);
            const Rect off = dlg.HitArea(1 - chosen);
            int inverted = 0;
            // Left of the label, clear of the background beside the buttons.
            for (int y = 0; y < on.Height() - 1; ++y)
                for (int x = 1; x < on.Height() / 2; ++x)
                    inverted += dlg.Surface().GetPixel(on.left + x, on.top + y) ==
                                (~dlg.Surface().GetPixel(off.left + x, off.top + y) & 0xFFFFFF);
            // Every pixel compared must match; for a button 20 pixels high that is 19 × 9 = 171.
            EXPECT_EQ(inverted, (on.Height() - 1) * (on.Height() / 2 - 1));
        });
        EXPECT_FALSE(dlg.Open(*world));
    }
}

TEST_F(NewGameWizard, TheLevelComesFromTheChosenClubsAverageStrength) {
    struct Case {
        std::vector<int> strengths;
        int level;
    };
    // The cases are two strong players giving level 6, ten players averaging 5.9 giving level 2,
    // and an empty squad giving level 1.
    const Case cases[] = {{{13, 14}, 6}, {{6, 6, 6, 6, 6, 6, 6, 6, 6, 5}, 2}, {{}, 1}};
    options = 0;
    for (const Case& c : cases) {
        // A fresh world per case keeps the squad changed by the previous case from carrying over.
        world = MakeSampleWorld();
        // The nation list is alphabetical: its first entry leads to the club taken.
        CNation* firstNation = nullptr;
        int best = kNationCount;
        for (const auto& cont : world->continents)
            for (const auto& n : cont->nations) {
                // Finds the nation that comes first in display order; the wizard's default picks
                // lead to its first league's first club.
                const int at = static_cast<int>(std::find(g_nationDisplayOrder, g_nationDisplayOrder + kNationCount,
                                                          n->nationNumber) - g_nationDisplayOrder);
                if (at < best) {
                    best = at;
                    firstNation = n.get();
                }
            }
        CTeam& first = *firstNation->leagues[0]->clubs[0];
        SetSquadStrengths(first, c.strengths);
        // Each case runs its own wizard on a separate scripted screen, and the fixture's screen
        // and runner are installed again at the end.
        ScriptedWindowSystem run;
        WindowModalRunner runsOn{run, windowless};
        SetWindowSystem(&run);
        SetModalRunner(&runsOn);
        CNewGameDlg wizard;
        auto click = [&](std::function<Rect()> where) {
            run.AddStep([&, where] {
                const Point p = where().Center();
                const Rect w = wizard.WindowRect();
                run.Queue(InputEvent::Down({w.left + p.x, w.top + p.y}));
            });
        };
        click([&] { return wizard.HitArea(CNewGameDlg::kSelectClub); });
        click([&] { return wizard.NextRect(); });
        // With the option off, the first Next reaches page 2, where the default rows already name
        // a club, and the second Next finishes.
        click([&] { return wizard.NextRect(); });
        EXPECT_TRUE(wizard.Open(*world));
        EXPECT_EQ(g_manager.club, &first);
        EXPECT_EQ(g_manager.coachingLevel, c.level) << c.strengths.size();
        SetWindowSystem(&screen);
        SetModalRunner(&runner);
    }
}

// With a single nation left to choose, the nations' page is passed over
// both ways; the last name takes 25 characters.
TEST_F(NewGameWizard, ASingleActiveNationSkipsTheNationsPageBothWays) {
    // Leaves exactly one nation active in the whole world.
    bool first = true;
    for (const auto& c : world->continents)
        for (const auto& n : c->nations) {
            if (!first)
                n->MakeInactive();
            first = false;
        }
    // The Tab step runs before the typing, so the letters go to the last name, as the final check
    // shows; 26 letters are cut to 25.
    screen.AddStep([this] { screen.Queue(InputEvent::KeyDown(Key::kTab)); });
    Type("Abcdefghijklmnopqrstuvwxyz");
    Area(CNewGameDlg::kSelectClub);
    Next();
    // With one active nation, page 1 is skipped in both directions even though the fixture's
    // option is on.
    Check([&] { EXPECT_EQ(dlg.Page(), 2); });
    Back();
    Check([&] { EXPECT_EQ(dlg.Page(), 0); });
    Next();
    Next();
    EXPECT_TRUE(dlg.Open(*world));
    EXPECT_EQ(g_manager.lastName, "Abcdefghijklmnopqrstuvwxy");
}

}  // namespace new_game_dlg_test
