#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/SeasonHonours.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/statistics/SeasonHonoursDlg.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "ui/PaintSettings.h"
#include "ui/PlayerViews.h"
#include "world/DummyPlayer.h"
#include "world/GameDate.h"
#include "world/NoClubTeam.h"
#include "world/Vocabulary.h"

namespace season_honours_dlg_test {

// 14 June 2011; the user manages club 1.1.1. The national player of the
// year plays for club 1.1.3, the continental one for club 2.1.2, the
// goal-getter for the user's club; the all-star team is the first
// player of each position of club 1.1.4.
class SeasonHonoursDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_gameDate = Date(2011, 6, 14);
        world.ManageClub(0, 0);
        honours.nationalPlayer = Squad(0, 2)[0].get();
        honours.continentalPlayer = Squad(1, 1)[0].get();
        honours.goalGetter = Squad(0, 0)[2].get();
        honours.goalGetter->leagueGoals = 31;
        for (size_t position = 0; position < honours.allStars.size(); ++position)
            honours.allStars[position] = Squad(0, 3)[2 * position].get();
        honours.champion = world.League(0, 0).clubs[0].get();
        honours.cupWinner = world.League(0, 0).clubs[4].get();
        LocateGoalGetter(honours);
        previous_ = SetWindowSystem(&screen);
    }
    void TearDown() override { SetWindowSystem(previous_); }

    PlayerList& Squad(int nation, int club) {
        return world.League(0, nation).clubs[static_cast<size_t>(club)]->squad;
    }
    // Runs the dialog on the screen with a step while it is open, then OK.
    bool RunWith(const std::function<void()>& step) {
        screen.AddStep([this, step] {
            step();
            dlg.OnLButtonDown(0, dlg.PaintedLayout().ok.Center());
        });
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool ok = dlg.Open(honours);
        SetModalRunner(previous);
        return ok;
    }

    CalendarWorld world{[] {
        CalendarWorldSize size;
        size.playersPerPosition = 2;
        return size;
    }()};
    SeasonHonours honours;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CSeasonHonoursDlg dlg;

private:
    WindowSystem* previous_ = nullptr;
};

TEST_F(SeasonHonoursDlgTest, ItShowsTheHonoursOfTheUsersNationAndLeague) {
    std::vector<std::string> texts;
    EXPECT_TRUE(RunWith([&] { texts = PaintedTexts(dlg); }));
    std::vector<std::string> expected = {"honoring for the season 2010/2011", "player of the year", "goal-getter",
                                         NationName(1), "Continent 0", "League 1.1", "Club 1.1.3", "Club 2.1.2",
                                         "31 goals", "allstar-team", "national titels", "pos.", "player",
                                         "champion " + NationName(1), "Club 1.1.1", "cup-winner", "Club 1.1.5"};
    for (const CPlayer* p : honours.allStars)
        expected.push_back(p->GetDisplayName(false));
    for (const char* code : {"GK", "RW", "RB", "CB", "LB", "LW", "LP"})
        expected.push_back(code);
    for (const std::string& text : expected)
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "player of the year"), 2);
}

// The user's club is the national player of the year's, the champion and
// the cup winner: its name under the card takes the highlight colour, its
// titles stand in the text colour like any other club's.
TEST_F(SeasonHonoursDlgTest, OnlyTheCardsNameMarksTheUsersClub) {
    honours.nationalPlayer = Squad(0, 0)[0].get();
    honours.cupWinner = honours.champion;
    std::vector<Colour> colours;
    RunWith([&] {
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        for (const TextRecord& t : dc.Texts())
            if (t.utf8 == "Club 1.1.1")
                colours.push_back(t.colour);
    });
    const Colour highlight = Skin(17);
    const Colour text = Skin(kTextColour);
    ASSERT_NE(highlight, text);
    EXPECT_EQ(colours, (std::vector<Colour>{highlight, text, text}));
}

// The cards show the players in their offence place: one set to play
// away from his position shows the strength he has there.
TEST_F(SeasonHonoursDlgTest, TheCardsShowTheOffenceStrength) {
    CPlayer& player = *honours.nationalPlayer;
    player.styleTraits = static_cast<uint16_t>(player.styleTraits & ~CPlayer::kStrengthHidden);
    const int away = player.GetPosition() == kGoalkeeper ? kGoalkeeper + 1 : kGoalkeeper;
    player.handAndSlot = static_cast<uint8_t>((player.handAndSlot & 0x1F) | away << CPlayer::kSlotShift);
    player.UpdatePlayingStrength(false);
    const std::string defence = ShownStrength(player);
    player.UpdatePlayingStrength(true);
    const std::string offence = ShownStrength(player);
    ASSERT_NE(offence, defence);
    std::vector<std::string> card;
    RunWith([&] {
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        const Rect& place = dlg.PaintedLayout().cards[0];
        for (const TextRecord& t : dc.Texts())
            if (place.Contains(t.rect.Center()))
                card.push_back(Utf8ToCp1252(t.utf8));
    });
    EXPECT_TRUE(Shows(card, offence));
    EXPECT_FALSE(Shows(card, defence));
}

// An honour nobody won shows the placeholder; the goals are his own, 0.
TEST_F(SeasonHonoursDlgTest, ALeagueWithoutGoalsShowsThePlaceholder) {
    honours = SeasonHonours{};
    LocateGoalGetter(honours);
    std::vector<std::string> texts;
    RunWith([&] { texts = PaintedTexts(dlg); });
    for (const std::string& text : std::vector<std::string>{"0 goals", "occupied", "empty occupied", "League 1.1", NationName(1),
                                                            "Continent 0", "champion " + NationName(1)})
        EXPECT_TRUE(Shows(texts, text)) << text;
}

