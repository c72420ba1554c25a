#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>

#include "app/Navigation.h"
#include "platform/DeviceContext.h"
#include "screens/career/ClubScreen.h"
#include "screens/squad/LineupScreen.h"
#include "screens/shell/NewGameDlg.h"
#include "screens/shell/ScreenFramework.h"
#include "screens/shell/ScreenIds.h"
#include "screens/statistics/StatisticsScreen.h"
#include "tests/TempFolder.h"
#include "tests/tools/PngReader.h"
#include "tools/tour/FrameCheck.h"
#include "tools/tour/ScreenTour.h"
#include "tools/tour/TourIndex.h"
#include "ui/SkinBitmaps.h"

namespace screen_tour_test {

namespace fs = std::filesystem;

const fs::path kProgramFolder = CORVANTA_PROGRAM_DIR;
constexpr Size kSize{1280, 800};
// The pages each screen's sub-buttons press: (screen, button).
using Pages = std::set<std::pair<int, int>>;

Pages PagesPressed() {
    Pages pages;
    for (const auto& row : g_subButtonTable)
        for (const uint32_t entry : row) {
            const SubButton button = DecodeSubButton(entry);
            if (entry != 0 && button.action)
                pages.insert({button.screen, button.button});
        }
    return pages;
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A new game on the shipped world with the manager at the first club of
// the first league and no national team, at one size: every screen and
// every page its sub-buttons press is clicked to and written, the national
// team's screen with his nation's team lent to him, and the lineup screen
// once more after "auto"; before the game, the
// new-game wizard's pages over the start screen, and at the end the file
// browser's three pictures over the last screen.
TEST(ScreenTour, ShowsEveryScreenAndPageOfANewGameAndNamesThemInTheIndex) {
    const TempFolder out;
    TourSettings settings;
    settings.window.worldFile = kProgramFolder / "Welt.kwl";
    settings.window.pictureFolder = kProgramFolder;
    settings.sizes = {kSize};
    settings.outFolder = out.Path();
    const TourResult result = RunScreenTour(settings);
    ASSERT_EQ(result.error, "");
    ASSERT_TRUE(WriteTourIndex(out / "index.html", settings, result));
    const std::string index = FileText(out / "index.html");

    std::set<int> screens;
    std::set<std::string> dialogs;
    std::set<std::string> statisticsPages;
    Pages pages;
    std::set<std::string> wizardPages;
    for (const TourShot& shot : result.shots) {
        SCOPED_TRACE("screen " + std::to_string(shot.screenId) + " button " + std::to_string(shot.button));
        EXPECT_EQ(shot.failure, "");
        if (!shot.dialog.empty() && shot.screenId == kTourStartScreen)
            wizardPages.insert(shot.file);
        else if (shot.dialog.rfind("statistics: ", 0) == 0)
            statisticsPages.insert(shot.dialog);
        else if (!shot.dialog.empty())
            dialogs.insert(shot.dialog);
        else if (shot.button < 0)
            screens.insert(shot.screenId);
        else
            pages.insert({shot.screenId, shot.button});
        if (shot.file.empty()) {
            ADD_FAILURE() << "no screen is out of reach";
            continue;
        }
        EXPECT_NE(index.find("<img src=\"" + shot.file + "\""), std::string::npos) << shot.file;
        const ReadBackPng png = ReadPngFile(out / shot.file);
        ASSERT_EQ(png.fault, "") << shot.file;
        EXPECT_EQ(png.width, static_cast<uint32_t>(kSize.width));
        EXPECT_EQ(png.height, static_cast<uint32_t>(kSize.height));
        EXPECT_FALSE(png.IsOneColour()) << shot.file << " is blank";
    }
    std::set<int> all;
    for (int screenId = kTourStartScreen; screenId <= kTourLiveDetails; ++screenId)
        all.insert(screenId);
    EXPECT_EQ(screens, all);
    EXPECT_EQ(dialogs, (std::set<std::string>{"save game", "load game", "search for an icon", "world file", "special lineup",
                                              "special lineup without an assistant coach",
                                              "responsibilities: team captain", "responsibilities: 7m - takers",
                                              "responsibilities: 7m - goalkeeper", "hospital: patients",
                                              "hospital: all healthy", "player card",
                                              "player card of a goalkeeper",
                                              "player card of another club's player", "skill selection",
                                              "skill selection of a goalkeeper", "training unit", "players evaluation",
                                              "transfer status", "lending",
                                              "player development, filling in", "player development, complete",
                                              "match overview", "match overview, club page", "match report", "score line",
                                              "national cup, round", "national cup, match days",
                                              "continental cup, round", "continental cup, match days",
                                              "continental cup, group phase",
                                              "club finances: sponsors' offers", "club finances: main sponsor",
                                              "club finances: sponsors from the forecast",
                                              "club finances: spectators", "club finances: merchandise",
                                              "club finances: players salaries", "club finances: employees",
                                              "club finances: youth division", "club finances: amateur division",
                                              "club finances: transfer balance",
                                              "club finances: balance mis. income - mis. costs",
                                              "club finances: media", "club finances: stadium",
                                              "club finances: spectators from the forecast",
                                              "club finances: merchandise from the forecast",
                                              "club finances: players salaries from the forecast",
                                              "club finances: employees from the forecast",
                                              "club finances: youth division from the forecast",
                                              "club finances: amateur division from the forecast",
                                              "club finances: transfer balance from the forecast",
                                              "club finances: balance mis. income - mis. costs from the forecast",
                                              "club finances: media from the forecast",
                                              "club finances: stadium with a plan",
                                              "club finances: stadium from the forecast with a plan",
                                              "stadium: the arena under work",
                                              "personal: a club change pending, in debt",
                                              "calendar: match days and appointments",
                                              "calendar: a commitment card dragged over the days",
                                              "weekly overview: a match and an appointment", "tax payment",
                                              "season calculation", "season figures and calculation", "staff search: coaches",
                                              "staff search: goalkeeper coaches", "youth division", "amateur division", "fix meeting", "transfer list",
                                              "search player", "search by club", "select international player",
                                              "search team", "planing, own team", "planing, nation",
                                              "event of a player", "event of the team", "loans", "investments",
                                              "value entry of an amount", "value entry in hundredths",
                                              "transfer negotiation - offers", "transfer negotiation - raising offers",
                                              "transfer negotiation - transfer costs",
                                              "contract offer of a sponsor, easy mode",
                                              "contract offer of a sponsor, expert mode",
                                              "contract offer to a player, easy mode",
                                              "contract offer to a player, expert mode",
                                              "commitment cards: cheap, appropriate, exclusive, none left",
                                              "property cards: used, selected, not used, selected; empty, "
                                              "selected; advantages",
                                              "coaching skill cards", "coaching skill from a commitment",
                                              "coaching skill from work", "coaching skill from a title",
                                              "coaching skill use on a player", "coaching skill use on the club",
                                              "skill levels: distribution", "skill levels: level of a group",
                                              "job offers: clubs", "job offers: nations",
                                              "match overview of the national team, club page",
                                              "season honours", "season honours without winners", "nation information",
                                              "property: four used, three further, one selected, an amount chosen",
                                              "property: the first item alone, selected",
                                              "career overview", "create own club, filled in",
                                              "game options", "font selection",
                                              "world overview: financial world", "world overview: youth overview",
                                              "world overview: team overview",
                                              "world overview: nationalities in the game",
                                              "world overview: players age structure",
                                              "world overview: players overview",
                                              "world overview: players distribution of the leagues",
                                              "world overview: strength shares",
                                              "sound options", "sound options: the playlist cleared",
                                              "select players from cache",
                                              "edit world: a club opened in the tree", "search for error",
                                              "edit team: a player selected", "edit team", "edit nation",
                                              "edit continent",
                                              "edit league: grid, other leagues and an area",
                                              "edit league: both play-offs",
                                              "edit player", "edit stadium",
                                              "person editor: referee team", "person editor: sponsor",
                                              "person editor: coach", "person editor: manager",
                                              "person editor: amateur team", "person editor: goalkeeper coach",
                                              "person editor: type in value", "edit national cup",
                                              "edit continental cup", "edit world cup"}));
    // Each league page of an active and of a passive league (the table, the
    // match days, twelve statistics pages, nine finance rankings), then the
    // nation's cup, its match days, the continental championship and its
    // qualification, the nation's play-offs, its national team and the world
    // cup; then the 21 history pages; the nation ranking, the nation's most
    // capped players, the five world-wide pages and the first scrolled;
    // then six ranking lists.
    EXPECT_EQ(statisticsPages.size(), 2u * (2 + 12 + 9) + 7 + 21 + 8 + 6);
    for (const char* page : {"statistics: active league: latest table", "statistics: passive league: match days",
                             "statistics: active league: team perspectives",
                             "statistics: passive league: most earning players", "statistics: recent: the world cup",
                             "statistics: recent: bigest arena", "statistics: recent: the continent's nation ranking",
                             "statistics: history: nation: player of the year",
                             "statistics: history: continent: player of the year"})
        EXPECT_EQ(statisticsPages.count(page), 1u) << page;

    Pages expected = PagesPressed();
    expected.insert({kScreenLineup, kAutoLineupButton});
    expected.insert({kScreenStatistics, kFirstSelectionList + 2});  // the table's page of the players' values
    expected.insert({kScreenYearPlanning, 1});  // the season's plan, its first week given plan 1
    expected.insert({kScreenClub, kClubGraphsTrack});  // the last three weekly charts
    for (const int skills : {1, 3, 5})
        expected.insert({kScreenSkills, skills});  // the row of one, three and five coaching skills
    EXPECT_EQ(pages, expected);
    EXPECT_EQ(wizardPages.size(), static_cast<size_t>(CNewGameDlg::kPageCount));
    EXPECT_EQ(index.find("not available"), std::string::npos);
    EXPECT_FALSE(result.Failed());
}

// Forty days into the season the game stops on a day's figures page of
// another competition: the tour goes on from it as the player does, and
// the screens are all reached. A manager dismissed later on has no match
// of his own to show, which fails nothing. The screens are checked, not
// written.
TEST(ScreenTour, GoesOnFromTheMatchDaysPagesAfterDaysOfPlay) {
    TourSettings settings;
    settings.window.worldFile = kProgramFolder / "Welt.kwl";
    settings.window.pictureFolder = kProgramFolder;
    settings.sizes = {kSize};
    settings.days = 40;
    const TourResult result = RunScreenTour(settings);
    EXPECT_EQ(result.error, "");
    std::set<int> screens;
    for (const TourShot& shot : result.shots) {
        EXPECT_EQ(shot.failure, "") << "screen " << shot.screenId << " button " << shot.button;
        if (shot.dialog.empty() && shot.button < 0 && !shot.file.empty())
            screens.insert(shot.screenId);
    }
    for (int screenId = kFirstScreenId; screenId < kScreenNationalTeam; ++screenId)
        EXPECT_EQ(screens.count(screenId), 1u) << "screen " << screenId;
    EXPECT_FALSE(result.Failed());
}

// The narrow windows of 1024 x 768 and 1366 x 768 and the tall ones of
// 1280 x 1024 (5:4) and 1600 x 1200 (4:3) leave every text of every
// screen, page and dialog whole, as 1280 x 800 does (the first test); no
// picture is written.
TEST(ScreenTour, CutsNoTextInNarrowWindows) {
    TourSettings settings;
    settings.window.worldFile = kProgramFolder / "Welt.kwl";
    settings.window.pictureFolder = kProgramFolder;
    settings.sizes = {{1024, 768}, {1366, 768}, {1280, 1024}, {1600, 1200}};
    const TourResult result = RunScreenTour(settings);
    ASSERT_EQ(result.error, "");
    for (const TourShot& shot : result.shots) {
        EXPECT_EQ(shot.failure, "") << shot.file;
        for (const std::string& cut : shot.cutTexts)
            ADD_FAILURE() << shot.file << ": " << cut;
    }
    EXPECT_FALSE(result.Failed());
}

// In a window of 40 x 30 a click of the tour lands on the game menu's
// return to the start screen, which gives the game up: the manager is left
// without club or nation, and the tour passes over the national team he
// has none to lend of, saying why. No picture is written.
TEST(ScreenTour, PassesOverTheNationalTeamOfAManagerWithoutNation) {
    TourSettings settings;
    settings.window.worldFile = kProgramFolder / "Welt.kwl";
    settings.window.pictureFolder = kProgramFolder;
    settings.sizes = {{40, 30}};
    const TourResult result = RunScreenTour(settings);
    const auto nationalTeam = std::find_if(result.shots.begin(), result.shots.end(), [](const TourShot& shot) {
        return shot.screenId == kScreenNationalTeam && shot.dialog.empty() && shot.button < 0;
    });
    ASSERT_NE(nationalTeam, result.shots.end());
    EXPECT_EQ(nationalTeam->file, "");
    EXPECT_EQ(nationalTeam->failure, "");
    EXPECT_EQ(nationalTeam->warning, "the manager has no nation, so no national team to lend him");
}

// The check behind "paints nothing but its frame": a single pixel of its
// own inside the screen's area is contents; outside it counts for nothing.
TEST(ScreenTour, FrameCheckTellsContentsFromTheFrameAlone) {
    g_bmpBackGame.Create(16, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 16; ++x)
            g_bmpBackGame.SetPixel(x, y, Rgb(x * 16, y * 20, 90));
    g_layoutPoints[kLayoutBackGame] = Size{16, 12};
    const Rect area{40, 10, 200, 130};
    const int weekPlanning = 5;  // a background, a title and a second line
    Bitmap picture(240, 140);
    DeviceContext dc(&picture);
    DrawScreenFrame(dc, area, weekPlanning);
    EXPECT_TRUE(ShowsOnlyItsFrame(picture, area, weekPlanning));

    picture.SetPixel(area.left - 1, area.top, kWhite);
    picture.SetPixel(area.right, area.bottom - 1, kWhite);
    EXPECT_TRUE(ShowsOnlyItsFrame(picture, area, weekPlanning)) << "outside the area";

    const Point inside{area.right - 1, area.bottom - 1};
    picture.SetPixel(inside.x, inside.y, picture.GetPixel(inside.x, inside.y) ^ 0x00FFFFFF);
    EXPECT_FALSE(ShowsOnlyItsFrame(picture, area, weekPlanning));
}

}  // namespace screen_tour_test
