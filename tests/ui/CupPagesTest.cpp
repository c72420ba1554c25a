#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "platform/TextCuts.h"
#include "ui/CupPageRows.h"
#include "world/Cup.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace cup_pages_test {

constexpr Rect kPage{0, 0, 600, 400};
constexpr int kRows = 20;

// Four clubs in a cup that has played its first match day and drawn its
// second round, set by hand as the rounds leave them.
class CupPages : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Alpha", "Bravo", "Corsa", "Delta"}) {
            teams.push_back(std::make_unique<CTeam>());
            teams.back()->name = name;
        }
    }

    void Enter(CCup& cup) {
        for (const auto& t : teams)
            cup.participants.push_back(t.get());
        cup.takesPlace = 1;
        cup.roundCount = 2;
        cup.legs = 1;
        cup.currentMatchDay = 2;
    }

    // A national cup: 25 : 20 and 18 : 22 in the semi-finals, the final
    // drawn and not played. Alpha and Delta go on.
    void SetUpNationalCup() {
        cup = std::make_unique<CCup>(kCupNational);
        Enter(*cup);
        cup->participantNations = {1, 2, 0, 1};  // league levels, 0 an amateur side
        cup->drawnRounds = {{0, 1, 2, 3}, {0, 3}};
        cup->roundRecords = {{25, 20, 18, 22}, {0, 0}};
    }

    // A continental cup with two groups of two: Alpha won 30 : 25 at Bravo,
    // Corsa and Delta drew 21 : 21; the final is Alpha against Corsa.
    void SetUpContinentalCup() {
        cup = std::make_unique<CCup>(kCupContinental);
        Enter(*cup);
        cup->groupRound = 1;
        cup->groups = 2;
        cup->teamsPerGroup = 2;
        cup->groupLegs = 1;
        cup->participantNations = {3, 4, 5, 6};
        cup->drawnRounds = {{0, 1, 2, 3}, {0, 2}};
        cup->roundRecords = {{30, 25, 21, 21}, {0, 0}};
        cup->groupWins = {1, 0, 0, 0};
        cup->groupDraws = {0, 0, 1, 1};
        cup->groupLosses = {0, 1, 0, 0};
        cup->groupGoalDifference = {5, -5, 0, 0};
    }

    template <typename Draw>
    std::vector<TextRecord> Texts(Draw draw) {
        RecordingDeviceContext dc(&picture);
        draw(dc);
        std::vector<TextRecord> texts = dc.Texts();
        for (TextRecord& t : texts)
            t.utf8 = Utf8ToCp1252(t.utf8);
        return texts;
    }

    std::vector<std::unique_ptr<CTeam>> teams;
    std::unique_ptr<CCup> cup;
    Bitmap picture{kPage.Width(), kPage.Height()};
};

const TextRecord* Find(const std::vector<TextRecord>& texts, const std::string& text, int occurrence = 0) {
    for (const TextRecord& t : texts)
        if (t.utf8 == text && occurrence-- == 0)
            return &t;
    return nullptr;
}

std::vector<std::string> Strings(const std::vector<TextRecord>& texts) {
    std::vector<std::string> s;
    for (const TextRecord& t : texts)
        s.push_back(t.utf8);
    return s;
}