// A right click on a card's band opens the card of its column's player,
// the placeholder's too; the band above the cards opens none.
TEST_F(SeasonHonoursDlgTest, ARightClickOnACardOpensThePlayersCard) {
    struct Case {
        const char* what;
        std::function<Point(const Rect& client)> where;
        std::string opened;  // "" for nothing
        int mode;
    };
    const auto inCards = [](int x) { return [x](const Rect& c) { return Point{x, c.top + 30 + c.Height() / 3}; }; };
    const Case cases[] = {
        {"the left card", [](const Rect& c) { return Point{c.Width() / 6, c.top + 30 + c.Height() / 3}; },
         "Player 1-0-10", CPlayer::kOtherPlayerCard},
        {"left of x = 30 still the first column", inCards(10), "Player 1-0-10", CPlayer::kOtherPlayerCard},
        {"the middle card", [](const Rect& c) { return Point{c.Width() / 2, c.top + 30 + c.Height() / 3}; },
         "Player 2-0-11", CPlayer::kOtherPlayerCard},
        {"the goal-getter, the user's own player",
         [](const Rect& c) { return Point{c.right - c.Width() / 6, c.top + 30 + c.Height() / 3}; },
         "Player 1-1-12", CPlayer::kOwnPlayerCard},
        {"the band above the cards", [](const Rect& c) { return Point{c.Width() / 6, c.top + 30 + c.Height() / 18}; },
         "", 0},
        {"under the cards", [](const Rect& c) { return Point{c.Width() / 6, c.bottom - 5}; }, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessModalRunner cards;
        RunWith([&] {
            ModalRunner* previous = SetModalRunner(&cards);
            dlg.OnRButtonDown(0, c.where(dlg.ClientRect()));
            SetModalRunner(previous);
        });
        ASSERT_EQ(cards.Records().size(), c.opened.empty() ? 0u : 1u);
        if (c.opened.empty())
            continue;
        EXPECT_EQ(cards.Records()[0].kind, "player card");
        EXPECT_EQ(cards.Records()[0].title, c.opened);
        EXPECT_EQ(cards.Records()[0].extra, c.mode);
    }
    honours.continentalPlayer = &g_dummyPlayer;
    HeadlessModalRunner cards;
    RunWith([&] {
        ModalRunner* previous = SetModalRunner(&cards);
        const Rect client = dlg.ClientRect();
        dlg.OnRButtonDown(0, {client.Width() / 2, client.top + 30 + client.Height() / 3});
        SetModalRunner(previous);
    });
    ASSERT_EQ(cards.Records().size(), 1u) << "the placeholder's card opens too";
    EXPECT_EQ(cards.Records()[0].title, "empty occupied");
    EXPECT_EQ(cards.Records()[0].extra, CPlayer::kOtherPlayerCard);
}

// Only the OK square closes it; a runner without a window is told the
// honours.
TEST_F(SeasonHonoursDlgTest, OnlyTheOkSquareClosesIt) {
    screen.AddStep([&] {
        const Rect& ok = dlg.PaintedLayout().ok;
        dlg.OnLButtonDown(0, {ok.left - 2, ok.top - 2});
        dlg.OnLButtonDown(0, dlg.PaintedLayout().cards[1].Center());
    });
    bool stillOpen = false;
    EXPECT_TRUE(RunWith([&] { stillOpen = true; }));
    EXPECT_TRUE(stillOpen);

    HeadlessModalRunner plain;
    SetModalRunner(&plain);
    CSeasonHonoursDlg told;
    told.Open(honours);
    ASSERT_EQ(plain.Records().size(), 1u);
    EXPECT_EQ(plain.Records()[0].kind, "season honours");
    EXPECT_EQ(plain.Records()[0].title, "honoring for the season 2010/2011");
    EXPECT_NE(plain.Records()[0].text.find("31 goals"), std::string::npos);
    SetModalRunner(nullptr);
}

// At any size the cards are squares centred in their columns, where a
// right click finds them; the cup winner's crest keeps clear of the OK
// square, the champion's of the cup winner's heading.
TEST(SeasonHonoursLayout, CardsAndCrestsKeepTheirPlaces) {
    for (const Size size : {Size{690, 520}, Size{920, 640}, Size{460, 319}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const Rect client{0, 0, size.width, size.height};
        const SeasonHonoursLayout l = LayOutSeasonHonours(client);
        for (int column = 0; column < SeasonHonoursLayout::kColumns; ++column) {
            const Rect& card = l.cards[static_cast<size_t>(column)];
            EXPECT_EQ(card.Width(), 6 * l.rowHeight);
            EXPECT_EQ(card.Height(), 6 * l.rowHeight);
            EXPECT_EQ(card.Center().x, column * l.columnWidth + l.columnWidth / 2);
            EXPECT_EQ(HonoursCardColumnAt(client, card.Center()), column);
        }
        EXPECT_TRUE(l.cupWinnerCrest.Intersect(l.ok).IsEmpty());
        EXPECT_LE(l.championCrest.bottom, l.cupWinnerHeading.top);
        EXPECT_EQ(l.ok, (Rect{size.width - 60, size.height - 60, size.width - 10, size.height - 10}));
        EXPECT_EQ(l.playerCells.back().bottom, l.titleBand.bottom + SeasonHonoursLayout::kRows * l.rowHeight);
    }
}

}  // namespace season_honours_dlg_test
