/*
 * Tests for the player search dialog, driven through scripted window steps. Each test queues steps
 * on the scripted window system and then opens the dialog under a window modal runner, so the
 * steps run while the dialog is modal. Afterwards it checks the filter fields, the results, what
 * was painted and the boxes that were opened. Click positions are `Where` functions read against
 * the layout the dialog last painted, so they follow that layout and not fixed coordinates. Boxes
 * opened from inside a step go to the `inner` runner, where tests read their titles and script
 * their answers. One plain test checks `ClubLetsProfessionalTalk` on its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/Input.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/market/PlayerSearchDlg.h"
#include "screens/market/TransferTalksStart.h"
#include "tests/screens/market/PartialPaint.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace player_search_dlg_test {

using L = PlayerSearchLayout;
using Where = std::function<Point(const L&)>;

// Birthdays are packed with the year from bit 16 up, the month in bits 8 to 15 and the day in the
// low byte, so this is 1 January 1969.
constexpr uint32_t kBornIn1969 = 1969u << 16 | 1 << 8 | 1;  // 35 in October 2004
constexpr uint32_t kBornIn1988 = 1988u << 16 | 1 << 8 | 1;  // 16

// Strength buttons are named by their label, counting from 1: label 10 reads `strength[9]`.
Where Strength(int label) {
    return [label](const L& l) { return l.strength[static_cast<size_t>(label - 1)].Center(); };
}
// Age bands, talents and positions are indexed from 0.
Where Age(int band) {
    return [band](const L& l) { return l.ages[static_cast<size_t>(band)].Center(); };
}
Where Talent(int t) {
    return [t](const L& l) { return l.talents[static_cast<size_t>(t)].Center(); };
}
Where Position(int p) {
    return [p](const L& l) { return l.positions[static_cast<size_t>(p)].Center(); };
}
// Fixed buttons, reread on each use like the others.
const Where kDomestic = [](const L& l) { return l.domestic.Center(); };
const Where kSearch = [](const L& l) { return l.search.Center(); };
const Where kNegotiation = [](const L& l) { return l.negotiation.Center(); };
const Where kInformation = [](const L& l) { return l.information.Center(); };

// October 2004 in a world of two nations of six clubs each; the manager
// runs club 1.1.1. Boxes opened from the dialog go to a scripted runner.
class PlayerSearchDlgTest : public ::testing::Test {
protected:
    // SetUp keeps the window system and modal runner it replaces, so TearDown can put them back
    // for later tests.
    void SetUp() override {
        g_gameDate = Date(2004, 10, 4);
        world.ManageClub(0, 0);
        own = g_manager.club;
        other = world.League(0, 0).clubs[1].get();
        // Starts every test with a diary holding only the marker.
        g_manager.diary = {kDiaryMarker};
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&boxes);
    }
    // Restores the runner and then the window system, the reverse of SetUp's order.
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    // Every league player with his club's nation, in the world's order.
    std::vector<std::pair<CPlayer*, int>> WorldPlayers() {
        // Only league 0 of each nation is walked. Nation numbers are 1 and 2 (`n + 1`), and the
        // order is club by club, then squad order, which is the order the search is expected to
        // report.
        std::vector<std::pair<CPlayer*, int>> players;
        for (int n = 0; n < 2; ++n)
            for (const auto& club : world.League(0, n).clubs)
                for (const auto& p : club->squad)
                    players.emplace_back(p.get(), n + 1);
        return players;
    }

    // Opens the search, clicks where the steps say on its last layout and
    // closes it; the inner boxes go to `inner`.
    void Click(const std::vector<Where>& clicks, const std::string& name = "") {
        // The first step fills the name line before any click, so a search click reads it. It
        // sends boxes to `inner` only for these clicks, then restores the runner. Each click reads
        // `PaintedLayout()` again, so later clicks land where the earlier ones left the layout.
        screen.AddStep([&, clicks, name] {
            dlg.NameLine().SetText(name);
            ModalRunner* previous = SetModalRunner(&inner);
            for (const Where& at : clicks)
                dlg.OnLButtonDown(0, at(dlg.PaintedLayout()));
            SetModalRunner(previous);
        });
        // The second step clicks close, which ends the modal loop so that `Open` returns.
        screen.AddStep([&] { dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center()); });
        // Steps run in the order they were added, after any steps a test queued before calling
        // Click. Boxes opened outside those steps go to `boxes`.
        WindowModalRunner onScreen(screen, boxes);
        ModalRunner* previous = SetModalRunner(&onScreen);
        dlg.Open(own);
        SetModalRunner(previous);
    }
    // Message boxes count by their title and other boxes by their kind, so a case can compare one
    // flat list.
    std::vector<std::string> InnerTitles() const {
        std::vector<std::string> titles;
        for (const ModalRecord& r : inner.Records())
            titles.push_back(r.kind == "message" ? r.title : r.kind);
        return titles;
    }

    // The world fixture; SetUp makes the manager run club 1.1.1 in it.
    CalendarWorld world;
    CTeam* own = nullptr;
    CTeam* other = nullptr;
    ScriptedWindowSystem screen;
    // `boxes` takes what the dialog opens outside the click steps, and `inner` takes what the
    // clicks open.
    HeadlessModalRunner boxes;
    HeadlessModalRunner inner;
    CPlayerSearchDlg dlg;

private:
    // The window system and runner that were in force before SetUp.
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

// Each case searches on a fresh opening; the expected players are the
// world's league players the case's test lets through, in world order.
TEST_F(PlayerSearchDlgTest, TheFiltersFindTheirPlayersInWorldOrder) {
    // Each mark goes to a different squad slot, so no player carries two marks.
    CPlayer* hidden = other->squad[1].get();
    CPlayer* marked = own->squad[2].get();
    CPlayer* veteran = other->squad[3].get();
    CPlayer* youngster = own->squad[4].get();
    CPlayer* anna = other->squad[5].get();
    CPlayer* annabel = world.League(0, 1).clubs[2]->squad[6].get();
    CPlayer* foreigner = other->squad[7].get();
    // Hidden-strength and transfer-marked players are expected to be left out of every search,
    // including one with no filter at all.
    hidden->styleTraits |= CPlayer::kStrengthHidden;
    marked->styleTraits |= CPlayer::kTransferMarked;
    veteran->birthday = kBornIn1969;
    youngster->birthday = kBornIn1988;
    anna->firstName = "Anna";
    anna->lastName = "Smith";
    annabel->firstName = "Annabel";
    annabel->lastName = "Smithers";
    foreigner->nationality = 2;
    // The two packed bytes differ only in the low nibble, giving the talent case players on both
    // sides of its threshold.
    own->squad[0]->strengthTalent = static_cast<uint8_t>(5 << 4 | 3);
    other->squad[0]->strengthTalent = static_cast<uint8_t>(5 << 4 | 4);
    struct Case {
        const char* what;
        std::vector<Where> clicks;
        std::string name;
        std::function<bool(const CPlayer&, int nation)> want;
    };
    // The name cases ignore this predicate: they expect exactly the named players.
    auto shown = [&](const CPlayer& p) { return &p != hidden && &p != marked; };
    // The goalkeeper case clicks two strength labels and expects classes 9 and up. The age cases
    // expect a single player each.
    const Case cases[] = {
        {"no filter: everyone but the hidden and marked", {kSearch}, "",
         [&](const CPlayer& p, int) { return shown(p); }},
        {"\"10\" alone: classes 10 to 15", {Strength(10), kSearch}, "",
         [&](const CPlayer& p, int) { return shown(p) && p.GetStrengthClass() >= 10; }},
        {"talent 3: talents 3 and 4", {Talent(3), kSearch}, "",
         [&](const CPlayer& p, int) { return shown(p) && p.GetTalent() >= 3; }},
        {"\">32\" finds the 35-year-old", {Age(3), kSearch}, "", [&](const CPlayer& p, int) { return &p == veteran; }},
        {"\"< 22\" finds the 16-year-old", {Age(0), kSearch}, "",
         [&](const CPlayer& p, int) { return &p == youngster; }},
        {"two words: starts of first and last name", {kSearch}, "Ann Smi",
         [&](const CPlayer& p, int) { return &p == anna || &p == annabel; }},
        {"a lower-case start misses a capital", {kSearch}, "smi", [](const CPlayer&, int) { return false; }},
        {"\"Domestic\" keeps the club's nation", {kDomestic, kSearch}, "",
         [&](const CPlayer& p, int nation) { return shown(p) && nation == 1; }},
        {"goalkeepers who are strong", {Position(0), Strength(10), Strength(9), kSearch}, "",
         [&](const CPlayer& p, int) { return shown(p) && p.GetPosition() == 0 && p.GetStrengthClass() >= 9; }},
    };
    // Each Click reopens the dialog, which clears the filters, so every case starts from no
    // filter.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Click(c.clicks, c.name);
        std::vector<CPlayer*> expected;
        for (const auto& [p, nation] : WorldPlayers())
            if (c.want(*p, nation))
                expected.push_back(p);
        EXPECT_EQ(dlg.Results(), expected);
        // The club names form a list parallel to the results, one entry per player found.
        ASSERT_EQ(dlg.ResultClubNames().size(), dlg.Results().size());
    }
    // `foreigner` has nationality 2 but plays for a nation-1 club. "Domestic" compares the club's
    // nation, so he must still be found.
    Click({kDomestic, kSearch});
    EXPECT_NE(std::find(dlg.Results().begin(), dlg.Results().end(), foreigner), dlg.Results().end())
        << "a foreign player at a domestic club is found";
}

TEST_F(PlayerSearchDlgTest, AFilterButtonTogglesAndShowsInverted) {
    // Age(1) clicked twice switches itself off again, leaving only band 2. Strength(3) sets bit 3,
    // so the mask bit equals the label and not the array index.
    Click({Age(1), Age(1), Age(2), Strength(3), kDomestic});
    EXPECT_EQ(dlg.ageMask, CPlayerSearchDlg::kAgeBandMasks[2]);
    EXPECT_EQ(dlg.strengthMask, 1u << 3);
    EXPECT_TRUE(dlg.domesticOnly);
    // Opening again starts without filters.
    Click({});
    EXPECT_EQ(dlg.ageMask, 0u);
    EXPECT_EQ(dlg.strengthMask, 0u);
    EXPECT_FALSE(dlg.domesticOnly);
}

TEST_F(PlayerSearchDlgTest, TheResultRowsShowClubAndLeague) {
    other->squad[5]->lastName = "Zander";
    // This step is queued before Click's own steps, so it runs first, on the freshly opened
    // dialog.
    screen.AddStep([&] {
        dlg.NameLine().SetText("Zan");
        dlg.OnLButtonDown(0, dlg.PaintedLayout().search.Center());
        const std::vector<std::string> texts = PaintedTexts(dlg);
        // "Club 1.1.2" is `other`, the club of `squad[5]`.
        for (const std::string text : {"Player Zander", "Club 1.1.2", "RB", "search player", "negotiation"})
            EXPECT_TRUE(Shows(texts, text)) << text;
    });
    Click({});
}

// The list scrolls a row a notch, never before the first row or beyond
// the last page; the bar sets the first row in proportion.
TEST_F(PlayerSearchDlgTest, TheWheelAndTheBarScrollTheResults) {
    // `last` is the highest first row: the result count minus the eight shown rows.
    screen.AddStep([&] {
        dlg.OnLButtonDown(0, dlg.PaintedLayout().search.Center());
        const int last = static_cast<int>(dlg.Results().size()) - CPlayerSearchDlg::kShownRows;
        const Point over = dlg.ClientToScreen(dlg.PaintedLayout().list.Center());
        // A negative wheel delta scrolls down one row per notch, so two notches make row 2 first.
        dlg.OnMouseWheel(0, -2 * kWheelDelta, over);
        EXPECT_EQ(dlg.firstShownRow, 2);
        // Far larger turns are clamped to `last` going down and to 0 going up.
        dlg.OnMouseWheel(0, -1000 * kWheelDelta, over);
        EXPECT_EQ(dlg.firstShownRow, last);
        dlg.OnMouseWheel(0, 1000 * kWheelDelta, over);
        EXPECT_EQ(dlg.firstShownRow, 0);
        const Rect& bar = dlg.PaintedLayout().scrollBar;
        // A click just above the bar's bottom edge sets the first row in proportion, so it lands
        // within a row or two of `last`.
        dlg.OnLButtonDown(0, {bar.Center().x, bar.bottom - 1});
        EXPECT_GT(dlg.firstShownRow, last - 2);
        // Row numbers count from the first shown row, so row 1 selects `firstShownRow + 1`.
        dlg.OnLButtonDown(0, dlg.PaintedLayout().Row(1).Center());
        EXPECT_EQ(dlg.selectedRow, dlg.firstShownRow + 1);
    });
    Click({});
}

// The scroll bar stands beside more results than the list's eight rows only.
TEST_F(PlayerSearchDlgTest, OnlyALongListHasAScrollBar) {
    // An unusual colour is filled behind the paint; the bar's centre pixel differs from it only
    // when the bar is drawn.
    constexpr Colour kBehind = Rgb(1, 2, 3);
    const std::vector<std::pair<CPlayer*, int>> players = WorldPlayers();
    struct Case {
        int found;
        bool bar;
    };
    const Case cases[] = {{0, false}, {8, false}, {9, true}};
    for (const Case& c : cases) {
        const int found = c.found;
        const bool bar = c.bar;
        SCOPED_TRACE(found);
        // Renames add up across cases. That still works because the counts only rise (0, 8, 9), so
        // every earlier "Zander" is meant to be found.
        for (int i = 0; i < found; ++i)
            players[static_cast<size_t>(i)].first->lastName = "Zander";
        // `middle` is written inside the step and read after Click returns, once the modal loop
        // has ended.
        Colour middle = kBehind;
        screen.AddStep([&] {
            dlg.NameLine().SetText("Zan");
            dlg.OnLButtonDown(0, dlg.PaintedLayout().search.Center());
            EXPECT_EQ(dlg.Results().size(), static_cast<size_t>(found));
            Bitmap& surface = dlg.Surface();
            DeviceContext(&surface).FillRect({0, 0, surface.Width(), surface.Height()}, kBehind);
            DeviceContext dc(&surface);
            dlg.OnPaint(dc);
            const Rect& r = dlg.PaintedLayout().scrollBar;
            middle = surface.GetPixel(r.Center().x, r.Center().y);
        });
        Click({});
        EXPECT_EQ(middle != kBehind, bar);
    }
}

// A filter button inverts its own rectangle; the bar, a row, the wheel and
// a search paint the list again over its ground. Each leaves the picture a
// whole paint gives. The name line giving up the focus paints the whole.
TEST_F(PlayerSearchDlgTest, AClickPaintsOnlyWhatItChanges) {
    struct Case {
        const char* what;
        std::function<void(const L&)> act;
        bool whole;
    };
    const auto at = [&](const Where& where) { return ClickAt<L>(dlg, where); };
    const Case cases[] = {
        {"a search from the name line", at(kSearch), true},
        {"a search", at(kSearch), false},
        {"a strength", at(Strength(4)), false},
        {"an age", at(Age(0)), false},
        {"a position", at(Position(2)), false},
        {"a skill", at([](const L& l) { return l.skills[3].Center(); }), false},
        {"a talent", at(Talent(1)), false},
        {"domestic", at(kDomestic), false},
        {"a contract", at([](const L& l) { return l.fixedFee.Center(); }), false},
        {"the bar", at([](const L& l) { return Point{l.scrollBar.Center().x, l.scrollBar.bottom - 1}; }), false},
        {"a row", at([](const L& l) { return l.Row(2).Center(); }), false},
        {"the wheel", [&](const L& l) { dlg.OnMouseWheel(0, kWheelDelta, dlg.ClientToScreen(l.list.Center())); },
         false},
    };
    const PatternedDialogBackground background;
    // All cases share one opening and run in order. Only the first search moves the focus off the
    // name line, so only that case leaves the whole window invalid.
    screen.AddStep([&] {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            c.act(dlg.PaintedLayout());
            // `IsInvalid()` tells a whole-window repaint apart from a partial one.
            EXPECT_EQ(dlg.IsInvalid(), c.whole);
            if (!c.whole) {
                // A partial repaint must give the same picture a full paint would.
                EXPECT_TRUE(PaintsAsTheWhole(dlg));
            }
            // Flushes pending paint so that the next case starts from a valid window.
            dlg.UpdateWindow();
        }
        // The search left a list longer than eight rows, so the bar and wheel cases had something
        // to scroll, and a row got selected.
        EXPECT_GT(dlg.Results().size(), static_cast<size_t>(CPlayerSearchDlg::kShownRows));
        EXPECT_GE(dlg.selectedRow, 0);
    });
    Click({});
}

TEST_F(PlayerSearchDlgTest, WithoutASelectionOrResultsNothingHappens) {
    // With no search made there is nothing to act on, so neither button opens a box.
    Click({kNegotiation, kInformation});
    EXPECT_TRUE(inner.Records().empty());
    // A name matching nobody leaves no results and no selection (`-1`), so the buttons stay quiet.
    Click({kSearch, kNegotiation, kInformation}, "Nobody");
    EXPECT_TRUE(dlg.Results().empty());
    EXPECT_TRUE(inner.Records().empty());
    EXPECT_EQ(dlg.selectedRow, -1);
}

TEST_F(PlayerSearchDlgTest, InformationAndARightClickShowTheCard) {
    screen.AddStep([&] {
        // "1-0-12" finds the manager's own `squad[0]`, as the final check shows.
        dlg.NameLine().SetText("1-0-12");
        dlg.OnLButtonDown(0, dlg.PaintedLayout().search.Center());
        ModalRunner* previous = SetModalRunner(&inner);
        // The right click records the player card box (record 0) without changing the selection.
        dlg.OnRButtonDown(0, dlg.PaintedLayout().Row(0).Center());
        EXPECT_EQ(dlg.selectedRow, -1) << "the right click selects nothing";
        dlg.OnLButtonDown(0, dlg.PaintedLayout().Row(0).Center());
        // Information on the left-clicked row opens a message titled with the player's full
        // display name (record 1).
        dlg.OnLButtonDown(0, dlg.PaintedLayout().information.Center());
        SetModalRunner(previous);
    });
    Click({});
    ASSERT_EQ(inner.Records().size(), 2u);
    EXPECT_EQ(inner.Records()[0].extra, CPlayer::kOwnPlayerCard);
    EXPECT_EQ(inner.Records()[1].title, own->squad[0]->GetDisplayName(true));
}

TEST(TransferTalksRelease, AProfessionalTalksWhenHisClubLetsHim) {
    struct Case {
        int rating, satisfaction, years;
        uint32_t fee;
        bool talks;
    };
    // Each row holds rating, satisfaction, contract years, fee and the expected answer. Against
    // the first row, one year left, lower satisfaction or a nonzero fee each lets him talk.
    const Case cases[] = {
        {1300, 80, 3, 0, false}, {1300, 80, 1, 0, true}, {1300, 70, 3, 0, true},
        {1300, 80, 3, 100000, true}, {1000, 101, 2, 0, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ClubLetsProfessionalTalk(c.rating, c.satisfaction, c.years, c.fee), c.talks)
            << c.rating << " " << c.satisfaction << " " << c.years;
}

// Each case selects one player found by his name and negotiates; the date
// is the second day when one is asked.
TEST_F(PlayerSearchDlgTest, NegotiationStartsTalksOrSaysWhyNot) {
    // `target` is made findable by the unique last name "Target".
    CPlayer* target = other->squad[9].get();
    target->lastName = "Target";
    const std::string name = target->GetDisplayName(false);
    struct Case {
        const char* what;
        std::function<void()> make;
        std::vector<ModalAnswer> answers;
        std::vector<std::string> boxes;
        bool talks;
    };
    const Case cases[] = {
        {"an amateur is asked for a day", [] {}, {ModalAnswer::Choice(1)},
         {"meeting date", "negotiations started"}, true},
        {"the day is not chosen", [] {}, {ModalAnswer::Cancel()}, {"meeting date"}, false},
        {"a well-paid professional with three years", [&] {
             target->contractFlags = CPlayer::kProfessional;
             target->contractYears = 3;
             target->SetSalary(10'000'000);
         }, {}, {"no interest"}, false},
        {"the same with one year left", [&] {
             target->contractFlags = CPlayer::kProfessional;
             target->contractYears = 1;
             target->SetSalary(10'000'000);
         }, {ModalAnswer::Choice(1)}, {"meeting date", "negotiations started"}, true},
        {"he changed team this season", [&] { target->styleTraits |= CPlayer::kChangedTeam; }, {},
         {"player already changed team"}, false},
        {"talks about a listed player keep their day", [&] {
             // The player is listed and already in talks with club 1.1.3, so negotiating asks for
             // no day.
             ASSERT_TRUE(world.Nation(0, 0).AddToTransferList(target, 50000, false, false, false));
             ASSERT_TRUE(world.Nation(0, 0).OpenTransferTalks(target, world.League(0, 0).clubs[2].get(), 2, true));
         }, {}, {"negotiations started"}, true},
    };
    // Each case resets the deals, contract, traits, salary, diary and day slots before `make`, so
    // no case inherits the previous one's state.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CNation& nation = world.Nation(0, 0);
        nation.RemovePlayerFromTransferDeals(target);
        target->contractFlags = 0;
        target->contractYears = 1;
        target->styleTraits = 0;
        target->SetSalary(0);
        g_manager.diary = {kDiaryMarker};
        g_manager.daySlots.fill(0);
        c.make();
        // Scripted answers are consumed in order by the boxes the negotiation opens. `Choice(1)`
        // picks a meeting day and `Cancel` declines one.
        inner.ClearRecords();
        for (const ModalAnswer& a : c.answers)
            inner.Script(a);
        Click({kSearch, [](const L& l) { return l.Row(0).Center(); }, kNegotiation}, "Player Target");
        EXPECT_EQ(InnerTitles(), c.boxes);
        // Talks count only when the manager's own club is the partner. Talks held with another
        // club do not count.
        EXPECT_EQ(nation.HasTransferTalks(target) &&
                      std::any_of(nation.transferTalks.begin(), nation.transferTalks.end(),
                                  [&](const TransferPair& t) { return t.player == target && t.club == own; }),
                  c.talks);
    }
    // Checks the message left by the final case, the listed player, whose talks start without a
    // date box.
    EXPECT_EQ(inner.Records().back().text, "The meeting set, " + name + " looks forward to your offer.");
}

// Searching for the manager's own player finds him first. Negotiating then opens no box and starts
// no talks.
TEST_F(PlayerSearchDlgTest, AnOwnPlayerStartsNothing) {
    inner.ClearRecords();
    Click({kSearch, [](const L& l) { return l.Row(0).Center(); }, kNegotiation}, "Player 1-0-12");
    ASSERT_FALSE(dlg.Results().empty());
    EXPECT_EQ(dlg.Results()[0], own->squad[0].get());
    EXPECT_TRUE(inner.Records().empty());
    EXPECT_FALSE(world.Nation(0, 0).HasTransferTalks(own->squad[0].get()));
}

}  // namespace player_search_dlg_test
