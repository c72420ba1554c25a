#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "ui/WorldStatRanking.h"
#include "world/Continent.h"
#include "world/DummyPlayer.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace world_statistics_test {

// Twenty rows of 20 pixels, in units of 50.
constexpr Rect kArea{0, 0, 800, 400};
constexpr int kRows = 20;
constexpr int kRowHeight = 20;
constexpr int kUnit = 50;
constexpr uint16_t kHome = 5;
constexpr uint16_t kAbroad = 6;

// One continent with the nations 5 and 6, each with a league: nation 5's
// "Top" holds the clubs "A" and "B", nation 6's "Other" the club "C".
class WorldStatistics : public ::testing::Test {
protected:
    void SetUp() override {
        world.continents.push_back(std::make_unique<CContinent>());
        world.continents[0]->name = "North";
        AddNation(kHome, "Top", {"A", "B"});
        AddNation(kAbroad, "Other", {"C"});
    }
    void AddNation(uint16_t number, const char* league, std::vector<const char*> clubs) {
        auto nation = std::make_unique<CNation>();
        nation->nationNumber = number;
        nation->leagues.push_back(std::make_unique<CLeague>());
        nation->leagues[0]->name = league;
        for (const char* name : clubs) {
            nation->leagues[0]->clubs.push_back(std::make_unique<CTeam>());
            nation->leagues[0]->clubs.back()->name = name;
        }
        world.continents[0]->nations.push_back(std::move(nation));
    }
    CTeam& Club(size_t nation, size_t club) { return *world.continents[0]->nations[nation]->leagues[0]->clubs[club]; }
    CPlayer& AddPlayer(CTeam& club, const std::string& name, uint16_t matches, uint16_t nationality = kHome,
                       int16_t second = -1) {
        club.squad.push_back(std::make_unique<CPlayer>());
        CPlayer& p = *club.squad.back();
        p.firstName = "F";
        p.lastName = name;
        p.nationalMatches = matches;
        p.nationality = nationality;
        p.secondNationality = second;
        return p;
    }

    std::vector<TextRecord> Draw(int page, uint16_t nation = kHome, const Rect& area = kArea) {
        Bitmap surface(area.Width(), area.Height());
        RecordingDeviceContext dc(&surface);
        world.DrawWorldStatistics(page, kRows, first, total, title, area, dc, nation);
        return dc.Texts();
    }
    // The texts of the data rows whose cell starts in the unit, top to bottom.
    static std::vector<std::string> Column(const std::vector<TextRecord>& texts, int unit) {
        constexpr int kInsetAtMost = 10;
        std::vector<std::string> column;
        for (const TextRecord& t : texts)
            if (t.rect.left >= unit * kUnit && t.rect.left < unit * kUnit + kInsetAtMost && t.rect.top >= kRowHeight)
                column.push_back(t.utf8);
        return column;
    }

    CWorld world;
    int first = 0;
    int total = 0;
    std::string title;
};

