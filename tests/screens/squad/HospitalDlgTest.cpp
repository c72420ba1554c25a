#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/ScriptedWindowSystem.h"
#include "platform/WindowModalRunner.h"
#include "screens/squad/HospitalDlg.h"
#include "squad/SquadVocabulary.h"
#include "tests/career/DiaryFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "tests/world/CalendarWorldFixture.h"
#include "ui/PaintSettings.h"
#include "world/Diary.h"
#include "world/GameDate.h"

namespace hospital_dlg_test {

constexpr int kVisitsPerSeason = 3;
constexpr int kFirstDaysOut = 10;

// Monday 4 October 2004; the manager runs club 1.1.1, whose fourteen
// players are well until a test makes them patients. The dialog runs on a
// scripted screen.
class Hospital : public ::testing::Test {
protected:
    void SetUp() override {
        g_gameDate = Date(2004, 10, 4);
        today = GetSeasonDayIndex(g_gameDate);
        world.ManageClub(0, 0);
        club = g_manager.club;
        g_manager.diary = {kDiaryMarker};
        g_manager.remainingCount[DiaryKind::kHospitalVisit] = kVisitsPerSeason;
        previousSystem_ = SetWindowSystem(&screen);
        previousRunner_ = SetModalRunner(&runner);
    }
    void TearDown() override {
        SetModalRunner(previousRunner_);
        SetWindowSystem(previousSystem_);
    }

    // Patient i is squad player i with injury kind i + 1, out for 10 + i
    // days.
    void AddPatients(int count) {
        for (int i = 0; i < count; ++i) {
            club->squad[static_cast<size_t>(i)]->status =
                static_cast<uint16_t>(CPlayer::kInjured | (kFirstDaysOut + i) << CPlayer::kDaysOutShift);
            club->injuries.push_back(static_cast<uint16_t>((i + 1) << 8 | i));
        }
    }
    // Runs the dialog with one step, which the close picture ends.
    void Run(const std::function<void()>& step) {
        screen.AddStep([&] {
            step();
            Click(dlg.PaintedLayout().close);
        });
        EXPECT_TRUE(dlg.Open(*club));
    }
    void Click(const Rect& r) { dlg.OnLButtonDown(0, r.Center()); }
    void ClickLine(int line) { Click(dlg.PaintedLayout().lines[static_cast<size_t>(line)]); }
    // Presses what `press` does with the meeting date dialog answered by
    // the script; counts the meeting date dialogs that opened and keeps the
    // titles of the boxes that followed.
    void WithDate(const ModalAnswer& date, const std::function<void()>& press) {
        HeadlessModalRunner inner;
        inner.Script(date);
        ModalRunner* previous = SetModalRunner(&inner);
        press();
        SetModalRunner(previous);
        for (const ModalRecord& r : inner.Records()) {
            if (r.kind == "meeting date")
                ++meetingDates;
            else
                boxes.push_back(r.title);
        }
    }
    void PressVisit(const ModalAnswer& date) {
        WithDate(date, [&] { Click(dlg.PaintedLayout().visit); });
    }
    // The squad index a hospital visit on the season day is booked for, -1
    // for a day without one.
    int VisitedOn(int day) const {
        const size_t slot = g_manager.daySlots[static_cast<size_t>(day)];
        if (slot == 0 || DiaryKindOf(g_manager.diary[slot]) != DiaryKind::kHospitalVisit)
            return -1;
        return DiaryValueOf(g_manager.diary[slot]);
    }

    CalendarWorld world;
    CTeam* club = nullptr;
    int today = 0;
    int meetingDates = 0;
    std::vector<std::string> boxes;
    ScriptedWindowSystem screen;
    HeadlessModalRunner windowless;
    WindowModalRunner runner{screen, windowless};
    CHospitalDlg dlg;

private:
    WindowSystem* previousSystem_ = nullptr;
    ModalRunner* previousRunner_ = nullptr;
};

// The down arrow stops where the last ten patients are shown, the up arrow
// at the first; both ask for a repaint.
TEST_F(Hospital, TheArrowsScrollOnlyWhileMorePatientsThanLinesAreListed) {
    struct Case {
        int patients;
        int downs;
        int ups;
        int top;
    };
    const Case cases[] = {
        {12, 1, 0, 1}, {12, 2, 0, 2}, {12, 5, 0, 2}, {12, 5, 1, 1},
        {12, 1, 3, 0}, {10, 3, 0, 0}, {4, 1, 0, 0},  {0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.patients) + " patients, " + std::to_string(c.downs) + " down, " +
                     std::to_string(c.ups) + " up");
        club->injuries.clear();
        AddPatients(c.patients);
        Run([&] {
            for (int i = 0; i < c.downs; ++i)
                Click(dlg.PaintedLayout().down);
            for (int i = 0; i < c.ups; ++i)
                Click(dlg.PaintedLayout().up);
            EXPECT_EQ(dlg.TopIndex(), c.top);
            EXPECT_TRUE(dlg.IsInvalid());
        });
    }
}

