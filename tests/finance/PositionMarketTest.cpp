/*
 * Checks that a PositionMarket built for one computer club finds, for each position and filter,
 * the same players in the same order as the world's own player search limited to that club's
 * nation. The fixture builds a sample world, sets the game date and gives the first nation the
 * second nation's number, so that a one-nation search covers both nations. Each test builds a
 * market once and compares its Search with WorldSearch. The second test also checks that transfer
 * listings made after the market was built are still seen, because only positions are fixed at
 * build time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "finance/PositionMarket.h"
#include "tools/sample-world/SampleWorld.h"
#include "world/Continent.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace position_market_test {

// A club of the sample world's second nation; its first nation shares the
// number, so the nation's searches take in both, in the world's order.
class PositionMarketTest : public ::testing::Test {
protected:
    // Runs before each test, so each test gets a fresh world; the club is the second club of the
    // first league of the second continent's second nation.
    void SetUp() override {
        world = MakeSampleWorld({.players = 20});
        g_gameDate = Date(2004, 8, 1);
        CNation& first = *world->continents[0]->nations[0];
        CNation& nation = *world->continents[1]->nations[1];
        // After this the two nations share one number, so a search by that number takes in both.
        first.nationNumber = nation.nationNumber;
        club.emplace(ComputerClub{nation, *nation.leagues[0], *nation.leagues[0]->clubs[1]});
    }
    // Clears the manager's world pointer so that no later test sees this world once it is gone.
    void TearDown() override { g_manager.world = nullptr; }

    // Takes the filter by value and narrows it to the club's nation and to a single position bit;
    // position 3, for example, gives the mask 0x08.
    std::vector<CPlayer*> WorldSearch(PlayerSearchFilter filter, int position) const {
        filter.oneNation = true;
        filter.nationNumber = club->nation.nationNumber;
        filter.positionMask = static_cast<uint8_t>(1u << position);
        std::vector<CPlayer*> found;
        world->SearchPlayers(found, filter);
        return found;
    }

    static std::vector<CPlayer*> MarketSearch(const PositionMarket& market, int position,
                                              const PlayerSearchFilter& filter) {
        std::vector<CPlayer*> found;
        market.Search(position, filter, found);
        return found;
    }

    std::unique_ptr<CWorld> world;
    std::optional<ComputerClub> club;
};

TEST_F(PositionMarketTest, FindsWhatTheWorldSearchFindsAtEachPosition) {
    struct Case {
        const char* what;
        uint16_t strength;
        uint8_t talent;
        uint32_t age;
        bool listedOnly;
        bool contractEndsOnly;
    };
    const Case cases[] = {
        {"everyone", 0, 0, 0, false, false},
        {"strong and talented", 0x7C0, 0x0C, 0, false, false},
        {"of prime age", 0, 0, 0xFFC0, false, false},
        {"listed", 0, 0, 0, true, false},
        {"with contracts that end", 0x3E, 0x03, 0x1F, false, true},
    };
    // One market built before the loop serves all five filters, which shows that its stored data
    // does not depend on the filter.
    const PositionMarket market(*club);
    size_t total = 0;
    for (const Case& c : cases) {
        PlayerSearchFilter filter;
        filter.strengthMask = c.strength;
        filter.talentMask = c.talent;
        filter.ageMask = c.age;
        filter.listedOnly = c.listedOnly;
        filter.contractEndsOnly = c.contractEndsOnly;
        for (int p = 0; p < kPositionCount; ++p) {
            const std::vector<CPlayer*> found = WorldSearch(filter, p);
            EXPECT_EQ(MarketSearch(market, p, filter), found) << c.what << " at position " << p;
            total += found.size();
        }
    }
    // Stops the test from passing on empty results alone.
    EXPECT_GT(total, 0u) << "the cases find someone";
}

// The market keeps who plays where; the transfer list is read at the search.
TEST_F(PositionMarketTest, SeesListingsMadeAfterItWasBuilt) {
    const PositionMarket market(*club);
    // A player from another league's club, listed only after the market exists.
    CPlayer& player = *club->nation.leagues[1]->clubs[2]->squad[4];
    const int position = player.GetPosition();
    PlayerSearchFilter listed;
    listed.listedOnly = true;
    ASSERT_TRUE(club->nation.AddToTransferList(&player, 0, false, false, false));
    const std::vector<CPlayer*> found = MarketSearch(market, position, listed);
    EXPECT_NE(std::find(found.begin(), found.end(), &player), found.end());
    // Beyond finding him, the whole result must still match the world search in content and order.
    EXPECT_EQ(found, WorldSearch(listed, position));
}

}  // namespace position_market_test