// Each pairing: the two boxes one above the other, the badge's league level
// (A for the amateur side) before the name, and a pair of goal boxes per
// leg played; the final, not yet played, has no goal boxes.
TEST_F(CupPages, TheKnockOutPageShowsEachPairingWithItsLegs) {
    SetUpNationalCup();
    int first = 0, total = 0;
    auto texts = Texts([&](DeviceContext& dc) { cup->DrawGroupTables(kRows, first, total, 1, kPage, dc); });
    EXPECT_EQ(Strings(texts), (std::vector<std::string>{"1/2 final", "1", "Alpha", "2", "Bravo", "25", "20", "A",
                                                        "Corsa", "1", "Delta", "18", "22"}));
    EXPECT_EQ(total, 1 + 2 * 5 - (kRows - 1)) << "the page's rows as a scroll range";
    const TextRecord* alpha = Find(texts, "Alpha");
    const TextRecord* bravo = Find(texts, "Bravo");
    const TextRecord* corsa = Find(texts, "Corsa");
    ASSERT_TRUE(alpha && bravo && corsa);
    EXPECT_LT(alpha->rect.bottom, bravo->rect.top + 2) << "the home box above the away box";
    EXPECT_LT(bravo->rect.bottom, corsa->rect.top) << "the second pairing below the first";
    const TextRecord* homeGoals = Find(texts, "25");
    ASSERT_TRUE(homeGoals);
    EXPECT_GT(homeGoals->rect.left, alpha->rect.right - 1) << "the legs beside the boxes";
    EXPECT_LT(homeGoals->rect.bottom, Find(texts, "20")->rect.top + 2) << "the away goals below the home goals";

    texts = Texts([&](DeviceContext& dc) { cup->DrawGroupTables(kRows, first, total, 9, kPage, dc); });
    EXPECT_EQ(Strings(texts), (std::vector<std::string>{"final", "1", "Alpha", "1", "Delta"}))
        << "a round beyond the drawn ones shows the last";
}

// Per group: its heading and column heads, then the teams by rank with
// matches, wins, draws, losses, signed goal difference and points both ways.
TEST_F(CupPages, TheGroupPageShowsEachGroupsTable) {
    SetUpContinentalCup();
    int first = 0, total = 0;
    const auto texts = Texts([&](DeviceContext& dc) { cup->DrawGroupTables(kRows, first, total, 1, kPage, dc); });
    const std::vector<std::string> heads = {"pos.", "team", "M", "W", "D", "L", "GS", "points"};
    std::vector<std::string> expected = {"group phase", "group 1"};
    expected.insert(expected.end(), heads.begin(), heads.end());
    for (const auto& row : std::vector<std::vector<std::string>>{{"1.", "Alpha", "1", "1", "0", "0", "5", "2 : 0"},
                                                                 {"2.", "Bravo", "1", "0", "0", "1", "-5", "0 : 2"}})
        expected.insert(expected.end(), row.begin(), row.end());
    expected.push_back("group 2");
    expected.insert(expected.end(), heads.begin(), heads.end());
    for (const auto& row : std::vector<std::vector<std::string>>{{"1.", "Corsa", "1", "0", "1", "0", "0", "1 : 1"},
                                                                 {"2.", "Delta", "1", "0", "1", "0", "0", "1 : 1"}})
        expected.insert(expected.end(), row.begin(), row.end());
    EXPECT_EQ(Strings(texts), expected);
    const TextRecord* pos = Find(texts, "1.");
    const TextRecord* alpha = Find(texts, "Alpha");
    const TextRecord* points = Find(texts, "2 : 0");
    ASSERT_TRUE(pos && alpha && points);
    EXPECT_EQ(pos->rect.top, alpha->rect.top);
    EXPECT_LT(pos->rect.right, alpha->rect.left + 1);
    EXPECT_LT(alpha->rect.right, points->rect.left + 1);
    EXPECT_LT(alpha->rect.top, Find(texts, "Bravo")->rect.top);
}

// One block per match day of the round, each fixture home against away;
// a match not played shows "-".
TEST_F(CupPages, TheMatchDayPageListsFixturesAndResults) {
    SetUpNationalCup();
    int first = 0, total = 0;
    auto texts = Texts([&](DeviceContext& dc) { cup->DrawMatchDays(kRows, first, total, 1, kPage, dc); });
    EXPECT_EQ(Strings(texts), (std::vector<std::string>{"1. match day", "1", "Alpha", "25 : 20", "2", "Bravo", "A",
                                                        "Corsa", "18 : 22", "1", "Delta"}));
    const TextRecord* score = Find(texts, "25 : 20");
    ASSERT_TRUE(score);
    EXPECT_EQ(score->rect.top, Find(texts, "Alpha")->rect.top);
    EXPECT_GT(score->rect.left, Find(texts, "Alpha")->rect.left);
    EXPECT_LT(score->rect.right, Find(texts, "Bravo")->rect.left + 1);

    texts = Texts([&](DeviceContext& dc) { cup->DrawMatchDays(kRows, first, total, 2, kPage, dc); });
    EXPECT_EQ(Strings(texts), (std::vector<std::string>{"2. match day", "1", "Alpha", "-", "1", "Delta"}));

    SetUpContinentalCup();
    texts = Texts([&](DeviceContext& dc) { cup->DrawMatchDays(kRows, first, total, 1, kPage, dc); });
    const std::vector<std::string> shown = Strings(texts);
    EXPECT_EQ(shown.front(), "1. match day");
    EXPECT_NE(std::find(shown.begin(), shown.end(), "25 : 30"), shown.end());
    EXPECT_NE(std::find(shown.begin(), shown.end(), "21 : 21"), shown.end());
    EXPECT_EQ(total, 2 * 2 / 2 + 3 - (kRows - 1)) << "groups × teams per group / 2 + 3 rows a day, as a scroll range";
}

