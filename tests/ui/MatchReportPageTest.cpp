#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "tests/engine/MatchFixture.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/MatchReportPage.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

namespace match_report_page_test {

constexpr Rect kPage{0, 0, 900, 560};

TEST(MatchReportGrades, StarsAndMarkFollowTheGrade) {
    struct Case {
        int grade;
        int stars;
        const char* mark;
    };
    for (const Case& c : {Case{0, 15, "1+"}, Case{7, 14, "1"}, Case{14, 13, "1-"}, Case{21, 12, "2+"},
                          Case{49, 8, "3"}, Case{50, 0, "-"}, Case{51, 8, "3"}, Case{98, 1, "5-"}, Case{105, 0, "6"},
                          Case{112, 0, "6"}, Case{119, 0, "6-"}}) {
        SCOPED_TRACE(c.grade);
        EXPECT_EQ(GradeStarCount(c.grade), c.stars);
        EXPECT_EQ(GradeMarkText(c.grade), c.mark);
    }
}

// However many stars a grade has, they stand side by side in one line of
// their area without touching one another, each of the size that fits
// fifteen.
TEST(MatchReportGrades, StarsStandApartInOneLine) {
    const Rect areas[] = {{0, 0, 300, 24}, {300, 10, 450, 70}, {0, 0, 40, 40}};
    for (const Rect& area : areas)
        for (int count : {1, 4, 5, 6, 10, 11, 15}) {
            SCOPED_TRACE(testing::Message() << area.Width() << "x" << area.Height() << ", " << count << " stars");
            for (int i = 0; i < count; ++i) {
                const Rect star = GradeStarRect(area, i);
                EXPECT_FALSE(star.IsEmpty());
                EXPECT_EQ(star.Intersect(area), star) << i;
                EXPECT_EQ(star.Width(), star.Height()) << i;
                EXPECT_EQ(star.top, GradeStarRect(area, 0).top) << i;
                EXPECT_EQ(star.Width(), std::min(area.Height(), area.Width() / 15)) << i;
                for (int j = 0; j < i; ++j)
                    EXPECT_TRUE(star.Intersect(GradeStarRect(area, j)).IsEmpty()) << i << " and " << j;
            }
        }
}

// A match of two generated clubs, 25 : 22 after normal time; the home
// side's right wing (sheet row 2) scored three, one of them a 7m throw.
class MatchReportPage : public ::testing::Test {
protected:
    void SetUp() override {
        m.match.home.goals = 25;
        m.match.away.goals = 22;
        m.match.clock = kNormalTimeEnd;
        for (MatchSide* side : {&m.match.home, &m.match.away}) {
            side->goalsPerPlayer.assign(14, 0);
            side->penaltyGoals.assign(14, 0);
            side->grades.assign(14, kNeutralGrade);
        }
        m.match.home.goalsPerPlayer[1] = 3;
        m.match.home.penaltyGoals[1] = 1;
        m.match.home.grades[1] = 14;
        m.match.referees.names = {"Kurz", "Lang"};
        m.match.referees.competence = 7;
        m.match.referees.toughness = 4;
        m.homeTeam->squad[2]->nickname = "Jo";
        m.homeTeam->squad[3]->nickname = "J";
    }

    std::vector<TextRecord> Report() {
        RecordingDeviceContext dc(&picture);
        m.match.DrawReport(kPage, dc);
        std::vector<TextRecord> texts = dc.Texts();
        for (TextRecord& t : texts)
            t.utf8 = Utf8ToCp1252(t.utf8);
        return texts;
    }
    static const TextRecord* Find(const std::vector<TextRecord>& texts, const std::string& text, int skip = 0) {
        for (const TextRecord& t : texts)
            if (t.utf8 == text && skip-- == 0)
                return &t;
        return nullptr;
    }
    std::string SheetName(const CTeam& team, int squadIndex) {
        const CPlayer& p = *team.squad[static_cast<size_t>(squadIndex)];
        return p.GetDisplayName(false) + ", " + PositionCode(p.GetPosition());
    }

