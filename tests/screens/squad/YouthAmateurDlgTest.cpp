/*
 * Checks how youth players are sorted into divisions by their age at the season's end, and how the
 * youth and amateur dialog paints and answers clicks: keeping, refusing, trials, contract offers,
 * yearly keep amounts and the amateur team's minimum of twelve. The fixture builds a league of six
 * with the user's club first and sets the date to a Monday. Each test adds players with Add and
 * scripts modal answers on the windowless runner. It then opens the dialog with Run and acts in
 * steps while it is on screen. Boxes reads back, in order, the boxes the dialog raised.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Date.h"
#include "platform/HeadlessModalRunner.h"
#include "screens/market/ContractOfferDlg.h"
#include "screens/squad/YouthAmateurDlg.h"
#include "squad/YouthTeams.h"
#include "tests/finance/LeagueOfSix.h"
#include "tests/screens/money/FinanceDialogFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "world/Finance.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace youth_amateur_dlg_test {

// Packs the year above bit 16, the month into bits 8 to 15 and day 1 into the low byte; Born(2005,
// 3) is 2005 << 16 | 3 << 8 | 1, so shifting right by 16 gives the year back.
constexpr uint32_t Born(int year, int month) { return static_cast<uint32_t>(year << 16 | month << 8 | 1); }
const Date kMonday(2019, 7, 1);
const Date kTuesday(2019, 7, 2);

// The season age is the age reached by the 30 June ending the season.
TEST(YouthDivisions, TheSeasonAgePicksTheDivision) {
    // Division 0 takes season age 17, 1 takes 15 and 16, 2 takes 13, and -1 means no division (age
    // 11). Born(2002, 8) on 1 September 2019 turns 18 only in August 2020, so his age by 30 June
    // 2020 is 17 and he goes to division 0.
    struct Case {
        uint32_t birthday;
        Date today;
        int seasonAge, division;
    };
    const Case cases[] = {
        {Born(2005, 3), Date(2019, 7, 1), 15, 1},  // 15 in March of the season's second year
        {Born(2005, 3), Date(2020, 2, 1), 15, 1},
        {Born(2003, 8), Date(2019, 9, 1), 16, 1},
        {Born(2002, 8), Date(2019, 9, 1), 17, 0},
        {Born(2003, 3), Date(2019, 7, 1), 17, 0},  // still 16
        {Born(2007, 1), Date(2019, 7, 1), 13, 2},
        {Born(2008, 8), Date(2019, 7, 1), 11, -1},
    };
    for (const Case& c : cases) {
        // The birth year is streamed so a failure names its case.
        EXPECT_EQ(SeasonAge(c.birthday, c.today), c.seasonAge) << (c.birthday >> 16);
        EXPECT_EQ(YouthDivisionOf(c.seasonAge), c.division) << c.seasonAge;
    }
}

// The user's club, first of a top league of six, with youth players and
// amateurs, on a date of the season.
class YouthAmateurDlgTest : public FinanceDialogFixture<CYouthAmateurDlg> {
protected:
    // The base SetUp runs first, then the league is built, the manager gets the club, and the date
    // is the Monday on which youth players may move up.
    void SetUp() override {
        FinanceDialogFixture::SetUp();
        MakeLeagueOfSix(league, "HC Youth");
        g_manager.club = &Club();
        g_gameDate = kMonday;
    }
    // The list takes ownership of the new player; the returned reference stays valid only while
    // that list holds him, so tests that clear a list must call Add again.
    CPlayer& Add(PlayerList& list, const std::string& name, uint32_t birthday, uint32_t salary) {
        auto p = std::make_unique<CPlayer>();
        p->firstName = "Young";
        p->lastName = name;
        p->birthday = birthday;
        p->strengthTalent = 0x42;
        p->SetSalary(salary);
        list.push_back(std::move(p));
        return *list.back();
    }
    // youth chooses between the youth divisions and the amateur mode; the steps run while the
    // dialog is open on screen.
    void Run(bool youth, const std::vector<std::function<void()>>& steps) {
        RunOnScreen(steps, [&] { dlg.OpenForTeam(youth, Club(), league, &nation); });
    }
    // The k-th shown player of a youth division.
    void ClickYouthRow(int division, int k) {
        // A division's box is cut into five equal rows and the first player sits two rows down; a
        // 100-pixel box gives 20-pixel rows, and k = 0 clicks at top + 50.
        const Rect& box = dlg.ListRects()[static_cast<size_t>(division)];
        const int row = box.Height() / 5;
        dlg.OnLButtonDown(0, Point{box.Center().x, box.top + (k + 2) * row + row / 2});
    }
    void ClickAmateurRow(int k) {
        const Rect& box = dlg.ListRects()[0];
        // The amateur row height is the gap from the box's top to its scroll bar's top, with one
        // row above the first player.
        const int row = dlg.ScrollBarRects()[0].top - box.top;
        dlg.OnLButtonDown(0, Point{box.Center().x, box.top + (k + 1) * row + row / 2});
    }
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        // Each record becomes "kind: title", plus " / text" for messages, so a case compares one
        // whole string.
        for (const ModalRecord& r : windowless.Records())
            boxes.push_back(r.kind + ": " + r.title + (r.kind == "message" ? " / " + r.text : ""));
        return boxes;
    }
    std::vector<std::string> Texts() { return PaintedTexts(dlg); }
    CNation nation;
};

// DivisionLists hold indexes into the youth list: Fifteen (0) goes to division 1, Seventeen (1) to
// 0, Thirteen (3) to 2, and Eleven (2) goes to none.
TEST_F(YouthAmateurDlgTest, TheDivisionsHoldTheirSeasonAges) {
    Add(Club().youth, "Fifteen", Born(2005, 3), 1000);
    Add(Club().youth, "Seventeen", Born(2002, 3), 1000);
    Add(Club().youth, "Eleven", Born(2008, 8), 1000);
    Add(Club().youth, "Thirteen", Born(2007, 1), 1000);
    Run(true, {[&] {
            EXPECT_EQ(dlg.DivisionLists()[0], (std::vector<uint8_t>{1}));
            EXPECT_EQ(dlg.DivisionLists()[1], (std::vector<uint8_t>{0}));
            EXPECT_EQ(dlg.DivisionLists()[2], (std::vector<uint8_t>{3}));
            const std::vector<std::string> texts = Texts();
            for (const char* t : {"youth division", "youth-team u17", "youth-team u15", "youth-team u13",
                                  "Young Fifteen", "1000 \x80"})
                EXPECT_TRUE(Shows(texts, t)) << t;
        }});
}

// Each column heading stands at half its cushion's height, smaller only
// where its title would be cut; in both modes.
TEST_F(YouthAmateurDlgTest, TheHeadingsShrinkOnlyWhereTheyWouldBeCut) {
    Add(Club().youth, "Seventeen", Born(2002, 3), 1000);
    for (bool youth : {true, false}) {
        SCOPED_TRACE(youth);
        Run(youth, {[&] {
                RecordingDeviceContext dc(&dlg.Surface());
                dlg.OnPaint(dc);
                // whole counts the headings drawn at full size, so the test also fails if every
                // heading was shrunk.
                int whole = 0;
                for (const TextRecord& t : dc.Texts()) {
                    if (t.utf8 != "name" && t.utf8 != "age" && t.utf8 != "pos" && t.utf8 != "strength")
                        continue;
                    DeviceContext measure(&dlg.Surface());
                    // Full size is the row's height in tenths of a point; a title fits if its
                    // measured width at that size leaves 8 pixels of the rect's width free.
                    const int full = kTenthsPerPixelOfHeight * t.rect.Height();
                    measure.SelectFont(Font::Point(t.font.face, full));
                    const bool fits = measure.MeasureText(t.utf8).x <= t.rect.Width() - 8;
                    EXPECT_EQ(t.font.tenthsOfPoint == full, fits) << t.utf8;
                    whole += fits;
                }
                EXPECT_GT(whole, 0);
            }});
    }
}

// A click on a youth player: keeping him, refusing him for his age or the
// weekday, or the choice of a trial or a contract offer.
TEST_F(YouthAmateurDlgTest, AYouthPlayerIsKeptRefusedOrTakenUp) {
    struct Case {
        const char* name;
        uint32_t birthday;
        uint32_t salary;
        Date today;
        std::vector<ModalAnswer> answers;
        std::string box;
        bool inSquad;
        uint16_t marks;
    };
    const std::string tooYoung =
        "message: Young Sixteen / Young Sixteen is still to young for the first team. Players must be over 17 years old.";
    const std::string notMonday =
        "message: only at the beginning of the week / Players from your youth-teams can be added to the team only at "
        "the beginning of the week.";
    const std::string choice =
        "message: Young Taken / You can offer Young Taken a contract or test the player until the month ends.";
    // In order: a 16-year-old is refused, a Tuesday is refused, choice 0 takes him on trial,
    // Cancel keeps him in the youth, and choice 1 followed by an accepted offer signs him with no
    // trial mark.
    const Case cases[] = {
        {"Sixteen", Born(2003, 3), 1000, kMonday, {}, tooYoung, false, 0},
        {"Taken", Born(2002, 3), 1000, kTuesday, {}, notMonday, false, 0},
        {"Taken", Born(2002, 3), 1000, kMonday, {ModalAnswer::Choice(0)}, choice, true, CPlayer::kTrialFromYouth},
        {"Taken", Born(2002, 3), 1000, kMonday, {ModalAnswer::Cancel()}, choice, false, 0},
        {"Taken", Born(2002, 3), 1000, kMonday,
         {ModalAnswer::Choice(1), ModalAnswer::Choice(CContractOfferDlg::kAcceptChoice)}, choice, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box + " " + std::to_string(c.answers.size()));
        // Both lists and the records are emptied per case, so Boxes()[0] is this case's first box
        // and squad sizes count from zero.
        Club().youth.clear();
        Club().squad.clear();
        g_gameDate = c.today;
        Add(Club().youth, c.name, c.birthday, c.salary);
        windowless.ClearRecords();
        for (const ModalAnswer& a : c.answers)
            windowless.Script(a);
        Run(true, {[&] { ClickYouthRow(0, 0); }});
        ASSERT_GE(Boxes().size(), 1u);
        EXPECT_EQ(Boxes()[0], c.box);
        ASSERT_EQ(Club().squad.size(), c.inSquad ? 1u : 0u);
        EXPECT_EQ(Club().youth.size(), c.inSquad ? 0u : 1u);
        if (c.inSquad) {
            EXPECT_EQ(Club().squad[0]->styleTraits & CPlayer::kOnTrial, c.marks);
        }
    }
}

// A youth player without a salary stays for a yearly amount on any day,
// booked as youth costs; cancelled, nothing changes.
TEST_F(YouthAmateurDlgTest, AYouthPlayerWithoutSalaryIsKeptForAYearlyAmount) {
    g_gameDate = kTuesday;
    CPlayer& p = Add(Club().youth, "Unpaid", Born(2006, 9), 0);
    const uint32_t amount = YouthKeepAmount(p, league);
    ASSERT_GT(amount, 0u);
    EXPECT_EQ(amount % 100, 0u);
    // One Cancel is scripted: the first click leaves the salary at 0, and the second, with nothing
    // scripted left, ends with the amount set as his salary.
    windowless.Script(ModalAnswer::Cancel());
    Run(true, {[&] {
            EXPECT_TRUE(Shows(Texts(), "-"));
            // Born September 2006, he is 13 by 30 June 2020, which puts him in division 2.
            ClickYouthRow(2, 0);
            EXPECT_EQ(p.GetSalary(), 0u);
            ClickYouthRow(2, 0);
        }});
    EXPECT_EQ(p.GetSalary(), amount);
    EXPECT_EQ(Club().account.GetFigure(kCostYouthTeam), amount);
    // Record 0 is the cancelled box, so the second click's message is record 1; the two spaces
    // before the amount are part of the expected text.
    EXPECT_EQ(windowless.Records()[1].text,
              "Young Unpaid will stay at your club for  " + std::to_string(amount) + " \x80 per year.");
}

// A refused offer leaves the player where he was, with the offer's years.
TEST_F(YouthAmateurDlgTest, ARefusedOfferChangesOnlyTheYears) {
    // Choice 1 opens the contract offer, and the Cancel that follows refuses it: he stays an
    // amateur with no salary, but his years change from 0 to 2.
    CPlayer& p = Add(Club().amateurs, "Refuser", Born(1995, 5), 0);
    p.contractYears = 0;
    windowless.Script(ModalAnswer::Choice(1));
    windowless.Script(ModalAnswer::Cancel());
    Run(false, {[&] { ClickAmateurRow(0); }});
    EXPECT_EQ(Club().amateurs.size(), 1u);
    EXPECT_EQ(p.contractYears, 2);
    EXPECT_EQ(p.GetSalary(), 0u);
    EXPECT_EQ(windowless.Records()[1].kind, "contract offer");
    EXPECT_EQ(windowless.Records()[1].title, "contractYoung Refuser");
}

// An amateur team keeps its twelve: of 12 none can go, of 13 one; a click
// off the rows does nothing.
TEST_F(YouthAmateurDlgTest, AnAmateurTeamKeepsTwelvePlayers) {
    // The club's amateur team name matches an extra team of the nation, which gets 13 players.
    Club().amateurTeamName = "HC Youth II";
    nation.extraTeams.push_back(std::make_unique<CTeam>());
    CTeam& amateurs = *nation.extraTeams.back();
    amateurs.name = "HC Youth II";
    for (int i = 0; i < 13; ++i)
        Add(amateurs.squad, "Amateur" + std::to_string(i), Born(1990, 1), 0);
    // The click at (1, 1) lies off the rows and raises no box. Choice 0 takes Amateur0 on trial,
    // leaving 12. The second click, on Amateur1, is then refused with a message, so exactly two
    // boxes are recorded.
    windowless.Script(ModalAnswer::Choice(0));
    Run(false, {[&] {
            EXPECT_TRUE(dlg.HasAmateurTeam());
            dlg.OnLButtonDown(0, Point{1, 1});
            ClickAmateurRow(0);
            EXPECT_EQ(amateurs.squad.size(), 12u);
            ClickAmateurRow(0);
        }});
    EXPECT_EQ(Club().squad.size(), 1u);
    // A player taken from the amateurs carries the amateur trial mark, not the youth one.
    EXPECT_EQ(Club().squad[0]->styleTraits & CPlayer::kOnTrial, CPlayer::kTrialFromAmateurs);
    EXPECT_EQ(amateurs.squad.size(), 12u);
    const std::vector<std::string> boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1], "message: Young Amateur1 / The amateur team can only lose players if it has more then 12 "
                        "players at the players pool.");
}

}  // namespace youth_amateur_dlg_test