// A line is selected by a click on it, even past the patients; a click
// off the list and its buttons takes the selection away.
TEST_F(Hospital, ClicksSelectALineAndElsewhereNone) {
    AddPatients(3);
    Run([&] {
        ClickLine(2);
        EXPECT_EQ(dlg.SelectedLine(), 2);
        ClickLine(7);
        EXPECT_EQ(dlg.SelectedLine(), 7);
        Click(dlg.PaintedLayout().titleBand);
        EXPECT_EQ(dlg.SelectedLine(), -1);
    });
}

// The list shows name, injury or illness and days out of the patients from
// the top index; the selected line is drawn inverted.
TEST_F(Hospital, TheListShowsTheShownPatientsInjuriesAndDaysOut) {
    AddPatients(12);
    Run([&] {
        Click(dlg.PaintedLayout().down);
        const std::vector<std::string> texts = PaintedTexts(dlg);
        const std::vector<std::string> shown = {"hospital", "player", "injury/illness", "days", "visit player",
                                                club->squad[1]->GetDisplayName(false), g_injuryNames[2], "11",
                                                club->squad[10]->GetDisplayName(false), g_injuryNames[11], "20"};
        for (const std::string& text : shown)
            EXPECT_TRUE(Shows(texts, text)) << text;
        EXPECT_FALSE(Shows(texts, club->squad[0]->GetDisplayName(false)));
        EXPECT_FALSE(Shows(texts, club->squad[11]->GetDisplayName(false)));
        EXPECT_FALSE(Shows(texts, "all players are healthy at the moment"));
    });
}

// A name too long for its column makes the names smaller, all of them
// alike; the injuries and the days keep the size they had without it.
TEST_F(Hospital, ALongNameShrinksOnlyTheNameColumn) {
    AddPatients(3);
    // The size of each patient's three texts, painted.
    const auto paintedSizes = [&] {
        RecordingDeviceContext dc(&dlg.Surface());
        dlg.OnPaint(dc);
        std::vector<std::array<int, 3>> sizes;
        for (int i = 0; i < 3; ++i) {
            const std::string texts[] = {club->squad[static_cast<size_t>(i)]->GetDisplayName(false),
                                         g_injuryNames[i + 1], std::to_string(kFirstDaysOut + i)};
            std::array<int, 3> patient{};
            for (size_t c = 0; c < 3; ++c)
                for (const TextRecord& t : dc.Texts())
                    if (Utf8ToCp1252(t.utf8) == texts[c])
                        patient[c] = t.font.tenthsOfPoint;
            sizes.push_back(patient);
        }
        return sizes;
    };
    Run([&] {
        const int line = kTenthsPerPixelOfHeight * dlg.PaintedLayout().lines[0].Height();
        const std::vector<std::array<int, 3>> before = paintedSizes();
        club->squad[1]->lastName = std::string(60, 'W');
        const std::vector<std::array<int, 3>> after = paintedSizes();
        for (size_t i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(before[i][0], line);
            EXPECT_LT(after[i][0], line);
            EXPECT_EQ(after[i][0], after[1][0]);
            EXPECT_EQ(after[i][1], before[i][1]);
            EXPECT_EQ(after[i][2], line);
        }
    });
}

// With nobody injured the first line says so, and "visit player" asks for
// no day even with that line selected.
TEST_F(Hospital, WithoutPatientsTheListSaysAllAreHealthyAndNobodyIsVisited) {
    Run([&] {
        EXPECT_TRUE(Shows(PaintedTexts(dlg), "all players are healthy at the moment"));
        ClickLine(0);
        PressVisit(ModalAnswer::Choice(1));
    });
    EXPECT_EQ(meetingDates, 0);
    EXPECT_EQ(g_manager.diary.size(), 1u);
}

