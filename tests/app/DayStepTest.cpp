#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "app/DayCalendar.h"
#include "app/GameView.h"
#include "app/MainWindowState.h"
#include "app/MessageDlg.h"
#include "app/StatusPanelContents.h"
#include "app/StatusPanelLayout.h"
#include "app/StatusPanelPicture.h"
#include "world/Diary.h"
#include "engine/SeasonCalendar.h"
#include "engine/SeasonHonours.h"
#include "platform/Random.h"
#include "screens/shell/ScreenIds.h"
#include "screens/career/CalendarScreen.h"
#include "screens/shell/ScreenState.h"
#include "squad/Training.h"
#include "tests/app/HeadlessGame.h"
#include "tests/career/DiaryFixture.h"
#include "tests/finance/FinanceSamples.h"
#include "ui/CalendarDay.h"
#include "world/GameDate.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace day_step_test {

TEST(DayCalendar, NamesTheStepsOfEachDate) {
    using namespace DayStep;
    struct Case {
        Date date;
        uint32_t steps;
    };
    // 2012: 7 January a Saturday, 14 June a Thursday, 30 June a Saturday.
    const Case cases[] = {
        {Date(2012, 1, 7), kTransferListWarning},
        {Date(2012, 1, 15), kTransferLists},        // a Sunday
        {Date(2012, 1, 16), kWeekly | kTraining},   // a Monday, not a squad month
        {Date(2012, 3, 16), kNationalSquads | kTraining},
        {Date(2012, 6, 14), kSeasonHonours | kTraining},
        {Date(2012, 6, 15), kHalfYear | kTraining},
        {Date(2012, 6, 20), kUnhappyPlayers | kTraining},
        {Date(2012, 6, 30), kSeasonChange},
        {Date(2012, 12, 15), kHalfYear},  // a Saturday
        {Date(2012, 12, 16), kNationalSquads},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DatedStepsOf(c.date), c.steps) << c.date.Month() << "/" << c.date.Day();
}

// With no day left between them and the match, on its eve, the sales reach
// the expected crowd; on the match day itself (-1) they stay as they are.
TEST(DayCalendar, AdvanceSalesReachTheExpectedOnTheMatchsEveAndNeverFall) {
    SeedRandom(7);
    EXPECT_EQ(AdvanceSales(0, 1234, 0), 1234);
    EXPECT_EQ(AdvanceSales(2000, 1234, 0), 2000);
    EXPECT_EQ(AdvanceSales(700, 1234, -1), 700);
    int32_t sold = 0;
    for (int days = 10; days >= 0; --days) {
        const int32_t next = AdvanceSales(sold, 5000, days);
        EXPECT_GE(next, sold);
        EXPECT_LE(next, 5000);
        sold = next;
    }
    EXPECT_EQ(sold, 5000);
}

TEST(DayCalendar, SeasonTicketSalesGrowUpToTheMostThatCanBeSold) {
    SeedRandom(3);
    struct Case {
        int32_t sold, most, atLeast, atMost;
    };
    const Case cases[] = {
        {0, 10000, 5, 10 + (2 + 9) * 2},  // the first buyers: 5-10, then their share
        {400, 10000, 400, 400 + (100 + 399) * 2},
        {400, 450, 400, 450},  // the most that can be sold
        {400, 300, 400, 400},  // tickets sold stay sold
    };
    for (const Case& c : cases)
        for (int day = 0; day < 50; ++day) {
            const int32_t sold = SeasonTicketsAfterDay(c.sold, c.most);
            EXPECT_GE(sold, c.atLeast) << c.sold << " of " << c.most;
            EXPECT_LE(sold, c.atMost) << c.sold << " of " << c.most;
        }
}

// The main window on the headless system, its day timer stepped by the
// test and every box answered by the script's default, OK.
class DayCycle : public ::testing::Test, protected HeadlessGame {
protected:
    // The tests count the ticks of a day: each day's work is done in its first.
    static void TakeWholeDays(CGameView& view) { view.SetDayTickBudget(std::chrono::hours(1)); }

