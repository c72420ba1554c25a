#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/statistics/NationInfoDlg.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "ui/PlayerViews.h"
#include "ui/SkinBitmaps.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/GameDate.h"
#include "world/Nation.h"
#include "world/Vocabulary.h"

namespace nation_info_dlg_test {

// 30 June 2011; the user manages club 1.1.1 of nation 1, which leads its
// continent's ranking (all coefficients are equal, the first nation wins).
// The continent has two further club cups and its main cup; nation 1 has
// five clubs in the first further cup, three in the second (two by its
// rank), none in the main cup.
class NationInfoDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_gameDate = Date(2011, 6, 30);
        world.ManageClub(0, 0);
        CContinent& continent = Continent();
        for (const char* name : {"Champions Cup", "Challenge Cup"}) {
            continent.clubCups.push_back(std::make_unique<CCup>());
            continent.clubCups.back()->name = name;
        }
        continent.clubCup.name = "Federation Cup";
        Enter(*continent.clubCups[0], 0, 5);
        Enter(*continent.clubCups[1], 0, 3);
        continent.clubCups[1]->cumulativePlaces = {2, 3};
        Enter(*continent.clubCups[1], 1, 2);
        previous_ = SetWindowSystem(&screen);
    }
    void TearDown() override { SetWindowSystem(previous_); }

    CContinent& Continent() { return *world.world.continents[0]; }
    // The continent's first club cup, won by the first club of nation 1 or
    // by nobody yet.
    void SetFirstCupWon(bool won) {
        CCup& cup = *Continent().clubCups[0];
        cup.ranking.clear();
        if (won)
            cup.ranking = {world.League(0, 1).clubs[0].get()};
    }
    // The first count clubs of nation index n take part in the cup.
    void Enter(CCup& cup, int n, int count) {
        for (int club = 0; club < count; ++club) {
            cup.participants.push_back(world.League(0, n).clubs[static_cast<size_t>(club)].get());
            cup.participantNations.push_back(static_cast<uint8_t>(n + 1));
        }
    }
    // Runs the dialog on the screen with a step while it is open, then OK.
    bool RunWith(const std::function<void()>& step, CNation* nation = nullptr) {
        screen.AddStep([this, step] {
            step();
            dlg.OnLButtonDown(0, dlg.PaintedLayout().ok.Center());
        });
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool ok = dlg.Open(world.world, Continent(), nation ? *nation : world.Nation(0, 0));
        SetModalRunner(previous);
        return ok;
    }
    // The centre of row k of a list (0 the heading).
    Point ListRow(const NationInfoList& list, int k) const { return list.Row(k, dlg.PaintedLayout().h).Center(); }
    Point OnScreen(Point p) const { return dlg.ClientToScreen(p); }

    CalendarWorld world;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CNationInfoDlg dlg;

private:
    WindowSystem* previous_ = nullptr;
};

TEST_F(NationInfoDlgTest, ItShowsTheNationTheCupsAndTheFirstCupsParticipants) {
    std::vector<std::string> texts;
    EXPECT_TRUE(RunWith([&] { texts = PaintedTexts(dlg); }));
    for (const std::string& text :
         {"information " + NationName(1), std::string("national competitions"), std::string("international competitions"),
          std::string("champion"), std::string("cup-winner"), std::string("continental cups"),
          std::string("Champions Cup"), std::string("Challenge Cup"), std::string("Federation Cup"),
          std::string("Club 1.1.1"), std::string("Club 1.1.3"), std::string("1. rank ( 0.0 points)")})
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_FALSE(Shows(texts, "Club 1.1.4")) << "three rows show the first three participants";
}

// Nation 1 leads the ranking: the second cup gives it 2 places; the
// participants beyond them follow after a "+".
TEST_F(NationInfoDlgTest, TheParticipantsHeadingCountsPlacesAndTheRest) {
    struct Case {
        int participants;
        const char* heading;
    };
    const Case cases[] = {{3, "national participants (2 + 1)"}, {2, "national participants (2)"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading);
        CCup& cup = *Continent().clubCups[1];
        cup.participants.clear();
        cup.participantNations.clear();
        Enter(cup, 0, c.participants);
        std::vector<std::string> texts;
        RunWith([&] {
            dlg.OnLButtonDown(0, ListRow(dlg.PaintedLayout().cups, 2));
            texts = PaintedTexts(dlg);
        });
        EXPECT_EQ(dlg.ListedCup(), 1);
        EXPECT_TRUE(Shows(texts, c.heading));
    }
}

