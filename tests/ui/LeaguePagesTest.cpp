#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "platform/TextCuts.h"
#include "ui/LeagueRows.h"
#include "ui/PaintSettings.h"
#include "ui/Shading.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "world/Cup.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Match.h"
#include "world/Team.h"

namespace league_pages_test {

constexpr Rect kPage{0, 0, 640, 400};
constexpr int kRows = 40;

// Three clubs after the first match day: Corsa beat Bravo 25 : 20 at home,
// Alpha had no match. One round, so three match days.
class LeaguePages : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"Alpha", "Bravo", "Corsa"}) {
            league.clubs.push_back(std::make_unique<CTeam>());
            league.clubs.back()->name = name;
        }
        league.rounds = 1;
        league.currentMatchDay = 2;
        league.wins = {0, 0, 1};
        league.draws = {0, 0, 0};
        league.losses = {0, 1, 0};
        league.goalDifference = {0, -5, 5};
        league.tableOrder = {1, 2, 3};
        league.matchDayResults = {{0, 0, 0}, {20, 0, 0}, {25, 0, 0}};
        league.ComputeStandings();
    }
    void TearDown() override { ResetStandingsOrder(); }

    template <typename Draw>
    std::vector<std::string> Texts(Draw draw) {
        RecordingDeviceContext dc(&picture);
        draw(dc);
        return RecordedTexts(dc);
    }

    CLeague league;
    Bitmap picture{kPage.Width(), kPage.Height()};
};

TEST_F(LeaguePages, TheLatestTableListsTheClubsInStandingsOrder) {
    int first = 0, total = 0, page = 0;
    std::string title;
    const auto texts = Texts([&](DeviceContext& dc) { league.DrawLatestTable(kRows, first, total, page, title, kPage, dc); });
    EXPECT_EQ(title, "latest table");
    EXPECT_EQ(total, 4 - (kRows - 1)) << "the heads and three clubs, as a scroll range";
    // A club without goals leaves the goals cell empty, the others show 0.
    EXPECT_EQ(texts, (std::vector<std::string>{"pos.", "club", "M", "W", "D", "L", "goals", "GS", "points",
                                               "1.", "Corsa", "1", "1", "0", "0", "25", "5", "2 : 0",
                                               "2.", "Alpha", "0", "0", "0", "0", "", "0", "0 : 0",
                                               "3.", "Bravo", "1", "0", "0", "1", "20", "-5", "0 : 2"}));
}

TEST_F(LeaguePages, APassiveLeagueEndsItsTableWithTheClubsItDoesNotHold) {
    league.flags |= kLeaguePassive;
    league.storedClubCount = 5;
    int first = 0, total = 0, page = 0;
    std::string title;
    const auto texts = Texts([&](DeviceContext& dc) { league.DrawLatestTable(kRows, first, total, page, title, kPage, dc); });
    EXPECT_EQ(total, 5 - (kRows - 1));
    EXPECT_EQ(texts.back(), "...");

    // Three rows hold the heads, the first club and, as the last row drawn,
    // the "..." row.
    const auto short_ = Texts([&](DeviceContext& dc) { league.DrawLatestTable(3, first, total, page, title, kPage, dc); });
    EXPECT_EQ(short_.back(), "...");
    EXPECT_NE(std::find(short_.begin(), short_.end(), "1."), short_.end());
    EXPECT_EQ(std::find(short_.begin(), short_.end(), "2."), short_.end());
}

