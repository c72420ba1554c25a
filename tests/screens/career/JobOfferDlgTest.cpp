/*
 * Tests the job offer dialog in both of its modes: clubs offering a job, and nations offering the
 * national coach post. SetUp swaps the global window system and modal runner for a scripted screen
 * and a headless runner, and TearDown puts them back. Tests that need painting or clicks open the
 * dialog through a WindowModalRunner; its scripted steps run inside Open's modal loop and end by
 * clicking close or accept. Tests without a window read the records the headless runner keeps. The
 * outcome is read from g_manager: diary bookings through daySlots, and national team and salary
 * fields.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "finance/FormatMoney.h"
#include "finance/InterestRates.h"
#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/Text.h"
#include "platform/WindowModalRunner.h"
#include "screens/career/JobOfferDlg.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/NoClubTeam.h"
#include "world/Vocabulary.h"

namespace job_offer_dlg_test {

// Only the nation count is set; every other size field keeps its default.
CalendarWorldSize FourNations() {
    CalendarWorldSize size;
    size.nations = 4;
    return size;
}

// Monday 4 October 2004; the manager runs club 1.1.1. The offers are the
// clubs of nation 2's league or the national teams of nations 1 to 4.
class JobOfferDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // today is the season-day index of this date, and the booking checks look at today and
        // today + 1.
        g_gameDate = Date(2004, 10, 4);
        today = GetSeasonDayIndex(g_gameDate);
        world.ManageClub(0, 0);
        // A diary holding only the marker has no entries, so a daySlots value of 0 can stand for
        // an empty day.
        g_manager.diary = {kDiaryMarker};
        // One booking is left for every diary kind; the refused-booking test zeroes one kind so
        // the diary turns the booking down.
        g_manager.remainingCount.fill(1);
        // The previous globals are kept so that TearDown can restore them and no test leaks its
        // window system or runner into the next.
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&boxes);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    // League (0, 1) is nation 2's league, and count must not exceed its number of clubs.
    std::vector<CTeam*> Clubs(int count) {
        std::vector<CTeam*> clubs;
        for (int i = 0; i < count; ++i)
            clubs.push_back(world.League(0, 1).clubs[static_cast<size_t>(i)].get());
        return clubs;
    }
    std::vector<CTeam*> NationalTeams(int count) {
        std::vector<CTeam*> teams;
        for (int i = 0; i < count; ++i)
            teams.push_back(&world.Nation(0, i).nationalTeam);
        return teams;
    }
    // The window runner drives the scripted screen and passes nested modals to boxes; the previous
    // runner is restored before Open's result is returned.
    bool OpenOnScreen(const std::vector<CTeam*>& offers, bool national) {
        WindowModalRunner onScreen(screen, boxes);
        ModalRunner* previous = SetModalRunner(&onScreen);
        const bool ok = dlg.Open(offers, national);
        SetModalRunner(previous);
        return ok;
    }
    // Clicks the accept button with the meeting date answered by the script.
    void AcceptWith(const ModalAnswer& meetingDate) {
        // A separate headless runner answers only the date dialog that the accept click raises, so
        // the fixture's boxes keep their own script.
        HeadlessModalRunner inner;
        inner.Script(meetingDate);
        ModalRunner* previous = SetModalRunner(&inner);
        dlg.OnLButtonDown(0, dlg.PaintedLayout().accept.Center());
        SetModalRunner(previous);
        // Each record is one modal the click raised; the negotiate test expects exactly one date
        // dialog per accept.
        meetingDates += static_cast<int>(inner.Records().size());
    }
    // The kind of the diary's entry on a season day, 0 for none.
    int BookedKind(int day) const {
        // daySlots holds the diary index of a day's head word, and index 0 is the marker, so 0
        // means nothing is booked.
        const size_t slot = g_manager.daySlots[static_cast<size_t>(day)];
        return slot == 0 ? 0 : DiaryKindOf(g_manager.diary[slot]);
    }

    CalendarWorld world{FourNations()};
    int today = 0;
    int meetingDates = 0;
    ScriptedWindowSystem screen;
    HeadlessModalRunner boxes;
    CJobOfferDlg dlg;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

// Only the first three offers have rows; a click selects a row other than
// the selected one and repaints, any other place selects nothing.
TEST_F(JobOfferDlgTest, ClicksSelectOnlyTheShownRows) {
    // where turns the painted layout into a click point, selected is the expected selectedRow
    // afterwards, and repainted tells whether the click invalidated the dialog.
    struct Case {
        const char* what;
        int offers;
        std::function<Point(const JobOfferLayout&)> where;
        int selected;
        bool repainted;
    };
    // The point lies half a row height below the given row's bottom. For example, a row spanning y
    // 100 to 120 gives y 130, where the next row would start.
    const auto belowRow = [](int row) {
        return [row](const JobOfferLayout& l) {
            const Rect& r = l.rows[static_cast<size_t>(row)];
            return Point{r.Center().x, r.bottom + r.Height() / 2};
        };
    };
    const Case cases[] = {
        {"the second row", 4, [](const JobOfferLayout& l) { return l.rows[1].Center(); }, 1, true},
        {"the third row's button", 4, [](const JobOfferLayout& l) { return l.rowButtons[2].Center(); }, 2, true},
        {"the selected row", 4, [](const JobOfferLayout& l) { return l.rows[0].Center(); }, 0, false},
        {"where a fourth row would be", 4, belowRow(2), 0, false},
        {"the third row of two offers", 2, [](const JobOfferLayout& l) { return l.rows[2].Center(); }, 0, false},
        {"a heading", 4, [](const JobOfferLayout& l) { return l.headers[1].Center(); }, 0, false},
        {"the card", 4, [](const JobOfferLayout& l) { return l.infoPanel.Center(); }, 0, false},
        {"the status line", 4, [](const JobOfferLayout& l) { return l.statusLine.Center(); }, 0, false},
    };
    // Each case runs in both modes with a fresh dialog and screen, so a selection made in one case
    // cannot carry into the next.
    for (const bool national : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (national ? ", nations" : ", clubs"));
            ScriptedWindowSystem onScreen;
            WindowSystem* previous = SetWindowSystem(&onScreen);
            CJobOfferDlg offers;
            // The step runs inside Open's loop. After checking the click it presses close, which
            // makes Open return false.
            onScreen.AddStep([&] {
                offers.OnLButtonDown(0, c.where(offers.PaintedLayout()));
                EXPECT_EQ(offers.selectedRow, c.selected);
                EXPECT_EQ(offers.IsInvalid(), c.repainted);
                offers.OnLButtonDown(0, offers.PaintedLayout().close.Center());
            });
            WindowModalRunner runner(onScreen, boxes);
            SetModalRunner(&runner);
            EXPECT_FALSE(offers.Open(national ? NationalTeams(c.offers) : Clubs(c.offers), national));
            SetModalRunner(&boxes);
            SetWindowSystem(previous);
        }
    }
    // These checks cover all sixteen closed dialogs at once.
    EXPECT_EQ(g_manager.daySlots[static_cast<size_t>(today)], 0) << "closing books nothing";
    EXPECT_EQ(g_manager.nationalTeam, &g_noClubTeam);
}

TEST_F(JobOfferDlgTest, AnEmptyListOpensNothing) {
    for (const bool national : {false, true}) {
        // With no offers, Open returns false without raising any modal.
        EXPECT_FALSE(dlg.Open({}, national));
        EXPECT_TRUE(boxes.Records().empty());
    }
}

// The club rows name league, nation, the strength rank in the league and
// the club's season income; the fourth offer is not shown.
TEST_F(JobOfferDlgTest, TheClubRowsShowTheirFigures) {
    // Four offers are given, but only three rows are shown, which is why "Club 2.1.4" must be
    // absent.
    const std::vector<CTeam*> offers = Clubs(4);
    std::vector<std::string> texts;
    screen.AddStep([&] {
        texts = PaintedTexts(dlg);
        dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center());
    });
    OpenOnScreen(offers, false);
    const CLeague& league = world.League(0, 1);
    // The rank and income are computed the same way here as the expected values: the second
    // offer's strength rank, and the third offer's season income at the global investment base
    // rate.
    for (const std::string& text : std::vector<std::string>{"inquiry of interested clubs", "club", "league", "nation", "estimated position", "supposed budget",
          "information / select", "negotiate", "status:", "expiring contract", "Club 2.1.1", "Club 2.1.3",
          "League 2.1", NationName(2), Format(" %d.", league.GetStrengthRank(offers[1])),
          FormatMoney(offers[2]->account.CalcSeasonIncome(league, *offers[2], g_interestRates.investmentBase))})
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_FALSE(Shows(texts, "Club 2.1.4"));
    EXPECT_TRUE(Shows(texts, "team information")) << "the selected club's card";
}

// Only the columns have headings: above the row buttons the dialog's
// picture shows.
TEST_F(JobOfferDlgTest, TheRowButtonsHaveNoHeading) {
    // The surface is first filled with an unusual colour, so any pixel that still has it was left
    // unpainted by OnPaint.
    constexpr Colour kBehind = Rgb(1, 2, 3);
    screen.AddStep([&] {
        Bitmap& surface = dlg.Surface();
        DeviceContext(&surface).FillRect({0, 0, surface.Width(), surface.Height()}, kBehind);
        DeviceContext dc(&surface);
        dlg.OnPaint(dc);
        const JobOfferLayout& l = dlg.PaintedLayout();
        // headers has one entry past the last column, at index columns, for the row-button column;
        // its centre must keep the fill.
        const Rect& buttons = l.headers[static_cast<size_t>(l.columns)];
        EXPECT_EQ(surface.GetPixel(buttons.Center().x, buttons.Center().y), kBehind);
        const Rect& last = l.headers[static_cast<size_t>(l.columns - 1)];
        // A point just inside the last real heading must have been painted over.
        EXPECT_NE(surface.GetPixel(last.left + 2, last.top + 2), kBehind);
        dlg.OnLButtonDown(0, l.close.Center());
    });
    OpenOnScreen(Clubs(2), false);
}

TEST_F(JobOfferDlgTest, TheNationalRowsShowTheOfferedSalaries) {
    std::vector<std::string> texts;
    screen.AddStep([&] {
        texts = PaintedTexts(dlg);
        dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center());
    });
    OpenOnScreen(NationalTeams(4), true);
    for (const std::string text : {"inquiry of interested nations", "nation", "offer", "accept", "Nation 1",
                                   "Nation 3", "actual no national coach", "fitness"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    // Salaries() lists the offered salary for each row, and every one must appear in money format.
    for (const uint32_t salary : dlg.Salaries())
        EXPECT_TRUE(Shows(texts, FormatMoney(salary))) << salary;
    EXPECT_FALSE(Shows(texts, "Nation 4"));
}

// What follows "status:", told also to a runner without a window.
TEST_F(JobOfferDlgTest, TheStatusLineTellsHisPresentPost) {
    struct Case {
        bool national;
        bool hasClub;
        int nationalTeam;  // -1 none
        const char* status;
    };
    // The last case leaves the manager coaching nation 4, which the check after the loop relies
    // on.
    const Case cases[] = {
        {false, true, -1, "expiring contract"},
        {false, false, -1, "actual no contract"},
        {true, true, -1, "actual no national coach"},
        {true, true, 3, "actual coach of Nation 4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        g_manager.club = c.hasClub ? world.League(0, 0).clubs[0].get() : &g_noClubTeam;
        g_manager.nationalTeam = c.nationalTeam < 0 ? &g_noClubTeam : &world.Nation(0, c.nationalTeam).nationalTeam;
        boxes.ClearRecords();
        dlg.Open(c.national ? NationalTeams(2) : Clubs(2), c.national);
        // Without a window, the whole dialog is one "job offers" record: its text is the status,
        // its extra is 1 for nations and 0 for clubs, and it carries two choices.
        ASSERT_EQ(boxes.Records().size(), 1u);
        const ModalRecord& r = boxes.Records()[0];
        EXPECT_EQ(r.kind, "job offers");
        EXPECT_EQ(r.text, c.status);
        EXPECT_EQ(r.extra, c.national ? 1 : 0);
        EXPECT_EQ(r.choiceLabels.size(), 2u);
    }
    // The unscripted answer accepts nothing, so no diary booking is made and the national team is
    // unchanged.
    EXPECT_EQ(g_manager.daySlots[static_cast<size_t>(today)], 0) << "a plain answer takes no offer";
    EXPECT_EQ(g_manager.nationalTeam, &world.Nation(0, 3).nationalTeam);
}

// "negotiate" books job talks with the selected club on the chosen day:
// about this season without a club, about the next with one. Without a
// click the first row is meant; a date dialog closed without a day books
// nothing and leaves the offers open.
TEST_F(JobOfferDlgTest, NegotiateBooksJobTalksOnTheChosenDay) {
    struct Case {
        const char* what;
        bool hasClub;
        // The row also indexes offers for the expected team reference, so case 0 relies on the
        // first row being selected by default.
        int row;  // clicked first; 0 means no click
        ModalAnswer date;
        int bookedKind;
        bool ended;
    };
    const Case cases[] = {
        {"no club, no click: the first row", false, 0, ModalAnswer::Choice(1), DiaryKind::kJobTalks, true},
        {"with a club, the third row", true, 2, ModalAnswer::Choice(1), DiaryKind::kJobTalksNextSeason, true},
        {"the date dialog closed", true, 1, ModalAnswer::Cancel(), 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_manager.club = c.hasClub ? world.League(0, 0).clubs[0].get() : &g_noClubTeam;
        // The diary is reset for each case, so the booking checks see only this case's entry.
        g_manager.diary = {kDiaryMarker};
        g_manager.daySlots.fill(0);
        meetingDates = 0;
        const std::vector<CTeam*> offers = Clubs(4);
        ScriptedWindowSystem onScreen;
        WindowSystem* previous = SetWindowSystem(&onScreen);
        bool stillOpen = false;
        onScreen.AddStep([&] {
            if (c.row != 0)
                dlg.OnLButtonDown(0, dlg.PaintedLayout().rows[static_cast<size_t>(c.row)].Center());
            AcceptWith(c.date);
            // A round passes before the next step: an ended dialog is gone then.
            onScreen.Queue(InputEvent::Move(dlg.ClientToScreen(dlg.PaintedLayout().titleBand.Center())));
        });
        onScreen.AddStep([&] {
            stillOpen = true;
            dlg.OnLButtonDown(0, dlg.PaintedLayout().close.Center());
        });
        WindowModalRunner runner(onScreen, boxes);
        SetModalRunner(&runner);
        EXPECT_EQ(dlg.Open(offers, false), c.ended);
        SetModalRunner(&boxes);
        SetWindowSystem(previous);
        EXPECT_EQ(meetingDates, 1);
        EXPECT_EQ(stillOpen, !c.ended);
        // Answering the date dialog with choice 1 is expected to book the day after today.
        EXPECT_EQ(BookedKind(today + 1), c.bookedKind);
        if (c.bookedKind != 0) {
            // The word after the head word holds the team reference of the club the talks are
            // with.
            const size_t slot = g_manager.daySlots[static_cast<size_t>(today + 1)];
            EXPECT_EQ(g_manager.diary[slot + 1], g_manager.GetTeamRef(offers[static_cast<size_t>(c.row)]));
        }
    }
}

// A diary that has no job talks left takes no booking: he is told, and the
// offers are gone all the same.
TEST_F(JobOfferDlgTest, ARefusedBookingIsToldAndEndsTheOffers) {
    // The manager has a club from SetUp, so these are talks about next season, and that kind now
    // has no bookings left.
    g_manager.remainingCount[DiaryKind::kJobTalksNextSeason] = 0;
    // The two answers go to the offers dialog and then to the date dialog; the refusal message
    // that follows is recorded without a scripted answer.
    boxes.Script(ModalAnswer::Choice(0));
    boxes.Script(ModalAnswer::Choice(0));
    // Open still reports the offers as ended even though nothing was booked.
    EXPECT_TRUE(dlg.Open(Clubs(2), false));
    std::vector<std::string> kinds;
    for (const ModalRecord& r : boxes.Records())
        kinds.push_back(r.kind == "message" ? r.title : r.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"job offers", "meeting date", "date not possible"}));
    EXPECT_EQ(BookedKind(today), 0);
}

// "accept" takes the selected national team for its row's salary.
TEST_F(JobOfferDlgTest, AcceptTakesTheSelectedNationalTeam) {
    const std::vector<CTeam*> offers = NationalTeams(3);
    screen.AddStep([&] {
        // Row 1 is selected first so that accept takes the second nation rather than the default
        // first row.
        dlg.OnLButtonDown(0, dlg.PaintedLayout().rows[1].Center());
        dlg.OnLButtonDown(0, dlg.PaintedLayout().accept.Center());
    });
    EXPECT_TRUE(OpenOnScreen(offers, true));
    EXPECT_EQ(g_manager.nationalTeam, offers[1]);
    EXPECT_EQ(g_manager.nationalCoachSalary, static_cast<int32_t>(dlg.Salaries()[1]));
    // Accepting also names the manager as the team's coach, using his last name.
    EXPECT_EQ(offers[1]->coachSurname, g_manager.lastName);
}

}  // namespace job_offer_dlg_test