// The tables after a group day, each with the day's results beside it:
// the home and the away goals, not the fixture's names again.
TEST_F(CupPages, TheGroupPhasePageSetsTheDaysResultsBesideTheTables) {
    SetUpContinentalCup();
    int first = 0, total = 0;
    const auto texts = Texts([&](DeviceContext& dc) { cup->DrawGroupPhase(kRows, first, total, 1, kPage, dc); });
    const std::vector<std::string> shown = Strings(texts);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), "group phase , 1. match day");
    for (const char* text : {"group 1", "group 2", "pts.", "5", "25", "30"})
        EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end()) << text;
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "21"), 2);
    EXPECT_EQ(std::count(shown.begin(), shown.end(), "Alpha"), 1) << "each team once, in its table";
    const TextRecord* table = Find(texts, "Alpha");
    const TextRecord* home = Find(texts, "25");
    const TextRecord* away = Find(texts, "30");
    ASSERT_TRUE(table && home && away);
    EXPECT_GT(home->rect.left, table->rect.right - 1) << "the results right of the table";
    EXPECT_EQ(home->rect.top, away->rect.top);
    EXPECT_LT(home->rect.right, away->rect.left + 1) << "the home goals first";
    EXPECT_LT(home->rect.top, Find(texts, "21")->rect.top);
}

// Rows as high as the group phase's narrow columns are wide, as a tall
// window gives them: the place, the goal difference and the points are
// written smaller where they would be cut, whole.
TEST_F(CupPages, TheGroupPhasesNarrowColumnsWriteTheirFiguresWhole) {
    SetUpContinentalCup();
    cup->groupGoalDifference = {32, -32, 0, 0};
    int first = 0, total = 0;
    TextCutWatch watch;
    const auto texts = Texts([&](DeviceContext& dc) {
        if (dc.LineHeight() > 0)
            cup->DrawGroupPhase(kRows, first, total, 1, Rect{0, 0, 600, 840}, dc);
    });
    if (texts.empty())
        GTEST_SKIP() << "no font installed";
    const std::vector<std::string> figures = {"pos.", "GS", "pts.", "1.", "2.", "32", "-32", "0"};
    for (const CutText& cut : watch.Take())
        if (std::find(figures.begin(), figures.end(), cut.utf8) != figures.end())
            ADD_FAILURE() << DescribeCutText(cut);
}