// Scrolled, the table keeps its heads on the top row and shows the
// positions from the first row on beneath them, their stripes keeping to the
// screen's rows: the first row under the heads is always the lighter one.
TEST_F(LeaguePages, AScrolledTableKeepsItsHeadsAndItsStripes) {
    struct Case {
        int firstRow, rows, shownFirst;
        std::vector<std::string> places;
    };
    const Case cases[] = {
        {0, 3, 0, {"1.", "2."}},
        {1, 3, 1, {"2.", "3."}},
        {5, 3, 1, {"2.", "3."}},  // no further than the last page
        {1, 2, 1, {"2."}},
        {2, 2, 2, {"3."}},
    };
    for (const Case& c : cases) {
        int first = c.firstRow, total = 0, page = 0;
        std::string title;
        RecordingDeviceContext dc(&picture);
        league.DrawLatestTable(c.rows, first, total, page, title, kPage, dc);
        EXPECT_EQ(first, c.shownFirst) << c.firstRow;
        EXPECT_EQ(total, 4 - (c.rows - 1)) << c.firstRow;
        const std::vector<std::string> texts = RecordedTexts(dc);
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front(), "pos.") << c.firstRow;
        std::vector<std::string> places;
        for (const std::string& t : texts)
            if (t.size() == 2 && t[1] == '.')
                places.push_back(t);
        EXPECT_EQ(places, c.places) << c.firstRow;
        const int rowHeight = kPage.Height() / c.rows;
        Bitmap expected(kPage.Width(), kPage.Height());
        DeviceContext shade(&expected);
        FillGradientRect({0, rowHeight, 640, 2 * rowHeight}, Skin(kCupEvenRowColour), false, 16, shade);
        // Between two columns, above the row's texts.
        const Point gap{kPage.Width() * 25 / 32 + 10, rowHeight + 2};
        EXPECT_EQ(picture.GetPixel(gap.x, gap.y), expected.GetPixel(gap.x, gap.y)) << c.firstRow;
    }
}

struct MatchDayCase {
    const char* what;
    int firstRow;
    std::vector<std::string> texts;
};

class LeagueMatchDays : public LeaguePages, public ::testing::WithParamInterface<MatchDayCase> {};

// Each day a heading, an empty row, one row per pairing with the home side
// first and a bye as "no match", and an empty row; a day not played shows "-".
TEST_P(LeagueMatchDays, ShowPairingsAndResults) {
    int first = GetParam().firstRow, total = 0, page = 0;
    std::string title;
    const auto texts = Texts([&](DeviceContext& dc) { league.DrawMatchDays(5, first, total, page, title, kPage, dc); });
    EXPECT_EQ(title, "match days");
    EXPECT_EQ(total, 3 * 5 - (5 - 1)) << "the first rows the page can start from";
    EXPECT_EQ(first, GetParam().firstRow);
    EXPECT_EQ(texts, GetParam().texts) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Days, LeagueMatchDays,
    ::testing::Values(MatchDayCase{"played", 0, {"1. match day", "Alpha", "no match", "Corsa", "25 : 20", "Bravo"}},
                      MatchDayCase{"not played", 5, {"2. match day", "Bravo", "no match", "Corsa", "-", "Alpha"}},
                      MatchDayCase{"pulled back to the last full page", 10,
                                   {"3. match day", "Alpha", "-", "Bravo", "Corsa", "no match"}}));

// The empty page keeps the title, the page and the scroll values it was given.
TEST_F(LeaguePages, APassiveLeagueHasNoMatchDays) {
    league.flags |= kLeaguePassive;
    league.storedClubCount = 3;
    int first = 4, total = 9, page = 2;
    std::string title = "kept";
    EXPECT_TRUE(Texts([&](DeviceContext& dc) { league.DrawMatchDays(kRows, first, total, page, title, kPage, dc); })
                    .empty());
    EXPECT_EQ(title, "kept");
    EXPECT_EQ(first, 4);
    EXPECT_EQ(total, 9);
    EXPECT_EQ(page, 2);
}

