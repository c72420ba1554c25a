#include <gtest/gtest.h>

#include <memory>

#include "squad/AmateurPool.h"
#include "tests/world/PlayerSamples.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace amateur_pool_test {

// A club of the sample world whose amateur team may play in its nation.
class AmateurPoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        world = MakeSampleWorld();
        nation = world->continents[0]->nations[1].get();
        club = nation->leagues[0]->clubs[2].get();
        second = nation->leagues[0]->clubs[3].get();
    }
    void TearDown() override { g_manager.world = nullptr; }

    std::unique_ptr<CWorld> world;
    CNation* nation = nullptr;
    CTeam* club = nullptr;
    CTeam* second = nullptr;
};

TEST_F(AmateurPoolTest, TheAmateurTeamOfTheNationIsThePool) {
    club->amateurTeamName = second->name;
    EXPECT_EQ(FindAmateurTeam(*club, nation), second);
    EXPECT_EQ(&AmateurPool(*club, nation), &second->squad);
    EXPECT_EQ(FindAmateurTeam(*club, nullptr), nullptr);
    for (const char* name : {"", "No Such Club"}) {
        club->amateurTeamName = name;
        EXPECT_EQ(FindAmateurTeam(*club, nation), nullptr) << name;
        EXPECT_EQ(&AmateurPool(*club, nation), &club->amateurs) << name;
    }
}

// At the end of his trial an amateur goes back to the amateur team of the
// nation when there is one, not to the club's own pool.
TEST_F(AmateurPoolTest, ATrialAmateurGoesBackToTheAmateurTeam) {
    GameDateScope date(Date(2023, 7, 31));  // a Monday of the month's last week
    club->amateurTeamName = second->name;
    CPlayer* trial = club->squad[0].get();
    trial->styleTraits = CPlayer::kTrialFromAmateurs;
    const size_t squad = club->squad.size();
    const size_t amateurs = club->amateurs.size();
    const size_t secondSquad = second->squad.size();
    club->RunTrainingUnits(0, 3);
    EXPECT_EQ(club->squad.size(), squad - 1);
    EXPECT_EQ(club->amateurs.size(), amateurs);
    ASSERT_EQ(second->squad.size(), secondSquad + 1);
    EXPECT_EQ(second->squad.back().get(), trial);
    EXPECT_EQ(trial->styleTraits & CPlayer::kOnTrial, 0);
}

}  // namespace amateur_pool_test