    void Ticks(int n) { system.AdvanceTime(static_cast<uint64_t>(n) * CGameView::kDayTickMs); }

    // The window's world: one club of one league, the manager's, with a
    // player "Lars Lund"; the test hands the club back to nobody at its end.
    static void ManageTheOnlyClub(CGameView& view) {
        auto continent = std::make_unique<CContinent>();
        auto nation = std::make_unique<CNation>();
        auto league = std::make_unique<CLeague>();
        auto club = std::make_unique<CTeam>();
        club->squad.push_back(std::make_unique<CPlayer>());
        club->squad[0]->firstName = "Lars";
        club->squad[0]->lastName = "Lund";
        g_manager.club = club.get();
        g_manager.league = league.get();
        league->clubs.push_back(std::move(club));
        nation->leagues.push_back(std::move(league));
        continent->nations.push_back(std::move(nation));
        view.World().continents.push_back(std::move(continent));
    }

    // The boxes of the days: not the start's question for the world, which
    // these tests leave out.
    std::vector<ModalRecord> Messages() const {
        std::vector<ModalRecord> boxes;
        for (const ModalRecord& r : runner.Records())
            if (r.kind != "file browser")
                boxes.push_back(r);
        return boxes;
    }
};

TEST_F(DayCycle, SeventhOfJanuaryWarnsThatTheTransferListCloses) {
    CGameView view;
    TakeWholeDays(view);
    g_gameDate = Date(2012, 1, 7);
    view.LetTimeRun();
    Ticks(1);
    const std::vector<ModalRecord> boxes = Messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "transfer list closed");
    EXPECT_EQ(boxes[0].text,
              "After next week the transfer list will be closed. All negotiations from then on will concern "
              "the next season.");
    EXPECT_EQ(boxes[0].flags, 0x121u);
    EXPECT_EQ(boxes[0].extra, 4);
    EXPECT_EQ(g_gameDate, Date(2012, 1, 8));
    // The box left the day timer running.
    Ticks(2 * view.TicksPerDay());
    EXPECT_EQ(g_gameDate, Date(2012, 1, 9));
}

// Sunday's steps move the date to Monday; the report ends the reveal of
// that day and leaves the game stopped before Monday's steps.
TEST_F(DayCycle, AWeeklyReportStopsTheGameOnMonday) {
    CGameView view;
    TakeWholeDays(view);
    g_gameDate = Date(2012, 1, 1);  // a Sunday
    view.LetTimeRun();
    Ticks(view.TicksPerDay() - 1);
    EXPECT_EQ(g_gameDate, Date(2012, 1, 2));
    EXPECT_TRUE(view.Running());
    Ticks(1);
    EXPECT_FALSE(view.Running());
    EXPECT_EQ(view.ScreenId(), CGameView::kNoClubScreen);
    Ticks(10 * view.TicksPerDay());
    EXPECT_EQ(g_gameDate, Date(2012, 1, 2));
}

// The automatic save of a report's week is made while the days still run
// on the status screen; the report's screen follows it.
TEST_F(DayCycle, TheAutomaticSaveComesBeforeTheReportsScreen) {
    struct Watch : HeadlessModalRunner {
        const CGameView* view = nullptr;
        std::vector<std::pair<int, bool>> atSave;  // screen, running
        void ShowModeless(ModalDialog& dialog) override {
            if (dialog.Describe().title == "save")
                atSave.emplace_back(view->ScreenId(), view->Running());
            HeadlessModalRunner::ShowModeless(dialog);
        }
    } watch;
    CGameView view;
    watch.view = &view;
    ModalRunner* previous = SetModalRunner(&watch);
    TakeWholeDays(view);
    view.State().options = (view.State().options & ~(3u << 24)) | (1u << 24);  // every second week
    Date sunday(2012, 1, 1);
    g_gameDate = sunday.AddDays(1);
    if (GetCurrentSeasonWeek() % 2 != 0)
        sunday = sunday.AddDays(7);
    g_gameDate = sunday;
    view.LetTimeRun();
    Ticks(view.TicksPerDay());
    SetModalRunner(previous);
    EXPECT_FALSE(view.Running());
    EXPECT_EQ(watch.atSave, (std::vector<std::pair<int, bool>>{{CGameView::kStatusScreen, true}}));
}

