#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/HeadlessModalRunner.h"
#include "platform/RecordingDeviceContext.h"
#include "screens/career/CoachingSkillsScreen.h"
#include "screens/shell/MeetingDateDlg.h"
#include "screens/shell/ScreenIds.h"
#include "screens/shell/ScreenState.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "ui/SkinBitmaps.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace coaching_skills_screen_test {

constexpr Rect kScreen{100, 50, 900, 626};  // a unit of 48 pixels
constexpr int kSeasonDay = 100;
constexpr int kFanAdvertisement = 0;
constexpr int8_t kClubSkillKind = 16;  // the team spirit rises
constexpr const char* kRefusal = "That appointment isn't possible anymore this year.";

// Takes the day the meeting date dialog chose before the booking: the
// diary changed while the dialog was up.
class DayTakingRunner : public HeadlessModalRunner {
public:
    bool Run(ModalDialog& dialog) override {
        const bool ok = HeadlessModalRunner::Run(dialog);
        if (const auto* meeting = dynamic_cast<CMeetingDateDlg*>(&dialog); ok && meeting)
            g_manager.BookAppointment(DiaryKind::kFirstWorkEngagement + 1, MeetingDayIndex(meeting->chosenDay));
        return ok;
    }
};

// What a click on the screen may change of the manager.
struct Manager {
    std::vector<uint32_t> diary;
    std::array<uint16_t, CManager::kDiaryDays> daySlots{};
    std::array<int8_t, CManager::kDiaryKinds> remaining{};
    std::array<uint8_t, CManager::kSkillGroups> targets{};
    size_t skills = 0;
    int scroll = 0;
    bool operator==(const Manager&) const = default;
};

// The manager at level 3 on season day 100 with a booking of each
// engagement left.
class CoachingSkillsScreen : public ::testing::Test {
protected:
    void SetUp() override {
        g_manager.club = &club;
        g_manager.coachingLevel = 3;
        for (int kind = DiaryKind::kFirstWorkEngagement; kind <= DiaryKind::kLastWorkEngagement; ++kind)
            g_manager.remainingCount[static_cast<size_t>(kind)] = 1;
        g_gameDate = FirstMondayOfSeason(2004).AddDays(kSeasonDay);
        ASSERT_EQ(GetSeasonDayIndex(g_gameDate), kSeasonDay);
        previous_ = SetModalRunner(&runner);
    }
    void TearDown() override { SetModalRunner(previous_); }

    static void GiveSkills(int count) {
        g_manager.coachingSkills.clear();
        for (int i = 0; i < count; ++i) {
            auto skill = std::make_unique<CCoachingSkill>();
            skill->level = 1;
            skill->group = static_cast<uint8_t>(i % CManager::kSkillGroups);
            skill->kinds = {1, 0, 0};
            skill->amounts = {1, 0, 0};
            skill->isOnePlayer = 1;
            g_manager.coachingSkills.push_back(std::move(skill));
        }
    }
    std::vector<std::string> Paint(bool full = true) {
        RecordingDeviceContext dc(&surface);
        club.DrawScreen(kScreen, kScreenSkills, dc, full);
        return RecordedTexts(dc);
    }
    bool ClickAt(Point p) {
        redraw = false;
        return club.OnScreenLButtonDown(p, kScreenSkills, &redraw);
    }
    bool Click(int entry) { return ClickAt(g_screenButtonRects[static_cast<size_t>(entry)].Center()); }
    static Manager Now() {
        const CManager& m = g_manager;
        return {m.diary, m.daySlots, m.remainingCount, m.skillGroupLevel, m.coachingSkills.size(), m.skillScroll};
    }
    std::vector<std::string> Titles() const { return BoxTitles(runner); }

    CTeam club;
    Bitmap surface{1000, 700, kBlack};
    HeadlessModalRunner runner;
    bool redraw = false;

private:
    ModalRunner* previous_ = nullptr;
};

TEST_F(CoachingSkillsScreen, ThePanelsShowTheManagersWork) {
    GiveSkills(2);
    g_manager.skillGroupLevel = {0, 3, 0, 0, 0, 0};
    const std::vector<std::string> texts = Paint();
    for (const char* text :
         {"fan advertisement", "search for talents", "search for amateur players", "recruit sponsors",
          "visit seminar", "managing com. discussion", "coaching level", "3", "inactive", "--", "active",
          "for lvl. 3", "change", "usable skills (2/6)"})
        EXPECT_TRUE(Shows(texts, text)) << text;
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "active"), 1);
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "change"), CManager::kSkillGroups);
}