// Rows the match days do not fill go on with match day 1 from its heading.
TEST_F(LeaguePages, MatchDaysGoOnWithTheFirstWhereTheyEnd) {
    int first = 0, total = 0, page = 0;
    std::string title;
    const auto texts = Texts([&](DeviceContext& dc) { league.DrawMatchDays(kRows, first, total, page, title, kPage, dc); });
    EXPECT_EQ(first, 0);
    EXPECT_EQ(total, 3 * 5 - (kRows - 1));
    const std::vector<std::string> days = {"1. match day", "Alpha", "no match", "Corsa", "25 : 20", "Bravo",
                                           "2. match day", "Bravo", "no match", "Corsa", "-", "Alpha",
                                           "3. match day", "Alpha", "-", "Bravo", "Corsa", "no match"};
    std::vector<std::string> expected = days;
    expected.insert(expected.end(), days.begin(), days.end());  // rows 15-29
    expected.insert(expected.end(), days.begin(), days.begin() + 12);  // rows 30-39
    EXPECT_EQ(texts, expected);
}

// Rows as high as the narrow columns are wide: a three-figure goal
// difference and the heads are written smaller where they would be cut,
// whole; the columns stand on whole units of a 32nd of the width, the
// difference from unit 26, the points from unit 29 over four units, which
// stop at the row's edge where the units fill the width.
TEST_F(LeaguePages, TheLatestTablesNarrowColumnsWriteTheirFiguresWhole) {
    league.goalDifference = {0, -102, 102};
    for (const int width : {600, 640}) {
        SCOPED_TRACE(width);
        int first = 0, total = 0, page = 0;
        std::string title;
        const Rect tall{0, 0, width, 840};
        Bitmap tallPicture(tall.Width(), tall.Height());
        TextCutWatch watch;
        RecordingDeviceContext dc(&tallPicture);
        if (dc.LineHeight() <= 0)
            GTEST_SKIP() << "no font installed";
        league.DrawLatestTable(20, first, total, page, title, tall, dc);
        const std::vector<std::string> figures = {"pos.", "goals", "GS", "points", "102", "-102", "2 : 0"};
        for (const CutText& cut : watch.Take())
            if (std::find(figures.begin(), figures.end(), cut.utf8) != figures.end())
                ADD_FAILURE() << DescribeCutText(cut);
        const auto cellOf = [&](const std::string& text) {
            const auto t = std::find_if(dc.Texts().begin(), dc.Texts().end(),
                                        [&](const TextRecord& r) { return r.utf8 == text; });
            return t == dc.Texts().end() ? Rect{-1, -1, -1, -1} : t->rect;
        };
        const int unit = width / 32;
        for (const auto& [text, start] :
             {std::pair<std::string, int>{"GS", 26}, {"102", 26}, {"points", 29}, {"2 : 0", 29}})
            EXPECT_EQ(cellOf(text).left, unit * start) << text;
        EXPECT_EQ(cellOf("2 : 0").right, std::min(unit * 33, width));
    }
}