// A Monday whose ticks have no time to spare takes one step a tick, eight
// clubs' training and week and the rest; the reveal waits for the last,
// and the clubs end the day as a Monday done in one tick leaves them.
TEST_F(DayCycle, AMondaySpreadOverTicksEndsAsOneDoneAtOnce) {
    constexpr int kClubs = 8;
    // Cutting the week into its parts, the manager's week, the user's
    // training, the diary's look at today and the day's end come with the
    // clubs'.
    constexpr int kSteps = 2 * kClubs + 5;
    struct Outcome {
        Date date;
        int ticksIntoDay;
        int ticksPerDay;
        std::vector<int> condition;  // per player: fitness, freshness, form and skills
    };
    const auto playMonday = [this](DayWork::Clock::duration budget, int ticks) {
        CGameView view;
        view.SetDayTickBudget(budget);
        auto league = std::make_unique<CLeague>();
        for (int c = 0; c < kClubs; ++c) {
            auto club = std::make_unique<CTeam>();
            for (int i = 0; i < 6; ++i)
                club->squad.push_back(std::make_unique<CPlayer>());
            league->clubs.push_back(std::move(club));
        }
        CLeague& clubs = *league;
        auto nation = std::make_unique<CNation>();
        nation->leagues.push_back(std::move(league));
        auto continent = std::make_unique<CContinent>();
        continent->nations.push_back(std::move(nation));
        view.World().continents.push_back(std::move(continent));
        SeedRandom(5);
        g_gameDate = Date(2012, 1, 2);  // a Monday
        view.LetTimeRun();
        Ticks(ticks);
        Outcome outcome{g_gameDate, view.TicksIntoDay(), view.TicksPerDay(), {}};
        for (const auto& club : clubs.clubs)
            for (const auto& p : club->squad) {
                outcome.condition.insert(outcome.condition.end(), {p->fitness, p->freshness, p->GetForm()});
                for (int skill = 0; skill < kSkillCount; ++skill)
                    outcome.condition.push_back(p->GetAttribute(skill));
            }
        return outcome;
    };
    const Outcome atOnce = playMonday(std::chrono::hours(1), 1);
    EXPECT_EQ(atOnce.date, Date(2012, 1, 3));
    EXPECT_NE(atOnce.condition, playMonday(std::chrono::hours(1), 0).condition) << "the week changed the squads";

    const Outcome held = playMonday(DayWork::Clock::duration::zero(), kSteps - 1);
    EXPECT_EQ(held.date, Date(2012, 1, 2));
    EXPECT_EQ(held.ticksIntoDay, held.ticksPerDay - 1) << "the reveal waits";

    const Outcome spread = playMonday(DayWork::Clock::duration::zero(), kSteps);
    EXPECT_EQ(spread.date, Date(2012, 1, 3));
    EXPECT_EQ(spread.ticksIntoDay, spread.ticksPerDay);
    EXPECT_EQ(spread.condition, atOnce.condition);
}

