/*
 * Tests the world overview charts through a small world of one continent and one nation with a
 * first-division and a fifth-division league. Helpers add clubs to either league and players built
 * from a PlayerMaking to a squad or a youth list. The counting functions behind each chart are
 * checked directly, with clamped classes, ages, money cut to thousands, ranked nations and heat
 * levels. DrawWorldOverview is then checked through the texts a RecordingDeviceContext records and
 * through pixels of the painted surface. Paint keeps the centre pixel, so a test can check what an
 * item paints that has no text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "finance/FormatMoney.h"
#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "tests/screens/shell/PaintedTexts.h"
#include "ui/PaintSettings.h"
#include "ui/WorldOverviewCharts.h"
#include "ui/WorldOverviewCounts.h"
#include "world/Continent.h"
#include "world/Finance.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/Vocabulary.h"
#include "world/World.h"

namespace world_overview_test {

// These numbers are overview item indices passed to DrawWorldOverview.
constexpr Rect kArea{0, 0, 1000, 600};
constexpr int kFinancialWorld = 0;
constexpr int kTeamOverview = 2;
constexpr int kNationalities = 3;
constexpr int kAgeStructure = 4;
constexpr int kPlayersOverview = 5;
// The first-division league counts in the top level group and the fifth-division league in the
// lowest one.
constexpr int kTopLevel = 0;
constexpr int kLowestLevel = kLevelGroups - 1;

// What a made player is: his strength class, talent, age and nation.
struct PlayerMaking {
    // The defaults let a test name only the field it cares about, as in {.age = 40}.
    int strengthClass = 5;
    int talent = 2;
    int age = 25;
    uint16_t nationality = 1;
};

// One continent with one nation of a top league and a fifth division; each
// club is added empty.
class WorldOverview : public ::testing::Test {
protected:
    // League 0 is division 1 and league 1 is division 5; AddClub picks between them by this index.
    void SetUp() override {
        world.continents.push_back(std::make_unique<CContinent>());
        world.continents[0]->nations.push_back(std::make_unique<CNation>());
        for (const uint8_t division : {1, 5}) {
            Nation().leagues.push_back(std::make_unique<CLeague>());
            Nation().leagues.back()->division = division;
        }
    }

    CNation& Nation() { return *world.continents[0]->nations[0]; }
    // The club is owned by the league's vector; the returned reference stays usable while that
    // vector keeps its element.
    CTeam& AddClub(int league = 0) {
        auto& clubs = Nation().leagues[static_cast<size_t>(league)]->clubs;
        clubs.push_back(std::make_unique<CTeam>());
        return *clubs.back();
    }
    static CPlayer& AddPlayer(PlayerList& list, const PlayerMaking& s) {
        auto p = std::make_unique<CPlayer>();
        // Strength class goes in the upper four bits and talent in the lower four, so class 5 with
        // talent 2 gives 0x52.
        p->strengthTalent = static_cast<uint8_t>(s.strengthClass << 4 | s.talent);
        // The birth year, found as the game year minus the age, fills the upper 16 bits.
        p->birthday = static_cast<uint32_t>(g_gameDate.Year() - s.age) << 16 | 0x0101;
        p->nationality = s.nationality;
        list.push_back(std::move(p));
        return *list.back();
    }
    static void AddPlayers(CTeam& club, int count, const PlayerMaking& s) {
        for (int i = 0; i < count; ++i)
            AddPlayer(club.squad, s);
    }
    // Only clubs made professional here count in CountFinances, as the finance test shows.
    static void Professional(CTeam& club) {
        club.account.SetProfessional(1);
        club.account.ApplyProfessionalSize();
    }

    // Each call paints onto a fresh surface, so no earlier item shows through.
    std::vector<std::string> Paint(int item) {
        Bitmap surface(kArea.Width(), kArea.Height());
        RecordingDeviceContext dc(&surface);
        world.DrawWorldOverview(item, kArea, dc);
        // The centre pixel is kept for tests of items that paint no text.
        fillAtCentre = surface.GetPixel(kArea.Width() / 2, kArea.Height() / 2);
        return RecordedTexts(dc);
    }

    CWorld world;
    Colour fillAtCentre = 0;
};

TEST_F(WorldOverview, TalentAndStrengthClassAreClampedToTheChartsColumnsAndRows) {
    // Talent 4 is shown in the talent 3 column and class 13 in class 11; class 1 and talent 0 stay
    // as they are.
    const struct {
        int talent, strengthClass;
        int shownTalent, shownClass;
    } cases[] = {{4, 5, 3, 5}, {3, 13, 3, 11}, {0, 1, 0, 1}, {2, 11, 2, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.talent * 100 + c.strengthClass);
        world.continents[0]->nations[0]->leagues[0]->clubs.clear();
        CTeam& club = AddClub();
        AddPlayer(club.squad, {c.strengthClass, c.talent});
        const TalentClassCounts squad = CountTalentClasses(world, false);
        EXPECT_EQ(squad.total, 1);
        EXPECT_EQ(squad.byTalent[static_cast<size_t>(c.shownTalent)][static_cast<size_t>(c.shownClass)], 1);
        // The player is in the squad, so the youth count stays empty.
        EXPECT_EQ(CountTalentClasses(world, true).total, 0);
    }
}

TEST_F(WorldOverview, YouthOverviewCountsOnlyYouthPlayersOfLeagueClubs) {
    CTeam& club = AddClub();
    AddPlayer(club.youth, {3, 4});
    AddPlayers(club, 2, {});
    // An extra team of the nation is no league club, so its youth player is not counted.
    Nation().extraTeams.push_back(std::make_unique<CTeam>());
    AddPlayer(Nation().extraTeams.back()->youth, {3, 1});
    const TalentClassCounts youth = CountTalentClasses(world, true);
    EXPECT_EQ(youth.total, 1);
    EXPECT_EQ(youth.byTalent[3][3], 1);
}

TEST_F(WorldOverview, PlayersOverviewShowsATalentFourPlayerInTheTalentThreeColumn) {
    // A talent 4 player alone gives one 100% label, and that label lies inside the talent 3
    // column.
    AddPlayer(AddClub().squad, {5, 4});
    Bitmap surface(kArea.Width(), kArea.Height());
    RecordingDeviceContext dc(&surface);
    world.DrawWorldOverview(kPlayersOverview, kArea, dc);
    // Column 1 (talent 3) spans units 1 to 5 of 17.
    const int unit = kArea.Width() / 17;
    int shown = 0;
    for (const TextRecord& t : dc.Texts())
        if (t.utf8 == "100,0%") {
            ++shown;
            EXPECT_GE(t.rect.left, unit);
            EXPECT_LE(t.rect.right, 5 * unit);
        }
    EXPECT_EQ(shown, 1);
}

TEST_F(WorldOverview, AgesAreClampedAndLeagueLevelsGrouped) {
    // Ages above 40 share bucket 24, 17 and under fall into bucket 0, and in between the bucket is
    // age minus 17, so 40 gives 23.
    const struct {
        int age;
        int league;
        int bucket, group;
    } cases[] = {{45, 0, 24, kTopLevel}, {41, 0, 24, kTopLevel}, {40, 1, 23, kLowestLevel},
                 {17, 0, 0, kTopLevel},  {16, 1, 0, kLowestLevel}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        for (const auto& league : Nation().leagues)
            league->clubs.clear();
        // The division 5 league lands in the lowest level group.
        AddPlayer(AddClub(c.league).squad, {.age = c.age});
        const AgeStructure ages = CountAges(world);
        EXPECT_EQ(ages.byLevel[static_cast<size_t>(c.bucket)][static_cast<size_t>(c.group)], 1);
        EXPECT_EQ(ages.total[static_cast<size_t>(c.bucket)], 1);
        EXPECT_EQ(ages.largest, 1);
    }
}

// Labels start at the top of the pyramid: ">40" first, then 40 down to 17 at index 24.
TEST_F(WorldOverview, AgePyramidLabelsRunFromOver40DownTo17) {
    const auto texts = Paint(kAgeStructure);
    ASSERT_GE(texts.size(), 25u);
    EXPECT_EQ(texts[0], ">40");
    EXPECT_EQ(texts[1], "40");
    EXPECT_EQ(texts[24], "17");
    EXPECT_TRUE(Shows(texts, ">3. Division"));
    EXPECT_TRUE(Shows(texts, "1. Division"));
}

// At 2,000,000 thousands and above the value is shown in billions with two decimals, truncated.
// 12,345,678 thousands gives 12.34 and not 12.35. Below that, FormatMoney gets the full amount.
TEST_F(WorldOverview, BoxValuesFromTwoBillionAreShownInBillions) {
    const struct {
        int64_t thousands;
        std::string shown;
    } cases[] = {{2500000, "2.50 bil. \x80"},
                 {2000000, "2.00 bil. \x80"},
                 {12345678, "12.34 bil. \x80"},
                 {1999999, FormatMoney(1999999000LL)},
                 {0, FormatMoney(0)}};
    for (const auto& c : cases)
        EXPECT_EQ(FormatOverviewThousands(c.thousands), c.shown) << c.thousands;
}

// Three clubs book the same amounts, but the third is not professional and is left out.
TEST_F(WorldOverview, FinancesSumTheBoxesOfProfessionalClubsInThousands) {
    for (const bool professional : {true, true, false}) {
        CTeam& club = AddClub();
        if (professional)
            Professional(club);
        club.account.Book(kIncomeSponsors, 1999);  // cut to 1 thousand per club
        club.account.Book(kCostPlayer, 600);
        club.account.Book(kCostYouthTeam, 600);  // the box's sum, 1.2 thousand, is cut
        club.account.Book(kIncomeTransfer, 5000);
    }
    // Each professional club adds 5 thousand of transfers, so the transfer box holds 10.
    const FinanceOverview f = CountFinances(world);
    EXPECT_EQ(f.clubs, 2);
    EXPECT_EQ(f.thousands[5], 2);
    EXPECT_EQ(f.thousands[0], 2);
    EXPECT_EQ(f.thousands[kFinanceTransferBox], 10);
    EXPECT_EQ(f.thousands[kFinanceBalanceBox], 0);  // transfers stay out of the balance
}

// The centre box gives the balance without its sign and names it profit or loss; a zero balance
// counts as profit.
TEST_F(WorldOverview, CentreBoxShowsLossOrProfitAndTheAbsoluteBalance) {
    const struct {
        uint32_t income, cost;
        const char* word;
        int64_t shownThousands;
    } cases[] = {{50000, 20000, "profit", 30}, {20000, 50000, "loss", 30}, {0, 0, "profit", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.word);
        Nation().leagues[0]->clubs.clear();
        CTeam& club = AddClub();
        Professional(club);
        club.account.Book(kIncomeSpectators, c.income);
        club.account.Book(kCostEmployees, c.cost);
        Bitmap surface(kArea.Width(), kArea.Height());
        RecordingDeviceContext dc(&surface);
        world.DrawWorldOverview(kFinancialWorld, kArea, dc);
        const auto texts = RecordedTexts(dc);
        EXPECT_TRUE(Shows(texts, "1 clubs"));
        const auto word = std::find(texts.begin(), texts.end(), c.word);
        ASSERT_NE(word, texts.end());
        ASSERT_NE(word + 1, texts.end());
        EXPECT_EQ(*(word + 1), FormatMoney(c.shownThousands * 1000));
        const TextRecord& value = dc.Texts()[static_cast<size_t>(word + 1 - texts.begin())];
        // Only a loss is drawn in this colour.
        EXPECT_EQ(value.colour == Rgb(164, 64, 64), std::string(c.word) == "loss");
    }
}

// The coin count per outer box stays 0 while the total is zero or below a hundred thousand, and
// reaches kCoinsAtMost for the largest share.
TEST_F(WorldOverview, CoinsShowEachOuterBoxsPerCentOfTheTotal) {
    FinanceOverview f;
    EXPECT_EQ(FinanceCoins(f, 0), 0);  // no money: no coins
    f.thousands[0] = 99;
    EXPECT_EQ(FinanceCoins(f, 0), 0);  // below a hundred thousand there is no per cent to count
    // Box 1 holds 100 of these thousands, and the assert below expects 10 coins for it.
    f.thousands = {700, 100, 100, 0, 5000, 0, 0, 100, 0};
    EXPECT_EQ(FinanceCoins(f, 0), kCoinsAtMost);
    EXPECT_EQ(FinanceCoins(f, 1), 10);
    EXPECT_EQ(FinanceCoins(f, 3), 0);
    EXPECT_EQ(FinanceCoins(f, kFinanceBalanceBox), 0);
}

// The rows lie over the columns at all four crossings: beside its arrow a
// crossing is shaded top to bottom, as the row's separator is away from it.
TEST_F(WorldOverview, HorizontalSeparatorsLieOverTheVerticalOnes) {
    // The area is cut into a 20 x 20 grid of 50 x 30 cells, and the four crossing cells are 6 and
    // 13 in each direction.
    constexpr int kCells = 20;
    const int cw = kArea.Width() / kCells, ch = kArea.Height() / kCells;
    constexpr int kClearColumn = 3;  // a part of the rows' separators no box or arrow covers
    Bitmap surface(kArea.Width(), kArea.Height());
    DeviceContext dc(&surface);
    world.DrawWorldOverview(kFinancialWorld, kArea, dc);
    for (const auto& [column, row] : {std::pair{6, 6}, std::pair{13, 6}, std::pair{6, 13}, std::pair{13, 13}}) {
        SCOPED_TRACE(testing::Message() << column << "," << row);
        int asTheRow = 0;
        // Each pixel of a crossing cell is compared with the pixel at the same offset in the clear
        // column of the same row.
        for (int y = row * ch; y < (row + 1) * ch; ++y)
            for (int x = column * cw; x < (column + 1) * cw; ++x)
                asTheRow += surface.GetPixel(x, y) == surface.GetPixel(kClearColumn * cw + x % cw, y);
        // The arrow covers half the cell at most.
        EXPECT_GE(asTheRow, cw * ch * 2 / 5);
    }
}

// Nation 7 has three players, and nations 3 and 5 tie with two each.
TEST_F(WorldOverview, NationalityTiesKeepTheLowerNationNumberFirst) {
    CTeam& club = AddClub();
    AddPlayers(club, 2, {.nationality = 5});
    AddPlayers(club, 2, {.nationality = 3});
    AddPlayers(club, 3, {.nationality = 7});
    AddPlayers(club, 1, {.nationality = 250});  // no nation: counted only in the total
    const NationalityTop top = CountNationalities(world);
    EXPECT_EQ(top.total, 8);
    EXPECT_EQ(top.slots[0].nation, 7);
    EXPECT_EQ(top.slots[1].nation, 3);
    EXPECT_EQ(top.slots[2].nation, 5);
    // Two of eight players gives 250 per mille.
    EXPECT_EQ(top.slots[2].permille, 250);
    EXPECT_EQ(top.slots[3].nation, -1);
    const auto texts = Paint(kNationalities);
    const auto at = [&](const char* name) { return std::find(texts.begin(), texts.end(), name) - texts.begin(); };
    EXPECT_LT(at(g_nationNames[7]), at(g_nationNames[3]));
    EXPECT_LT(at(g_nationNames[3]), at(g_nationNames[5]));
    EXPECT_TRUE(Shows(texts, "25,0%"));
    EXPECT_TRUE(Shows(texts, "19."));
}

// Each of nations 0 to 20 has one player, so all tie, and the slots fill in nation order until
// they run out.
TEST_F(WorldOverview, OnlyNineteenNationsEnterAndLaterEqualOnesStayOut) {
    CTeam& club = AddClub();
    for (uint16_t nation = 0; nation < 21; ++nation)
        AddPlayer(club.squad, {.nationality = nation});
    const NationalityTop top = CountNationalities(world);
    EXPECT_EQ(top.slots[0].nation, 0);
    // The last slot holds the nation with the same number, so the later nations beyond the slots
    // are left out.
    EXPECT_EQ(top.slots[kNationalitySlots - 1].nation, kNationalitySlots - 1);
}

// Clubs of empty squads share the first cell; one of three players lies at
// the largest squad size, which counts in the last column.
TEST_F(WorldOverview, HeatLevelsScaleToTheFullestCellOfAtLeastTen) {
    // Each case gives the cell count, the levels of the empty-squad cell and of the three-player
    // cell, and the last legend text.
    const struct {
        int emptyClubs;
        int cells;
        int fullLevel, otherLevel;
        const char* topLegend;
    } cases[] = {{3, 2, 3, 1, "9"}, {12, 4, 9, 0, "10"}, {20, 5, 10, 0, "18"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.emptyClubs);
        Nation().leagues[0]->clubs.clear();
        for (int i = 0; i < c.emptyClubs; ++i)
            AddClub();
        // This club's three players make it the largest squad, so it counts in the last column.
        AddPlayers(AddClub(), 3, {});
        const TeamMap map = CountTeamMap(world);
        EXPECT_EQ(map.cells, c.cells);
        EXPECT_EQ(map.count[0][0], c.emptyClubs);
        EXPECT_EQ(map.Level(0, 0), c.fullLevel);
        int other = 0;
        for (int y = 0; y < map.cells; ++y)
            if (map.count[static_cast<size_t>(map.cells - 1)][static_cast<size_t>(y)] == 1) {
                ++other;
                EXPECT_EQ(map.Level(map.cells - 1, y), c.otherLevel);
            }
        EXPECT_EQ(other, 1);
        const auto texts = Paint(kTeamOverview);
        // The legend's top value is the last text painted for the team overview.
        EXPECT_EQ(texts.back(), c.topLegend);
    }
}

// More clubs in one cell than the heat scale has steps would make the scale
// 0, and the legend would divide by it.
TEST_F(WorldOverview, ACellFullerThanTheHeatScaleStillGetsTheTopLevel) {
    // All clubs are empty, so every one lands in cell (0, 0).
    constexpr int kClubs = 2561;
    for (int i = 0; i < kClubs; ++i)
        AddClub();
    const TeamMap map = CountTeamMap(world);
    EXPECT_EQ(map.cells, kTeamMapMaxCells);
    EXPECT_EQ(map.scale, 1);
    EXPECT_EQ(map.Level(0, 0), kHeatLevels);
    EXPECT_EQ(Paint(kTeamOverview).back(), "2304");
}

TEST_F(WorldOverview, LeagueDistributionKeepsTheLargestCountPerLevel) {
    AddPlayers(AddClub(0), 3, {.strengthClass = 9});
    AddPlayers(AddClub(1), 2, {.strengthClass = 14});
    const LevelClassCounts counts = CountLevelClasses(world);
    EXPECT_EQ(counts.byLevel[kTopLevel][9], 3);
    // Class 14 is clamped into the top class of the overview.
    EXPECT_EQ(counts.byLevel[kLowestLevel][kOverviewTopClass], 2);
    // The two middle level groups have no players, yet each reports a largest count of 1.
    EXPECT_EQ(counts.largest, (std::array<int, kLevelGroups>{3, 1, 1, 2}));
}

// An old, weak player's negative trend counts in the down share of his own class. Positive trends
// count in the up share of the class above, except at the top class, where they stay.
TEST_F(WorldOverview, DevelopmentPointsFlowIntoTheNeighbouringClass) {
    CTeam& club = AddClub();
    const CPlayer& old = AddPlayer(club.squad, {.strengthClass = 1, .age = 40});
    CPlayer& young = AddPlayer(club.squad, {.strengthClass = 11, .talent = 4, .age = 18});
    CPlayer& middle = AddPlayer(club.squad, {.strengthClass = 5, .age = 18});
    young.averageForm = middle.averageForm = 20;
    ASSERT_LT(old.GetDevelopmentTrend(), 0);
    ASSERT_GT(young.GetDevelopmentTrend(), 0);
    const StrengthShares s = CountStrengthShares(world);
    // The down share is stored as a positive amount.
    EXPECT_EQ(s.down[1], -old.GetDevelopmentTrend());
    EXPECT_EQ(s.up[kOverviewTopClass], young.GetDevelopmentTrend());
    EXPECT_EQ(s.up[6], middle.GetDevelopmentTrend());
    EXPECT_EQ(s.players[1] + s.players[5] + s.players[11], 3);
    EXPECT_EQ(s.largest, 1);
}

// Every valid item paints some text even in an empty world.
TEST_F(WorldOverview, AnEmptyWorldPaintsEmptyChartsAndOtherItemsOnlyTheFill) {
    for (int item = 0; item < kWorldOverviewCount; ++item) {
        SCOPED_TRACE(item);
        const auto texts = Paint(item);
        EXPECT_FALSE(texts.empty());
    }
    const auto finance = Paint(kFinancialWorld);
    EXPECT_TRUE(Shows(finance, "0 clubs"));
    EXPECT_TRUE(Shows(finance, "profit"));
    const auto nations = Paint(kNationalities);
    EXPECT_FALSE(ShowsPart(nations, "%"));
    // Item numbers outside 0 to kWorldOverviewCount - 1 paint no text, and the centre shows the
    // fill colour Skin(3).
    for (const int item : {-1, kWorldOverviewCount}) {
        EXPECT_TRUE(Paint(item).empty());
        EXPECT_EQ(fillAtCentre, Skin(3));
    }
}

}  // namespace world_overview_test
