#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "career/NationInfoDialog.h"
#include "finance/IncomeFormulae.h"
#include "finance/InterestRates.h"
#include "world/Diary.h"
#include "tests/career/ManagerFixture.h"

namespace manager_season_start_test {

// The world's season start: three transfer talks again, his club's values
// as the season's week 0, no home matches counted yet; at his own club (the
// board's two job-safe flags) the salary of the highest competence.
TEST(ManagerSeasonStart, RecordsWeekZeroAndStartsTheCounts) {
    struct Case {
        const char* what;
        bool club;
        bool ownClub;
    };
    const Case cases[] = {
        {"his club", true, false},
        {"his own club", true, true},
        {"no club", false, false},
    };
    for (const Case& c : cases) {
        ManagerAtClub m;
        CTeam& club = m.Club();
        CLeague& league = *g_manager.league;
        club.teamSpirit = 130;
        club.fightingSpirit = 80;
        club.fanReputation = 44;
        club.clubConfidence = 61;
        league.tableOrder = {1, 2, 4, 5, 3, 6};  // his club (entry 3) fifth
        if (c.ownClub)
            club.flags |= kTeamJobSafetyCounter;
        if (!c.club)
            g_manager.PlaceWithoutClub();
        g_manager.salary = 1234;
        g_manager.transferTalksLeft = 0;
        g_manager.homeMatchCount = 7;
        g_manager.weeklyTeamSpirit[0] = g_manager.weeklyFanReputation[0] = 99;

        g_manager.StartNewSeason();

        EXPECT_EQ(g_manager.transferTalksLeft, 3) << c.what;
        EXPECT_EQ(g_manager.homeMatchCount, 0) << c.what;
        if (c.club) {
            EXPECT_EQ(g_manager.weeklyTeamSpirit[0], 130) << c.what;
            EXPECT_EQ(g_manager.weeklyFightingSpirit[0], 80) << c.what;
            EXPECT_EQ(g_manager.weeklyFanReputation[0], 44) << c.what;
            EXPECT_EQ(g_manager.weeklyConfidence[0], 61) << c.what;
            EXPECT_EQ(g_manager.weeklyStrength[0], static_cast<uint8_t>(club.GetStrength())) << c.what;
            EXPECT_EQ(g_manager.weeklyFitness[0], club.GetAverageFitness()) << c.what;
            EXPECT_EQ(g_manager.weeklyFreshness[0], club.GetAverageFreshness()) << c.what;
            EXPECT_EQ(g_manager.weeklyTablePosition[0], 5) << c.what;
        } else {
            // The no-club team's values stand for the week.
            EXPECT_EQ(g_manager.weeklyTeamSpirit[0], g_noClubTeam.teamSpirit) << c.what;
            EXPECT_EQ(g_manager.weeklyFanReputation[0], g_noClubTeam.fanReputation) << c.what;
        }
        const int32_t expected =
            c.ownClub ? static_cast<int32_t>(CalcStaffSalary(10, league.division, league.IsProfessional())) : 1234;
        EXPECT_EQ(g_manager.salary, expected) << c.what;
    }
}

// The diary starts afresh: no day keeps what the old season booked, only
// the marker stands, the season's counts are back, and the commitments
// cost what the club's income of the new season says (without a club, the
// stand-in's in his league).
TEST(ManagerSeasonStart, StartsTheDiaryAfresh) {
    for (const bool club : {true, false}) {
        ManagerAtClub m;
        if (!club)
            g_manager.PlaceWithoutClub();
        g_manager.diary = {kDiaryMarker, DiaryHeadWord(DiaryKind::kContractExtension, 3, 0)};
        g_manager.daySlots[120] = 1;
        g_manager.remainingCount.fill(0);
        g_manager.commitmentCostBase.fill(-1);

        g_manager.StartNewSeason();

        EXPECT_EQ(g_manager.diary, std::vector<uint32_t>{kDiaryMarker}) << club;
        EXPECT_TRUE(std::all_of(g_manager.daySlots.begin(), g_manager.daySlots.end(), [](uint16_t s) { return s == 0; }))
            << club;
        EXPECT_TRUE(std::equal(g_commitmentStartCounts.begin(), g_commitmentStartCounts.end(),
                               g_manager.remainingCount.begin()))
            << club;
        CTeam& payer = club ? m.Club() : g_noClubTeam;
        const int64_t income = payer.account.CalcSeasonIncome(*g_manager.league, payer, g_interestRates.investmentBase);
        // The press conference: 2 per mille of the income, halved, rounded up.
        const int64_t half = income * 2 / 1000 / 2;
        EXPECT_GE(g_manager.commitmentCostBase[0], half) << club;
        EXPECT_LE(g_manager.commitmentCostBase[0], half + 100) << club;
        EXPECT_GT(g_manager.commitmentCostBase[0], 0) << club;
    }
}

// Records whom it was asked to show.
struct ShownNations : NationInfoDialog {
    void Show(CWorld& world, CContinent& continent, CNation& nation) override {
        shown.push_back({&world, &continent, &nation});
    }
    struct Shown {
        CWorld* world;
        CContinent* continent;
        CNation* nation;
    };
    std::vector<Shown> shown;
};

// Every season start shows the manager his nation, with a club or
// without; with no dialog installed the season starts without a box.
TEST(ManagerSeasonStart, ShowsTheNationInformation) {
    for (const bool club : {true, false}) {
        ManagerAtClub m;
        if (!club)
            g_manager.PlaceWithoutClub();
        ShownNations dialog;
        NationInfoDialog* previous = SetNationInfoDialog(&dialog);
        g_manager.StartNewSeason();
        SetNationInfoDialog(previous);
        ASSERT_EQ(dialog.shown.size(), 1u) << club;
        EXPECT_EQ(dialog.shown[0].world, g_manager.world);
        EXPECT_EQ(dialog.shown[0].continent, g_manager.continent);
        EXPECT_EQ(dialog.shown[0].nation, g_manager.nation);

        g_manager.StartNewSeason();
        for (const ModalRecord& record : m.runner.Records())
            EXPECT_EQ(record.kind, "job offers") << "no other box without the dialog";
    }
}

}  // namespace manager_season_start_test