// All matches of the day already decided: the day completes at once and
// time runs on.
TEST_F(DayCycle, AMatchDayWithoutMatchesDoesNotStopTheGame) {
    const SeasonCalendar savedCodes = g_dayCodes;
    CGameView view;
    TakeWholeDays(view);
    g_gameDate = Date(2012, 1, 10);  // a Tuesday
    g_dayCodes[static_cast<size_t>(GetSeasonDayIndex(g_gameDate))] = 0x81;
    view.LetTimeRun();
    Ticks(2 * 2 * view.TicksPerDay());
    EXPECT_EQ(g_gameDate, Date(2012, 1, 12));
    EXPECT_TRUE(view.Running());
    EXPECT_EQ(view.ScreenId(), CGameView::kStatusScreen);
    g_dayCodes = savedCodes;
}

// The user's club sells season tickets for the days its season start
// gave the sale, and books what they bring. Without a club the sale runs
// its days all the same, on the stand-in's account, which books nothing.
TEST_F(DayCycle, TheSeasonTicketSaleRunsItsDaysAndStops) {
    CTeam club;
    club.account = ProfessionalAccount();
    club.account.SetSeasonTicketPrice(1000);
    for (CTeam* seller : {&club, &g_noClubTeam}) {
        const bool own = seller == &club;
        SCOPED_TRACE(own ? "his club" : "no club");
        CGameView view;
        TakeWholeDays(view);
        CLeague league;
        league.clubs.resize(12);
        g_manager.club = seller;
        g_manager.league = &league;
        g_manager.seasonTicketTarget = 3000;
        g_manager.seasonTicketDaysLeft = 3;
        const int64_t balance = seller->account.GetBalance();
        g_gameDate = Date(2012, 7, 10);  // a Tuesday
        SeedRandom(5);
        view.LetTimeRun();
        std::vector<int> sold;
        for (int day = 0; day < 6; ++day) {
            Ticks(2 * view.TicksPerDay());
            sold.push_back(seller->account.GetSeasonTicketsSold());
        }
        EXPECT_EQ(g_manager.seasonTicketDaysLeft, -1) << "four days of sale, then none";
        if (own) {
            EXPECT_GT(sold[0], 0);
            EXPECT_TRUE(std::is_sorted(sold.begin(), sold.end()));
            EXPECT_EQ(sold[3], sold[5]);
            EXPECT_EQ(static_cast<int64_t>(club.account.GetBalance()), int64_t{sold[5]} * 1000 * 11 / 100);
        } else {
            EXPECT_EQ(sold[5], 0);
            EXPECT_EQ(static_cast<int64_t>(seller->account.GetBalance()), balance);
        }
    }
    g_manager.club = nullptr;
    g_manager.league = nullptr;
    g_manager.seasonTicketTarget = 0;
}

// 15 June and 15 December the players develop; the user's club alone gets
// the report, and the day goes on after it.
TEST_F(DayCycle, TheHalfYearStepReportsTheUsersPlayersDevelopment) {
    CGameView view;
    TakeWholeDays(view);
    auto continent = std::make_unique<CContinent>();
    auto nation = std::make_unique<CNation>();
    auto league = std::make_unique<CLeague>();
    for (int c = 0; c < 2; ++c) {
        auto club = std::make_unique<CTeam>();
        club->name = c == 0 ? "SC Kelwell" : "FC Other";
        for (int i = 0; i < 3; ++i)
            club->squad.push_back(std::make_unique<CPlayer>());
        league->clubs.push_back(std::move(club));
    }
    CTeam* user = league->clubs[0].get();
    nation->leagues.push_back(std::move(league));
    continent->nations.push_back(std::move(nation));
    view.World().continents.push_back(std::move(continent));

    struct Case {
        Date date;
        CTeam* club;
        bool reported;
    };
    const Case cases[] = {
        {Date(2012, 6, 15), user, true},
        {Date(2012, 12, 15), user, true},
        {Date(2012, 12, 15), &g_noClubTeam, false},
        {Date(2012, 12, 14), user, false},
    };
    for (const Case& c : cases) {
        g_manager.club = c.club;
        g_gameDate = c.date;
        runner.ClearRecords();
        view.LetTimeRun();
        Ticks(1);
        const std::vector<ModalRecord> boxes = Messages();
        const bool reported = !boxes.empty() && boxes[0].kind == "player development";
        EXPECT_EQ(reported, c.reported) << c.date.Month() << "/" << c.date.Day();
        if (reported) {
            EXPECT_EQ(boxes[0].text, "SC Kelwell");
            EXPECT_EQ(boxes[0].extra, 3);
        }
        EXPECT_EQ(g_gameDate, c.date.AddDays(1));
        EXPECT_TRUE(view.Running());
        Ticks(2 * view.TicksPerDay() - 1);
    }
    g_manager.club = &g_noClubTeam;
}