// The rows are shaded toward their bottom edge, empty ones too, and the
// area below the last row is plain skin colour 3; the texts are written at
// five tenths of a point per pixel of the row, a head smaller only where
// its own column has too little room for it; a match day's heading stands
// at the left.
TEST_F(LeaguePages, RowsFillTheAreaInTheirColoursAndFont) {
    const auto filled = [](const Rect& row, Colour colour) {
        Bitmap expected(kPage.Width(), kPage.Height());
        DeviceContext dc(&expected);
        FillGradientRect(row, colour, false, 16, dc);
        return expected;
    };
    const auto sameRow = [&](const Bitmap& a, const Bitmap& b, const Rect& row) {
        for (int y = row.top; y < row.bottom; ++y)
            for (int x = row.left; x < row.right; ++x)
                if (a.GetPixel(x, y) != b.GetPixel(x, y))
                    return false;
        return true;
    };
    int first = 0, total = 0, page = 0;
    std::string title;
    // Ten rows of 40 pixels: the heads and three clubs, then plain colour.
    RecordingDeviceContext table(&picture);
    TextCutWatch watch;
    league.DrawLatestTable(10, first, total, page, title, kPage, table);
    for (const Point p : {Point{5, 160}, Point{320, 300}, Point{639, 399}})
        EXPECT_EQ(picture.GetPixel(p.x, p.y), Skin(kCupOddRowColour)) << p.x << ',' << p.y;
    // "goals" has a column of 40 pixels in rows 40 high; the names and the
    // single figures and letters have room at the row's size.
    const std::vector<TextRecord>& texts = table.Texts();
    ASSERT_GT(texts.size(), 9u);
    const Font rowFont = Font::Point(g_fontFaceName, 40 * 5);
    const std::vector<std::string> roomy = {"club", "Alpha", "Bravo", "Corsa"};
    for (const TextRecord& t : texts) {
        if (t.utf8 == "goals")
            EXPECT_LT(t.font.tenthsOfPoint, rowFont.tenthsOfPoint);
        else if (t.utf8.size() == 1 || std::find(roomy.begin(), roomy.end(), t.utf8) != roomy.end())
            EXPECT_EQ(t.font, rowFont) << t.utf8;
        else
            EXPECT_LE(t.font.tenthsOfPoint, rowFont.tenthsOfPoint) << t.utf8;
    }
    for (const CutText& cut : watch.Take())
        if (cut.reach.bottom <= kPage.top + 40)
            ADD_FAILURE() << "a head is cut: " << DescribeCutText(cut);
    // Five rows of 80 pixels: a match day's heading, its empty row and its
    // last, empty one.
    RecordingDeviceContext days(&picture);
    first = 5;
    league.DrawMatchDays(5, first, total, page, title, kPage, days);
    EXPECT_TRUE(sameRow(picture, filled({0, 80, 640, 160}, Skin(kCupEvenRowColour)), {0, 80, 640, 160}));
    EXPECT_TRUE(sameRow(picture, filled({0, 320, 640, 400}, Skin(kCupOddRowColour)), {0, 320, 640, 400}));
    const auto heading = std::find_if(days.Texts().begin(), days.Texts().end(),
                                      [](const TextRecord& t) { return t.utf8 == "2. match day"; });
    ASSERT_NE(heading, days.Texts().end());
    EXPECT_EQ(heading->format & (TextCenter | TextRight), 0u);
    EXPECT_EQ(heading->font, Font::Point(g_fontFaceName, 80 * 5));
}

// Pages after the league's own are the play-off cup's rounds drawn so far,
// titled with the round and the cup's name, the round's name in no row; a
// page beyond them, a round not drawn yet among them, is the league's own.
// The match-days page counts the same pages.
TEST_F(LeaguePages, PagesBeyondThePlayoffRoundsFallBackToTheLeague) {
    auto cup = std::make_unique<CCup>(kCupPlayoff);
    cup->name = "play-off";
    for (const auto& club : league.clubs)
        cup->participants.push_back(club.get());
    cup->takesPlace = 1;
    cup->roundCount = 3;
    cup->legs = 1;
    league.playoffCups.push_back(std::move(cup));
    CCup& playoff = *league.playoffCups.back();
    const std::vector<std::vector<uint16_t>> rounds = {{0, 1}, {0, 2}};
    const std::vector<std::vector<uint8_t>> records = {{25, 20}, {0, 0}};
    struct Case {
        size_t drawn;
        int page, expectedPage;
        const char* title;
    };
    const Case cases[] = {
        {0, 1, 0, "latest table"},        {0, 3, 0, "latest table"},
        {1, 1, 1, "1. round - play-off"}, {1, 2, 0, "latest table"},
        {2, 1, 1, "1. round - play-off"}, {2, 2, 2, "2. round - play-off"},
        {2, 3, 0, "latest table"},        {2, -1, 0, "latest table"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.drawn << " drawn, page " << c.page);
        playoff.drawnRounds.assign(rounds.begin(), rounds.begin() + static_cast<std::ptrdiff_t>(c.drawn));
        playoff.roundRecords.assign(records.begin(), records.begin() + static_cast<std::ptrdiff_t>(c.drawn));
        int first = 0, total = 0, page = c.page;
        std::string title = "x";
        const std::vector<std::string> texts =
            Texts([&](DeviceContext& dc) { league.DrawLatestTable(kRows, first, total, page, title, kPage, dc); });
        EXPECT_EQ(page, c.expectedPage);
        EXPECT_EQ(title, c.title);
        for (const std::string& text : texts)
            EXPECT_EQ(text.find("round"), std::string::npos) << text;
        page = c.page;
        title = "x";
        Texts([&](DeviceContext& dc) { league.DrawMatchDays(kRows, first, total, page, title, kPage, dc); });
        EXPECT_EQ(page, c.expectedPage);
        EXPECT_EQ(title, c.expectedPage == 0 ? "match days" : "x - play-off");
    }
}