// A repaint of the row alone leaves the panels and their buttons as they
// were, and still tells how many skills he holds.
TEST_F(CoachingSkillsScreen, ARowRepaintPaintsTheRowAlone) {
    GiveSkills(1);
    Paint();
    constexpr Rect kStale{1, 2, 3, 4};
    g_screenButtonRects[kFirstEngagementButton] = kStale;
    const std::vector<std::string> texts = Paint(false);
    EXPECT_EQ(g_screenButtonRects[kFirstEngagementButton], kStale);
    EXPECT_FALSE(Shows(texts, "coaching level"));
    EXPECT_TRUE(Shows(texts, "usable skills (1/6)"));
}

// An engagement without bookings left is drawn in skin colour 9 instead
// of 3 (red here, so grey shows in the green channel).
TEST_F(CoachingSkillsScreen, ASpentEngagementIsGrey) {
    g_skinColours[3] = Rgb(200, 0, 0);
    g_skinColours[9] = Rgb(150, 150, 150);
    g_manager.remainingCount[DiaryKind::kFirstWorkEngagement + 2] = 0;
    g_manager.remainingCount[DiaryKind::kFirstWorkEngagement + 4] = -1;
    Paint();
    for (int i = 0; i < CCoachingSkill::kEngagements; ++i) {
        const Rect& button = g_screenButtonRects[static_cast<size_t>(kFirstEngagementButton + i)];
        EXPECT_EQ(GreenOf(surface.GetPixel(button.left + 5, button.Center().y)) > 100, i == 2 || i == 4) << i;
        EXPECT_EQ(IsEngagementBookable(i), i != 2 && i != 4);
    }
}

// With g_bmpScrollBar black the thumb is a black square on the band, at
// its left for the first card and at its right for the last three.
TEST_F(CoachingSkillsScreen, TheThumbShowsOnlyWhenTheRowScrolls) {
    struct Case {
        int skills, scroll;
        bool thumb;
        bool atRight;
    };
    const Case cases[] = {{1, 0, false, false}, {3, 0, false, false}, {5, 0, true, false}, {5, 2, true, true}};
    g_bmpScrollBar = Bitmap(160, 120, kBlack);
    g_skinColours[3] = Rgb(200, 200, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills * 10 + c.scroll);
        GiveSkills(c.skills);
        g_manager.skillScroll = c.scroll;
        Paint();
        const Rect& band = g_screenButtonRects[kSkillRowBand];
        const int y = band.Center().y;
        const int side = band.Height();
        EXPECT_EQ(surface.GetPixel(band.left + side / 2, y) == kBlack, c.thumb && !c.atRight);
        EXPECT_EQ(surface.GetPixel(band.right - side / 2, y) == kBlack, c.thumb && c.atRight);
        EXPECT_NE(surface.GetPixel(band.Center().x, y), kBlack);
    }
}