// 14 June honours the season: the date stands still while the honours
// are shown, and the day goes on after them. The window shows them in its
// painted dialog, which a runner without a window is told.
TEST_F(DayCycle, FourteenthOfJuneHonoursTheSeasonWhileTheDateStandsStill) {
    CGameView view;
    TakeWholeDays(view);
    auto continent = std::make_unique<CContinent>();
    continent->nations.push_back(std::make_unique<CNation>());
    continent->nations[0]->leagues.push_back(std::make_unique<CLeague>());
    g_manager.league = continent->nations[0]->leagues[0].get();
    g_manager.nation = continent->nations[0].get();
    g_manager.continent = continent.get();
    view.World().continents.push_back(std::move(continent));
    g_gameDate = Date(2012, 6, 14);
    view.LetTimeRun();
    Ticks(1);
    const std::vector<ModalRecord> boxes = Messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].kind, "season honours");
    EXPECT_EQ(boxes[0].title, "honoring for the season 2011/2012");

    struct HeldDate : SeasonHonoursDialog {
        std::function<void()> whileShown;
        std::vector<Date> seen;
        void Show(const SeasonHonours&) override {
            seen.push_back(g_gameDate);
            whileShown();
            seen.push_back(g_gameDate);
        }
    } held;
    held.whileShown = [this, &view] { Ticks(4 * view.TicksPerDay()); };
    SeasonHonoursDialog* painted = SetSeasonHonoursDialog(&held);
    Ticks(2 * view.TicksPerDay() - 1);
    g_gameDate = Date(2013, 6, 14);
    Ticks(1);
    EXPECT_EQ(held.seen, (std::vector<Date>{Date(2013, 6, 14), Date(2013, 6, 14)}));
    EXPECT_EQ(g_gameDate, Date(2013, 6, 15));
    EXPECT_TRUE(view.Running());
    // The tick that showed the honours ends where it began, before the
    // time that passed while they were shown.
    Ticks(4 * view.TicksPerDay() + 2 * view.TicksPerDay());
    EXPECT_EQ(g_gameDate, Date(2013, 6, 16)) << "the day timer runs again";
    SetSeasonHonoursDialog(painted);
    g_manager.league = nullptr;
    g_manager.nation = nullptr;
    g_manager.continent = nullptr;
}

// The change of season leaves the yearly plan's selected week alone: the
// first weekly report of the new season selects its week.
TEST_F(DayCycle, TheChangeOfSeasonKeepsTheSelectedPlanWeek) {
    CGameView view;
    TakeWholeDays(view);
    g_gameDate = Date(2012, 6, 30);
    g_planWeek = 52;
    view.LetTimeRun();
    Ticks(1);
    EXPECT_EQ(g_gameDate, Date(2012, 7, 1));
    EXPECT_EQ(g_planWeek, 52);
}

