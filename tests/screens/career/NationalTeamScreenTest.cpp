#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/FormatMoney.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/career/NationalTeamScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "ui/InfoPanelRows.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Vocabulary.h"

namespace national_team_screen_test {

constexpr Rect kScreen{100, 50, 900, 626};  // a unit u of 16 pixels, list rows of 15
constexpr int kUnit = 16;
constexpr int kSquadSize = 10;
// The pictures' cells in a sheet whose masks are black: each picture a
// colour of its own, which the paint copies unchanged.
constexpr Colour kStrengthKinds[] = {Rgb(255, 0, 0), Rgb(0, 255, 0), Rgb(0, 0, 255)};
constexpr Colour kFaces[] = {Rgb(255, 255, 0), Rgb(0, 255, 255), Rgb(255, 0, 255)};

bool IsPicture(Colour c) {
    for (int kind = 0; kind < 3; ++kind)
        if (c == kStrengthKinds[kind] || c == kFaces[kind])
            return true;
    return false;
}

// October 2004: the manager coaches nation 1, whose squad is the first ten
// players of his club (nation 1's club 1.1.1).
class NationalTeamScreen : public ::testing::Test {
protected:
    void SetUp() override {
        g_gameDate = Date(2004, 10, 4);
        world.ManageClub(0, 0);
        national = &world.Nation(0, 0).nationalTeam;
        g_manager.nationalTeam = national;
        g_manager.nationalCoachSalary = 250000;
        for (int i = 0; i < kSquadSize; ++i)
            national->AddPlayer(LendPlayer(Club().squad[static_cast<size_t>(i)].get()));
        world.world.continents[0]->championship.name = "Championship";
        world.world.continents[0]->extraCups[0].name = "Qualification A";
        world.world.continents[0]->extraCups[1].name = "Qualification B";
        world.world.worldCup.name = "World Cup";
        world.world.olympia.name = "Olympia";
        previous_ = SetModalRunner(&runner);
    }
    void TearDown() override {
        SetModalRunner(previous_);
        national->squad.clear();
        g_bmpPics.Clear();
    }

    CTeam& Club() { return *g_manager.club; }
    std::vector<std::string> Paint(bool full = true) {
        RecordingDeviceContext dc(&surface);
        Club().DrawScreen(kScreen, kScreenNationalTeam, dc, full);
        return RecordedTexts(dc);
    }
    bool ClickAt(Point p) {
        redraw = true;
        return Club().OnScreenLButtonDown(p, kScreenNationalTeam, &redraw);
    }
    bool Click(int entry) { return ClickAt(g_screenButtonRects[static_cast<size_t>(entry)].Center()); }
    static Point RowCentre(int row) {
        const Rect& list = g_screenListRect;
        return {list.Center().x, list.top + row * list.Height() / kNationalSquadRows + 2};
    }
    // The picture of each u-square from the right end of a line leftward,
    // as many as the line could hold.
    std::vector<Colour> Squares(int right, int top, int count) const {
        std::vector<Colour> colours;
        for (int j = 0; j < count; ++j)
            colours.push_back(surface.GetPixel(right - j * kUnit - kUnit / 2, top + kUnit / 2));
        return colours;
    }