// The live table of match day 2 (Alpha at Bravo, Corsa free): the rows
// under the title and the heads, as "place club difference points".
std::vector<std::string> LiveRows(const std::vector<std::string>& texts) {
    std::vector<std::string> rows;
    const auto heads = std::find(texts.begin(), texts.end(), "pts.");
    for (auto t = heads + 1; t + 3 < texts.end() + 1 && t != texts.end(); t += 4)
        rows.push_back(*t + ' ' + *(t + 1) + ' ' + *(t + 2) + ' ' + *(t + 3));
    return rows;
}

// The day's goals as they stand count like a finished match; equal keys
// keep the league's order of clubs.
TEST_F(LeaguePages, TheLiveTableCountsTheMatchesInPlay) {
    struct Case {
        const char* name;
        int alphaGoals, bravoGoals;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"Alpha leads", 3, 1, {"1. Corsa 5 2", "2. Alpha 2 2", "3. Bravo -7 0"}},
        {"level, Alpha first by the list", 20, 20, {"1. Corsa 5 2", "2. Alpha 0 1", "3. Bravo -5 1"}},
        {"Bravo level with Corsa on points", 0, 10, {"1. Bravo 5 2", "2. Corsa 5 2", "3. Alpha -10 0"}},
    };
    league.rounds = 2;
    league.currentMatchDay = 2;
    auto match = std::make_unique<CMatch>();
    match->home.team = league.clubs[1].get();
    match->away.team = league.clubs[0].get();
    league.matches.push_back(std::move(match));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        league.matches[0]->home.goals = static_cast<uint8_t>(c.bravoGoals);
        league.matches[0]->away.goals = static_cast<uint8_t>(c.alphaGoals);
        int first = 0, total = 0;
        const auto texts = Texts([&](DeviceContext& dc) { league.DrawMatchDayTable(20, first, total, kPage, dc); });
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts[0], "league , 2. match day");
        EXPECT_EQ(LiveRows(texts), c.rows);
        EXPECT_EQ(total, 4 - (20 - 2)) << "the heads and three clubs under the title, as a scroll range";
    }
}

// The heads stay under the title while the clubs scroll; a first row past
// the end is pulled back; the user's club is written in the text colour
// with its blue turned round.
TEST_F(LeaguePages, TheLiveTableScrollsUnderItsHeads) {
    CTeam* const savedClub = g_manager.club;
    g_manager.club = league.clubs[1].get();
    int first = 9, total = 0;
    RecordingDeviceContext dc(&picture);
    league.DrawMatchDayTable(3, first, total, kPage, dc);
    g_manager.club = savedClub;
    EXPECT_EQ(first, 2);
    const auto texts = RecordedTexts(dc);
    EXPECT_EQ(texts.size(), 1u + 4 + 4);  // the title, the heads, one club
    EXPECT_TRUE(Shows(texts, "pos."));
    EXPECT_TRUE(Shows(texts, "3."));
    for (const TextRecord& t : dc.Texts())
        if (t.utf8 == "Bravo") {
            EXPECT_EQ(t.colour, Skin(kCupTextColour) ^ kUserTextFlip);
        }
}

