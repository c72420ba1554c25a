#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "engine/ScreenWords.h"
#include "engine/SeasonCalendar.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "platform/TextCuts.h"
#include "screens/career/CalendarScreen.h"
#include "screens/career/CommitmentDrag.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "screens/career/WeekOverviewScreen.h"
#include "tests/career/DiaryFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Team.h"

namespace calendar_screen_test {

constexpr Rect kScreen{100, 50, 1100, 750};
constexpr int kPressConference = DiaryKind::kFirstCommitment;
constexpr const char* kNoAppointment = "no appointment possible";
constexpr const char* kNoTime = "It isn't enough time for that appointment.";
constexpr const char* kNoneLeft = "That appointment isn't possible anymore this year.";

Rect Slot(int entry) { return g_screenButtonRects[static_cast<size_t>(entry)]; }

// The manager runs club 1.1.1 on 10 September 2024 with the season's
// counts and a cost base of 300 euros for every commitment; the calendar
// shows September, painted at a fixed place into a recording surface and
// driven through the club's handlers as the main window drives them.
class CalendarScreen : public ::testing::Test {
protected:
    void SetUp() override {
        world.ManageClub(0, 0);
        g_manager.club->account.SetProfessional(1);
        g_manager.club->account.ApplyProfessionalSize();
        g_manager.diary = {kDiaryMarker};
        std::copy(g_commitmentStartCounts.begin(), g_commitmentStartCounts.end(), g_manager.remainingCount.begin());
        g_manager.commitmentCostBase.fill(300);
        g_gameDate = Date(2024, 9, 10);
        g_shownMonth = 9;
        previous_ = SetModalRunner(&runner);
    }
    void TearDown() override { SetModalRunner(previous_); }

    CTeam& Club() { return *g_manager.club; }
    std::vector<std::string> Paint(int screenId = kScreenCalendar, bool full = true) {
        RecordingDeviceContext dc(&surface);
        Club().DrawScreen(kScreen, screenId, dc, full);
        return RecordedTexts(dc);
    }
    bool Click(int entry) {
        redraw = false;
        return Club().OnScreenLButtonDown(Slot(entry).Center(), kScreenCalendar, &redraw);
    }
    // The middle of the row of the shown month's day.
    static Point DayPoint(int day) {
        const Rect& list = g_screenListRect;
        const int days = ShownCalendarMonth().days;
        return {list.left + list.Width() / 2, list.top + (2 * day - 1) * list.Height() / (2 * days)};
    }
    // Picks up the card, moves it to `to` on the way and drops it there.
    bool Drag(int card, Point to) {
        DeviceContext dc(&surface);
        bool down = true;
        EXPECT_FALSE(Club().OnScreenLButtonDown(Slot(kFirstCommitmentCard + card).Center(), kScreenCalendar, &down));
        Club().OnScreenMouseMove({to.x + 5, to.y + 5}, dc, kScreenCalendar);
        Club().OnScreenMouseMove(to, dc, kScreenCalendar);
        redraw = true;
        return Club().OnScreenLButtonUp(to, dc, kScreenCalendar, &redraw);
    }