    MatchUnderTest m;
    Bitmap picture{kPage.Width(), kPage.Height()};
};

// The teams beside the score, the column heads, and the scorer's row with
// his goals and his mark in both of the home side's columns.
TEST_F(MatchReportPage, ShowsTheScoreAndTheScorers) {
    const auto texts = Report();
    const TextRecord* home = Find(texts, "Home club");
    const TextRecord* score = Find(texts, "25 : 22");
    const TextRecord* away = Find(texts, "Away club (A)");
    ASSERT_TRUE(home && score && away);
    EXPECT_LT(home->rect.right, score->rect.left + 1);
    EXPECT_LT(score->rect.right, away->rect.left + 1);

    const TextRecord* goalsHead = Find(texts, "goals");
    const TextRecord* awayGoalsHead = Find(texts, "goals", 1);
    ASSERT_TRUE(goalsHead && awayGoalsHead && Find(texts, "penalties and grades", 1));
    EXPECT_EQ(goalsHead->colour, kWhite);
    EXPECT_GT(goalsHead->rect.top, home->rect.bottom - 1);

    // Sheet rows: the goalkeeper, then the offence from slot 7.
    const std::string scorer = SheetName(*m.homeTeam, 1);
    const TextRecord* scorerRow = Find(texts, scorer);
    const TextRecord* goals = Find(texts, "3");
    ASSERT_TRUE(scorerRow && goals) << scorer;
    EXPECT_EQ(goals->rect.Center().y, scorerRow->rect.Center().y) << "his goals on his row";
    EXPECT_LT(goals->rect.left, awayGoalsHead->rect.left) << "in the home side's goals column";
    EXPECT_LT(Find(texts, SheetName(*m.homeTeam, 0))->rect.top, scorerRow->rect.top) << "the goalkeeper first";
    const TextRecord* mark = Find(texts, "1-");
    ASSERT_TRUE(mark);
    EXPECT_EQ(mark->rect.Center().y, scorerRow->rect.Center().y);
    EXPECT_GT(mark->rect.left, goals->rect.left);

    EXPECT_TRUE(Find(texts, "Jo, " + PositionCode(m.homeTeam->squad[2]->GetPosition()))) << "a nickname of two";
    EXPECT_TRUE(Find(texts, SheetName(*m.homeTeam, 3))) << "a nickname of one letter is not used";
    EXPECT_TRUE(Find(texts, "-")) << "who did not play has no mark";
    EXPECT_TRUE(Find(texts, "referees: Kurz / Lang ( comp. 7, tough. 4 )"));
}

// " ot" only after more than 100 seconds of extra time; " (sold out)" from
// the arena's capacity on.
// The players' rows stand on the page itself, without bands.
TEST_F(MatchReportPage, TheRowsHaveNoBands) {
    constexpr Colour kBehind = Rgb(1, 2, 3);
    DeviceContext(&picture).FillRect({0, 0, picture.Width(), picture.Height()}, kBehind);
    const std::vector<TextRecord> texts = Report();
    const TextRecord* scorer = Find(texts, SheetName(*m.homeTeam, 1));
    ASSERT_NE(scorer, nullptr);
    EXPECT_EQ(picture.GetPixel(scorer->rect.left - kPage.left, scorer->rect.top - kPage.top), kBehind);
}

TEST_F(MatchReportPage, OvertimeAndSoldOutMarks) {
    struct Case {
        uint16_t clock;
        int spectatorsOverCapacity;
        const char* score;
        const char* crowd;
    };
    const int capacity = static_cast<int>(m.homeTeam->arena.GetCapacity());
    for (const Case& c : {Case{kNormalTimeEnd, -1, "25 : 22", "spectators: %d"},
                          Case{3700, 0, "25 : 22", "spectators: %d (sold out)"},
                          Case{3701, 1, "25 : 22 ot", "spectators: %d (sold out)"}}) {
        m.match.clock = c.clock;
        m.match.spectators = static_cast<uint32_t>(capacity + c.spectatorsOverCapacity);
        const auto texts = Report();
        EXPECT_TRUE(Find(texts, c.score)) << c.clock;
        EXPECT_TRUE(Find(texts, Format(c.crowd, capacity + c.spectatorsOverCapacity))) << c.crowd;
    }
}

// Long names on both sheets, a player with a yellow card, both suspensions
// and the red card and the best grade, one excluded: at the sizes the game
// window gives the page, each text is whole in its rectangle, no two
// overlap, and each row's stars stand in one line, at least as tall as the
// letters, between the name and the mark.
TEST_F(MatchReportPage, EveryTextIsWholeAndTheStarsStandInOneLine) {
    const char* const longNames[][2] = {{"Konstantinos", "McAdemoncic"}, {"Maximilian", "Oberhollenzer"},
                                        {"Jean-Baptiste", "Vanderkerckhove"}};
    for (CTeam* team : {m.homeTeam.get(), m.awayTeam.get()})
        for (size_t i = 0; i < std::size(longNames); ++i) {
            team->squad[i]->firstName = longNames[i][0];
            team->squad[i]->lastName = longNames[i][1];
        }
    m.homeTeam->squad[0]->matchMarks =
        MatchMarks::kYellow | MatchMarks::kFirstSuspension | MatchMarks::kSecondSuspension | MatchMarks::kRed;
    m.match.home.grades[0] = 0;
    m.awayTeam->squad[1]->matchMarks = MatchMarks::kExclusion;
    m.match.away.grades[1] = 14;
    struct Case {
        const char* what;
        Rect page;
    };
    const Case cases[] = {{"the test's page", kPage}, {"the window of 1280 x 800", {0, 0, 1280, 738}},
                          {"the window of 1920 x 1080", {0, 0, 1920, 1001}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Bitmap page(c.page.Width(), c.page.Height());
        RecordingDeviceContext dc(&page);
        m.match.DrawReport(c.page, dc);
        const std::vector<TextRecord> texts = dc.Texts();
        std::vector<Rect> inks;
        for (const TextRecord& t : texts) {
            const Rect ink = TextInk(dc, t);
            EXPECT_GE(ink.left, t.rect.left) << t.utf8;
            EXPECT_LE(ink.right, t.rect.right) << t.utf8;
            EXPECT_EQ(ink.Intersect(c.page), ink) << t.utf8;
            for (size_t j = 0; j < inks.size(); ++j)
                EXPECT_TRUE(ink.Intersect(inks[j]).IsEmpty()) << t.utf8 << " over " << texts[j].utf8;
            inks.push_back(ink);
        }
        ASSERT_TRUE(Find(texts, "Konstantinos McAdemoncic, " + PositionCode(m.homeTeam->squad[0]->GetPosition())));

        const int rowHeight = c.page.Height() / (3 + 1 + m.match.sheetSize + 1);
        const Rect area{c.page.left, c.page.top + 3 * rowHeight, c.page.right, c.page.bottom - rowHeight};
        const ReportColumns l = LayOutReportColumns(dc, m.match, area, rowHeight);
        EXPECT_EQ(l.cardSlots, 4);
        EXPECT_GE(l.iconSide, l.font.PixelSize());
        EXPECT_EQ(l.columns[0].left, area.left);
        EXPECT_EQ(l.columns[3].right, area.left + area.Width() / 2 * 2);
        for (int column = 0; column < ReportColumns::kColumnCount; ++column) {
            SCOPED_TRACE(column);
            const Rect& frame = l.columns[static_cast<size_t>(column)];
            EXPECT_EQ(frame.Intersect(area), frame);
            if (column > 0) {
                EXPECT_EQ(frame.left, l.columns[static_cast<size_t>(column - 1)].right);
            }
            for (int row = 1; row <= m.match.sheetSize; ++row) {
                const Rect line = l.Line(column, row);
                const Rect name = l.NameCell(column, row);
                const Rect icons = l.IconCell(column, row);
                const Rect text = l.FigureTextCell(column, row);
                EXPECT_EQ(line.Intersect(frame), line) << row;
                EXPECT_GT(icons.left, name.right) << "apart from the name, row " << row;
                EXPECT_LE(icons.right, text.left) << row;
                EXPECT_EQ(text.Intersect(line), text) << row;
                EXPECT_EQ(icons.Intersect(line), icons) << row;
                if (column % 2 == 0)
                    continue;
                const Rect stars = l.StarCell(column, row);
                EXPECT_EQ(stars.left, icons.left + 4 * l.iconSide) << "after four card icons";
                for (int i = 0; i < 15; ++i) {
                    const Rect star = GradeStarRect(stars, i);
                    EXPECT_EQ(star.Intersect(icons), star) << row << ", star " << i;
                    EXPECT_EQ(star.top, icons.top) << row << ", star " << i;
                    EXPECT_EQ(star.Width(), l.iconSide) << row << ", star " << i;
                }
            }
        }
    }
}

// Each suspension has an icon of its own; an exclusion stands alone.
TEST_F(MatchReportPage, EverySetMarkTakesAnIconSlot) {
    using namespace MatchMarks;
    struct Case {
        uint16_t marks;
        int slots;
    };
    for (const Case& c : {Case{0, 0}, Case{kYellow, 1}, Case{kFirstSuspension, 1},
                          Case{kFirstSuspension | kSecondSuspension, 2}, Case{kYellow | kSecondSuspension | kRed, 3},
                          Case{kYellow | kFirstSuspension | kSecondSuspension | kRed, 4},
                          Case{kExclusion | kFirstSuspension | kSecondSuspension, 1}}) {
        m.awayTeam->squad[1]->matchMarks = c.marks;
        RecordingDeviceContext dc(&picture);
        EXPECT_EQ(LayOutReportColumns(dc, m.match, kPage, kPage.Height() / 20).cardSlots, c.slots) << c.marks;
    }
}

TEST_F(MatchReportPage, NoFiguresNoPage) {
    m.match.home.goalsPerPlayer.clear();
    EXPECT_TRUE(Report().empty());
}

// Home name on top, away name at the bottom, the goals left and right; the
// user's side in its own colour. The fonts grow with the width, at most to
// a sixth of it in points for the names and 14 tenths of that for the
// goals, as far as a tall box lets them; in the team panel's low box each
// text keeps to its band, so that neither the goals nor the names are cut
// or overlap.
TEST_F(MatchReportPage, TheScoreLineSetsTheUsersSideApartAndKeepsEachTextInItsBand) {
    struct Case {
        const char* what;
        Rect box;
        bool widthDecides;  // the names at their size by the width
    };
    const Case cases[] = {
        {"a tall box", {10, 10, 310, 610}, true},
        {"the panel of 1280 x 800", {0, 0, 250, 102}, false},
        {"the panel of 1920 x 1080", {0, 0, 338, 140}, false},
    };
    CTeam* const savedClub = g_manager.club;
    g_manager.club = m.awayTeam.get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordingDeviceContext dc(&picture);
        m.match.DrawScoreLine(c.box, dc);
        const auto& texts = dc.Texts();
        ASSERT_EQ(texts.size(), 5u);
        const TextRecord *home = &texts[0], *away = &texts[1], *homeGoals = &texts[2], *awayGoals = &texts[3];
        EXPECT_EQ(home->utf8, "Home club");
        EXPECT_EQ(away->utf8, "Away club");
        EXPECT_EQ(homeGoals->utf8, "25");
        EXPECT_EQ(awayGoals->utf8, "22");
        EXPECT_EQ(texts[4].utf8, ":");
        EXPECT_EQ(home->colour, 0x4040FFu);
        EXPECT_EQ(away->colour, 0xFF4040u);
        EXPECT_EQ(awayGoals->colour, 0xFF4040u);
        EXPECT_EQ(texts[4].colour, kWhite);
        EXPECT_LE(home->rect.bottom, homeGoals->rect.top);
        EXPECT_LE(homeGoals->rect.bottom, away->rect.top);
        EXPECT_LE(homeGoals->rect.right, awayGoals->rect.left);
        for (const TextRecord* t : {home, away, homeGoals, awayGoals}) {
            EXPECT_LE(t->font.PixelSize(), t->rect.Height()) << t->utf8;
            dc.SelectFont(t->font);
            EXPECT_LE(dc.MeasureText(t->utf8).x, t->rect.Width()) << t->utf8;
            EXPECT_TRUE(c.box.Contains(t->rect.TopLeft()) && t->rect.right <= c.box.right &&
                        t->rect.bottom <= c.box.bottom)
                << t->utf8;
        }
        const int sixth = c.box.Width() / 6;
        if (c.widthDecides) {
            EXPECT_EQ(home->font.tenthsOfPoint, sixth * 5);
        }
        EXPECT_LE(home->font.tenthsOfPoint, sixth * 5);
        EXPECT_LE(homeGoals->font.tenthsOfPoint, sixth * 14);
    }
    g_manager.club = savedClub;
}

}  // namespace match_report_page_test