// After the regular season a league without play-off cups has no live
// table.
TEST_F(LeaguePages, NoLiveTableAfterTheSeasonWithoutPlayoffs) {
    league.currentMatchDay = 4;
    int first = 0, total = 7;
    EXPECT_TRUE(Texts([&](DeviceContext& dc) { league.DrawMatchDayTable(20, first, total, kPage, dc); }).empty());
    EXPECT_EQ(total, 0);
}

// After the regular season two play-off cups share the live table: a row
// far down the longer cup stays there through the shorter cup and through
// the next paint, and the bar reaches as far as the longer cup needs.
TEST_F(LeaguePages, TwoPlayoffCupsScrollAsFarAsTheLongerOne) {
    std::vector<std::unique_ptr<CTeam>> sides;
    const auto addCup = [&](int groups) {
        auto cup = std::make_unique<CCup>(kCupPlayoff);
        cup->groupRound = 1;
        cup->groups = static_cast<uint8_t>(groups);
        cup->teamsPerGroup = 2;
        cup->groupLegs = 1;
        cup->takesPlace = 1;
        cup->roundCount = 1;
        cup->legs = 1;
        cup->currentMatchDay = 1;
        std::vector<uint16_t> drawn;
        for (int t = 0; t < 2 * groups; ++t) {
            sides.push_back(std::make_unique<CTeam>());
            sides.back()->name = Format("side %d-%d", groups, t);
            cup->participants.push_back(sides.back().get());
            drawn.push_back(static_cast<uint16_t>(t));
        }
        cup->drawnRounds = {drawn};
        cup->roundRecords = {std::vector<uint8_t>(drawn.size(), 0)};
        cup->groupWins = cup->groupDraws = cup->groupLosses = std::vector<uint8_t>(drawn.size(), 0);
        cup->groupGoalDifference = std::vector<int16_t>(drawn.size(), 0);
        league.playoffCups.push_back(std::move(cup));
    };
    league.currentMatchDay = 4;
    struct Case {
        int upperGroups, lowerGroups;
    };
    // Three rows each: the longer cup has a heading and two groups of two
    // (eleven rows), the shorter one group (six rows).
    for (const Case c : {Case{2, 1}, Case{1, 2}}) {
        SCOPED_TRACE(::testing::Message() << c.upperGroups << " and " << c.lowerGroups << " groups");
        league.playoffCups.clear();
        addCup(c.upperGroups);
        addCup(c.lowerGroups);
        int first = 8, total = 0;
        for (int paint = 1; paint <= 2; ++paint) {
            const auto texts =
                Texts([&](DeviceContext& dc) { league.DrawMatchDayTable(6, first, total, kPage, dc); });
            EXPECT_EQ(first, 8) << "paint " << paint;
            EXPECT_EQ(total, 11 - (3 - 1)) << "paint " << paint;
            EXPECT_TRUE(Shows(texts, "side 2-3")) << "paint " << paint << ": the longer cup's last side";
        }
    }
}

// The goals of the match days so far, at home and away by the schedule.
TEST_F(LeaguePages, GoalsScoredSoFarAtHomeAndAway) {
    league.rounds = 2;
    league.matchDayResults = {{4, 6, 7}, {20, 3, 1}, {25, 0, 9}};
    league.currentMatchDay = 2;
    for (int club = 0; club < 3; ++club) {
        SCOPED_TRACE(club);
        EXPECT_EQ(league.GetGoalsScoredHomeOrAway(club, false) + league.GetGoalsScoredHomeOrAway(club, true),
                  league.GetGoalsScored(club));
    }
    EXPECT_EQ(league.GetGoalsScored(1), 23);
    EXPECT_EQ(league.GetGoalsScored(3), 0);
    EXPECT_EQ(league.GetGoalsScored(-1), 0);
    // Corsa played day 1 at home.
    EXPECT_EQ(league.GetGoalsScoredHomeOrAway(2, false), 25);
}

}  // namespace league_pages_test