// The manager's club stands out in its table row and, darker, in its
// pairing box; the other rows keep their colours.
TEST_F(CupPages, TheManagersClubStandsOut) {
    // The background right in each name's cell.
    const auto pixelsAt = [&](const std::vector<std::string>& names) {
        int first = 0, total = 0;
        std::vector<Colour> pixels;
        const auto texts = Texts([&](DeviceContext& dc) { cup->DrawGroupTables(kRows, first, total, 1, kPage, dc); });
        for (const std::string& name : names) {
            const TextRecord* t = Find(texts, name);
            pixels.push_back(t ? picture.GetPixel(t->rect.right - 2, t->rect.top + 2) & kColourMask : 0);
        }
        return pixels;
    };
    CTeam* const savedClub = g_manager.club;
    for (bool knockOut : {false, true}) {
        if (knockOut)
            SetUpNationalCup();
        else
            SetUpContinentalCup();
        g_manager.club = nullptr;
        const std::vector<Colour> plain = pixelsAt({"Alpha", "Bravo"});
        g_manager.club = teams[0].get();
        const std::vector<Colour> marked = pixelsAt({"Alpha", "Bravo"});
        EXPECT_NE(marked[0], plain[0]) << knockOut;
        EXPECT_EQ(marked[1], plain[1]) << knockOut;
        if (knockOut) {
            EXPECT_LT(RedOf(marked[0]) + GreenOf(marked[0]) + BlueOf(marked[0]),
                      RedOf(plain[0]) + GreenOf(plain[0]) + BlueOf(plain[0]))
                << "the box darker";
        }
    }
    g_manager.club = savedClub;
}

// The first row is held so that the last page is full and not below 0;
// a cup that does not take place draws no rows.
TEST_F(CupPages, ScrollingStopsAtTheLastFullPage) {
    SetUpNationalCup();
    struct Case {
        int visible, first, expectedFirst;
    };
    for (const Case& c : {Case{4, 0, 0}, Case{4, 3, 3}, Case{4, 100, 11 - 4}, Case{4, -5, 0}, Case{30, 5, 0}}) {
        int first = c.first, total = 0;
        Texts([&](DeviceContext& dc) { cup->DrawGroupTables(c.visible, first, total, 1, kPage, dc); });
        EXPECT_EQ(first, c.expectedFirst) << c.visible << " " << c.first;
        EXPECT_EQ(total, 11 - (c.visible - 1)) << "the first rows the page can start from";
    }
    int first = 3, total = 0;
    const auto scrolled = Texts([&](DeviceContext& dc) { cup->DrawGroupTables(4, first, total, 1, kPage, dc); });
    EXPECT_EQ(Find(scrolled, "1/2 final"), nullptr) << "the caption scrolled away";

    cup->takesPlace = 0;
    first = 2;
    EXPECT_TRUE(Texts([&](DeviceContext& dc) { cup->DrawMatchDays(4, first, total, 1, kPage, dc); }).empty());
    EXPECT_EQ(total, 0 - (4 - 1)) << "no rows";
    EXPECT_EQ(first, 0);
}

// A round page of the rows for three whole pairings, in the room the
// match-day figures page gives it at both window sizes (fifteen of its 31
// rows, two thirds of the width): every box's text stays inside the page,
// and the fourth pairing is left for scrolling, not cut at the bottom.
TEST_F(CupPages, ARoundPageOfWholePairingsCutsNoBoxAtItsBottom) {
    SetUpNationalCup();
    for (const char* name : {"Echo", "Foxtrot", "Golf", "Hotel"}) {
        teams.push_back(std::make_unique<CTeam>());
        teams.back()->name = name;
        cup->participants.push_back(teams.back().get());
        cup->participantNations.push_back(1);
    }
    cup->roundCount = 3;
    cup->drawnRounds = {{0, 1, 2, 3, 4, 5, 6, 7}};
    cup->roundRecords = {{25, 20, 18, 22, 30, 29, 21, 24}};
    for (const Size window : {Size{1280, 800}, Size{1920, 1080}}) {
        const Rect page{0, 0, window.width * 2 / 3 - 8, 15 * (window.height / 31)};
        picture = Bitmap(page.Width(), page.Height());
        int first = 0, total = 0;
        const auto texts = Texts([&](DeviceContext& dc) {
            cup->DrawGroupTables(CupRoundPageRows(3), first, total, 1, page, dc);
        });
        EXPECT_EQ(total, CupRoundPageRows(4) - (CupRoundPageRows(3) - 1)) << window.width;
        for (const TextRecord& t : texts)
            EXPECT_EQ(t.rect.Intersect(page), t.rect) << window.width << " " << t.utf8;
        EXPECT_NE(Find(texts, "Foxtrot"), nullptr) << window.width;
        EXPECT_EQ(Find(texts, "Golf"), nullptr) << window.width;
    }
}

}  // namespace cup_pages_test