TEST(WorldStatRankingPlaces, KeepTheFirstOfEqualKeysAndDropWhatDoesNotBeatTheLast) {
    struct Case {
        const char* what;
        std::vector<uint32_t> offered;   // keys, team reference = order offered
        std::vector<WorldRef> ranked;    // the three places' references
    };
    const Case cases[] = {
        {"equal keys keep the earlier", {5, 5, 5}, {0, 1, 2}},
        {"a greater key goes before", {3, 7, 5}, {1, 2, 0}},
        {"a key of 0 never enters", {0, 4}, {1, 0, 0}},
        {"the last place falls out", {4, 3, 2, 9}, {3, 0, 1}},
        {"a key equal to the last is dropped", {4, 3, 2, 2}, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        WorldStatRanking ranking(3);
        for (size_t i = 0; i < c.offered.size(); ++i)
            ranking.Offer({c.offered[i], static_cast<WorldRef>(i), 0});
        std::vector<WorldRef> refs;
        for (const WorldStatSlot& s : ranking.Slots())
            refs.push_back(s.team);
        EXPECT_EQ(refs, c.ranked) << c.what;
    }
}

TEST(WorldStatRankingPlaces, APlaceBeyondTheSquadIsThePlaceholder) {
    CTeam club;
    club.squad.push_back(std::make_unique<CPlayer>());
    EXPECT_EQ(&RankedPlayer(club, 0), club.squad[0].get());
    EXPECT_EQ(&RankedPlayer(club, 1), &g_dummyPlayer);
    EXPECT_EQ(&RankedPlayer(club, 255), &g_dummyPlayer);
}

// Twenty-one ranked players: the heading and places 1-19, or with the first
// row 1 places 2-20; a stored first row past the end comes back as 1.
TEST_F(WorldStatistics, TheFirstRowIsClampedAndTheRangeHoldsTheHeadingAndTwentyPlaces) {
    for (uint16_t m = 1; m <= 21; ++m)
        AddPlayer(Club(0, 0), "P" + std::to_string(m), m);
    struct Case {
        int stored;
        int clamped;
        const char* firstPlace;
        const char* lastPlace;
    };
    const Case cases[] = {{0, 0, "1.", "19."}, {1, 1, "2.", "20."}, {5, 1, "2.", "20."},
                          {7, 1, "2.", "20."}, {-3, 0, "1.", "19."}};
    for (const Case& c : cases) {
        first = c.stored;
        const std::vector<std::string> places = Column(Draw(kWorldStatNationPage), 0);
        EXPECT_EQ(first, c.clamped) << c.stored;
        EXPECT_EQ(total, kRows + 1) << c.stored;
        ASSERT_EQ(places.size(), 19u) << c.stored;
        EXPECT_EQ(places.front(), c.firstPlace) << c.stored;
        EXPECT_EQ(places.back(), c.lastPlace) << c.stored;
    }
    first = 1;
    EXPECT_EQ(Column(Draw(kWorldStatNationPage), 14).back(), "2");  // P21 down to P2 at place 20
}

// Headings only, on every page: an empty world, or one where nobody has a key.
TEST_F(WorldStatistics, NothingToRankPaintsBandsWithoutContent) {
    struct Case {
        int page;
        const char* title;
        std::string lastHeading;
    };
    const Case cases[] = {
        {kWorldStatNationPage, "most internation matches", "matches"},
        {kWorldStatBestPlayers, "best players world wide", "points"},
        {kWorldStatBestTeams, "best teams world wide", "team strength"},
        {kWorldStatMostSuccessful, "most successful teams", "GC"},
        {kWorldStatBudget, "team with the highest budget", "budget"},
        {kWorldStatArena, "bigest arena", "seats"},
    };
    CWorld empty;
    for (const Case& c : cases) {
        Bitmap surface(kArea.Width(), kArea.Height());
        RecordingDeviceContext dc(&surface);
        empty.DrawWorldStatistics(c.page, kRows, first, total, title, kArea, dc, kHome);
        EXPECT_EQ(title, c.title);
        EXPECT_EQ(total, kRows + 1) << c.title;
        ASSERT_FALSE(dc.Texts().empty()) << c.title;
        EXPECT_EQ(dc.Texts().back().utf8, c.lastHeading);
        for (const TextRecord& t : dc.Texts())
            EXPECT_LT(t.rect.top, kRowHeight) << c.title << ": " << t.utf8;
        // The bands alternate down to the last row, lightest at their tops.
        EXPECT_EQ(surface.GetPixel(kArea.Width() / 2, 18 * kRowHeight), Skin(4)) << c.title;
        EXPECT_EQ(surface.GetPixel(kArea.Width() / 2, 19 * kRowHeight), Skin(3)) << c.title;
    }
    // Players of another nation have no key on nation 5's page.
    AddPlayer(Club(1, 0), "Far", 30, kAbroad);
    EXPECT_TRUE(Column(Draw(kWorldStatNationPage), 0).empty());
}

// A second nationality counts, both nationalities count once, another
// nation's player not at all; equal keys rank by the world's order.
TEST_F(WorldStatistics, TheNationsPageRanksItsPlayersByInternationalMatches) {
    AddPlayer(Club(0, 0), "Home", 10);
    AddPlayer(Club(0, 1), "Second", 12, kAbroad, kHome);
    AddPlayer(Club(0, 1), "Both", 3, kHome, kHome);
    AddPlayer(Club(1, 0), "Away", 40, kAbroad);
    AddPlayer(Club(1, 0), "Tied", 10, kAbroad, kHome);
    const std::vector<TextRecord> texts = Draw(kWorldStatNationPage);
    EXPECT_EQ(Column(texts, 1), (std::vector<std::string>{"F Second", "F Home", "F Tied", "F Both"}));
    EXPECT_EQ(Column(texts, 7), (std::vector<std::string>{"B", "A", "C", "B"}));
    EXPECT_EQ(Column(texts, 14), (std::vector<std::string>{"12", "10", "10", "3"}));
}

// On an area whose width is no multiple of sixteen the last heading reaches
// the right edge, while the data cell under it ends with the last unit.
TEST_F(WorldStatistics, OnlyTheLastHeadingReachesTheEdgeLeftOverByTheUnits) {
    AddPlayer(Club(0, 0), "Home", 10);
    const std::vector<TextRecord> texts = Draw(kWorldStatNationPage, kHome, {0, 0, 808, 400});
    for (const auto& [text, rect] : {std::pair<std::string, Rect>{"matches", {700, 0, 808, kRowHeight}},
                                     std::pair<std::string, Rect>{"10", {700, kRowHeight, 800, 2 * kRowHeight}}}) {
        const auto t =
            std::find_if(texts.begin(), texts.end(), [&wanted = text](const TextRecord& r) { return r.utf8 == wanted; });
        ASSERT_NE(t, texts.end()) << text;
        EXPECT_EQ(t->rect, rect) << text;
    }
}

// The user's club's rows in the highlight colour, on a player and a club page.
TEST_F(WorldStatistics, TheUsersClubStandsOut) {
    AddPlayer(Club(0, 0), "Mine", 10);
    AddPlayer(Club(0, 1), "Theirs", 5);
    g_manager.club = &Club(0, 0);
    for (const TextRecord& t : Draw(kWorldStatNationPage))
        if (t.utf8 == "F Mine" || t.utf8 == "F Theirs") {
            EXPECT_EQ(t.colour, Skin(t.utf8 == "F Mine" ? 17 : kTextColour)) << t.utf8;
        }
    g_manager.club = nullptr;
}

// Seven leaders of 12.0 and one more at half weight: 6.6 gives 87.3; 6.2
// gives 87.1, whose tenths in double precision fall just short, as on the
// history's list of the strongest teams.
TEST_F(WorldStatistics, TeamStrengthShowsOneDecimalAfterAComma) {
    for (int position = 0; position < kPositionCount; ++position) {
        CPlayer& p = AddPlayer(Club(0, 1), "L" + std::to_string(position), 0);
        p.positions = static_cast<uint8_t>(position);
        p.strengthTalent = 12 << 4;
        p.formByte = 0;
    }
    CPlayer& extra = AddPlayer(Club(0, 1), "X", 0);
    extra.strengthTalent = 6 << 4;
    const struct {
        uint8_t form;
        const char* shown;
    } cases[] = {{6, "87,3"}, {2, "87,0"}};
    for (const auto& c : cases) {
        extra.formByte = c.form;
        const std::vector<TextRecord> texts = Draw(kWorldStatBestTeams);
        EXPECT_EQ(Column(texts, 1).front(), "B");
        EXPECT_EQ(Column(texts, 11).front(), c.shown);
    }
}

// Nation 6 (coefficient 90 / 6) before nation 5 (30 / 3); a season without
// clubs shows "0". In March the current season began the year before.
TEST_F(WorldStatistics, TheNationRankingOrdersTheNationsByCoefficient) {
    g_gameDate = Date(2024, 3, 1);
    CNation& home = *world.continents[0]->nations[0];
    CNation& abroad = *world.continents[0]->nations[1];
    home.seasonPoints = {20, 30, 0, 0};
    home.clubCounts = {4, 2, 0, 1};
    abroad.seasonPoints = {0, 60, 30, 0};
    abroad.clubCounts = {1, 2, 2, 2};
    g_manager.nation = &home;
    Bitmap surface(kArea.Width(), kArea.Height());
    RecordingDeviceContext dc(&surface);
    world.continents[0]->DrawNationRanking(kRows, first, total, title, kArea, dc);
    EXPECT_EQ(title, "North-ranking");
    EXPECT_EQ(total, 3) << "the heading and the two nations";
    std::vector<std::string> heading, rows;
    std::vector<Colour> colours;
    for (const TextRecord& t : dc.Texts()) {
        (t.rect.top < kRowHeight ? heading : rows).push_back(t.utf8);
        if (t.rect.top >= kRowHeight)
            colours.push_back(t.colour);
    }
    EXPECT_EQ(heading, (std::vector<std::string>{"pos.", "nation", "2023", "2022", "2021", "2020", "Av"}));
    EXPECT_EQ(rows, (std::vector<std::string>{"1.", g_nationNames[kAbroad], "0.0", "30.0", "15.0", "0.0", "15.0",
                                              "2.", g_nationNames[kHome], "5.0", "15.0", "0", "0.0", "10.0"}));
    ASSERT_EQ(colours.size(), 14u);
    EXPECT_EQ(colours[0], Skin(kTextColour));
    EXPECT_EQ(colours[7], Skin(17));  // the user's nation
    g_manager.nation = nullptr;
}

}  // namespace world_statistics_test
