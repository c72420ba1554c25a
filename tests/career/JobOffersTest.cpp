#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Random.h"
#include "tests/career/ManagerFixture.h"
#include "world/League.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"

namespace job_offers_test {

// The clubs and national teams that want the manager. In the small world
// of the fixture (24 clubs, two national teams) clubs whose confidence and
// fans' reputation are 50 want a manager from level 3 on, clubs at 100
// none even at level 10, clubs at 0 any; the national teams want one of
// level 3 and above.

// Seeds far apart: the first draws of small seeds are all small.
constexpr uint32_t kSeedSpread = 0x9E3779B9u;

void SetBacking(ManagerAtClub& m, uint8_t backing) {
    VisitClubs(m.fixture.world, [backing](CNation&, CLeague&, CTeam& club) {
        club.clubConfidence = backing;
        club.fanReputation = backing;
    });
}

std::vector<std::string> Titles(const ManagerAtClub& m) {
    std::vector<std::string> titles;
    for (const ModalRecord& r : m.runner.Records())
        titles.push_back(r.kind + ": " + r.title);
    return titles;
}

// At a season start a search for clubs that finds none is made again as
// though he were a level better, up to level 10; on a Monday, or for
// national teams, once.
TEST(JobOffers, TheSearchForClubsWidensAtASeasonStart) {
    struct Case {
        const char* what;
        uint8_t backing;
        bool seasonStart;
        bool national;
        bool found;
    };
    const Case cases[] = {
        {"a Monday", 50, false, false, false},
        {"a season start", 50, true, false, true},
        {"no club even at level 10", 100, true, false, false},
        {"national teams at a season start", 50, true, true, false},
    };
    for (const Case& c : cases) {
        ManagerAtClub m;
        SetBacking(m, c.backing);
        g_manager.coachingLevel = 1;
        std::vector<CTeam*> offers{&m.Club()};

        EXPECT_EQ(g_manager.CollectJobOffers(offers, c.seasonStart, c.national), c.found) << c.what;

        EXPECT_EQ(offers.empty(), !c.found) << c.what;
        EXPECT_EQ(g_manager.coachingLevel, 1) << c.what;
    }
}

// Of many candidates he hears of one or two on a Monday, two or three at a
// season start, never of his own club or national team; passive leagues
// offer nothing.
TEST(JobOffers, AFewOffersDrawnFromTheCandidates) {
    struct Case {
        const char* what;
        bool seasonStart;
        bool national;
        size_t least, most;
    };
    const Case cases[] = {
        {"clubs on a Monday", false, false, 1, 2},
        {"clubs at a season start", true, false, 2, 3},
        {"national teams: the other one", true, true, 1, 1},
    };
    for (const Case& c : cases) {
        ManagerAtClub m;
        SetBacking(m, 0);
        g_manager.coachingLevel = 5;
        g_manager.nationalTeam = &m.fixture.Nation(0, 0).nationalTeam;
        std::vector<size_t> sizes;
        for (uint32_t seed = 0; seed < 30; ++seed) {
            SeedRandom(seed * kSeedSpread);
            std::vector<CTeam*> offers;
            ASSERT_TRUE(g_manager.CollectJobOffers(offers, c.seasonStart, c.national)) << c.what;
            sizes.push_back(offers.size());
            EXPECT_EQ(std::count(offers.begin(), offers.end(), g_manager.club), 0) << c.what;
            EXPECT_EQ(std::count(offers.begin(), offers.end(), g_manager.nationalTeam), 0) << c.what;
        }
        EXPECT_EQ(*std::min_element(sizes.begin(), sizes.end()), c.least) << c.what;
        EXPECT_EQ(*std::max_element(sizes.begin(), sizes.end()), c.most) << c.what;
    }
    ManagerAtClub m;
    SetBacking(m, 0);
    VisitLeagues(m.fixture.world, [](CNation&, CLeague& league) { league.flags |= kLeaguePassive; });
    std::vector<CTeam*> offers;
    EXPECT_FALSE(g_manager.CollectJobOffers(offers, true, false)) << "passive leagues";
}

// Every season start asks the national teams; the clubs only while he has
// none. Each list is offered in its mode.
TEST(JobOffers, TheSeasonStartOffersJobs) {
    for (const bool club : {true, false}) {
        ManagerAtClub m;
        SetBacking(m, 50);
        g_manager.coachingLevel = 5;
        if (!club)
            g_manager.PlaceWithoutClub();

        g_manager.StartNewSeason();

        std::vector<std::string> expected;
        if (!club)
            expected.push_back("job offers: inquiry of interested clubs");
        expected.push_back("job offers: inquiry of interested nations");
        EXPECT_EQ(Titles(m), expected) << club;
    }
}

// On a Monday, a week in three, clubs ask for him while he has no club
// (not in July) or his contract runs out (February to June), unless he has
// agreed one for next season.
TEST(JobOffers, ClubsAskForHimOnMondays) {
    struct Case {
        const char* what;
        bool club;
        int yearsLeft;
        bool nextContract;
        Date monday;
        bool asked;
    };
    const Case cases[] = {
        {"no club, September", false, 0, false, Date(2003, 9, 1), true},
        {"no club, July", false, 0, false, Date(2003, 7, 14), false},
        {"no club, a contract for next season", false, 0, true, Date(2003, 9, 1), false},
        {"last season, March", true, 1, false, Date(2004, 3, 1), true},
        {"last season, January", true, 1, false, Date(2004, 1, 5), false},
        {"last season, a contract for next season", true, 1, true, Date(2004, 3, 1), false},
        {"two seasons left, March", true, 2, false, Date(2004, 3, 1), false},
    };
    for (const Case& c : cases) {
        int weeksAsked = 0;
        for (uint32_t seed = 0; seed < 30; ++seed) {
            ManagerAtClub m;
            SetBacking(m, 0);
            if (!c.club)
                g_manager.PlaceWithoutClub();
            g_manager.contractYears = c.yearsLeft;
            g_manager.hasNextContract = c.nextContract ? 1 : 0;
            g_gameDate = c.monday;
            SeedRandom(seed * kSeedSpread);

            g_manager.DoWeeklyStep();

            const std::vector<std::string> titles = Titles(m);
            weeksAsked += static_cast<int>(std::count(titles.begin(), titles.end(), "job offers: inquiry of interested clubs"));
        }
        if (c.asked) {
            EXPECT_GT(weeksAsked, 3) << c.what;
            EXPECT_LT(weeksAsked, 20) << c.what;
        } else {
            EXPECT_EQ(weeksAsked, 0) << c.what;
        }
    }
}

}  // namespace job_offers_test