    CalendarWorld world;
    CTeam* national = nullptr;
    Bitmap surface{1000, 700, kBlack};
    HeadlessModalRunner runner;
    bool redraw = false;

private:
    ModalRunner* previous_ = nullptr;
};

TEST_F(NationalTeamScreen, WithoutANationalTeamOnlyTheTitleShowsAndNothingIsTaken) {
    g_manager.nationalTeam = &g_noClubTeam;
    g_screenListRect = {};
    EXPECT_EQ(Paint(), (std::vector<std::string>{"national team"}));
    EXPECT_TRUE(g_screenListRect.IsEmpty());
    g_screenListRect = {kScreen.left, kScreen.top, kScreen.right, kScreen.bottom};
    g_nationalSquadRow = 4;
    EXPECT_FALSE(ClickAt(kScreen.Center()));
    EXPECT_FALSE(Club().OnScreenMouseWheel(kScreen.Center(), 1, kScreenNationalTeam));
    EXPECT_EQ(g_nationalSquadRow, 4);
}

TEST_F(NationalTeamScreen, TheBoxesShowTheNationTheSquadAndItsStanding) {
    const std::vector<std::string> texts = Paint();
    for (const std::string& text :
         {std::string("nation"), NationName(1), std::string("salary"), FormatMoney(250000), std::string("name"),
          std::string("ski"), std::string("height"), std::string("nat"),
          std::string("team strength"), std::string("Qualification A"), std::string("Qualification B"),
          std::string("not participating"), std::string("qualified"), std::string("acceptance"),
          std::string("successes of the national team"), std::string("complete pool of players"),
          std::string("send back player"), std::string("resign"), std::string("select best players automatically")})
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_TRUE(ShowsPart(texts, national->squad[kSquadSize - 1]->lastName));
    // The coach box is painted with the background alone.
    const std::vector<std::string> repaint = Paint(false);
    EXPECT_FALSE(Shows(repaint, "salary"));
    EXPECT_TRUE(Shows(repaint, "team strength"));
}

// The squad list is a light box with a dark edge. The successes' lines
// stand on what lies behind the box, unlike the other boxes' lines.
TEST_F(NationalTeamScreen, TheSquadListIsLightAndTheSuccessesLinesAreNotFilled) {
    constexpr Colour kBehind = Rgb(1, 2, 3);
    g_skinColours[0] = Rgb(20, 50, 100);
    g_skinColours[6] = Rgb(90, 160, 230);
    surface = Bitmap(1000, 700, kBehind);
    Paint();
    const Rect& list = g_screenListRect;
    EXPECT_EQ(surface.GetPixel(list.Center().x, list.bottom - list.Height() / 8), Skin(6)) << "below the rows";
    const int boxLeft = kScreen.left + kUnit + 2;
    const int acceptanceLine = g_screenButtonRects[kResignButton].top - kUnit;
    for (int line : {0, 2, 8})
        EXPECT_EQ(surface.GetPixel(boxLeft, acceptanceLine + line * kUnit + kUnit / 2), kBehind) << line;
}

// The season year is the date's year, less one before July. A tournament
// not played this season shows its final result.
TEST_F(NationalTeamScreen, TournamentsNotPlayedThisSeasonShowTheirFinalResult) {
    struct Case {
        Date date;
        bool championship, worldCup, olympia;
    };
    const Case cases[] = {
        {Date(2004, 10, 4), true, false, true},   // season 2004
        {Date(2005, 3, 1), true, false, true},    // still season 2004
        {Date(2005, 10, 4), false, true, true},   // season 2005
        {Date(2007, 10, 4), false, true, false},  // season 2007, the olympic one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(SeasonYearOf(c.date));
        g_gameDate = c.date;
        const std::vector<std::string> texts = Paint();
        const auto shown = [&](const char* name, bool finished) {
            return Shows(texts, (finished ? std::string("final result ") : std::string()) + name);
        };
        EXPECT_TRUE(shown("Championship", c.championship));
        EXPECT_TRUE(shown("World Cup", c.worldCup));
        EXPECT_TRUE(shown("Olympia", c.olympia));
    }
}

TEST(NationalTeamPictures, StrengthAndAcceptanceCountTheirPictures) {
    struct Case {
        float strength;
        int pictures;
    };
    for (const Case& c : {Case{21.9f, 0}, Case{27.4f, 0}, Case{27.5f, 1}, Case{60.5f, 7}, Case{104.5f, 15},
                          Case{200.0f, 15}})
        EXPECT_EQ(StrengthIconValue(c.strength), c.pictures) << c.strength;
    struct Acceptance {
        int fans;
        int pictures;
    };
    for (const Acceptance& c : {Acceptance{0, 0}, Acceptance{36, 0}, Acceptance{37, 1}, Acceptance{39, 1}, Acceptance{40, 1},
                                Acceptance{44, 2}, Acceptance{95, 14}, Acceptance{96, 15}, Acceptance{101, 15}})
        EXPECT_EQ(AcceptancePictures(c.fans), c.pictures) << c.fans;
}

// Seven leaders of 86 (class 8, form 6) and one of 89 make a strength of
// 60.5: s = 7, two pictures of the second kind; seven of 150 make s = 15,
// five of the third. Acceptance: the root of (f - 1)^2 is f.
TEST_F(NationalTeamScreen, ThePicturesShowStrengthAndAcceptance) {
    g_bmpPics = Bitmap(520, 120, kBlack);
    {
        DeviceContext pics(&g_bmpPics);
        for (int kind = 0; kind < 3; ++kind) {
            pics.FillRect({80 - 40 * kind, 0, 120 - 40 * kind, 40}, kStrengthKinds[kind]);
            pics.FillRect({400 - 40 * kind, 0, 440 - 40 * kind, 40}, kFaces[kind]);
        }
    }
    g_skinColours[3] = Rgb(200, 200, 200);
    struct Case {
        int leaderValue, lastLeaderValue;
        int fans;
        std::vector<Colour> strength;
        std::vector<Colour> acceptance;
    };
    const Colour box = kBlack;  // no picture: none of the pictures' colours
    const Case cases[] = {
        {86, 89, 39, {kStrengthKinds[1], kStrengthKinds[1], box}, {kFaces[0], box}},
        {150, 150, 46, std::vector<Colour>(5, kStrengthKinds[2]), {kFaces[0], kFaces[0], box}},
        {86, 89, 100, {kStrengthKinds[1], kStrengthKinds[1], box},
         {kFaces[0], kFaces[0], kFaces[0], kFaces[0], kFaces[0], kFaces[1], kFaces[1], kFaces[1], kFaces[1],
          kFaces[1], kFaces[2], kFaces[2], kFaces[2], kFaces[2], kFaces[2], box}},
    };
    national->squad.clear();
    std::vector<std::unique_ptr<CPlayer>> leaders;
    for (int position = 0; position < kPositionCount; ++position)
        leaders.push_back(MakeCalendarPlayer(1, position, 1));
    for (const auto& leader : leaders)
        national->AddPlayer(LendPlayer(leader.get()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fans);
        for (int position = 0; position < kPositionCount; ++position) {
            const int value = position == 0 ? c.lastLeaderValue : c.leaderValue;
            leaders[position]->strengthTalent = static_cast<uint8_t>(value / 10 << 4);
            leaders[position]->formByte = static_cast<uint8_t>(value % 10);
        }
        national->clubConfidence = static_cast<uint8_t>(c.fans - 1);
        national->fanReputation = static_cast<uint8_t>(c.fans - 1);
        ASSERT_EQ(national->GetSupportLevel(), c.fans);
        Paint();
        const Rect& list = g_screenListRect;
        const std::vector<Colour> strength =
            Squares(kScreen.right - kUnit, list.bottom + 2 * kUnit, static_cast<int>(c.strength.size()));
        const std::vector<Colour> acceptance = Squares(
            kScreen.right - kUnit - (kScreen.bottom - kUnit - list.bottom - kUnit) - 2 * kUnit,
            g_screenButtonRects[kResignButton].top, static_cast<int>(c.acceptance.size()));
        const auto shows = [&](const std::vector<Colour>& painted, const std::vector<Colour>& expected) {
            for (size_t j = 0; j < expected.size(); ++j)
                EXPECT_TRUE(expected[j] == box ? !IsPicture(painted[j]) : painted[j] == expected[j]) << j;
        };
        shows(strength, c.strength);
        shows(acceptance, c.acceptance);
    }
    national->squad.clear();
}

// Each competition's titles stand as its own trophy on the line below its
// name: one continental championship, two world cups, three olympic titles.
TEST_F(NationalTeamScreen, EachCompetitionsTitlesShowAsItsTrophies) {
    constexpr Colour kTrophies[] = {Rgb(255, 128, 0), Rgb(0, 128, 255), Rgb(128, 255, 0)};
    g_bmpPics = Bitmap(520, 120, kBlack);
    {
        DeviceContext pics(&g_bmpPics);
        for (int k = 0; k < 3; ++k)
            pics.FillRect({400 - 40 * k, 80, 440 - 40 * k, 120}, kTrophies[k]);
    }
    national->titles[kTitleEuropeanChampionships] = 1;
    national->titles[kTitleChampionships] = 2;
    national->titles[kTitleChampionCups] = 3;
    Paint();
    const Rect& list = g_screenListRect;
    const int right = kScreen.right - kUnit - (kScreen.bottom - kUnit - list.bottom - kUnit) - 2 * kUnit;
    const int boxTop = g_screenButtonRects[kResignButton].top - kUnit;
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const std::vector<Colour> squares = Squares(right, boxTop + (4 + 2 * k) * kUnit, 4);
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(squares[static_cast<size_t>(j)] == kTrophies[k], j <= k) << j;
    }
}