// One notch toward the user (-120) moves the list under the pointer down a
// row, up to its limit; away from him up, down to 0; elsewhere nothing.
TEST_F(NationInfoDlgTest, TheWheelScrollsTheListUnderThePointer) {
    for (const char* name : {"Cup 3", "Cup 4", "Cup 5"}) {
        Continent().clubCups.push_back(std::make_unique<CCup>());
        Continent().clubCups.back()->name = name;
    }
    struct Case {
        const char* what;
        std::function<Point()> where;
        std::vector<int> deltas;
        int cupsTop;
        int participantsTop;
    };
    const auto participants = [this] { return OnScreen(ListRow(dlg.PaintedLayout().participants, 3)); };
    const auto cups = [this] { return OnScreen(ListRow(dlg.PaintedLayout().cups, 2)); };
    const Case cases[] = {
        {"one notch over the participants", participants, {-120}, 0, 1},
        {"five participants stop at 2", participants, {-120, -120, -120, -120}, 0, 2},
        {"back up stops at 0", participants, {-120, 120, 120}, 0, 0},
        {"two notches at once", participants, {-240}, 0, 2},
        {"five further cups stop at 2", cups, {-120, -120, -120}, 2, 0},
        {"over the title band", [this] { return OnScreen(dlg.PaintedLayout().titleBand.Center()); }, {-120}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunWith([&] {
            for (const int delta : c.deltas)
                dlg.OnMouseWheel(0, delta, c.where());
        });
        EXPECT_EQ(dlg.CupsTop(), c.cupsTop);
        EXPECT_EQ(dlg.ParticipantsTop(), c.participantsTop);
    }
}

// The arrows step within the limit, a track click jumps there; a click on
// a cup lists its participants from the first, one on the empty row below
// the last cup highlights none and leaves the participants as they were.
TEST_F(NationInfoDlgTest, ClicksScrollAndSelect) {
    struct Case {
        const char* what;
        std::function<void(CNationInfoDlg&)> clicks;
        int selected;
        int listed;
        int participantsTop;
    };
    const auto click = [](const std::function<Point(const NationInfoLayout&)>& where) {
        return [where](CNationInfoDlg& d) { d.OnLButtonDown(0, where(d.PaintedLayout())); };
    };
    const auto then = [](auto first, auto second) {
        return [first, second](CNationInfoDlg& d) {
            first(d);
            second(d);
        };
    };
    const auto down = click([](const NationInfoLayout& l) { return l.participants.down.Center(); });
    const auto up = click([](const NationInfoLayout& l) { return l.participants.up.Center(); });
    const auto trackBottom = click([](const NationInfoLayout& l) {
        return Point{l.participants.track.Center().x, l.participants.track.bottom - 1};
    });
    const auto cupRow = [&](int k) {
        return click([k](const NationInfoLayout& l) { return l.cups.Row(k, l.h).Center(); });
    };
    const Case cases[] = {
        {"the down arrow", down, 0, 0, 1},
        {"three times down stops at 2", then(then(down, down), down), 0, 0, 2},
        {"up at the top stays", up, 0, 0, 0},
        {"the track's bottom", trackBottom, 0, 0, 2},
        {"the second cup", then(down, cupRow(2)), 1, 1, 0},
        {"the main cup", cupRow(3), 2, 2, 0},
        {"the empty row", then(down, cupRow(4)), 3, 0, 1},
        {"the heading selects the first", cupRow(0), 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunWith([&] { c.clicks(dlg); });
        EXPECT_EQ(dlg.SelectedCup(), c.selected);
        EXPECT_EQ(dlg.ListedCup(), c.listed);
        EXPECT_EQ(dlg.ParticipantsTop(), c.participantsTop);
        EXPECT_EQ(dlg.CupAt(dlg.SelectedCup()) != nullptr, c.selected == c.listed) << "a highlighted cup";
    }
}

// Each arrow, track, cup row and wheel turn paints the lists' rows and the
// tracks alone, not the whole, and leaves the picture a whole paint gives.
TEST_F(NationInfoDlgTest, AClickPaintsOnlyTheListsAndTracks) {
    for (const char* name : {"Cup 3", "Cup 4", "Cup 5"}) {
        Continent().clubCups.push_back(std::make_unique<CCup>());
        Continent().clubCups.back()->name = name;
    }
    using Act = std::function<void(CNationInfoDlg&)>;
    const auto click = [](Point (*where)(const NationInfoLayout&)) -> Act {
        return [where](CNationInfoDlg& d) { d.OnLButtonDown(0, where(d.PaintedLayout())); };
    };
    const auto wheel = [](Point (*where)(const NationInfoLayout&), int delta) -> Act {
        return [where, delta](CNationInfoDlg& d) { d.OnMouseWheel(0, delta, d.ClientToScreen(where(d.PaintedLayout()))); };
    };
    const auto overCups = [](const NationInfoLayout& l) { return l.cups.Row(2, l.h).Center(); };
    const auto overParticipants = [](const NationInfoLayout& l) { return l.participants.Row(3, l.h).Center(); };
    const struct {
        const char* what;
        Act act;
    } cases[] = {
        {"the participants' down arrow", click([](const NationInfoLayout& l) { return l.participants.down.Center(); })},
        {"the cups' down arrow", click([](const NationInfoLayout& l) { return l.cups.down.Center(); })},
        {"the cups' up arrow", click([](const NationInfoLayout& l) { return l.cups.up.Center(); })},
        {"the participants' track",
         click([](const NationInfoLayout& l) { return Point{l.participants.track.Center().x, l.participants.track.bottom - 1}; })},
        {"the cups' track", click([](const NationInfoLayout& l) { return Point{l.cups.track.Center().x, l.cups.track.bottom - 1}; })},
        {"the wheel over the cups", wheel(overCups, 2 * CNationInfoDlg::kWheelNotch)},
        {"the first cup again", click([](const NationInfoLayout& l) { return l.cups.Row(1, l.h).Center(); })},
        {"the wheel over the participants", wheel(overParticipants, -CNationInfoDlg::kWheelNotch)},
    };
    const PatternedDialogBackground background;
    RunWith([&] {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.what);
            c.act(dlg);
            EXPECT_FALSE(dlg.IsInvalid());
            EXPECT_TRUE(PaintsAsTheWhole(dlg));
            dlg.UpdateWindow();
        }
    });
    EXPECT_EQ(dlg.CupsTop(), 0);
    EXPECT_EQ(dlg.SelectedCup(), 0);
    EXPECT_EQ(dlg.ParticipantsTop(), 1);
}