// A plan given to next week on the yearly plan screen is what the week's
// report loads for the training of that week.
TEST_F(DayCycle, TheWeekPlanChosenOnTheScreenIsTrainedTheNextWeek) {
    constexpr int kDefencePlan = 8;
    CGameView view;
    TakeWholeDays(view);
    CTeam club;
    club.squad.push_back(std::make_unique<CPlayer>());
    g_manager.club = &club;
    view.BeginNewGame();
    ASSERT_EQ(view.UserTeam(), &club);
    g_gameDate = Date(2012, 1, 1);  // a Sunday
    const int nextWeek = GetCurrentSeasonWeek() + 1;
    Bitmap surface(800, 600);
    DeviceContext dc(&surface);
    club.DrawScreen({0, 0, 800, 600}, kScreenYearPlanning, dc, true);
    g_planWeek = nextWeek;
    bool redraw = true;
    ASSERT_TRUE(club.OnScreenLButtonDown(g_screenButtonRects[kDefencePlan].Center(), kScreenYearPlanning, &redraw));
    EXPECT_NE(g_weekTrainingRow, GetWeekPlanUnits(kDefencePlan)) << "this week keeps its units";
    view.LetTimeRun();
    Ticks(view.TicksPerDay());
    EXPECT_FALSE(view.Running());
    EXPECT_EQ(GetCurrentSeasonWeek(), nextWeek);
    EXPECT_EQ(g_planWeek, nextWeek);
    EXPECT_EQ(g_weekTrainingRow, GetWeekPlanUnits(kDefencePlan));
    g_manager.club = &g_noClubTeam;
}

// A new game and then each weekly report turn the calendar to the month
// of the game date.
TEST_F(DayCycle, TheWeeklyReportShowsItsMonthOnTheCalendar) {
    CGameView view;
    TakeWholeDays(view);
    g_shownMonth = 3;
    view.BeginNewGame();
    EXPECT_EQ(g_shownMonth, g_gameDate.Month());
    g_gameDate = Date(2012, 1, 1);  // a Sunday
    g_shownMonth = 9;
    view.LetTimeRun();
    Ticks(view.TicksPerDay());
    EXPECT_FALSE(view.Running());
    EXPECT_EQ(g_shownMonth, 1);
}

// A day whose diary slot is set holds its appointment with the day timer
// stopped around it: here a contract extension, which offers the player a
// contract. A free day holds nothing.
TEST_F(DayCycle, ADiaryDayHoldsItsAppointment) {
    CGameView view;
    TakeWholeDays(view);
    ManageTheOnlyClub(view);

    for (const bool booked : {true, false}) {
        g_gameDate = Date(2012, 1, 10);
        g_manager.diary.clear();
        g_manager.daySlots.fill(0);
        if (booked)
            BookDiaryEntry(GetSeasonDayIndex(g_gameDate), DiaryHeadWord(DiaryKind::kContractExtension, 0, 0), {});
        runner.ClearRecords();
        view.LetTimeRun();
        Ticks(1);
        const std::vector<ModalRecord> boxes = Messages();
        ASSERT_EQ(boxes.size(), booked ? 1u : 0u);
        if (booked) {
            EXPECT_EQ(boxes[0].title, "contract negotiations of Lars Lund");
        }
        EXPECT_TRUE(view.Running());
        Ticks(2 * view.TicksPerDay() - 1);
    }
    g_manager.club = &g_noClubTeam;
    g_manager.league = nullptr;
}

// The diary is looked at when its turn in the day's work comes: a talk a
// step before it booked for today (as the Monday's week may) is held that
// day.
TEST_F(DayCycle, ATalkBookedForTodayByAnEarlierStepIsHeld) {
    CGameView view;
    view.SetDayTickBudget(DayWork::Clock::duration::zero());
    ManageTheOnlyClub(view);
    g_gameDate = Date(2012, 1, 10);  // a Tuesday: the day's training, the diary, the day's end
    g_manager.diary.clear();
    g_manager.daySlots.fill(0);
    runner.ClearRecords();
    view.LetTimeRun();
    Ticks(1);  // the day's steps are queued and the training runs
    ASSERT_EQ(g_gameDate, Date(2012, 1, 10));
    BookDiaryEntry(GetSeasonDayIndex(g_gameDate), DiaryHeadWord(DiaryKind::kContractExtension, 0, 0), {});
    Ticks(2);
    const std::vector<ModalRecord> boxes = Messages();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, "contract negotiations of Lars Lund");
    g_manager.club = &g_noClubTeam;
    g_manager.league = nullptr;
}