// A click in the list selects the row under it, squad or not; every click
// taken repaints the screen without its background.
TEST_F(NationalTeamScreen, AClickInTheListSelectsItsRow) {
    Paint();
    for (const int row : {0, 3, 9, 12, 15}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(ClickAt(RowCentre(row)));
        EXPECT_FALSE(redraw);
        EXPECT_EQ(g_nationalSquadRow, row);
    }
    const std::vector<std::string> texts = Paint();
    EXPECT_TRUE(ShowsPart(texts, national->squad[0]->lastName));
}

// The wheel moves the selection over the list only, and stops at the first
// and the sixteenth row whatever the squad's size.
TEST_F(NationalTeamScreen, TheWheelMovesTheSelectionWithinTheSixteenRows) {
    Paint();
    struct Case {
        int from, rows;
        bool overList;
        bool taken;
        int to;
    };
    const Case cases[] = {
        {3, 2, true, true, 5}, {14, 5, true, true, 15}, {1, -3, true, true, 0}, {15, 1, true, true, 15},
        {3, 2, false, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.rows);
        g_nationalSquadRow = c.from;
        const Point p = c.overList ? g_screenListRect.Center() : Point{kScreen.left + 2, kScreen.top + 2};
        EXPECT_EQ(Club().OnScreenMouseWheel(p, c.rows, kScreenNationalTeam), c.taken);
        EXPECT_EQ(g_nationalSquadRow, c.to);
    }
}