// "visit player" (or a double click on the selected line) books the
// patient of the top index plus the selected line on the chosen day; a
// meeting date dialog closed without a day, an entry whose squad index
// lies past the squad and a press without a selection book nothing.
TEST_F(Hospital, AVisitIsBookedForThePatientOnTheSelectedLine) {
    constexpr int kChosenCard = 1;
    struct Case {
        const char* what;
        int downs;
        int line;  // -1: none selected
        bool doubleClick;
        ModalAnswer date;
        bool strayEntry;  // patient 1 stands for squad index 200
        int dates;
        int visited;  // squad index, -1 nobody
    };
    const Case cases[] = {
        {"the first line", 0, 0, false, ModalAnswer::Choice(kChosenCard), false, 1, 0},
        {"scrolled by one, the first line", 1, 0, false, ModalAnswer::Choice(kChosenCard), false, 1, 1},
        {"scrolled by one, the third line", 1, 2, false, ModalAnswer::Choice(kChosenCard), false, 1, 3},
        {"a double click on the second line", 0, 1, true, ModalAnswer::Choice(kChosenCard), false, 1, 1},
        {"the date dialog closed", 0, 0, false, ModalAnswer::Cancel(), false, 1, -1},
        {"an entry past the squad", 0, 1, false, ModalAnswer::Choice(kChosenCard), true, 1, -1},
        {"no line selected", 0, -1, false, ModalAnswer::Choice(kChosenCard), false, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        club->injuries.clear();
        AddPatients(12);
        if (c.strayEntry)
            club->injuries[1] = static_cast<uint16_t>(2 << 8 | 200);
        g_manager.diary = {kDiaryMarker};
        g_manager.daySlots.fill(0);
        g_manager.remainingCount[DiaryKind::kHospitalVisit] = kVisitsPerSeason;
        meetingDates = 0;
        Run([&] {
            for (int i = 0; i < c.downs; ++i)
                Click(dlg.PaintedLayout().down);
            if (c.line >= 0)
                ClickLine(c.line);
            const Point at = dlg.PaintedLayout().lines[static_cast<size_t>(std::max(c.line, 0))].Center();
            if (c.doubleClick)
                WithDate(c.date, [&] { dlg.OnLButtonDblClk(0, at); });
            else
                PressVisit(c.date);
        });
        EXPECT_EQ(meetingDates, c.dates);
        EXPECT_EQ(VisitedOn(today + kChosenCard), c.visited);
        EXPECT_EQ(dlg.VisitAllowed(), c.visited < 0);
    }
}

// Visits are allowed unless a hospital visit stands in the diary on one of
// the five days from today; other appointments do not count.
TEST_F(Hospital, AVisitWithinFiveDaysForbidsAnother) {
    struct Case {
        int offset;  // from today
        int kind;
        bool allowed;
    };
    const Case cases[] = {
        {0, DiaryKind::kHospitalVisit, false},  {4, DiaryKind::kHospitalVisit, false},
        {5, DiaryKind::kHospitalVisit, true},   {-1, DiaryKind::kHospitalVisit, true},
        {2, DiaryKind::kOwnContractTalks, true},
    };
    AddPatients(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.offset) + " days ahead, kind " + std::to_string(c.kind));
        g_manager.diary = {kDiaryMarker};
        g_manager.daySlots.fill(0);
        g_manager.remainingCount[DiaryKind::kHospitalVisit] = kVisitsPerSeason;
        BookDiaryEntry(today + c.offset, DiaryHeadWord(c.kind, 0, 0), {});
        meetingDates = 0;
        Run([&] {
            EXPECT_EQ(dlg.VisitAllowed(), c.allowed);
            ClickLine(1);
            PressVisit(ModalAnswer::Choice(1));
        });
        EXPECT_EQ(meetingDates, c.allowed ? 1 : 0);
    }
}

// The season's visits used up, the diary refuses the day: no box, no
// visit, and visits stay allowed.
TEST_F(Hospital, ARefusedVisitBooksNothingWithoutABox) {
    AddPatients(2);
    g_manager.remainingCount[DiaryKind::kHospitalVisit] = 0;
    Run([&] {
        ClickLine(0);
        PressVisit(ModalAnswer::Choice(1));
    });
    EXPECT_EQ(meetingDates, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(VisitedOn(today + 1), -1);
    EXPECT_TRUE(dlg.VisitAllowed());
}

// A runner without a window reads the patients; its choice visits that
// one on the day the meeting date's answer gives, a plain answer nobody.
TEST_F(Hospital, ARunnerWithoutAWindowChoosesThePatient) {
    AddPatients(12);
    HeadlessModalRunner boxes;
    SetModalRunner(&boxes);
    boxes.Script(ModalAnswer::Choice(11));
    boxes.Script(ModalAnswer::Choice(2));
    EXPECT_TRUE(dlg.Open(*club));
    EXPECT_TRUE(dlg.Open(*club));
    SetModalRunner(&runner);
    ASSERT_EQ(boxes.Records().size(), 3u);
    const ModalRecord& r = boxes.Records()[0];
    EXPECT_EQ(r.kind, "hospital");
    EXPECT_EQ(r.extra, 1);
    ASSERT_EQ(r.choiceLabels.size(), 12u);
    EXPECT_EQ(r.choiceLabels[0], club->squad[0]->GetDisplayName(false) + ": " + g_injuryNames[1] + " (10)");
    EXPECT_EQ(boxes.Records()[1].kind, "meeting date");
    EXPECT_EQ(boxes.Records()[2].extra, 0) << "the visit forbids another";
    EXPECT_EQ(VisitedOn(today + 2), 11);
    EXPECT_EQ(g_manager.diary.size(), 2u);
}

}  // namespace hospital_dlg_test