// The bottom box's rows stand on the dialog's picture inside their frame.
TEST_F(NationInfoDlgTest, TheBottomBoxLaysNoBandUnderItsRows) {
    const PatternedDialogBackground background;
    std::vector<Colour> shown;
    RunWith([&] {
        DeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        const NationInfoLayout& l = dlg.PaintedLayout();
        for (int row = 0; row < 2; ++row) {
            const Rect r = l.BoxRow(l.bottomBox, row);
            // Above the letters, between the texts at the ends.
            shown.push_back(dlg.Surface().GetPixel(l.centre + l.h / 2, r.top + 1));
        }
    });
    const Colour pattern[] = {g_bmpBackDialog.GetPixel(0, 0), g_bmpBackDialog.GetPixel(1, 0)};
    for (const Colour c : shown)
        EXPECT_TRUE(c == pattern[0] || c == pattern[1]) << std::hex << c;
}

// The champion's and cup winner's titles as trophies, their league's level
// in the badge ("A" outside the leagues).
TEST_F(NationInfoDlgTest, TheNationalBoxCountsTheTitles) {
    CNation& nation = world.Nation(0, 0);
    CTeam& champion = *world.League(0, 0).clubs[2];
    champion.titles[kTitleChampionships] = 3;
    nation.leagues[0]->tableOrder = {3, 1, 2, 4, 5, 6};
    CTeam outsider;
    outsider.name = "Outsiders";
    outsider.titles[kTitleNationalCups] = 1;
    nation.cups[CNation::kNationalCup]->ranking = {&outsider};
    std::vector<std::string> texts;
    RunWith([&] { texts = PaintedTexts(dlg); });
    EXPECT_EQ(&dlg.Champion(), &champion);
    EXPECT_EQ(dlg.PaintedTrophies(), (std::array<int, 2>{3, 1}));
    for (const char* text : {"Club 1.1.3", "Outsiders", "1", "A"})
        EXPECT_TRUE(Shows(texts, text)) << text;
}

