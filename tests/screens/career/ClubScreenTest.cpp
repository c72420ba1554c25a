/*
 * Checks the club screen that CTeam draws and handles: its panels, the chart strip and its
 * scrolling, the fans row, and the contract button with the board's answers. The fixture sets up a
 * club on season day 100, with a headless runner that records every box and answers from a script.
 * Paint draws into a recording surface and returns the texts drawn. ClickAt sends a press with the
 * redraw flag reset. Contract snapshots what the button may change, so a refusal is checked by
 * comparing snapshots taken before and after the click.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/career/ClubScreen.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "tests/finance/FinanceSamples.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "world/Diary.h"
#include "world/Finance.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace club_screen_test {

// 800 x 576 pixels; the tests below measure in twelfths of the height, 576 / 12 = 48.
constexpr Rect kScreen{100, 50, 900, 626};  // a unit of 48 pixels
constexpr int kSeasonDay = 100;
constexpr const char* kRefusal = "extension not possible";
constexpr const char* kStillLong =
    "The duration of the contract is still long. The clubs managing committee doesn't see any reason for an "
    "extension.";
constexpr const char* kChangingClub = "You will change the club next season. No extension of the contract possible.";
constexpr const char* kNotThisWeek = "A contract extension isn't possible this week anymore.";
constexpr const char* kReserved = "managing committee is reserved";
constexpr const char* kNotNow = "The managing committee doesn't want to extend the contract now.";
constexpr const char* kOption = "Extension by option";

// What the contract button may change: his contract, his diary, his money
// and his club's.
struct Contract {
    int32_t years = 0;
    uint8_t ownOption = 0;
    uint32_t recordedTerm = 0;
    std::vector<uint32_t> diary;
    std::array<uint16_t, CManager::kDiaryDays> daySlots{};
    int8_t talksLeft = 0;
    int32_t balance = 0;
    int32_t clubBalance = 0;
    uint8_t clubFlags = 0;
    // The defaulted == compares every field, the whole diary and all day slots included, so any
    // change the button makes shows up.
    bool operator==(const Contract&) const = default;
};

// The manager's club on season day 100, with one season of his contract
// left and one talk about it to book; the board backs him by exactly the
// 60 that the day asks for (the game's root of 59 x 59 is 60, of
// 60 x 58 = 3480 it is 59).
class ClubScreen : public ::testing::Test {
protected:
    void SetUp() override {
        club.name = "Harbour Lions";
        club.clubConfidence = 59;
        club.fanReputation = 59;
        ASSERT_EQ(club.GetSupportLevel(), 60);
        g_manager.club = &club;
        g_manager.contractYears = 1;
        g_manager.remainingCount[DiaryKind::kOwnContractTalks] = 1;
        // The assert ties today to season day index 100, the day whose requirement the board's
        // answers are tested against.
        g_gameDate = FirstMondayOfSeason(2004).AddDays(kSeasonDay);
        ASSERT_EQ(GetSeasonDayIndex(g_gameDate), kSeasonDay);
        club.account = ProfessionalAccount();
        previous_ = SetModalRunner(&runner);
    }
    void TearDown() override { SetModalRunner(previous_); }

    std::vector<std::string> Paint(bool full = true) {
        RecordingDeviceContext dc(&surface);
        club.DrawScreen(kScreen, kScreenClub, dc, full);
        return RecordedTexts(dc);
    }
    // Resets redraw first, so the flag read afterwards is the one this press set.
    bool ClickAt(Point p) {
        redraw = false;
        return club.OnScreenLButtonDown(p, kScreenClub, &redraw);
    }
    bool Click(int entry) { return ClickAt(g_screenButtonRects[static_cast<size_t>(entry)].Center()); }
    // Builds the snapshot in Contract's field order, reading the term from the club's manager
    // contract so that both sides of the contract are covered.
    Contract Now() const {
        return {g_manager.contractYears,
                g_manager.managerExtensionOption,
                club.account.GetContract(kContractManager).term,
                g_manager.diary,
                g_manager.daySlots,
                g_manager.remainingCount[DiaryKind::kOwnContractTalks],
                g_manager.balance,
                club.account.GetBalance(),
                club.flags};
    }
    std::vector<std::string> Titles() const { return BoxTitles(runner); }

    CTeam club;
    Bitmap surface{1000, 700, kBlack};
    HeadlessModalRunner runner;
    bool redraw = false;

private:
    ModalRunner* previous_ = nullptr;
};

TEST_F(ClubScreen, ThePanelsShowTheClub) {
    club.foundingYear = 1911;
    club.amateurTeamName = "Harbour Lions II";
    club.chiefFirstName = "Ada";
    club.chiefSurname = "Brandt";
    const std::vector<std::string> texts = Paint();
    for (const char* text :
         {"Harbour Lions", "facts", "year of  foundation", "1911", "amateur team", "Harbour Lions II", "club chief",
          "Ada Brandt", "amount of fans", "fan's attitude", "fan reputation", "59", "club confidence",
          "club board attitude", "financial environment", "media attention", "successes", "latest rank",
          "actual league", "national cup", "continental cup", "position last year", "championships",
          "national cups", "supercups", "champion cups", "european championships", "contin. supercup", "misc. cups",
          "contract extension"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    // Without kTeamJobSafetyCounter in the flags, the button offers an extension rather than
    // notice.
    EXPECT_FALSE(Shows(texts, "get subject of noticeness"));
}

// At a club of his own the board would give him notice.
TEST_F(ClubScreen, AClubOfHisOwnOffersNotice) {
    club.flags = kTeamJobSafetyCounter;
    const std::vector<std::string> texts = Paint();
    EXPECT_TRUE(Shows(texts, "get subject of noticeness"));
    EXPECT_FALSE(Shows(texts, "contract extension"));
}

// Once he changes club next season the button looks disabled: skin
// colour 9 instead of 1 (red here, so grey shows in the green channel).
TEST_F(ClubScreen, APendingClubChangeGreysTheButton) {
    // Red has a green channel of 0 and grey has 150, so green above 100 tells skin colour 9 from
    // colour 1.
    g_skinColours[1] = Rgb(200, 0, 0);
    g_skinColours[9] = Rgb(150, 150, 150);
    for (const bool changing : {false, true}) {
        SCOPED_TRACE(changing);
        g_manager.hasNextContract = changing;
        Paint();
        const Rect& button = g_screenButtonRects[kClubContractButton];
        // Samples a pixel an eighth of the width in from the button's left edge, at its vertical
        // middle.
        EXPECT_EQ(GreenOf(surface.GetPixel(button.left + button.Width() / 8, button.Center().y)) > 100, changing);
    }
}

// The strip shows three charts from the scroll position; a paint over the
// screen paints the strip alone and leaves the button where it was.
TEST_F(ClubScreen, TheStripShowsThreeChartsFromItsPosition) {
    struct Case {
        int scroll;
        bool full;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {0, true, {"club confidence", "fan reputation", "table position"}, {"team strength"}},
        {5, true, {"fighting spirit", "fitness", "freshness"}, {"team spirit", "table position"}},
        {5,
         false,
         {"fighting spirit", "fitness", "freshness"},
         {"facts", "successes", "contract extension", "Harbour Lions"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scroll);
        SCOPED_TRACE(c.full);
        g_clubGraphScroll = c.scroll;
        constexpr Rect kStale{1, 2, 3, 4};
        // Overwrites the contract button's rectangle with a marker. Only a full paint lays the
        // button out again, so after a repaint over the screen the marker is still there.
        g_screenButtonRects[kClubContractButton] = kStale;
        const std::vector<std::string> texts = Paint(c.full);
        for (const char* text : c.shown)
            EXPECT_TRUE(Shows(texts, text)) << text;
        for (const char* text : c.hidden)
            EXPECT_FALSE(Shows(texts, text)) << text;
        EXPECT_EQ(g_screenButtonRects[kClubContractButton] == kStale, !c.full);
        // In every case the strip's rectangle is the screen's bottom third: {100, 434, 900, 626},
        // since 626 - 576 / 3 = 434.
        EXPECT_EQ(g_screenListRect, (Rect{kScreen.left, kScreen.bottom - kScreen.Height() / 3, kScreen.right,
                                          kScreen.bottom}));
    }
}

// With g_bmpPics black, an icon and its shadow both leave a black square
// at the right of the fans' row, a square of the row's height for each.
TEST_F(ClubScreen, TheFansRowShowsIconsOnlyForFans) {
    struct Case {
        int fans, maximum, blackSquares;
    };
    const Case cases[] = {{0, 5, 0}, {2, 5, 5}, {5, 5, 5}};
    // A black picture sheet makes every icon and shadow draw black, while skin colour 3 is set to
    // a light grey.
    g_bmpPics = Bitmap(480, 120, kBlack);
    g_skinColours[3] = Rgb(200, 200, 200);
    // With this screen: u = 48, rowHeight = (338 - 194) / 10 = 14, right = 900 - 400 - 24 = 476,
    // and y = 194 + 42 + 7 = 243, the middle of the fourth row.
    const int u = kScreen.Height() / 12;
    const int rowHeight = (kScreen.top + kScreen.Height() / 2 - (kScreen.top + 3 * u)) / 10;
    const int right = kScreen.right - kScreen.Width() / 2 - u / 2;
    const int y = kScreen.top + 3 * u + 3 * rowHeight + rowHeight / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fans);
        // The high nibble holds the maximum and the low nibble the fans: 5 << 4 | 2 = 82.
        club.fanAmount = static_cast<uint8_t>(c.maximum << 4 | c.fans);
        Paint();
        // Square k is sampled at its middle, x = 476 - 14k - 7. With any fans, the five squares of
        // the maximum of 5 are black and the sixth is not; with none, no square is.
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(surface.GetPixel(right - k * rowHeight - rowHeight / 2, y) == kBlack, k < c.blackSquares) << k;
    }
}

TEST_F(ClubScreen, TheArrowsTheTrackAndTheWheelScrollTheCharts) {
    Paint();
    const Rect track = g_screenButtonRects[kClubGraphsTrack];
    struct Case {
        const char* what;
        int from;
        Point at;
        int to;
    };
    // The arrows step by one and stop at 0 and 5; the track jumps to the pressed place: left end
    // 0, right end 5, middle 3.
    const Case cases[] = {
        {"left arrow", 3, g_screenButtonRects[kClubGraphsLeftArrow].Center(), 2},
        {"left arrow at the start", 0, g_screenButtonRects[kClubGraphsLeftArrow].Center(), 0},
        {"right arrow", 3, g_screenButtonRects[kClubGraphsRightArrow].Center(), 4},
        {"right arrow at the end", 5, g_screenButtonRects[kClubGraphsRightArrow].Center(), 5},
        {"track's left end", 4, {track.left, track.Center().y}, 0},
        {"track's right end", 0, {track.right - 1, track.Center().y}, 5},
        {"track's middle", 0, track.Center(), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_clubGraphScroll = c.from;
        // A hit on these controls is handled in place: the handler returns true and asks for no
        // full redraw.
        EXPECT_TRUE(ClickAt(c.at));
        EXPECT_FALSE(redraw);
        EXPECT_EQ(g_clubGraphScroll, c.to);
    }
    g_clubGraphScroll = 2;
    // A press on the screen away from the controls returns false, asks for a redraw, and leaves
    // the scroll where it was.
    EXPECT_FALSE(ClickAt({kScreen.left + 10, kScreen.top + 10}));
    EXPECT_TRUE(redraw);
    EXPECT_EQ(g_clubGraphScroll, 2);
}

// The wheel moves the charts while they stay within 0-5, over the strip only.
TEST_F(ClubScreen, TheWheelMovesTheChartsWithinTheirRange) {
    Paint();
    const Point strip = g_screenListRect.Center();
    struct Case {
        int from, rows;
        Point at;
        bool moved;
        int to;
    };
    // Positive rows raise the scroll. A turn that would leave 0-5 is refused whole rather than
    // clamped: 3 + 3 = 6 keeps 3, while 2 - 2 = 0 moves.
    const Case cases[] = {
        {2, 1, strip, true, 3},  {2, -2, strip, true, 0}, {4, 1, strip, true, 5}, {5, 1, strip, false, 5},
        {0, -1, strip, false, 0}, {3, 3, strip, false, 3}, {2, 1, {kScreen.left + 10, kScreen.top + 10}, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from * 10 + c.rows);
        g_clubGraphScroll = c.from;
        EXPECT_EQ(club.OnScreenMouseWheel(c.at, c.rows, kScreenClub), c.moved);
        EXPECT_EQ(g_clubGraphScroll, c.to);
    }
}

// Each refusal shows its box and changes nothing of his contract, diary or
// money.
TEST_F(ClubScreen, TheBoardsRefusals) {
    struct Case {
        const char* what;
        int years;
        uint8_t confidence, reputation;
        bool changingClub;
        int8_t talksLeft;
        std::vector<ModalAnswer> answers;
        std::vector<std::string> titles;
        const char* text;
        int icon;
    };
    // In the first case 60 x 58 = 3480 gives a root of 59, one short of the 60 that day 100 asks
    // for. The two meeting cases answer the meeting-date box first: OK leads on to the
    // not-this-week refusal, and cancel leads to no further box.
    const Case cases[] = {
        {"a root of 59 on day 100", 1, 60, 58, false, 1, {}, {kReserved}, kNotNow, 5},
        {"more than a season left", 2, 100, 100, false, 1, {}, {kRefusal}, kStillLong, 2},
        {"a club change next season", 1, 100, 100, true, 1, {}, {kRefusal}, kChangingClub, 4},
        {"no talk left to book", 1, 59, 59, false, 0, {ModalAnswer::Ok()}, {"fix meeting", kRefusal}, kNotThisWeek, 1},
        {"the meeting date closed", 1, 59, 59, false, 1, {ModalAnswer::Cancel()}, {"fix meeting"}, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_manager.contractYears = c.years;
        club.clubConfidence = c.confidence;
        club.fanReputation = c.reputation;
        g_manager.hasNextContract = c.changingClub;
        g_manager.remainingCount[DiaryKind::kOwnContractTalks] = c.talksLeft;
        Paint();
        runner.ClearRecords();
        for (const ModalAnswer& a : c.answers)
            runner.Script(a);
        // Taken before the click; every refusal must leave the snapshot equal.
        const Contract before = Now();
        EXPECT_FALSE(Click(kClubContractButton));
        EXPECT_TRUE(redraw);
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(Titles(), c.titles);
        // The cancelled case shows no refusal text, so only its titles are checked.
        if (!c.text)
            continue;
        const ModalRecord& box = runner.Records().back();
        EXPECT_EQ(box.text, c.text);
        // Every refusal box carries the same flags, 0x124; extra holds the icon number that the
        // case expects.
        EXPECT_EQ(box.flags, 0x124u);
        EXPECT_EQ(box.extra, c.icon);
    }
}

// The board agrees from the root of 60 on: the talks are booked on the
// chosen day, today or one of the next four.
TEST_F(ClubScreen, TheBoardAgreesToTalkOnTheChosenDay) {
    Paint();
    // Choice 1 in the date box is the day after today, so the talks land in day slot 101.
    runner.Script(ModalAnswer::Choice(1));
    EXPECT_FALSE(Click(kClubContractButton));
    EXPECT_EQ(Titles(), std::vector<std::string>{"fix meeting"});
    // A day slot holds the diary index of that day's head word, and zero marks a day with nothing
    // booked.
    const size_t head = g_manager.daySlots[kSeasonDay + 1];
    ASSERT_NE(head, 0u);
    EXPECT_EQ(DiaryKindOf(g_manager.diary[head]), DiaryKind::kOwnContractTalks);
    // The booking uses up the one talk that was left, and the contract is not extended yet.
    EXPECT_EQ(g_manager.remainingCount[DiaryKind::kOwnContractTalks], 0);
    EXPECT_EQ(g_manager.contractYears, 1);
}

// His own option extends the contract by a season when he answers yes;
// with more than a season left the board still sees no reason to talk.
TEST_F(ClubScreen, HisOwnOptionExtendsTheContract) {
    struct Case {
        const char* what;
        int years;
        std::vector<ModalAnswer> answers;
        int yearsAfter;
        std::vector<std::string> titles;
    };
    // With one season left, a no leads on to the board, and the second cancel closes its meeting
    // box. With two seasons left the refusal follows either way, even after a yes has extended the
    // contract to three.
    const Case cases[] = {
        {"yes with a season left", 1, {ModalAnswer::Ok()}, 2, {kOption}},
        {"no with a season left: the board is asked",
         1,
         {ModalAnswer::Cancel(), ModalAnswer::Cancel()},
         1,
         {kOption, "fix meeting"}},
        {"yes with two seasons left", 2, {ModalAnswer::Ok()}, 3, {kOption, kRefusal}},
        {"no with two seasons left", 2, {ModalAnswer::Cancel()}, 2, {kOption, kRefusal}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_manager.contractYears = c.years;
        g_manager.managerExtensionOption = 1;
        // The club's manager contract is given the same term as his years, so both can be checked
        // to move together.
        ContractRecord record = club.account.GetContract(kContractManager);
        record.term = static_cast<uint32_t>(c.years);
        club.account.SetContract(kContractManager, record);
        Paint();
        runner.ClearRecords();
        for (const ModalAnswer& a : c.answers)
            runner.Script(a);
        EXPECT_FALSE(Click(kClubContractButton));
        EXPECT_EQ(Titles(), c.titles);
        // In every case the option question is the first box, with flags 0x164 and extra 0.
        const ModalRecord& question = runner.Records().front();
        EXPECT_EQ(question.text, "You can extend the contract by your contract option. Do you like to do that ?");
        EXPECT_EQ(question.flags, 0x164u);
        EXPECT_EQ(question.extra, 0);
        EXPECT_EQ(g_manager.contractYears, c.yearsAfter);
        EXPECT_EQ(club.account.GetContract(kContractManager).term, static_cast<uint32_t>(c.yearsAfter));
        // A yes uses the option up; a no keeps it.
        EXPECT_EQ(g_manager.managerExtensionOption, c.yearsAfter > c.years ? 0 : 1);
    }
}

// At a club of his own, with more than a season left and no option of his,
// the board gives him notice: one season left, and his job no longer safe.
TEST_F(ClubScreen, NoticeAtAClubOfHisOwn) {
    g_manager.contractYears = 3;
    // kTeamActiveLeague is set alongside, to show that the notice clears only the job-safety flag.
    club.flags = kTeamJobSafetyCounter | kTeamActiveLeague;
    Paint();
    EXPECT_TRUE(Click(kClubContractButton));
    EXPECT_TRUE(redraw);
    EXPECT_TRUE(runner.Records().empty());
    EXPECT_EQ(g_manager.contractYears, 1);
    EXPECT_EQ(club.flags, kTeamActiveLeague);
    // Once that flag is gone, the button offers an extension again.
    EXPECT_TRUE(Shows(Paint(), "contract extension"));
}

}  // namespace club_screen_test