    CalendarWorld world;
    Bitmap surface{1200, 800, kBlack};
    HeadlessModalRunner runner;
    bool redraw = false;

private:
    ModalRunner* previous_ = nullptr;
};

// The season's second year holds January to June; February has its leap
// day by the Gregorian rule.
TEST_F(CalendarScreen, TheListShowsTheShownMonthOfTheSeason) {
    struct Case {
        Date today;
        int month;
        int year;
        int days;
    };
    const Case cases[] = {
        {Date(2099, 9, 1), 2, 2100, 28},  {Date(1999, 8, 1), 2, 2000, 29}, {Date(2024, 2, 1), 2, 2024, 29},
        {Date(2023, 12, 1), 2, 2024, 29}, {Date(2025, 3, 1), 7, 2024, 31}, {Date(2024, 7, 1), 6, 2025, 30},
    };
    for (const Case& c : cases) {
        g_gameDate = c.today;
        g_shownMonth = c.month;
        const CalendarMonth shown = ShownCalendarMonth();
        EXPECT_EQ(shown.year, c.year) << c.today.Year() << "/" << c.month;
        EXPECT_EQ(shown.days, c.days) << c.today.Year() << "/" << c.month;
        const std::vector<std::string> texts = Paint();
        EXPECT_TRUE(Shows(texts, std::to_string(c.days))) << c.year;
        EXPECT_FALSE(Shows(texts, std::to_string(c.days + 1))) << c.year;
        EXPECT_TRUE(Shows(texts, Format("calendar %d/%d", SeasonYearOf(c.today), SeasonYearOf(c.today) + 1)));
        EXPECT_TRUE(Shows(texts, g_monthNames[c.month - 1]));
    }
}

// A match day's label, as long as a league's and a club's names make it,
// keeps to its room right of the day and the weekday on the screens that
// windows from 1024 x 768 to 1920 x 1080 leave, written smaller where it
// lacks room: no text of a row is cut or drawn over another of the row.
TEST_F(CalendarScreen, EachRowKeepsItsTextsWholeAndApart) {
    CLeague& league = *g_manager.league;
    league.name = "Germany First Division";
    for (auto& club : league.clubs)
        if (club.get() != g_manager.club)
            club->name = "HC Wenwell";
    g_dayCodes[static_cast<size_t>(GetSeasonDayIndex(Date(2024, 9, 21)))] = DayCode::kTopLeagues | 1;
    const Rect screens[] = {{340, 0, 1024, 700}, {340, 0, 1366, 700}, {340, 0, 1280, 955}, {340, 0, 1920, 1010}};
    for (const Rect& screen : screens) {
        SCOPED_TRACE(Format("a screen of %dx%d", screen.Width(), screen.Height()));
        Bitmap picture(screen.right, screen.bottom);
        DeviceContext dc(&picture);
        Club().DrawScreen(screen, kScreenCalendar, dc, true);
        TextCutWatch watch(true);
        DrawCalendarDayRows(dc);
        const std::vector<CutText> drawn = watch.TakeDrawn();
        if (drawn.empty())
            GTEST_SKIP() << "no font installed";
        EXPECT_EQ(drawn.size(), 2u * 30 + 1) << "each day's number and weekday, and the match day's label";
        for (const CutText& cut : watch.Take())
            ADD_FAILURE() << DescribeCutText(cut);
        for (const OverlappingTexts& overlap : FindOverlappingTexts(drawn))
            ADD_FAILURE() << DescribeOverlappingTexts(overlap);
    }
}

// A repaint over the screen draws the days and the panel again; the
// titles and the month buttons stand.
TEST_F(CalendarScreen, ARepaintOverTheScreenLeavesTitlesAndMonths) {
    const std::vector<std::string> full = Paint();
    EXPECT_TRUE(Shows(full, "calendar 2024/2025"));
    EXPECT_TRUE(Shows(full, g_monthNames[0]));
    const std::vector<std::string> over = Paint(kScreenCalendar, false);
    EXPECT_FALSE(Shows(over, "calendar 2024/2025"));
    EXPECT_FALSE(Shows(over, g_monthNames[0]));
    for (const char* text : {"30", "appointment", "PR", "training", g_commitmentNames[0]})
        EXPECT_TRUE(Shows(over, text)) << text;
}

// Month buttons July to June, then the group tabs: each takes the click
// with a full repaint.
TEST_F(CalendarScreen, MonthButtonsAndTabsChooseWhatIsShown) {
    Paint();
    const int months[kMonthButtons] = {7, 8, 9, 10, 11, 12, 1, 2, 3, 4, 5, 6};
    for (int k = 0; k < kMonthButtons; ++k) {
        EXPECT_TRUE(Click(kFirstMonthButton + k));
        EXPECT_TRUE(redraw);
        EXPECT_EQ(g_shownMonth, months[k]);
    }
    for (int group = kCommitmentGroups - 1; group >= 0; --group) {
        EXPECT_TRUE(Click(kFirstGroupTab + group));
        EXPECT_EQ(g_calendarSelection.group, group);
    }
}

// The group's four commitments, two at a time from the page's one.
TEST_F(CalendarScreen, TheCardsShowTheGroupsCommitmentsFromThePage) {
    struct Case {
        CalendarSelection selection;
        int first;
    };
    for (const Case& c : {Case{{0, 0}, 0}, Case{{1, 2}, 6}, Case{{2, 2}, 10}}) {
        g_calendarSelection = c.selection;
        const std::vector<std::string> texts = Paint();
        EXPECT_EQ(CommitmentOnCard(0), c.first);
        EXPECT_EQ(CommitmentOnCard(1), c.first + 1);
        EXPECT_TRUE(Shows(texts, g_commitmentNames[c.first])) << c.first;
        EXPECT_TRUE(Shows(texts, g_commitmentNames[c.first + 1])) << c.first;
    }
    EXPECT_EQ(DiaryKind::kFirstCommitment + CommitmentOnCard(1), 26);
}

TEST_F(CalendarScreen, TheVariantButtonGoesRoundFromExclusiveToCheap) {
    g_calendarSelection = {1, 1};
    for (const int before : {0, 1, 2}) {
        g_manager.commitmentVariant[6] = before;
        Paint();
        EXPECT_TRUE(Click(kFirstVariantButton + 1));
        EXPECT_TRUE(redraw);
        EXPECT_EQ(g_manager.commitmentVariant[6], (before + 1) % 3);
        EXPECT_EQ(g_manager.commitmentVariant[5], 0) << "the other card's stays";
    }
}

// The arrows and the track turn the page within 0-2; so does the wheel
// over a card.
TEST_F(CalendarScreen, ThePageStaysWithinItsThreePages) {
    struct Case {
        int page;
        int entry;
        bool changed;
        int after;
    };
    const Case cases[] = {
        {1, kPageLeftArrow, true, 0},   {0, kPageLeftArrow, false, 0}, {1, kPageRightArrow, true, 2},
        {2, kPageRightArrow, false, 2}, {0, kPageTrack, true, 1},
    };
    for (const Case& c : cases) {
        g_calendarSelection.page = c.page;
        Paint();
        EXPECT_EQ(Click(c.entry), c.changed) << c.entry << " from " << c.page;
        EXPECT_EQ(g_calendarSelection.page, c.after) << c.entry << " from " << c.page;
    }
    struct Turn {
        int page;
        int rows;
        bool changed;
        int after;
    };
    for (const Turn& t : {Turn{0, 1, true, 1}, Turn{2, 1, false, 2}, Turn{2, -2, true, 0}, Turn{0, -1, false, 0}}) {
        g_calendarSelection.page = t.page;
        Paint();
        EXPECT_EQ(Club().OnScreenMouseWheel(Slot(kFirstCommitmentCard + 1).Center(), t.rows, kScreenCalendar),
                  t.changed);
        EXPECT_EQ(g_calendarSelection.page, t.after);
    }
    EXPECT_FALSE(Club().OnScreenMouseWheel(g_screenListRect.Center(), 1, kScreenCalendar));
}

// A card dropped on a day from today on books its commitment at the
// card's variant and pays for it; nothing else books anything.
TEST_F(CalendarScreen, ADropOnADayFromTodayOnBooks) {
    struct Case {
        const char* what;
        int month;
        int day;  // 0: below the list
        bool club;
        bool booked;
    };
    const Case cases[] = {
        {"today", 9, 10, true, true},
        {"a later day", 9, 25, true, true},
        {"next year", 3, 4, true, true},
        {"yesterday", 9, 9, true, false},
        {"the season's past July", 7, 20, true, false},
        {"outside the list", 9, 0, true, false},
        {"without a club", 9, 20, false, false},
    };
    for (const Case& c : cases) {
        g_manager.diary = {kDiaryMarker};
        g_manager.daySlots.fill(0);
        g_manager.remainingCount[kPressConference] = 3;
        g_manager.commitmentVariant[0] = 1;
        g_manager.club = c.club ? world.League(0, 0).clubs[0].get() : &g_noClubTeam;
        CTeam& club = *world.League(0, 0).clubs[0];
        const int64_t balance = club.account.GetBalance();
        g_shownMonth = c.month;
        Paint();
        runner.ClearRecords();
        const Point to = c.day > 0 ? DayPoint(c.day) : Point{Slot(kFirstCommitmentCard).left, Slot(0).top};
        const CalendarMonth shown = ShownCalendarMonth();
        const int seasonDay = GetSeasonDayIndex(Date(shown.year, shown.month, std::max(c.day, 1)));

        EXPECT_EQ(Drag(0, to), c.booked) << c.what;
        EXPECT_FALSE(redraw) << c.what << ": the changing parts are repainted";
        EXPECT_FALSE(g_commitmentDrag.active) << c.what;
        EXPECT_TRUE(runner.Records().empty()) << c.what;
        const std::vector<uint32_t> entry =
            c.booked ? std::vector<uint32_t>{DiaryHeadWord(kPressConference, 0, 1), 1} : std::vector<uint32_t>{};
        EXPECT_EQ(DiaryEntryOn(seasonDay), entry) << c.what;
        EXPECT_EQ(g_manager.remainingCount[kPressConference], c.booked ? 2 : 3) << c.what;
        EXPECT_EQ(club.account.GetBalance(), c.booked ? balance - 600 : balance) << c.what;
    }
}

// A day taken while bookings are left, or no booking left: the box says
// which, and the diary, the counts and the money stay.
TEST_F(CalendarScreen, ARefusedDropSaysWhyAndChangesNothing) {
    struct Case {
        int left;
        const char* text;
    };
    const int today = GetSeasonDayIndex(g_gameDate);
    for (const Case& c : {Case{2, kNoTime}, Case{0, kNoneLeft}}) {
        g_manager.diary = {kDiaryMarker};
        g_manager.daySlots.fill(0);
        BookDiaryEntry(today + 2, DiaryHeadWord(DiaryKind::kHospitalVisit, 0, 0), {});
        g_manager.remainingCount[kPressConference] = static_cast<int8_t>(c.left);
        const std::vector<uint32_t> diary = g_manager.diary;
        const auto counts = g_manager.remainingCount;
        const int64_t balance = Club().account.GetBalance();
        Paint();
        runner.ClearRecords();

        EXPECT_FALSE(Drag(0, DayPoint(c.left > 0 ? 12 : 20)));
        ASSERT_EQ(runner.Records().size(), 1u) << c.text;
        const ModalRecord& box = runner.Records()[0];
        EXPECT_EQ(box.title, kNoAppointment);
        EXPECT_EQ(box.text, c.text);
        EXPECT_EQ(box.flags, 0x128u);
        EXPECT_EQ(box.extra, 4);
        EXPECT_EQ(g_manager.diary, diary);
        EXPECT_EQ(g_manager.remainingCount, counts);
        EXPECT_EQ(Club().account.GetBalance(), balance);
    }
}

// The dragged card follows the pointer over a copy of what it covers; the
// drop puts the screen back as it stood.
TEST_F(CalendarScreen, TheDraggedCardLeavesTheScreenAsItWas) {
    Paint();
    const Bitmap before = surface;
    DeviceContext dc(&surface);
    bool down = true;
    const Rect card = Slot(kFirstCommitmentCard + 1);
    EXPECT_FALSE(Club().OnScreenLButtonDown(card.Center(), kScreenCalendar, &down));
    EXPECT_TRUE(g_commitmentDrag.active);
    const Point first = DayPoint(5);
    Club().OnScreenMouseMove(first, dc, kScreenCalendar);
    EXPECT_EQ(surface.GetPixel(first.x, first.y), before.GetPixel(card.Center().x, card.Center().y))
        << "the card's middle under the pointer";
    Club().OnScreenMouseMove({first.x + 7, first.y + 9}, dc, kScreenCalendar);
    bool redrawAfter = true;
    EXPECT_FALSE(Club().OnScreenLButtonUp({kScreen.right - 1, kScreen.top + 1}, dc, kScreenCalendar, &redrawAfter));
    EXPECT_FALSE(g_commitmentDrag.active);
    for (int y = 0; y < surface.Height(); y += 3)
        for (int x = 0; x < surface.Width(); x += 3)
            ASSERT_EQ(surface.GetPixel(x, y), before.GetPixel(x, y)) << x << "," << y;
}

// Seven cells from today on, four above and three between them below,
// across the year's end without a break.
TEST_F(CalendarScreen, TheWeeklyOverviewShowsTheSevenDaysFromToday) {
    g_gameDate = Date(2024, 12, 28);
    BookDiaryEntry(GetSeasonDayIndex(Date(2025, 1, 2)), DiaryHeadWord(kPressConference, 0, 1), {0});
    const std::vector<std::string> texts = Paint(kScreenWeekOverview);
    std::vector<std::string> days;
    for (const std::string& t : texts)
        if (!t.empty() && t.size() <= 2 && std::isdigit(static_cast<unsigned char>(t[0])))
            days.push_back(t);
    EXPECT_EQ(days, (std::vector<std::string>{"28", "29", "30", "31", "1", "2", "3"}));
    EXPECT_TRUE(Shows(texts, std::string(g_monthNames[0]) + " '25"));
    EXPECT_TRUE(ShowsPart(texts, g_commitmentNames[0]));
    for (int i = 0; i < kWeekOverviewDays; ++i)
        EXPECT_FALSE(Slot(i).IsEmpty()) << i;
    EXPECT_GT(Slot(4).top, Slot(0).bottom);
    EXPECT_GT(Slot(4).left, Slot(0).left);
    EXPECT_LT(Slot(4).left, Slot(1).left);
    EXPECT_LE(Slot(6).bottom, kScreen.bottom);
    EXPECT_LE(Slot(3).right, kScreen.right);

    EXPECT_TRUE(Paint(kScreenWeekOverview, false).empty());
    bool redrawAfter = false;
    EXPECT_FALSE(Club().OnScreenLButtonDown(Slot(0).Center(), kScreenWeekOverview, &redrawAfter));
    EXPECT_TRUE(redrawAfter);
}

}  // namespace calendar_screen_test