// A nation the continent does not hold is ranked nowhere: rank 0 and no
// places in any cup; the dialog still opens and OK ends it.
TEST_F(NationInfoDlgTest, ANationMissingFromTheRankingShowsRankZero) {
    CNation stranger;
    stranger.nationNumber = 9;
    std::vector<std::string> texts;
    EXPECT_TRUE(RunWith(
        [&] {
            dlg.OnLButtonDown(0, ListRow(dlg.PaintedLayout().cups, 2));
            texts = PaintedTexts(dlg);
        },
        &stranger));
    EXPECT_EQ(dlg.RankPlace(), -1);
    EXPECT_TRUE(Shows(texts, "0. rank ( 0.0 points)"));
    EXPECT_TRUE(Shows(texts, "national participants (0)"));
}

// Only the OK square ends it; a runner without a window is told the
// nation's titles and rank.
TEST_F(NationInfoDlgTest, OnlyTheOkSquareEndsIt) {
    screen.AddStep([&] {
        const Rect& ok = dlg.PaintedLayout().ok;
        dlg.OnLButtonDown(0, {ok.left - 2, ok.top - 2});
        dlg.OnLButtonDown(0, dlg.PaintedLayout().bottomBox.Center());
    });
    bool stillOpen = false;
    EXPECT_TRUE(RunWith([&] { stillOpen = true; }));
    EXPECT_TRUE(stillOpen);

    HeadlessModalRunner plain;
    SetModalRunner(&plain);
    CNationInfoDlg told;
    told.Open(world.world, Continent(), world.Nation(0, 0));
    SetModalRunner(nullptr);
    ASSERT_EQ(plain.Records().size(), 1u);
    EXPECT_EQ(plain.Records()[0].kind, "nation information");
    EXPECT_EQ(plain.Records()[0].title, "information " + NationName(1));
    EXPECT_NE(plain.Records()[0].text.find("1. rank"), std::string::npos);
}

// The participants list as painted: its first row holds the selected
// cup's picture and its last winner, whatever his nation; the heading that
// counts the nation's places stands under it, and the nation's
// participants under the heading, each text whole inside its row and none
// over another.
TEST_F(NationInfoDlgTest, TheCupsWinnerStandsAboveTheHeadingAndTheParticipantsUnderIt) {
    const CTeam& holder = *world.League(0, 1).clubs[0];
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "a cup with a winner" : "a cup nobody won yet");
        SetFirstCupWon(won);
        std::vector<TextRecord> texts;
        std::vector<Rect> inks;
        RunWith([&] {
            RecordingDeviceContext dc(&dlg.Surface());
            dlg.OnPaint(dc);
            texts = dc.Texts();
            for (const TextRecord& t : texts)
                inks.push_back(TextInk(dc, t));
        });
        const NationInfoLayout& l = dlg.PaintedLayout();
        const NationInfoList& list = l.participants;
        // The row of the list a text stands in, -1 outside it.
        const auto rowOf = [&](const std::string& prefix) {
            for (size_t i = 0; i < texts.size(); ++i) {
                if (Utf8ToCp1252(texts[i].utf8).rfind(prefix, 0) != 0 || !list.box.Contains(texts[i].rect.Center()))
                    continue;
                const int row = (texts[i].rect.Center().y - list.box.top) / l.h;
                const Rect cell = list.Row(row, l.h);
                EXPECT_EQ(inks[i].Intersect(cell), inks[i]) << prefix;
                return row;
            }
            return -1;
        };
        EXPECT_EQ(rowOf(holder.name), won ? 0 : -1);
        EXPECT_EQ(rowOf("national participants"), 1);
        EXPECT_EQ(rowOf("Club 1.1.1"), 2);
        EXPECT_EQ(rowOf("Club 1.1.2"), 3);
        EXPECT_EQ(rowOf("Club 1.1.3"), 4);
        for (size_t i = 0; i < inks.size(); ++i)
            for (size_t j = 0; j < i; ++j)
                EXPECT_TRUE(inks[i].Intersect(inks[j]).IsEmpty()) << texts[i].utf8 << " over " << texts[j].utf8;
    }
}

