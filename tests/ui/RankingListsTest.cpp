/*
 * Tests the ranking lists: a fixed table of the best keyed entries, filled by offering entries one
 * at a time; the text, icons and bars painted for each measure; the keys leagues, clubs and
 * players get; and the painted table laid on a sixteen-column grid. The fixture builds one nation
 * with two leagues and three clubs of two players each. Ranked reads the gathered ranking
 * directly. Draw paints through a recording context, so tests can inspect each written text with
 * its rect and colour.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/RecordingDeviceContext.h"
#include "platform/Text.h"
#include "ui/PaintSettings.h"
#include "ui/RankingListKeys.h"
#include "ui/RankingListTable.h"
#include "world/Continent.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace ranking_lists_test {

// Draw uses this area unless a test passes its own; 420 high over kRows rows gives rows 21 high.
constexpr Rect kArea{0, 0, 800, 420};
// The list without keys expects ranks 1 to 19, because the row at the top goes to the heading.
constexpr int kRows = 20;

// One continent with nation 5: the league "Top" (level 1, clubs "A" and
// "B") and the league "Low" (level 3, club "C"), each club with two
// players.
class RankingLists : public ::testing::Test {
protected:
    // The nation must exist before AddLeague reaches it through Nation(); leagues are added in
    // order, so League(0) is "Top" and League(1) is "Low", level 3.
    void SetUp() override {
        world.continents.push_back(std::make_unique<CContinent>());
        auto nation = std::make_unique<CNation>();
        nation->nationNumber = 5;
        nation->nationalTeam.name = "Fiveland";
        world.continents[0]->nations.push_back(std::move(nation));
        AddLeague("Top", 1, {"A", "B"});
        AddLeague("Low", 3, {"C"});
    }
    // g_manager is global and outlives the fixture; tests that point it at a fixture club would
    // otherwise leave it pointing at freed clubs for the next test.
    void TearDown() override {
        g_manager.club = nullptr;
        g_manager.salary = 0;
        g_manager.league = nullptr;
    }

    // These index straight into the vectors and need SetUp's world; they must not be called after
    // a test clears the continents.
    CNation& Nation() { return *world.continents[0]->nations[0]; }
    CLeague& League(size_t i) { return *Nation().leagues[i]; }
    CTeam& Club(size_t league, size_t i) { return *League(league).clubs[i]; }

    // Each player takes the club's name as first name and 0 or 1 as last name, so the display
    // names read "A 0", "A 1" and so on.
    void AddLeague(const char* name, uint8_t division, std::vector<const char*> clubs) {
        Nation().leagues.push_back(std::make_unique<CLeague>());
        CLeague& league = *Nation().leagues.back();
        league.name = name;
        league.division = division;
        for (const char* club : clubs) {
            league.clubs.push_back(std::make_unique<CTeam>());
            league.clubs.back()->name = club;
            for (int p = 0; p < 2; ++p) {
                league.clubs.back()->squad.push_back(PlayerPtr(new CPlayer));
                CPlayer& player = *league.clubs.back()->squad.back();
                player.firstName = club;
                player.lastName = std::to_string(p);
            }
        }
    }

    // Returns every text in the order it was written; the surface is thrown away, so tests that
    // check pixels paint on their own surface.
    std::vector<TextRecord> Draw(int category, int list, const Rect& area = kArea) {
        Bitmap surface(area.Width(), area.Height());
        RecordingDeviceContext dc(&surface);
        world.DrawRankingLists(category, list, kRows, first, sortChoice, total, title, area, dc);
        return dc.Texts();
    }
    // The names the table ranks in its second column, best first.
    std::vector<std::string> Ranked(int category, int list) {
        // Key 0 marks an empty slot and is skipped; the name comes from the player, else the team,
        // else the league, whichever the entry carries.
        std::vector<std::string> names;
        for (const RankedEntry& e : GatherRanking(world, category, list, sortChoice))
            if (e.key != 0)
                names.push_back(e.player ? e.player->GetDisplayName(false) : e.team ? e.team->name : e.league->name);
        return names;
    }

    CWorld world;
    // DrawRankingLists takes these by reference: it clamps first and sortChoice and writes the
    // list's length into total and its heading into title.
    int first = 0;
    int sortChoice = 0;
    int total = 0;
    std::string title;
};

TEST(RankingSlots, EqualKeysKeepTheEarlierEntryAndTheLastSlotBarsItsEqual) {
    const CTeam teams[3];
    Ranking ranking{};
    // The highest key ranks first: 7 goes to the top, the two 5s keep their order of arrival, and
    // a key of 0 is never taken.
    OfferToRanking(ranking, {5, nullptr, &teams[0]});
    OfferToRanking(ranking, {5, nullptr, &teams[1]});
    OfferToRanking(ranking, {7, nullptr, &teams[2]});
    OfferToRanking(ranking, {0, nullptr, &teams[2]});
    EXPECT_EQ(ranking[0].team, &teams[2]);
    EXPECT_EQ(ranking[1].team, &teams[0]);
    EXPECT_EQ(ranking[2].team, &teams[1]);
    EXPECT_EQ(ranking[3].team, nullptr);

    // Twenty keys from 30 down to 11 fill every slot, so back() proves the table holds 20 and its
    // lowest key is 11.
    for (uint32_t k = 30; k > 10; --k)
        OfferToRanking(ranking, {k, nullptr, &teams[0]});
    EXPECT_EQ(ranking.back().key, 11u);
    // An offer equal to the last slot's key does not push it out.
    OfferToRanking(ranking, {11, nullptr, &teams[1]});
    EXPECT_EQ(ranking.back().team, &teams[0]);
    // 12 pushes out the 11 and lands behind the 12 already there, at index 18.
    OfferToRanking(ranking, {12, nullptr, &teams[1]});
    EXPECT_EQ(ranking[18].team, &teams[0]);  // the earlier 12 stays ahead
    EXPECT_EQ(ranking[19].team, &teams[1]);
}

TEST(RankingCells, MeasuresIconsAndBars) {
    struct Icons {
        int list;
        uint32_t key;
        int icons;
    };
    // A fan key of 70 gives 17 icons; for strength, 1000 gives 14, 200 none and 275 one.
    for (const Icons& c : {Icons{kRankLeagueFans, 70, 17}, Icons{kRankStrongestLeague, 1000, 14},
                           Icons{kRankStrongestLeague, 200, 0}, Icons{kRankStrongestLeague, 275, 1}})
        EXPECT_EQ(LeagueIconCount(c.list, c.key), c.icons) << c.list << " " << c.key;

    struct Measure {
        int category;
        int list;
        uint32_t key;
        const char* text;
    };
    // Trend keys are centred on 1000, so 1800 reads 80% and 500 reads -50%; the rating key is 600
    // less the grade in hundredths, so 325 reads 2.75; national strength 1234 reads with a comma,
    // and Complement keys read back as their plain value.
    const Measure measures[] = {
        {kRankPlayers, kRankBestTrend, 1800, "80%"},
        {kRankPlayers, kRankBestTrend, 500, "-50%"},
        {kRankNations, kRankNationalStrength, 1234, "123,4"},
        {kRankPlayers, kRankAverageRating, 600 - 275, "2.75"},
        {kRankPlayers, kRankUselessPlayer, Complement(987), "98.7 %"},
        {kRankPlayers, kRankUnderpaid, Complement(64), "64 %"},
    };
    for (const Measure& c : measures)
        EXPECT_EQ(RankingMeasureText(c.category, c.list, c.key), c.text) << c.category << "/" << c.list;

    // A rising trend grows from the middle to the right, a falling one as
    // far to the left.
    constexpr Rect kCell{100, 0, 400, 20};
    // The cell's middle is x 250 and each half is 150 wide; +80% grows 120 pixels to the right,
    // -80% (key 200) the same 120 to the left, and 1000 is flat.
    EXPECT_EQ(TrendBar(kCell, 1800), (Rect{250, 0, 370, 20}));
    EXPECT_EQ(TrendBar(kCell, 1000).Width(), 0);
    EXPECT_EQ(TrendBar(kCell, 200), (Rect{130, 0, 250, 20}));
}

TEST_F(RankingLists, LeagueClimateShrinksWithTheLevelAndWhenPassive) {
    for (const auto& club : League(1).clubs)
        club->fanAmount = 0x0A;  // an average of 100
    // For "Low", a fan average of 100 gives 64; passive cuts it to 51, four fifths of 64 rounded
    // down.
    EXPECT_EQ(LeagueKey(League(1), kRankLeagueFans), 64u);
    League(1).flags |= kLeaguePassive;
    EXPECT_EQ(LeagueKey(League(1), kRankLeagueFans), 51u);

    for (const auto& player : Club(1, 0).squad)
        player->strengthTalent = 0x52;
    // The passive flag is cleared first, so the strength key is taken unreduced: the club's
    // strength in tenths.
    League(1).flags &= static_cast<uint8_t>(~kLeaguePassive);
    const uint32_t strength = LeagueKey(League(1), kRankStrongestLeague);
    EXPECT_EQ(strength, static_cast<uint32_t>(Club(1, 0).GetStrength() * 10));  // not scaled for level 3
    League(1).flags |= kLeaguePassive;
    EXPECT_EQ(LeagueKey(League(1), kRankStrongestLeague), strength * 4 / 5);
}

// With "Low" passive, C is left out of the poorest, richest and ticket lists despite its debt of
// 9000, yet it still ranks by experience.
TEST_F(RankingLists, APassiveLeaguesClubsStayOutOfTheMoneyLists) {
    League(1).flags |= kLeaguePassive;
    Club(0, 0).capital = -1000;
    Club(0, 1).capital = 5000;
    Club(1, 0).capital = -9000;
    // Every club is set up alike, so only the passive flag sets C apart.
    for (const auto& league : Nation().leagues)
        for (const auto& club : league->clubs) {
            club->account.SetProfessional(1);
            club->account.ApplyProfessionalSize();
            club->account.SetAdmissionFee(kBenchAdmission, 700);
            club->squad[0]->allMatches = 3;
        }
    struct Case {
        int list;
        std::vector<std::string> ranked;
    };
    const Case cases[] = {
        {kRankPoorestClubs, {"A", "B"}},
        {kRankRichestClubs, {"B", "A"}},
        {kRankTicketPrices, {"A", "B"}},
        {kRankExperiencedTeam, {"A", "B", "C"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Ranked(kRankTeams, c.list), c.ranked) << c.list;
}

// Equal birthdays keep the walk's order; a player without a grade stays out
// of "best average rating", one without transfer value out of the salary
// lists; the user's club ranks by the manager's own salary.
TEST_F(RankingLists, PlayersAndClubsAreLeftOutOrRankedAsTheirListSays) {
    // No player has a birthday set, so the oldest-player list keeps the walk's order: leagues,
    // then clubs, then squads.
    const std::vector<std::string> everyone = {"A 0", "A 1", "B 0", "B 1", "C 0", "C 1"};
    EXPECT_EQ(Ranked(kRankPlayers, kRankOldestPlayer), everyone);

    // Only C 1 has a grade, so the five without one stay out.
    Club(1, 0).squad[1]->averageGrade = 2.5f;
    EXPECT_EQ(Ranked(kRankPlayers, kRankAverageRating), std::vector<std::string>{"C 1"});

    // A 1 loses its transfer value and drops from the underpaid list.
    Club(0, 0).squad[1]->styleTraits |= CPlayer::kNoTransferValue;
    EXPECT_EQ(Ranked(kRankPlayers, kRankUnderpaid), (std::vector<std::string>{"A 0", "B 0", "B 1", "C 0", "C 1"}));

    // A is ranked by its coach contract of 50000 and C, the user's club, by the manager's 90000,
    // which puts C first; B has no coach salary and stays out.
    CFinance& account = Club(0, 0).account;
    account.SetProfessional(1);
    account.ApplyProfessionalSize();
    ContractRecord coach;
    coach.amount = 50000;
    coach.term = 2;
    account.SetContract(kContractCoach, coach);
    g_manager.club = &Club(1, 0);
    g_manager.salary = 90000;
    EXPECT_EQ(Ranked(kRankTeams, kRankCoachSalary), (std::vector<std::string>{"C", "A"}));
}

// A measure outside its key's range stops at the range's end, never wraps
// round to rank first: a grade worse than 6.0 leaves the player out of
// "best average rating", net assets beyond 32 bits keep their sign.
TEST_F(RankingLists, MeasuresBeyondTheKeysRangeDoNotWrapToTheTop) {
    // Under 600 less the grade, 6.5 would give -50; the player stays out instead of wrapping round
    // to a huge key.
    Club(0, 0).squad[0]->averageGrade = 6.5f;
    Club(1, 0).squad[1]->averageGrade = 2.5f;
    EXPECT_EQ(Ranked(kRankPlayers, kRankAverageRating), std::vector<std::string>{"C 1"});

    for (CTeam* club : {&Club(0, 0), &Club(0, 1)}) {
        club->account.SetProfessional(1);
        club->account.ApplyProfessionalSize();
    }
    // A billion of income on top of INT32_MAX, and a billion of cost below INT32_MIN, both run
    // past 32 bits; A must still lead, and B, if ranked at all, comes after C's 1000.
    Club(0, 0).capital = INT32_MAX;
    Club(0, 0).account.Book(kIncomeSponsors, 1000000000);
    Club(0, 1).capital = INT32_MIN;
    Club(0, 1).account.Book(kCostPlayer, 1000000000);
    Club(1, 0).capital = 1000;
    const std::vector<std::string> richest = Ranked(kRankTeams, kRankRichestClubs);
    ASSERT_FALSE(richest.empty());
    EXPECT_EQ(richest.front(), "A");
    EXPECT_NE(std::find(richest.begin(), richest.end(), "C"), richest.end());
    const auto c = std::find(richest.begin(), richest.end(), "C");
    const auto b = std::find(richest.begin(), richest.end(), "B");
    EXPECT_TRUE(b == richest.end() || b > c) << "the deepest debt ranks below the rest";
}

TEST_F(RankingLists, TheSortChoiceAndTheFirstRowAreKeptInRange) {
    struct Case {
        int sortBefore;
        int firstBefore;
        int sortAfter;
        int firstAfter;
    };
    // The sort choice is clamped to 0..1 and the first row to 0..1 for this two-club list.
    for (const Case& c : {Case{5, 7, 1, 1}, Case{-3, -1, 0, 0}, Case{1, 1, 1, 1}}) {
        sortChoice = c.sortBefore;
        first = c.firstBefore;
        Draw(kRankTeams, kRankTicketPrices);
        EXPECT_EQ(sortChoice, c.sortAfter) << c.sortBefore;
        EXPECT_EQ(first, c.firstAfter) << c.firstBefore;
        EXPECT_EQ(total, 2);
        EXPECT_EQ(title, "most expensive tickets");
    }
    // Other lists leave the sort choice alone; the world's lists do not scroll.
    sortChoice = 5;
    Draw(kRankTeams, kRankPoorestClubs);
    EXPECT_EQ(sortChoice, 5);
    Draw(kRankWorld, 0);
    EXPECT_EQ(total, 0);
    EXPECT_EQ(title, "financial world");
}

TEST_F(RankingLists, AListWithoutKeysPaintsBandsWithTheirRanksAlone) {
    // With no continents nothing is ranked, yet each band below the heading still writes its rank,
    // so the texts are exactly "1." to "19.".
    world.continents.clear();
    std::vector<std::string> rows;
    for (const TextRecord& t : Draw(kRankPlayers, kRankSickestPlayer))
        if (t.rect.top > 0)
            rows.push_back(t.utf8);
    std::vector<std::string> ranks;
    for (int rank = 1; rank < kRows; ++rank)
        ranks.push_back(Format("%d.", rank));
    EXPECT_EQ(rows, ranks);
}

TEST_F(RankingLists, NegativeFortuneInLightRedAndTheUsersClubHighlighted) {
    // B's debt of 1.5 million reads as "1.50 m" with its currency sign; the check on B's name
    // takes effect because B is set as the user's club.
    Club(0, 1).capital = -1500000;
    g_manager.club = &Club(0, 1);
    bool seen = false;
    for (const TextRecord& t : Draw(kRankTeams, kRankPoorestClubs))
        if (t.utf8 == Cp1252ToUtf8("1.50 m \x80")) {
            EXPECT_EQ(t.colour, Rgb(255, 128, 128));
            seen = true;
        } else if (t.utf8 == "B") {
            EXPECT_EQ(t.colour, Skin(17));
        }
    EXPECT_TRUE(seen);
}

// The columns lie on sixteen equal grid columns of the width: the last one
// ends with the sixteenth, what is left over at the right belongs to no
// cell, and a text has the whole of its cell.
TEST_F(RankingLists, ColumnsLieOnSixteenGridColumnsOfTheWidth) {
    // 810 over sixteen gives grid columns of 50 with 10 pixels left over.
    constexpr Rect kWide{0, 0, 810, 420};  // grid columns of 50, 10 pixels over
    constexpr int kRowHeight = 21;
    Club(0, 1).capital = -1500000;
    const std::vector<TextRecord> texts = Draw(kRankTeams, kRankPoorestClubs, kWide);
    struct Case {
        std::string text;
        Rect rect;
    };
    // The position sits on grid column 0, the name on columns 1 to 6, the league on column 12, and
    // the fortune on columns 13 to 15, ending at 800 rather than 810.
    const Case cases[] = {
        {"pos.", {0, 0, 50, kRowHeight}},
        {"lg", {600, 0, 650, kRowHeight}},
        {"fortune", {650, 0, 800, kRowHeight}},
        {"1.", {0, kRowHeight, 50, 2 * kRowHeight}},
        {"B", {50, kRowHeight, 350, 2 * kRowHeight}},
        {Cp1252ToUtf8("1.50 m \x80"), {650, kRowHeight, 800, 2 * kRowHeight}},
    };
    for (const Case& c : cases) {
        // Each text is found by its first match, so each string looked for must be written once.
        const auto t = std::find_if(texts.begin(), texts.end(), [&c](const TextRecord& r) { return r.utf8 == c.text; });
        ASSERT_NE(t, texts.end()) << c.text;
        EXPECT_EQ(t->rect, c.rect) << c.text;
    }
}

// The heading is cushions on the grid alone: what lies right of the
// sixteenth grid column stays as it was, while the ranked rows' bands run
// across the whole width.
TEST_F(RankingLists, TheHeadingLeavesWhatLiesBeyondTheGrid) {
    constexpr Rect kWide{0, 0, 810, 420};  // grid columns of 50, 10 pixels over
    constexpr int kRowHeight = 21;
    constexpr Colour kUnder = Rgb(1, 2, 3);
    Bitmap surface(kWide.Width(), kWide.Height());
    RecordingDeviceContext dc(&surface);
    dc.FillRect(kWide, kUnder);
    world.DrawRankingLists(kRankTeams, kRankPoorestClubs, kRows, first, sortChoice, total, title, kWide, dc);
    // x 800 and 809 lie past the sixteenth grid column: the heading leaves them as painted before,
    // while the first ranked row's band covers them.
    for (int x : {800, 809}) {
        EXPECT_EQ(surface.GetPixel(x, kRowHeight / 2), kUnder) << x;
        EXPECT_NE(surface.GetPixel(x, kRowHeight + kRowHeight / 2), kUnder) << x;
    }
    // 799 is the last pixel of the grid, so the heading paints it.
    EXPECT_NE(surface.GetPixel(799, kRowHeight / 2), kUnder);
}

}  // namespace ranking_lists_test