// The arrows, the band and the wheel scroll the row while three cards stay
// in view, and repaint the row alone; with three skills or fewer nothing
// moves.
TEST_F(CoachingSkillsScreen, TheArrowsTheBandAndTheWheelScrollTheRow) {
    enum Action { kLeft, kRight, kBandStart, kBandMiddle, kBandEnd, kWheelUp, kWheelDown };
    struct Case {
        const char* what;
        int skills, from;
        Action action;
        bool moved;
        int to;
    };
    const Case cases[] = {
        {"left arrow", 6, 2, kLeft, true, 1},
        {"left arrow at the start", 6, 0, kLeft, false, 0},
        {"right arrow", 6, 2, kRight, true, 3},
        {"right arrow at the end", 6, 3, kRight, false, 3},
        {"band's start", 6, 3, kBandStart, true, 0},
        {"band's middle", 6, 0, kBandMiddle, true, 1},
        {"band's right end", 6, 0, kBandEnd, true, 3},
        {"wheel down", 6, 1, kWheelDown, true, 2},
        {"wheel down at the end", 6, 3, kWheelDown, false, 3},
        {"wheel up", 6, 1, kWheelUp, true, 0},
        {"three skills: right arrow", 3, 0, kRight, false, 0},
        {"three skills: left arrow", 3, 0, kLeft, false, 0},
        {"three skills: band", 3, 0, kBandMiddle, false, 0},
        {"three skills: wheel", 3, 0, kWheelDown, false, 0},
        {"one skill: wheel", 1, 0, kWheelDown, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GiveSkills(c.skills);
        g_manager.skillScroll = c.from;
        Paint();
        const Rect band = g_screenButtonRects[kSkillRowBand];
        const Point inRow = g_screenListRect.Center();
        bool result = false;
        redraw = true;
        switch (c.action) {
        case kLeft:
            result = Click(kSkillRowLeftArrow);
            break;
        case kRight:
            result = Click(kSkillRowRightArrow);
            break;
        case kBandStart:
            result = ClickAt({band.left, band.Center().y});
            break;
        case kBandMiddle:
            result = ClickAt(band.Center());
            break;
        case kBandEnd:
            result = ClickAt({band.right - 1, band.Center().y});
            break;
        case kWheelUp:
            result = club.OnScreenMouseWheel(inRow, -1, kScreenSkills);
            break;
        case kWheelDown:
            result = club.OnScreenMouseWheel(inRow, 1, kScreenSkills);
            break;
        }
        EXPECT_EQ(result, c.moved);
        EXPECT_EQ(g_manager.skillScroll, c.to);
        if (c.moved && c.action < kWheelUp) {
            EXPECT_FALSE(redraw);
        }
    }
}

// The wheel beside the row moves nothing.
TEST_F(CoachingSkillsScreen, TheWheelBesideTheRowDoesNothing) {
    GiveSkills(6);
    Paint();
    EXPECT_FALSE(club.OnScreenMouseWheel({kScreen.left + 10, kScreen.top + 10}, 1, kScreenSkills));
    EXPECT_EQ(g_manager.skillScroll, 0);
}

// A card played through the coaching skill dialog leaves the row once used
// and the row moves back so that it stays full; a use refused keeps it.
TEST_F(CoachingSkillsScreen, AUsedSkillLeavesTheRowFull) {
    struct Case {
        int skills, scroll;
        size_t used;
        int scrollAfter;
    };
    const Case cases[] = {{5, 2, 4, 1}, {5, 2, 2, 1}, {5, 1, 0, 1}, {4, 1, 3, 0}, {3, 0, 1, 0}, {1, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skills * 100 + c.scroll * 10 + static_cast<int>(c.used));
        GiveSkills(c.skills);
        g_manager.skillScroll = c.scroll;
        const CCoachingSkill* next = c.used + 1 < static_cast<size_t>(c.skills)
                                         ? g_manager.coachingSkills[c.used + 1].get()
                                         : nullptr;
        RemoveUsedSkill(c.used);
        EXPECT_EQ(g_manager.coachingSkills.size(), static_cast<size_t>(c.skills - 1));
        EXPECT_EQ(g_manager.skillScroll, c.scrollAfter);
        if (next) {
            EXPECT_EQ(g_manager.coachingSkills[c.used].get(), next);
        }
    }
}

// The last card, beyond the third, played on the club in the coaching
// skill dialog: it leaves the row, which moves back and stays full.
TEST_F(CoachingSkillsScreen, APlayedCardLeavesTheRow) {
    GiveSkills(5);
    CCoachingSkill& last = *g_manager.coachingSkills.back();
    last.isOnePlayer = 0;
    last.kinds = {kClubSkillKind, 0, 0};
    g_manager.skillScroll = 2;
    // The card is gone after its use: its name is taken before.
    const std::string caption = last.GetName() + " use";
    Paint();
    const Rect& row = g_screenListRect;
    EXPECT_TRUE(ClickAt({row.right - row.Width() / 6, row.Center().y}));
    EXPECT_TRUE(redraw);
    ASSERT_EQ(runner.Records().size(), 1u);
    EXPECT_EQ(runner.Records()[0].title, caption);
    EXPECT_EQ(g_manager.coachingSkills.size(), 4u);
    EXPECT_EQ(g_manager.skillScroll, 1);
}

// A card is played on the club; a use that does not happen keeps the card,
// and a click on a slot without a card plays nothing.
TEST_F(CoachingSkillsScreen, AnUnusedCardStaysInTheRow) {
    GiveSkills(2);
    Paint();
    const Rect& row = g_screenListRect;
    const int third = row.Width() / 3;
    for (const int slot : {0, 2}) {
        SCOPED_TRACE(slot);
        const Manager before = Now();
        EXPECT_FALSE(ClickAt({row.left + slot * third + third / 2, row.Center().y}));
        EXPECT_EQ(Now(), before);
    }
}

TEST_F(CoachingSkillsScreen, AnEngagementIsBookedOnTheChosenDay) {
    Paint();
    runner.Script(ModalAnswer::Choice(2));
    EXPECT_TRUE(Click(kFirstEngagementButton + kFanAdvertisement));
    EXPECT_TRUE(redraw);
    EXPECT_EQ(Titles(), std::vector<std::string>{"fix meeting"});
    const size_t head = g_manager.daySlots[kSeasonDay + 2];
    ASSERT_NE(head, 0u);
    EXPECT_EQ(DiaryKindOf(g_manager.diary[head]), DiaryKind::kFirstWorkEngagement);
    EXPECT_EQ(g_manager.remainingCount[DiaryKind::kFirstWorkEngagement], 0);
    EXPECT_FALSE(IsEngagementBookable(kFanAdvertisement));
}

// A spent engagement asks for no day; a meeting date closed, or a booking
// the diary refuses, books nothing, and the refusal says so.
TEST_F(CoachingSkillsScreen, AnEngagementThatCannotBeBookedBooksNothing) {
    DayTakingRunner takingRunner;
    struct Case {
        const char* what;
        int8_t left;
        ModalRunner* runner;
        std::vector<ModalAnswer> answers;
        std::vector<std::string> titles;
    };
    const Case cases[] = {
        {"no booking left", 0, &runner, {}, {}},
        {"the meeting date closed", 1, &runner, {ModalAnswer::Cancel()}, {"fix meeting"}},
        {"the day taken meanwhile", 1, &takingRunner, {ModalAnswer::Ok()}, {"fix meeting", "not possible"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* scripted = static_cast<HeadlessModalRunner*>(c.runner);
        SetModalRunner(scripted);
        g_manager.remainingCount[DiaryKind::kFirstWorkEngagement] = c.left;
        Paint();
        scripted->ClearRecords();
        for (const ModalAnswer& a : c.answers)
            scripted->Script(a);
        const int8_t left = g_manager.remainingCount[DiaryKind::kFirstWorkEngagement];
        EXPECT_FALSE(Click(kFirstEngagementButton + kFanAdvertisement));
        EXPECT_TRUE(redraw);
        EXPECT_EQ(BoxTitles(*scripted), c.titles);
        EXPECT_EQ(g_manager.remainingCount[DiaryKind::kFirstWorkEngagement], left);
        for (const uint16_t head : g_manager.daySlots) {
            if (head != 0) {
                EXPECT_NE(DiaryKindOf(g_manager.diary[head]), DiaryKind::kFirstWorkEngagement);
            }
        }
        if (c.titles.size() < 2)
            continue;
        const ModalRecord& box = scripted->Records().back();
        EXPECT_EQ(box.text, kRefusal);
        EXPECT_EQ(box.flags, 0x124u);
        EXPECT_EQ(box.extra, 1);
    }
    SetModalRunner(&runner);
}

// "change" opens the skill levels dialog on its group in the level mode;
// OK stores the level chosen and repaints, cancel keeps the old one.
TEST_F(CoachingSkillsScreen, ChangeSetsTheLevelAGroupWorksFor) {
    struct Case {
        int group;
        ModalAnswer answer;
        bool stored;
        uint8_t target;
    };
    const Case cases[] = {{0, ModalAnswer::Choice(1), true, 1},
                          {5, ModalAnswer::Choice(3), true, 3},
                          {2, ModalAnswer::Cancel(), false, 2}};
    g_manager.skillGroupLevel.fill(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        Paint();
        runner.ClearRecords();
        runner.Script(c.answer);
        EXPECT_EQ(Click(kFirstGroupChangeButton + c.group), c.stored);
        EXPECT_TRUE(redraw);
        ASSERT_EQ(runner.Records().size(), 1u);
        EXPECT_EQ(runner.Records()[0].title, "adjust level");
        EXPECT_EQ(g_manager.skillGroupLevel[static_cast<size_t>(c.group)], c.target);
        EXPECT_EQ(GroupTargetText(c.group), "for lvl. " + std::to_string(c.target));
    }
}

}  // namespace coaching_skills_screen_test
