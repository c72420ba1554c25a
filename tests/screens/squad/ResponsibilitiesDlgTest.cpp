#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/Text.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/ResponsibilitiesDlg.h"
#include "squad/LineupSlots.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "world/Player.h"
#include "world/Team.h"

namespace responsibilities_dlg_test {

using List = std::vector<uint8_t>;

constexpr int kSquad = 15;
constexpr int kLastFirstRow = kSquad - ResponsibilitiesLayout::kRows;
// Squad players 0, 7 and 14 are goalkeepers, the others field players.
constexpr bool IsKeeper(int i) { return i % 7 == 0; }

List Ranks(int count) {
    List l;
    for (int i = 0; i < count; ++i)
        l.push_back(static_cast<uint8_t>(i));
    return l;
}

// A club of fifteen players, each list ranked in squad order (the 7m
// goalkeeper list empty, the completion fills it); the dialog runs on a
// scripted screen.
class Responsibilities : public ::testing::Test {
protected:
    void SetUp() override {
        for (int i = 0; i < kSquad; ++i) {
            auto p = std::make_unique<CPlayer>();
            p->positions = static_cast<uint8_t>(IsKeeper(i) ? kGoalkeeper : 1 + i % 6);
            p->firstName = "First";
            p->lastName = "Player" + std::to_string(i);
            club.AddPlayer(std::move(p));
        }
        club.captains = club.penaltyTakers = Ranks(kSquad);
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&runner);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    using Where = std::function<Rect(const ResponsibilitiesLayout&)>;
    // Queues a press at the centre of what `where` names when the step runs;
    // a double click's second press comes after its first, as the pointer
    // gives them.
    void Press(Where where, int clicks = 1, MouseButton button = MouseButton::Left) {
        screen.AddStep([this, where, clicks, button] {
            const Point at = dlg.ClientToScreen(where(dlg.PaintedLayout()).Center());
            for (int press = clicks % 2 == 0 ? clicks - 1 : clicks; press <= clicks; ++press) {
                screen.Queue(InputEvent::Down(at, button, press));
                screen.Queue(InputEvent::Up(at, button));
            }
        });
    }
    void Row(int row, int clicks = 1) {
        Press([row](const ResponsibilitiesLayout& l) { return l.Row(row); }, clicks);
    }
    void Tab(int role) {
        Press([role](const ResponsibilitiesLayout& l) { return l.tabs[static_cast<size_t>(role)]; });
    }
    void Wheel(int delta) {
        screen.AddStep([this, delta] {
            screen.Queue(InputEvent::Wheel(dlg.ClientToScreen(dlg.PaintedLayout().list.Center()), delta));
        });
    }
    void Check(std::function<void()> check) { screen.AddStep(std::move(check)); }
    void Ok() { Press([](const ResponsibilitiesLayout& l) { return l.ok; }); }

    static Rect Up(const ResponsibilitiesLayout& l) { return l.up; }
    static Rect Down(const ResponsibilitiesLayout& l) { return l.down; }
    static Rect Track(const ResponsibilitiesLayout& l) { return l.track; }
    static Rect MoveUp(const ResponsibilitiesLayout& l) { return l.moveUp; }
    static Rect MoveDown(const ResponsibilitiesLayout& l) { return l.moveDown; }