// Time starts with the panel painted whole on the window; over the first
// half of the day the new day's calendar opens from the middle, also where
// the day's work left a tick no time for it, and the rest of the window
// keeps the day before until the middle of the day.
TEST_F(DayCycle, TheNewDaysCalendarOpensFromTheMiddle) {
    CGameView view;
    view.MoveWindow(Rect{0, 0, 800, 600});
    view.SetDayTickBudget(std::chrono::nanoseconds(0));  // a step a tick
    g_gameDate = Date(2012, 1, 3);  // a Tuesday
    view.LetTimeRun();
    DeviceContext dc(&view.Surface());
    view.DrawStatusPanel(view.ClientRect(), dc);
    const Bitmap dayBefore = view.Surface();
    const int n = view.TicksPerDay();
    Ticks(n - 1);
    ASSERT_EQ(g_gameDate, Date(2012, 1, 4));

    StatusPanelPicture newDay;
    newDay.Paint({800, 600}, std::make_shared<const StatusPanelContents>(
                                  ReadStatusPanelContents(g_noClubTeam, *g_pStatusLines, g_manager.daysToNextMatch)));
    const Rect calendar = newDay.Layout().calendar;
    const Rect words = StatusPanelContentsRect(newDay.Layout(), StatusPanelPart::kCalendar);
    const Rect strip = RevealStrip(calendar, n, n - 1);
    bool newDayShown = true, restAsBefore = true, changed = false;
    for (int y = 0; y < 600; ++y)
        for (int x = 0; x < 800; ++x) {
            const Colour shown = view.Surface().GetPixel(x, y);
            if (strip.Contains({x, y}))
                newDayShown &= shown == newDay.Picture().GetPixel(x, y);
            else
                restAsBefore &= shown == dayBefore.GetPixel(x, y);
            changed |= words.Contains({x, y}) && shown != dayBefore.GetPixel(x, y);
        }
    EXPECT_TRUE(newDayShown);
    EXPECT_TRUE(restAsBefore);
    EXPECT_TRUE(changed);
}

// A new day on a sheet of the same colour changes only the rows of its
// words: the reveal copies those, and the window keeps the rest of the
// calendar as it showed it.
TEST_F(DayCycle, TheRevealCopiesOnlyTheRowsTheNewDayChanged) {
    CGameView view;
    view.MoveWindow(Rect{0, 0, 800, 600});
    TakeWholeDays(view);
    g_gameDate = Date(2012, 1, 3);
    view.LetTimeRun();
    const int n = view.TicksPerDay();
    Ticks(2 * n);
    DeviceContext dc(&view.Surface());
    view.DrawStatusPanel(view.ClientRect(), dc);
    const Rect calendar = view.CalendarRect();
    constexpr Colour kShownBefore = Rgb(1, 2, 3);  // in no picture of the panel
    dc.FillRect(calendar, kShownBefore);
    Ticks(n);
    ASSERT_EQ(g_gameDate, Date(2012, 1, 5));

    const Rect words = CalendarDayWordsRows(calendar, false);
    const Rect strip = RevealStrip(calendar, n, n - 1);
    bool wordsShown = true, restAsBefore = true;
    for (int y = calendar.top; y < calendar.bottom; ++y)
        for (int x = calendar.left; x < calendar.right; ++x) {
            const Colour shown = view.Surface().GetPixel(x, y);
            if (words.Contains({x, y}) && strip.Contains({x, y}))
                wordsShown &= shown == view.StatusPanel().Picture().GetPixel(x, y);
            else
                restAsBefore &= shown == kShownBefore;
        }
    EXPECT_TRUE(wordsShown);
    EXPECT_TRUE(restAsBefore);
}

}  // namespace day_step_test
