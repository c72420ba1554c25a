/*
 * Tests CHistory::DrawTables, which draws one page of one of five groups. The groups are player
 * and team records, the national and continental rolls, and the world titles. Draw wraps one call
 * with a recording context. It returns the recorded texts, the title, and the first row and total
 * as DrawTables corrects and reports them. TwoSeasons builds a small history whose yearRows hold
 * one block of names per season. The roll pages are checked to read each season's block by the
 * counts of nations, leagues, continents and cups. AllCells gathers rows across further screens,
 * stepping by kRows - 1 while below the total.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "world/History.h"
#include "world/Vocabulary.h"

namespace history_pages_test {

// 400 pixels over kRows rows make rows 20 pixels high, which the colour test relies on.
constexpr Rect kArea{0, 0, 800, 400};
constexpr int kRows = 20;
// The category numbers DrawTables takes for its five groups; any other value draws nothing.
constexpr int kPlayerGroup = 0, kTeamGroup = 1, kNationGroup = 2, kContinentGroup = 3, kWorldGroup = 4;

// first goes in as the wanted top row, and texts, first, total and title come back from
// DrawTables.
struct Drawn {
    std::vector<std::string> texts;
    int first = 0;
    int total = 0;
    std::string title;
};

Drawn Draw(const CHistory& h, int category, int page, int first = 0) {
    Bitmap surface(kArea.Width(), kArea.Height());
    RecordingDeviceContext dc(&surface);
    Drawn d;
    d.first = first;
    h.DrawTables(category, page, kRows, d.first, d.total, d.title, kArea, dc);
    d.texts = RecordedTexts(dc);
    return d;
}

// Every row of the page, scrolled through from the top; the heading of
// each screen left out.
std::vector<std::string> AllCells(const CHistory& h, int category, int page, size_t headings) {
    std::vector<std::string> cells;
    const Drawn top = Draw(h, category, page);
    // The signed cast lets the heading count be added to the iterator; the first headings texts of
    // each screen are the column headings.
    cells.assign(top.texts.begin() + static_cast<long>(headings), top.texts.end());
    for (int first = 1; first < top.total; first += kRows - 1) {
        const Drawn more = Draw(h, category, page, first);
        cells.insert(cells.end(), more.texts.begin() + static_cast<long>(headings), more.texts.end());
    }
    return cells;
}

// Two seasons, 2031 and 2032, of two nations (numbers 0 and 5), one active
// league, one continent and one continental cup: rows of 3 × 2 + 1 + 1 + 1
// + 2 = 11 names.
CHistory TwoSeasons() {
    CHistory h;
    h.years = {2031, 2032};
    h.nationCount = 2;
    h.leagueCount = 1;
    h.continentCount = 1;
    h.cupCount = 1;
    h.nationNumbers = {0, 5};
    h.leagueNames = {"Premier"};
    h.leagueNations = {5};
    h.continentNames = {"North"};
    h.cupNames = {"Big Cup"};
    // One scorer's goals per season, shown next to the league's scorer.
    h.scorerGoals = {31, 32};
    h.nationPlayersOfYear = {"P31a", "P31b", "P32a", "P32b"};
    // Only the 2031 entry exists, so the continental roll shows one player of the year.
    h.continentPlayersOfYear = {"C31"};
    // From the expectations, each season's 11 names run in this order: champion and cup winner for
    // each nation, super cup winner for each nation, scorer for each league, champion for each
    // continent, winner for each cup, then the world champion and the olympic champion. Empty
    // names do not appear on the rolls.
    h.yearRows = {"Ch31a", "Ch31b", "Cup31a", "Cup31b", "Sup31a", "Sup31b", "Sc31", "", "Cl31", "Wc31", "",
                  "Ch32a", "Ch32b", "Cup32a", "Cup32b", "Sup32a", "Sup32b", "Sc32", "Eu32", "Cl32", "", "Ol32"};
    return h;
}

// A record list holds kPlaces entries at list * kPlaces + place. A first row of 7 is cut back to 1
// and -3 to 0. Place 20, named "Last", shows only at first row 1. texts[5] is the first cell under
// a five-column heading.
TEST(HistoryPages, ARecordPageHasTwentyPlacesAndScrollsByOneRow) {
    CHistory h;
    h.recordNames[CHistory::kMostClubMatches * CHistory::kPlaces + 19] = "Last";
    struct Case {
        int first;
        int firstAfter;
        std::string top;     // the first place shown under the heading
        bool showsLast;
    };
    const Case cases[] = {{0, 0, "1.", false}, {1, 1, "2.", true}, {7, 1, "2.", true}, {-3, 0, "1.", false}};
    for (const Case& c : cases) {
        const Drawn d = Draw(h, kPlayerGroup, 1, c.first);
        EXPECT_EQ(d.title, "most matches of all time");
        EXPECT_EQ(d.total, 2) << c.first;
        EXPECT_EQ(d.first, c.firstAfter) << c.first;
        ASSERT_GE(d.texts.size(), 6u);
        EXPECT_EQ(d.texts[0], "pos.");
        EXPECT_EQ(d.texts[5], c.top) << c.first;
        EXPECT_EQ(Shows(d.texts, "Last"), c.showsLast) << c.first;
        EXPECT_EQ(Shows(d.texts, "20."), c.showsLast) << c.first;
    }
}

// Each row shows its packed fields in separate cells. Word 0x0203 and value 0x04050607 come out as
// 2 to 7, high byte first. The national team's halves 3 and 2 come out as two cells, and 875 comes
// out as "87,5". For contracts, the low half 50 and the high half 123 give the last two cells.
TEST(HistoryPages, RecordPlacesShowTheirPackedValues) {
    CHistory h;
    auto place = [&h](int list, const char* name, const char* text, uint16_t word, uint32_t value) {
        const size_t i = static_cast<size_t>(list * CHistory::kPlaces);
        h.recordNames[i] = name;
        h.recordTexts[i] = text;
        h.recordWords[i] = word;
        h.recordValues[i] = value;
    };
    place(CHistory::kMostSuccessfulPlayer, "Ann", "", 0x0203, 0x04050607);
    place(CHistory::kBestContracts, "Bo", "Club", 2031, (123u << 16) | 50u);
    place(CHistory::kMostSuccessfulNationalTeam, "Land", "", 2030, (3u << 16) | 2u);
    place(CHistory::kStrongestTeam, "Strong", "", 2031, 875);
    struct Case {
        int category;
        int page;
        std::vector<std::string> row;
    };
    const Case cases[] = {
        {kPlayerGroup, 0, {"1.", "Ann", "2", "3", "4", "5", "6", "7"}},
        {kPlayerGroup, 3, {"1.", "Bo", "Club", "2031", "500 \x80", "12 th. \x80"}},
        {kTeamGroup, 1, {"1.", "Land", "2030", "3", "2"}},
        {kTeamGroup, 3, {"1.", "Strong", "2031", "87,5"}},
    };
    for (const Case& c : cases) {
        const Drawn d = Draw(h, c.category, c.page);
        // The number of headings equals the row's length, so the first data row is the texts after
        // them.
        const size_t headings = c.row.size();
        ASSERT_GE(d.texts.size(), 2 * headings) << c.page;
        EXPECT_EQ(std::vector<std::string>(d.texts.begin() + static_cast<long>(headings),
                                           d.texts.begin() + static_cast<long>(2 * headings)),
                  c.row)
            << c.category << "/" << c.page;
    }
}

// An empty history draws only the headings. first 3 is cut back to 0, and total comes back as the
// page's row count minus kRows - 1.
TEST(HistoryPages, BeforeTheFirstUpdateTheRollsShowOnlyTheirHeadings) {
    const CHistory h;
    struct Case {
        int category;
        int page;
        std::vector<std::string> headings;
        int rows;
    };
    const Case cases[] = {
        {kNationGroup, 0, {"nation", "team", "year"}, 1},
        {kNationGroup, 4, {"league", "player", "goals", "year"}, 1},
        {kContinentGroup, 0, {"continent", "nation", "year"}, 1},
        {kContinentGroup, 1, {"cup", "team", "year"}, 1},
        {kWorldGroup, 0, {"year", "nation"}, 2},
        {kWorldGroup, 1, {"year", "nation"}, 2},
    };
    for (const Case& c : cases) {
        const Drawn d = Draw(h, c.category, c.page, 3);
        EXPECT_EQ(d.texts, c.headings) << c.category << "/" << c.page;
        EXPECT_EQ(d.total, c.rows - (kRows - 1)) << c.category << "/" << c.page;
        EXPECT_EQ(d.first, 0);
    }
}

// Nation rolls read each nation's names out of each season's block. The goal-getter page pairs
// each league's scorer with scorerGoals for the same season. Pages with no name for a season skip
// that season, as the empty continental champion of 2031 shows.
TEST(HistoryPages, TheRollsReadEachSeasonsBlock) {
    const CHistory h = TwoSeasons();
    const std::string n0 = g_nationNames[0], n5 = g_nationNames[5];
    struct Case {
        int category;
        int page;
        const char* title;
        size_t headings;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {kNationGroup, 0, "champion", 3,
         {n0, "Ch31a", "2031", n5, "Ch31b", "2031", n0, "Ch32a", "2032", n5, "Ch32b", "2032"}},
        {kNationGroup, 1, "cup-winner", 3,
         {n0, "Cup31a", "2031", n5, "Cup31b", "2031", n0, "Cup32a", "2032", n5, "Cup32b", "2032"}},
        {kNationGroup, 2, "player of the year", 3,
         {n0, "P31a", "2031", n5, "P31b", "2031", n0, "P32a", "2032", n5, "P32b", "2032"}},
        {kNationGroup, 3, "winer of the super cup", 3,
         {n0, "Sup31a", "2031", n5, "Sup31b", "2031", n0, "Sup32a", "2032", n5, "Sup32b", "2032"}},
        {kNationGroup, 4, "goal-getter", 4, {"Premier", "Sc31", "31", "2031", "Premier", "Sc32", "32", "2032"}},
        // One block of two seasons: the first champion from 2031 on.
        {kContinentGroup, 0, "continental champion", 3, {"North", "Eu32", "2032"}},
        {kContinentGroup, 1, "continental cup winner", 3, {"Big Cup", "Cl31", "2031", "Big Cup", "Cl32", "2032"}},
        // The second season's player of the year is not recorded.
        {kContinentGroup, 2, "player of the year", 3, {"North", "C31", "2031"}},
        {kWorldGroup, 0, "olympic champion", 2, {"2032", "Ol32"}},
        {kWorldGroup, 1, "world champion", 2, {"2031", "Wc31"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Draw(h, c.category, c.page).title, c.title);
        EXPECT_EQ(AllCells(h, c.category, c.page, c.headings), c.cells) << c.category << "/" << c.page;
    }
}

// A season's block starts with a row of its own colour on the rolls of
// nations and continents; the record pages mark their first three places.
TEST(HistoryPages, BlocksAndMedalsColourTheirRows) {
    const CHistory h = TwoSeasons();
    constexpr Colour kBlockStart = Rgb(164, 164, 255);
    const int rowHeight = kArea.Height() / kRows;
    struct Case {
        int category;
        int page;
        int x;
        std::vector<Colour> rowTops;  // rows 1 to 4
    };
    const Case cases[] = {
        {kNationGroup, 0, 360, {kBlockStart, Skin(4), kBlockStart, Skin(4)}},
        {kContinentGroup, 1, 360, {kBlockStart, kBlockStart, Skin(3), Skin(3)}},
        {kWorldGroup, 1, 360, {Skin(3), Skin(4), Skin(3), Skin(3)}},  // two rows, then the ground
        {kPlayerGroup, 1, 2, {Skin(18), Skin(19), Skin(20), Skin(4)}},
    };
    for (const Case& c : cases) {
        Bitmap surface(kArea.Width(), kArea.Height());
        DeviceContext dc(&surface);
        int first = 0, total = 0;
        std::string title;
        h.DrawTables(c.category, c.page, kRows, first, total, title, kArea, dc);
        for (size_t row = 0; row < c.rowTops.size(); ++row)
            EXPECT_EQ(surface.GetPixel(c.x, static_cast<int>(row + 1) * rowHeight), c.rowTops[row])
                << c.category << "/" << c.page << " row " << row + 1;
    }
}

// An edited world: the newest season counts three nations, two leagues,
// two continents and two cups, while the stored rows and keys keep the
// older, smaller layout, and the roll lost its last name. Rows are read as
// 21 / 2 = 10 names long; a cell past the stored names stays empty.
TEST(HistoryPages, CountsThatChangedBetweenSeasonsLeaveTheMissingCellsEmpty) {
    CHistory h = TwoSeasons();
    h.nationCount = 3;
    h.leagueCount = 2;
    h.continentCount = 2;
    h.cupCount = 2;
    h.yearRows.pop_back();
    h.nationNumbers.push_back(kNationCount + 4);
    const std::string n0 = g_nationNames[0], n5 = g_nationNames[5];
    struct Case {
        int category;
        int page;
        size_t headings;
        std::vector<std::string> cells;
    };
    const Case cases[] = {
        {kNationGroup, 0, 3,
         {n0, "Ch31a", "2031", n5, "Ch31b", "2031", "Cup31a", "2031", n0, "2032", n5, "Ch32a", "2032", "Ch32b",
          "2032"}},
        {kNationGroup, 2, 3, {n0, "P31a", "2031", n5, "P31b", "2031", "P32a", "2031", n0, "P32b", "2032", n5}},
        {kNationGroup, 4, 4, {"Premier", "Wc31", "31", "2031", "32", "2031", "Premier", "Cl32", "2032", "2032"}},
        {kContinentGroup, 0, 3, {"North", "Ch32a", "2032", "Ch32b", "2032"}},
        {kContinentGroup, 1, 3, {"Big Cup", "Cup32a", "2031", "Cup32b", "2031", "Big Cup", "2032", "2032"}},
        {kContinentGroup, 2, 3, {"North", "C31", "2031"}},
        {kWorldGroup, 0, 2, {"2031", "Wc31"}},
        {kWorldGroup, 1, 2, {"2031", "Cl31"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AllCells(h, c.category, c.page, c.headings), c.cells) << c.category << "/" << c.page;
    // Years without any names: the searches of the world pages find none.
    h.yearRows.clear();
    for (int page = 0; page < 2; ++page)
        EXPECT_EQ(Draw(h, kWorldGroup, page).texts, (std::vector<std::string>{"year", "nation"}));
    EXPECT_EQ(AllCells(h, kContinentGroup, 0, 3), std::vector<std::string>{});
}

// The columns lie on sixteen equal slots of the width: the last column ends
// with the sixteenth slot, what is left over at the right belongs to no
// cell, and a text has the whole of its cell, the nation's name the part
// under its flag too.
TEST(HistoryPages, ColumnsLieOnSixteenSlotsOfTheWidth) {
    constexpr Rect kWide{0, 0, 810, 400};  // slots of 50, 10 pixels over
    constexpr int kRowHeight = 20;
    const CHistory h = TwoSeasons();
    struct Case {
        int category;
        int page;
        const char* text;
        Rect rect;
        unsigned align;
    };
    const Case cases[] = {
        {kPlayerGroup, 1, "pos.", {0, 0, 50, kRowHeight}, TextCenter},
        {kPlayerGroup, 1, "matches", {700, 0, 800, kRowHeight}, TextCenter},
        {kPlayerGroup, 1, "1.", {0, kRowHeight, 50, 2 * kRowHeight}, TextCenter},
        {kNationGroup, 0, "year", {700, 0, 800, kRowHeight}, TextCenter},
        {kNationGroup, 0, g_nationNames[0], {0, kRowHeight, 350, 2 * kRowHeight}, TextLeft},
        {kNationGroup, 0, "Ch31a", {350, kRowHeight, 700, 2 * kRowHeight}, TextCenter},
        {kNationGroup, 0, "2031", {700, kRowHeight, 800, 2 * kRowHeight}, TextCenter},
    };
    for (const Case& c : cases) {
        Bitmap surface(kWide.Width(), kWide.Height());
        RecordingDeviceContext dc(&surface);
        int first = 0, total = 0;
        std::string title;
        h.DrawTables(c.category, c.page, kRows, first, total, title, kWide, dc);
        const auto& texts = dc.Texts();
        const auto t = std::find_if(texts.begin(), texts.end(),
                                    [&c](const TextRecord& r) { return Utf8ToCp1252(r.utf8) == c.text; });
        ASSERT_NE(t, texts.end()) << c.text;
        EXPECT_EQ(t->rect, c.rect) << c.text;
        // Only the horizontal alignment bits are compared; a left-aligned cell has neither set.
        EXPECT_EQ(t->format & (TextCenter | TextRight), c.align) << c.text;
    }
}

// The heading is cushions on the slots alone: what lies right of the
// sixteenth slot stays as it was, while the rows' bands run across the
// whole width.
TEST(HistoryPages, TheHeadingLeavesWhatLiesBeyondTheSlots) {
    constexpr Rect kWide{0, 0, 810, 400};  // slots of 50, 10 pixels over
    constexpr int kRowHeight = 20;
    constexpr Colour kUnder = Rgb(1, 2, 3);
    const CHistory h = TwoSeasons();
    Bitmap surface(kWide.Width(), kWide.Height());
    DeviceContext dc(&surface);
    // The whole surface is first filled with kUnder, so any pixel the heading does not paint still
    // shows it.
    dc.FillRect(kWide, kUnder);
    int first = 0, total = 0;
    std::string title;
    h.DrawTables(kPlayerGroup, 1, kRows, first, total, title, kWide, dc);
    // At x 800 and 809 the heading row still shows kUnder, while the first data row below is
    // painted over it.
    for (int x : {800, 809}) {
        EXPECT_EQ(surface.GetPixel(x, kRowHeight / 2), kUnder) << x;
        EXPECT_NE(surface.GetPixel(x, kRowHeight + kRowHeight / 2), kUnder) << x;
    }
    EXPECT_NE(surface.GetPixel(799, kRowHeight / 2), kUnder);
}

// Categories below 0 or above 4 draw nothing and give an empty title. So do page 7 of the player
// group and page 2 of the world group.
TEST(HistoryPages, NoPageOutsideTheGroups) {
    const CHistory h;
    for (const auto& [category, page] : {std::pair{-1, 0}, std::pair{5, 0}, std::pair{0, 7}, std::pair{4, 2}}) {
        const Drawn d = Draw(h, category, page);
        EXPECT_TRUE(d.texts.empty());
        EXPECT_EQ(d.title, "");
    }
}

}  // namespace history_pages_test