constexpr size_t kWorldsChoice = 0;

std::vector<CPlayer*> SquadOf(const CTeam& team) {
    std::vector<CPlayer*> players;
    for (const auto& player : team.squad)
        players.push_back(player.get());
    return players;
}

// "complete pool of players" opens the search by club for nominating: the
// runner picks the first club's twelfth player, who joins the sorted squad.
// "send back player" sends the selected row's player home, none past the
// squad. The automatic choice takes the world's choice of the nation's best.
TEST_F(NationalTeamScreen, TheButtonsNominateSendBackAndChooseTheSquad) {
    CPlayer* candidate = Club().squad[11].get();
    struct Case {
        const char* what;
        int button;
        int row;
        std::function<void()> script;
        size_t squad;
        std::function<bool()> check;
    };
    const Case cases[] = {
        {"nominate", kCompletePoolButton, 0, [&] { runner.Script(ModalAnswer::Choice(11)); }, kSquadSize + 1,
         [&] {
             size_t index = 0;
             return national->FindPlayer(candidate, index) && runner.Records()[0].kind == "club search" &&
                    runner.Records()[0].extra == 2;
         }},
        {"send back row 2", kSendBackButton, 2, [] {}, kSquadSize - 1,
         [&] {
             size_t index = 0;
             return !national->FindPlayer(Club().squad[2].get(), index);
         }},
        {"send back past the squad", kSendBackButton, 15, [] {}, kSquadSize, [] { return true; }},
        {"best players", kBestPlayersButton, 0, [] {}, kWorldsChoice, [&] {
             const std::vector<CPlayer*> chosen = SquadOf(*national);
             world.world.NominateNationalSquads(true, true);
             return runner.Records().empty() && chosen == SquadOf(*national) && chosen.size() != kSquadSize;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        national->squad.clear();
        for (int i = 0; i < kSquadSize; ++i)
            national->AddPlayer(LendPlayer(Club().squad[static_cast<size_t>(i)].get()));
        runner.ClearRecords();
        g_nationalSquadRow = c.row;
        c.script();
        Paint();
        EXPECT_TRUE(Click(c.button));
        EXPECT_FALSE(redraw);
        if (c.squad != kWorldsChoice) {
            EXPECT_EQ(national->squad.size(), c.squad);
        }
        EXPECT_TRUE(c.check());
        EXPECT_EQ(g_nationalSquadRow, c.row) << "the selection stays";
    }
}

// "resign" asks; no changes nothing, yes leaves the national team with his
// career row closed, and the surface is laid out anew without it when the
// box's closing repaints the window: the click itself redraws nothing.
TEST_F(NationalTeamScreen, ResignAsksAndOnYesLeavesTheNationalTeam) {
    Rect layout{0, 0, 1280, 800};
    g_pLayoutRect = &layout;
    g_manager.RecordCareerStation(true, true, false);
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes);
        runner.ClearRecords();
        runner.Script(yes ? ModalAnswer::Ok() : ModalAnswer::Cancel());
        Paint();
        EXPECT_FALSE(Click(kResignButton));
        ASSERT_EQ(runner.Records().size(), 1u);
        const ModalRecord& box = runner.Records()[0];
        EXPECT_EQ(box.title, "resign");
        EXPECT_EQ(box.text, "Do you want to resign as national coach ?");
        EXPECT_EQ(box.flags, 0xE1u);
        EXPECT_EQ(box.extra, 2);
        EXPECT_EQ(g_manager.nationalTeam == national, !yes);
        EXPECT_EQ(layout.IsEmpty(), yes);
        EXPECT_FALSE(redraw);
    }
    EXPECT_EQ(g_manager.nationalCareerNames.size(), 1u);
    EXPECT_EQ(g_manager.nationalCareerRows[0] >> 16, 2004u) << "the row is closed";
    g_pLayoutRect = nullptr;
}

TEST_F(NationalTeamScreen, ARightClickOnARowShowsThePlayersCard) {
    Paint();
    runner.ClearRecords();
    const Point row = RowCentre(3);
    EXPECT_FALSE(Club().OnScreenRButtonDown(row.x, row.y, kScreenNationalTeam));
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].kind, "player card");
    EXPECT_EQ(runner.Records()[0].title, national->squad[3]->GetDisplayName(true));
}

}  // namespace national_team_screen_test