// The participants' top row shows the winner's flag at its right end, and
// no flag while nobody has won the cup.
TEST_F(NationInfoDlgTest, TheParticipantsShowAFlagOnlyForAWinner) {
    constexpr Colour kFlag = Rgb(200, 30, 30);
    g_bmpFlags = Bitmap(kFlagsPerRow * kFlagCellWidth, 20 * kFlagCellHeight, kFlag);
    for (const bool won : {true, false}) {
        SCOPED_TRACE(won ? "a cup with a winner" : "a cup nobody won yet");
        SetFirstCupWon(won);
        Colour flagCell = kBlack;
        RunWith([&] {
            DeviceContext dc(&dlg.Surface());
            dlg.OnPaint(dc);
            const NationInfoLayout& l = dlg.PaintedLayout();
            const Rect top = l.participants.Row(0, l.h);
            flagCell = dlg.Surface().GetPixel(top.right - l.h / 2, top.Center().y);
        });
        EXPECT_EQ(flagCell == kFlag, won);
    }
}

// The bars under the two headings cast a shadow beyond their right ends.
TEST_F(NationInfoDlgTest, TheHeadingBarsCastAShadow) {
    constexpr Colour kBehind = Rgb(1, 2, 3);
    RunWith([&] {
        Bitmap& surface = dlg.Surface();
        DeviceContext(&surface).FillRect({0, 0, surface.Width(), surface.Height()}, kBehind);
        RecordingDeviceContext dc(&surface);
        dlg.OnPaint(dc);
        const NationInfoLayout& l = dlg.PaintedLayout();
        const int bar = l.h / 4;
        const struct {
            const char* heading;
            int inset;
        } cases[] = {{"national competitions", 4}, {"international competitions", 2}};
        for (const auto& c : cases) {
            const auto t = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                        [&](const TextRecord& r) { return r.utf8 == c.heading; });
            ASSERT_NE(t, dc.Texts().end()) << c.heading;
            const int right = l.area.right - c.inset * l.h;
            EXPECT_NE(surface.GetPixel(right + bar / 2, t->rect.bottom + bar * 3 / 4), kBehind) << c.heading;
        }
    });
}

// At any size the lists lie side by side under the headings, with the
// scroll bar in their left strip, and the bottom box keeps clear of OK.
TEST(NationInfoLayout, PartsKeepTheirPlaces) {
    for (const Size size : {Size{702, 528}, Size{1053, 792}}) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const NationInfoLayout l = LayOutNationInfo({0, 0, size.width, size.height});
        EXPECT_EQ(l.h, (size.height - 35) / 20);
        EXPECT_LT(l.cups.box.right, l.participants.box.left);
        EXPECT_EQ(l.cups.up.Width(), l.h);
        EXPECT_EQ(l.cups.track.top, l.cups.up.bottom);
        EXPECT_EQ(l.cups.track.bottom, l.cups.down.top);
        EXPECT_TRUE(l.bottomBox.Intersect(l.ok).IsEmpty());
        EXPECT_EQ(l.ok, (Rect{size.width - 65, size.height - 65, size.width - 15, size.height - 15}));
    }
}
}  // namespace nation_info_dlg_test
