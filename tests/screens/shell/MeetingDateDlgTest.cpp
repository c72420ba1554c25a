/*
 * Tests the five-day meeting date dialog. It is run on a scripted screen through a windowed modal
 * runner, and also through a runner without a window that answers from a script. Each test books
 * diary entries relative to today, opens the dialog with a context number and checks the chosen
 * day, the painted cards or the layout. Cards are numbered from 0 for today, while the chosen day
 * counts from 1, and 0 means nothing was chosen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/shell/MeetingDateDlg.h"
#include "tests/career/DiaryFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/screens/shell/DialogButtonCells.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace meeting_date_dlg_test {

// Marks a click on the close picture in a click list, where other values are card indices.
constexpr int kClose = -1;

// Monday 4 October 2004; the diary holds a work engagement on the day
// after tomorrow. The dialog runs on a scripted screen.
class MeetingDateDlgTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Pins the game date so that the card labels and the index of today are fixed, and the
        // booking at today + 2 falls on Wednesday 6.10.
        g_gameDate = Date(2004, 10, 4);
        today = GetSeasonDayIndex(g_gameDate);
        g_manager.diary = {kDiaryMarker};
        BookDiaryEntry(today + 2, DiaryHeadWord(5, 0, 0), {});
        // Every dialog opened by the tests draws on this screen; TearDown puts the previous window
        // system back.
        previous_ = SetWindowSystem(&screen);
    }
    void TearDown() override { SetWindowSystem(previous_); }

    // Clicks the cards (0 today) or the close picture in turn.
    bool Run(const std::vector<int>& clicks) {
        // Each click becomes its own step, so it runs after a paint and reads the layout that
        // paint produced.
        for (int click : clicks)
            screen.AddStep([this, click] {
                const MeetingDateLayout& l = dlg.PaintedLayout();
                dlg.OnLButtonDown(0, click == kClose ? l.close.Center() : l.days[static_cast<size_t>(click)].Center());
            });
        WindowModalRunner onScreen(screen, windowless);
        ModalRunner* previous = SetModalRunner(&onScreen);
        // The context 7 is handed through and checked as the dialog's context after each case.
        const bool ok = dlg.Open(7);
        SetModalRunner(previous);
        return ok;
    }

    int today = 0;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    CMeetingDateDlg dlg;

private:
    WindowSystem* previous_ = nullptr;
};

// The same dialog object is reopened for each case, so each case checks the result of its own
// Open.
TEST_F(MeetingDateDlgTest, AClickOnAFreeCardChoosesItsDay) {
    struct Case {
        const char* what;
        std::vector<int> clicks;
        bool ok;
        int chosenDay;
    };
    const Case cases[] = {
        {"the first card is today", {0}, true, 1},
        {"the last card", {4}, true, 5},
        {"an occupied day does nothing", {2, 3}, true, 4},
        {"the close picture cancels", {kClose}, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Run(c.clicks), c.ok);
        EXPECT_EQ(dlg.chosenDay, c.chosenDay);
        EXPECT_EQ(dlg.context, 7);
    }
    // The chosen day n maps to the season day today + n - 1, so 1 is today and 5 is four days on.
    EXPECT_EQ(MeetingDayIndex(1), today);
    EXPECT_EQ(MeetingDayIndex(5), today + 4);
}

TEST_F(MeetingDateDlgTest, WithEveryDayTakenOnlyTheCloseBoxActs) {
    // Day 2 is already booked by SetUp, so booking the other four fills all five cards.
    for (int day = 0; day < MeetingDateLayout::kDays; ++day)
        if (day != 2)
            BookDiaryEntry(today + day, DiaryHeadWord(6, 0, 0), {});
    // None of the card clicks ends the dialog; only the final close click does, and it returns
    // false with no day chosen.
    EXPECT_FALSE(Run({0, 1, 2, 3, 4, kClose}));
    EXPECT_EQ(dlg.chosenDay, 0);
}

// Near the season's end the days past the diary cannot be chosen.
TEST_F(MeetingDateDlgTest, DaysBeyondTheDiaryAreTaken) {
    // The last diary day is still free, while the one past the end and a negative index count as
    // taken.
    EXPECT_TRUE(IsFreeDiaryDay(CManager::kDiaryDays - 1));
    EXPECT_FALSE(IsFreeDiaryDay(CManager::kDiaryDays));
    EXPECT_FALSE(IsFreeDiaryDay(-1));
}

// A runner without a window names the days and says which are taken; its
// choice takes a free day, a plain OK the first free one.
TEST_F(MeetingDateDlgTest, ARunnerWithoutAWindowChoosesByTheScript) {
    // With today also booked, the free cards are Tuesday, Thursday and Friday, so the first free
    // one is card 1 and chosen day 2.
    BookDiaryEntry(today, DiaryHeadWord(6, 0, 0), {});
    struct Case {
        const char* what;
        ModalAnswer answer;
        bool ok;
        int chosenDay;
    };
    const Case cases[] = {
        {"a free day", ModalAnswer::Choice(1), true, 2},
        {"an occupied day", ModalAnswer::Choice(2), false, 0},
        {"a day that is not offered", ModalAnswer::Choice(5), false, 0},
        {"OK: the first free day", ModalAnswer::Ok(), true, 2},
        {"cancel", ModalAnswer::Cancel(), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh runner per case keeps exactly one record, which carries the kind, the context 3
        // as extra, and one label per card, with the word "occupied" after a booked day.
        HeadlessModalRunner runner;
        runner.Script(c.answer);
        ModalRunner* previous = SetModalRunner(&runner);
        EXPECT_EQ(dlg.Open(3), c.ok);
        SetModalRunner(previous);
        EXPECT_EQ(dlg.chosenDay, c.chosenDay);
        ASSERT_EQ(runner.Records().size(), 1u);
        const ModalRecord& r = runner.Records()[0];
        EXPECT_EQ(r.kind, "meeting date");
        EXPECT_EQ(r.extra, 3);
        EXPECT_EQ(r.choiceLabels,
                  (std::vector<std::string>{"Mo 4.10. occupied", "Tu 5.10.", "We 6.10. occupied", "Th 7.10.",
                                            "Fr 8.10."}));
    }
}

TEST_F(MeetingDateDlgTest, TheCardsShowTheDaysAndTheirAppointments) {
    // With no clicks queued, this check step is the only one, and it reads the texts painted on
    // the cards: the title, the first and last day numbers 4 and 8, and the booked entry's text; 9
    // lies past the fifth card.
    screen.AddStep([&] {
        const std::vector<std::string> texts = PaintedTexts(dlg);
        for (const char* text : {"fix meeting", "4", "8", "fan advertisement"})
            EXPECT_TRUE(Shows(texts, text)) << text;
        EXPECT_FALSE(Shows(texts, "9"));
    });
    Run({});
}

// The close picture, which cancels, is the dialog buttons' cancel cell.
TEST_F(MeetingDateDlgTest, TheClosePictureIsTheCancelCell) {
    const DialogButtonCells cells;
    // Compares the pixels painted in the close area with the cancel cell of the dialog button
    // picture, which the cells object holds for the duration of the test.
    screen.AddStep([&] { EXPECT_EQ(CellShownOn(dlg.Surface(), dlg.PaintedLayout().close), DialogButtonCells::kCancel); });
    EXPECT_FALSE(Run({kClose}));
}

// The close picture stands in the top right corner, clear of the cards.
TEST(MeetingDateLayout, TheCloseBoxStandsInTheTopRightCorner) {
    // The third client rectangle has a non-zero origin, which checks that the close box is placed
    // relative to the client's corner and not to 0,0.
    for (const Rect client : {Rect{0, 0, 600, 450}, Rect{0, 0, 800, 600}, Rect{10, 20, 510, 420}}) {
        const MeetingDateLayout l = LayOutMeetingDate(client);
        const int side = MeetingDateLayout::kButtonSize;
        EXPECT_EQ(l.close, (Rect{client.right - side, client.top, client.right, client.top + side}));
        for (const Rect& day : l.days)
            EXPECT_TRUE(day.Intersect(l.close).IsEmpty());
    }
}

}  // namespace meeting_date_dlg_test