    CTeam club;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    WindowModalRunner runner{screen, windowless};
    CResponsibilitiesDlg dlg;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

// The colour the name was written in, black when it was not.
Colour NameColour(CResponsibilitiesDlg& dlg, const std::string& name) {
    RecordingDeviceContext dc(&dlg.Surface());
    dlg.OnPaint(dc);
    for (const TextRecord& t : dc.Texts())
        if (t.utf8 == name)
            return t.colour;
    return kBlack;
}

TEST_F(Responsibilities, PaintsTheTabsHeadsAndTwelveRowsOfTheList) {
    club.squad[1]->positions = static_cast<uint8_t>(kCentreBack | (kLeftBack + 1) << 4);
    club.squad[1]->strengthTalent = 7 << 4;
    Check([&] {
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"responsibilities", "team captain", "7m - takers", "7m - goalkeeper", "rank",
                                 "name", "position", "strength", "ski.", "age", "1.", "12.", "First Player11",
                                 "GK", "CBLB", "7"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        EXPECT_FALSE(Shows(texts, "13."));
        EXPECT_FALSE(Shows(texts, "CB/LB"));
        EXPECT_FALSE(Shows(texts, "free shot"));
    });
    dlg.RunForTeam(club);
}

// The rows stand on the dialog's picture: only the selected one is filled.
TEST_F(Responsibilities, TheListHasNoBoxBehindItsRows) {
    constexpr Colour kBehind = Rgb(1, 2, 3);
    Check([&] {
        Bitmap& surface = dlg.Surface();
        DeviceContext(&surface).FillRect({0, 0, surface.Width(), surface.Height()}, kBehind);
        DeviceContext dc(&surface);
        dlg.OnPaint(dc);
        const ResponsibilitiesLayout& l = dlg.PaintedLayout();
        const Rect last = l.Row(CResponsibilitiesDlg::kRows - 1);
        EXPECT_EQ(surface.GetPixel(last.right - 1, last.Center().y), kBehind);
        EXPECT_EQ(surface.GetPixel(l.list.left - 1, l.list.Center().y), kBehind) << "left of the rows";
    });
    dlg.RunForTeam(club);
}

TEST_F(Responsibilities, AFormerCaptainIsGreyOnTheCaptainTabOnly) {
    club.squad[3]->popularityHealth |= CPlayer::kFormerCaptain;
    Check([&] {
        EXPECT_EQ(NameColour(dlg, "First Player3"), g_skinColours[9]);
        EXPECT_EQ(NameColour(dlg, "First Player4"), g_skinColours[7]);
    });
    Tab(kPenaltyTakerRole);
    Check([&] { EXPECT_EQ(NameColour(dlg, "First Player3"), g_skinColours[7]); });
    dlg.RunForTeam(club);
}

// Before the dialog opens the 7m goalkeeper list takes the goalkeepers, and
// nobody else; a runner without a window records the dialog and leaves
// the lists so.
TEST_F(Responsibilities, CompletesTheListsBeforeItOpens) {
    club.captains = {5};
    HeadlessModalRunner headless;
    SetModalRunner(&headless);
    dlg.RunForTeam(club);
    ASSERT_EQ(headless.Records().size(), 1u);
    EXPECT_EQ(headless.Records()[0].kind, "responsibilities");
    EXPECT_EQ(club.penaltyKeepers, (List{0, 7, 14}));
    List captains = Ranks(kSquad);
    captains.erase(captains.begin() + 5);
    captains.insert(captains.begin(), 5);
    EXPECT_EQ(club.captains, captains);
    EXPECT_EQ(club.penaltyTakers, Ranks(kSquad));
}

// The arrows move by a row within the list, the track maps the click onto
// the first rows, and the wheel moves only where the result stays in the list.
TEST_F(Responsibilities, ScrollsWithinTheListOnly) {
    for (int i = 0; i < kLastFirstRow + 2; ++i)
        Press(Down);
    Check([&] { EXPECT_EQ(dlg.FirstRow(), kLastFirstRow); });
    Press(Up);
    Check([&] { EXPECT_EQ(dlg.FirstRow(), kLastFirstRow - 1); });
    Wheel(-kWheelDelta);
    Check([&] { EXPECT_EQ(dlg.FirstRow(), kLastFirstRow); });
    Wheel(-kWheelDelta);
    Check([&] { EXPECT_EQ(dlg.FirstRow(), kLastFirstRow); });
    Wheel(2 * kWheelDelta);
    Check([&] { EXPECT_EQ(dlg.FirstRow(), kLastFirstRow - 2); });
    Wheel(2 * kWheelDelta);
    Check([&] { EXPECT_EQ(dlg.FirstRow(), kLastFirstRow - 2); });
    Press([](const ResponsibilitiesLayout& l) { return Rect{l.track.left, l.track.top, l.track.right, l.track.top + 1}; });
    Check([&] { EXPECT_EQ(dlg.FirstRow(), 0); });
    Press(Track);
    Check([&] {
        const Rect t = dlg.PaintedLayout().track;
        EXPECT_EQ(dlg.FirstRow(), (t.Center().y - t.top) * (kSquad - 11) / t.Height());
        EXPECT_GT(dlg.FirstRow(), 0);
    });
    Press(Up);
    Press(Up);
    Press(Up);
    Check([&] { EXPECT_EQ(dlg.FirstRow(), 0); });
    // The goalkeepers' list is three long: nothing scrolls it.
    Tab(kPenaltyKeeperRole);
    Press(Down);
    Press(Track);
    Press([](const ResponsibilitiesLayout& l) { return Rect{l.track.left, l.track.bottom - 1, l.track.right, l.track.bottom}; });
    Wheel(-kWheelDelta);
    Check([&] {
        EXPECT_EQ(dlg.Role(), kPenaltyKeeperRole);
        EXPECT_EQ(dlg.FirstRow(), 0);
    });
    dlg.RunForTeam(club);
}

// Each list keeps its own selection and first row; the selection follows
// its entry and stays in sight.
TEST_F(Responsibilities, TheMoveButtonsMoveTheSelectedEntry) {
    enum Action { kRow, kMoveUp, kMoveDown, kScrollDown, kTab };
    struct Step {
        Action action;
        int arg;
        int first;
        int selection;
        List front;  // the list's first entries
    };
    const Step steps[] = {
        {kMoveUp, 0, 0, -1, {0, 1, 2}},  // nothing selected
        {kRow, 2, 0, 2, {0, 1, 2}},
        {kMoveUp, 0, 0, 1, {0, 2, 1}},
        {kMoveUp, 0, 0, 0, {2, 0, 1}},
        {kMoveUp, 0, 0, 0, {2, 0, 1}},  // on rank 1
        {kMoveDown, 0, 0, 1, {0, 2, 1}},
        {kTab, kPenaltyTakerRole, 0, -1, {0, 1, 2}},
        {kRow, 11, 0, 11, {0, 1, 2}},
        {kMoveDown, 0, 1, 12, {0, 1, 2}},  // past the twelfth row
        {kScrollDown, 2, kLastFirstRow, 12, {0, 1, 2}},
        {kRow, 11, kLastFirstRow, kSquad - 1, {0, 1, 2}},
        {kMoveDown, 0, kLastFirstRow, kSquad - 1, {0, 1, 2}},  // on the last rank
        {kRow, 0, kLastFirstRow, kLastFirstRow, {0, 1, 2}},
        {kMoveUp, 0, kLastFirstRow - 1, kLastFirstRow - 1, {0, 1, 3}},  // above the first row shown
        {kTab, kCaptainRole, 0, 1, {0, 2, 1}},
    };
    for (const Step& s : steps) {
        switch (s.action) {
        case kRow:
            Row(s.arg);
            break;
        case kMoveUp:
            Press(MoveUp);
            break;
        case kMoveDown:
            Press(MoveDown);
            break;
        case kScrollDown:
            for (int i = 0; i < s.arg; ++i)
                Press(Down);
            break;
        case kTab:
            Tab(s.arg);
            break;
        }
        Check([&, s] {
            EXPECT_EQ(dlg.FirstRow(), s.first) << "step " << (&s - steps);
            EXPECT_EQ(dlg.Selection(), s.selection) << "step " << (&s - steps);
            const List& list = dlg.Role() == kCaptainRole ? club.captains : club.penaltyTakers;
            EXPECT_TRUE(std::equal(s.front.begin(), s.front.end(), list.begin())) << "step " << (&s - steps);
        });
    }
    dlg.RunForTeam(club);
    EXPECT_EQ(club.penaltyTakers, (List{0, 1, 3, 2, 4, 5, 6, 7, 8, 9, 10, 12, 11, 13, 14}));
}

// A double click sends the row's player to rank 1 and shows him selected
// there; a former captain keeps his place in the captain list, only there.
TEST_F(Responsibilities, ADoubleClickMovesToRankOneButNotAFormerCaptain) {
    club.squad[9]->popularityHealth |= CPlayer::kFormerCaptain;
    Press(Down);
    Press(Down);
    Row(4);
    Row(4, 2);  // squad player 6
    Check([&] {
        EXPECT_EQ(club.captains, (List{6, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14}));
        EXPECT_EQ(dlg.Selection(), 0);
        EXPECT_EQ(dlg.FirstRow(), 0);
    });
    Row(9);
    Row(9, 2);
    Press(MoveUp);
    Press(MoveDown);
    Check([&] {
        EXPECT_EQ(club.captains[9], 9);
        EXPECT_EQ(dlg.Selection(), 9);
    });
    Tab(kPenaltyTakerRole);
    Row(9);
    Row(9, 2);
    Check([&] { EXPECT_EQ(club.penaltyTakers[0], 9); });
    dlg.RunForTeam(club);
}

TEST_F(Responsibilities, ARightClickShowsTheCardOfThePlayerOfTheRow) {
    Press(Down);
    Check([&] {
        const ResponsibilitiesLayout& l = dlg.PaintedLayout();
        EXPECT_EQ(dlg.PlayerAt(l.Row(0).Center()), club.squad[1].get());
        EXPECT_EQ(dlg.PlayerAt(l.Row(11).Center()), club.squad[12].get());
        EXPECT_EQ(dlg.PlayerAt(l.ok.Center()), nullptr);
    });
    // The card opens over the dialog; Escape closes it and the lists stay.
    const std::vector<uint8_t> captains = club.captains;
    Press([](const ResponsibilitiesLayout& l) { return l.Row(3); }, 1, MouseButton::Right);
    Check([&] { screen.Queue(InputEvent::KeyDown(Key::kEscape)); });
    Check([&] {
        EXPECT_TRUE(dlg.IsVisible());
        EXPECT_EQ(club.captains, captains);
    });
    Tab(kPenaltyKeeperRole);
    Check([&] { EXPECT_EQ(dlg.PlayerAt(dlg.PaintedLayout().Row(3).Center()), nullptr); });
    dlg.RunForTeam(club);
}

// The match takes its captain and 7m goalkeeper from the lists as the
// dialog left them.
TEST_F(Responsibilities, TheMatchPicksFromTheOrderedLists) {
    constexpr int kSheet = 12;
    club.lineup[kSlotGoalkeeper] = 1;
    for (int slot = kSlotFirstDefence; slot <= kSlotLastDefence; ++slot)
        club.lineup[slot] = static_cast<uint8_t>(slot + 1);
    club.lineup[kSlotSubstituteGoalkeeper] = 8;
    Row(5, 2);
    Tab(kPenaltyKeeperRole);
    Row(1, 2);
    Ok();
    dlg.RunForTeam(club);
    EXPECT_FALSE(dlg.IsVisible());
    EXPECT_EQ(club.PickCaptain(kSheet), 5);
    EXPECT_EQ(club.PickPenaltyGoalkeeper(kSheet), 7);
}

}  // namespace responsibilities_dlg_test
