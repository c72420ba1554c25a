/*
 * Checks how players develop over a half year: EffectiveTrend's damping above the limit and its
 * June cut for players short of matches, the certain rise or fall at the ends of the trend scale,
 * where DevelopUserPlayer and DevelopComputerPlayer differ, and what a PlayerDevelopment row
 * reports through Kind, Pictures and Changed. Each check fixes the game date with a GameDateScope
 * and seeds the random generator right before a develop call, so every run sees the same draws.
 * The fixture makes the sample world's first club the user's club and then compares the squad
 * report of CWorld::DoHalfYearLeagueStep with the squad itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/Random.h"
#include "tests/world/PlayerSamples.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/PlayerDevelopment.h"
#include "world/Team.h"
#include "world/World.h"

namespace player_development_test {

// In June the matches played decide a cut of the trend; the December cases show that in December
// they do not count.
const Date kJune(2012, 6, 15);
const Date kDecember(2012, 12, 15);

TEST(PlayerDevelopment, TheEffectiveTrendIsDampedAboveTheLimitAndCutForThoseShortOfMatchesInJune) {
    struct Case {
        const char* what;
        Date date;
        int trend, strength, limit, matches, matchDays, penalty;
        int expected;
    };
    // Worked numbers: one class above the limit halves 1000 to 500; three above divide 801 by 8 to
    // 100, the rest dropped; short in June the user's penalty turns 200 into -800, the computer's
    // into 100; 400 one class above is first halved to 200, then cut to 100. Five matches fall
    // short where six are enough.
    const Case cases[] = {
        {"at the limit", kDecember, 999, 6, 6, 0, 30, kUserBenchPenalty, 999},
        {"one class above: halved", kDecember, 1000, 7, 6, 0, 30, kUserBenchPenalty, 500},
        {"three above: an eighth, whole numbers", kDecember, 801, 9, 6, 0, 30, kUserBenchPenalty, 100},
        {"a falling trend is not damped", kDecember, -300, 9, 6, 0, 30, kUserBenchPenalty, -300},
        {"December: the matches do not count", kDecember, 200, 6, 6, 0, 30, kUserBenchPenalty, 200},
        {"June, short of matches: the user's whole scale", kJune, 200, 6, 6, 5, 30, kUserBenchPenalty, -800},
        {"June, not below -1000", kJune, -500, 6, 6, 5, 30, kUserBenchPenalty, -1000},
        {"June, short of matches: the computer's tenth", kJune, 200, 6, 6, 5, 30, kComputerBenchPenalty, 100},
        {"June, enough matches (30 x 6 / 30)", kJune, 200, 6, 6, 6, 30, kUserBenchPenalty, 200},
        {"damped first, then cut", kJune, 400, 7, 6, 0, 30, kComputerBenchPenalty, 100},
    };
    // Each case opens its own date scope, so the date goes back when the iteration ends.
    for (const Case& c : cases) {
        GameDateScope date(c.date);
        EXPECT_EQ(EffectiveTrend(c.trend, c.strength, c.limit, c.matches, c.matchDays, c.penalty), c.expected)
            << c.what;
    }
}

TEST(PlayerDevelopment, ATrendOf999AlwaysRisesAndMinus1000AlwaysFalls) {
    // A fixed seed makes the 2000 draws repeat, and asserting on each draw shows the two ends are
    // certain, not just likely.
    SeedRandom(11);
    for (int draw = 0; draw < 2000; ++draw) {
        ASSERT_TRUE(DrawsRise(999));
        ASSERT_TRUE(DrawsFall(-1000));
    }
}

// A seed whose first draw is the lowest that a per-mille draw can give
// (0 of 1000); the seeds before it give no such draw.
uint32_t SeedOfLowestDraw() {
    // Seeds are tried upward from 1; the product below 32768 is the case where scaling the draw to
    // per mille gives 0.
    for (uint32_t seed = 1;; ++seed) {
        SeedRandom(seed);
        if (Rand() * 1000 < 32768)
            return seed;
    }
}

// 28 years old, class 5, talent 0 (his class far above 2 x talent + 4), an
// average form of 14: his trend is 5, and with the form of a normal player
// it is 0.
std::unique_ptr<CPlayer> Veteran(float averageForm) {
    // Born in March 1984, he is 28 on both 2012 dates; the class goes in the high nibble and the
    // talent, here 0, in the low one.
    auto p = std::make_unique<CPlayer>();
    p->birthday = PackDate(Date(1984, 3, 1));
    p->strengthTalent = 5 << 4;
    p->averageForm = averageForm;
    // Thirty league matches keep him clear of the June cut unless a case lowers them.
    p->leagueMatches = 30;
    return p;
}

TEST(PlayerDevelopment, TheUsersAndTheComputersRulesDifferWhereTheyShould) {
    GameDateScope date(kDecember);
    // Found once, then set again before each develop call, so the user's and the computer's player
    // get the same first draw.
    const uint32_t lowest = SeedOfLowestDraw();
    struct Case {
        const char* what;
        float averageForm;
        int userClass, computerClass;
    };
    // At form 10 the trend is 0: the user's player keeps class 5 while the computer's drops to 4
    // on the lowest draw; at form 14 the trend of 5 lifts only the user's player to 6, past the
    // cap that talent 0 sets.
    const Case cases[] = {
        {"a trend of 0 keeps the user's player; the computer's falls on the lowest draw", 10.0f, 5, 4},
        {"a rise passes the talent's cap for the user's player alone", 14.0f, 6, 5},
    };
    for (const Case& c : cases) {
        auto user = Veteran(c.averageForm);
        auto computer = Veteran(c.averageForm);
        SeedRandom(lowest);
        DevelopUserPlayer(*user, 15, 30);
        SeedRandom(lowest);
        DevelopComputerPlayer(*computer, 15, 30);
        EXPECT_EQ(user->GetStrengthClass(), c.userClass) << c.what;
        EXPECT_EQ(computer->GetStrengthClass(), c.computerClass) << c.what;
    }
}

// Each case reseeds with the lowest-draw seed, so the row's kind and picture count follow only
// from the date, form, style bits and matches.
TEST(PlayerDevelopment, TheUsersRowsTellTheKindAndThePictures) {
    const uint32_t lowest = SeedOfLowestDraw();
    struct Case {
        const char* what;
        Date date;
        float averageForm;
        uint16_t style;
        int matches;
        int expectedClass;
        int kind, pictures;
    };
    // A trial from the amateurs together with a held-back return; its case shows such a player
    // develops on his own trend, rising to 6.
    constexpr uint16_t kHeldBack = CPlayer::kTrialFromAmateurs | CPlayer::kReturnHeldBack;
    // The kinds these cases show: 0 with one picture for a trend of 0, 2 with ten pictures for a
    // rise, 3 with ten pictures for a fall.
    const Case cases[] = {
        {"a trend of 0: one picture of the first kind", kDecember, 10.0f, 0, 0, 5, 0, 1},
        {"a small rise", kDecember, 14.0f, 0, 0, 6, 2, 10},
        {"short of matches in June: a sure fall", kJune, 10.0f, 0, 0, 4, 3, 10},
        {"enough matches in June: a trend of 0", kJune, 10.0f, 0, 5, 5, 0, 1},
        {"on trial his own trend does not count", kDecember, 14.0f, CPlayer::kTrialFromYouth, 0, 5, 0, 1},
        {"on trial the matches still count in June", kJune, 14.0f, CPlayer::kTrialFromYouth, 0, 4, 3, 10},
        {"a held-back return develops", kDecember, 14.0f, kHeldBack, 0, 6, 2, 10},
    };
    for (const Case& c : cases) {
        GameDateScope date(c.date);
        auto p = Veteran(c.averageForm);
        p->styleTraits = c.style;
        // Overrides Veteran's 30 matches: 0 falls short in June, while 5 counts as enough there.
        p->leagueMatches = static_cast<uint8_t>(c.matches);
        SeedRandom(lowest);
        const PlayerDevelopment row = DevelopUserPlayer(*p, 15, 30);
        EXPECT_EQ(row.player, p.get()) << c.what;
        EXPECT_EQ(row.oldStrength, 5) << c.what;
        EXPECT_EQ(p->GetStrengthClass(), c.expectedClass) << c.what;
        EXPECT_EQ(row.Kind(), c.kind) << c.what;
        EXPECT_EQ(row.Pictures(), c.pictures) << c.what;
    }
}

// Seeded once, so each of the 200 runs gets a new draw; runs that do change are skipped and only
// the unchanged rows are checked.
TEST(PlayerDevelopment, WithoutAChangeTheRowShowsOneToNinePictures) {
    GameDateScope date(kDecember);
    SeedRandom(17);
    for (int run = 0; run < 200; ++run) {
        auto p = Veteran(14.0f);  // a trend of 5 seldom rises
        const PlayerDevelopment row = DevelopUserPlayer(*p, 15, 30);
        if (row.Changed())
            continue;
        EXPECT_EQ(p->GetStrengthClass(), 5);
        EXPECT_GE(row.Pictures(), 1);
        EXPECT_LE(row.Pictures(), 9);
    }
}

// Class 1, talent 1, no matches in June: the fall is certain, the class cannot go below 1, yet the
// row still reports a change.
TEST(PlayerDevelopment, AClassAtItsEndStaysThereButTheRowShowsTheChange) {
    GameDateScope date(kJune);
    auto p = Veteran(10.0f);
    p->strengthTalent = 1 << 4;
    p->leagueMatches = 0;
    const PlayerDevelopment row = DevelopUserPlayer(*p, 15, 30);
    EXPECT_EQ(p->GetStrengthClass(), 1);
    EXPECT_TRUE(row.Changed());
}

// The sample world with the user at its first club, half a season played
// by nobody: every player is short of matches in June.
class SquadDevelopmentOnTheSampleWorld : public ::testing::Test {
protected:
    // Walks to the first league of the first nation of the first continent and makes its first
    // club the manager's club.
    void SetUp() override {
        world = MakeSampleWorld();
        league = world->continents[0]->nations[0]->leagues[0].get();
        club = league->clubs[0].get();
        g_manager.club = club;
    }
    // Puts the no-club team back and clears the world pointer, so no global points into the world
    // the fixture frees after this.
    void TearDown() override {
        g_manager.club = &g_noClubTeam;
        g_manager.world = nullptr;
    }

    std::unique_ptr<CWorld> world;
    CLeague* league = nullptr;
    CTeam* club = nullptr;
};

TEST_F(SquadDevelopmentOnTheSampleWorld, TheReportHoldsEveryPlayerOfTheUsersSquadWithHisChange) {
    // Both dates run so the June cut and the December rules are each checked on the same squad.
    for (const Date& d : {kJune, kDecember}) {
        GameDateScope date(d);
        SeedRandom(21);
        // Classes in squad order; the report's rows are expected in that same order, one per
        // player.
        std::vector<int> before;
        for (const auto& p : club->squad)
            before.push_back(p->GetStrengthClass());

        const std::optional<SquadDevelopment> squad = world->DoHalfYearLeagueStep();

        ASSERT_TRUE(squad.has_value());
        EXPECT_EQ(squad->team, club);
        EXPECT_EQ(squad->matchDays, league->GetRegularMatchDayCount());
        ASSERT_EQ(squad->players.size(), club->squad.size());
        int changes = 0;
        for (size_t i = 0; i < club->squad.size(); ++i) {
            const PlayerDevelopment& row = squad->players[i];
            const int now = club->squad[i]->GetStrengthClass();
            EXPECT_EQ(row.player, club->squad[i].get());
            EXPECT_EQ(row.oldStrength, before[i]);
            if (row.Changed()) {
                ++changes;
                // A kind 3 row moved the class down one, any other change up one, clamped to the 1
                // to 15 range.
                EXPECT_EQ(now, std::clamp(before[i] + (row.Kind() == 3 ? -1 : 1), 1, 15)) << i;
            } else {
                EXPECT_EQ(now, before[i]) << i;
            }
        }
        // At least one player must have changed on each date, so a report with no changes would
        // fail here.
        EXPECT_GT(changes, 0);
    }
}

TEST_F(SquadDevelopmentOnTheSampleWorld, WithoutAClubThereIsNoReport) {
    g_manager.club = &g_noClubTeam;
    GameDateScope date(kDecember);
    // With the no-club team as the manager's club the step returns an empty optional instead of a
    // report.
    EXPECT_FALSE(world->DoHalfYearLeagueStep().has_value());
}

}  // namespace player_development_test
