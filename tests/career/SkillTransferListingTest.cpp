/*
 * Tests ApplyTransferListing, the club-wide transfer-listing effect. The benefit adds one to the
 * manager's free-listing count. The downside sets a squad player's fixed transfer fee from his
 * transfer value and names it, and it refuses amateurs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "career/SkillEffects.h"
#include "platform/Date.h"
#include "world/GameDate.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace skill_transfer_listing_test {

// Both constants use kind 41 and differ only in the flag the tests treat as benefit versus
// downside.
constexpr SkillEffect kFreeListing{41, true, 1};
constexpr SkillEffect kFixedFee{41, false, 1};

// Adds a player with a fixed birthday and strength, a salary of 40000 and three contract years, as
// later checks expect, and returns a reference into the squad, which owns him.
CPlayer& AddPlayer(CTeam& club, bool professional, uint32_t fixedFee) {
    auto p = std::make_unique<CPlayer>();
    p->firstName = "Ola";
    p->lastName = "Dahl";
    p->strengthTalent = 9 << 4 | 3;
    p->birthday = PackDate(Date(1978, 3, 1));
    PlayerContract contract{40000, 500, professional, false, false, 0, 3, fixedFee};
    p->SetContract(contract);
    club.squad.push_back(std::move(p));
    return *club.squad.back();
}

TEST(SkillTransferListing, TheBenefitGivesAFreeListing) {
    // The global count is set first so the step to 3 can be checked whatever earlier tests left
    // there.
    g_manager.freeListingCount = 2;
    CTeam club;
    std::string message;
    EXPECT_TRUE(ApplyTransferListing(kFreeListing, club, message));
    EXPECT_EQ(g_manager.freeListingCount, 3);
    EXPECT_EQ(message, "One player can be put to the transfer list free of charge.");
}

// The downside sets seven tenths of his value as his fixed fee and names
// the fee his contract keeps; an amateur's contract keeps none, and the
// downside does not strike.
TEST(SkillTransferListing, TheDownsideFixesSevenTenthsOfHisValue) {
    // Fixes the game date so the player's age, and with it his transfer value, is the same each
    // run.
    g_gameDate = Date(2003, 7, 7);
    const struct {
        bool professional;
        uint32_t feeBefore;
        bool struck;
    } cases[] = {{true, 0, true}, {true, 900000, true}, {false, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.professional << " " << c.feeBefore);
        CTeam club;
        CPlayer& player = AddPlayer(club, c.professional, c.feeBefore);
        const uint32_t value = player.GetTransferValue(g_manager.GetInflationPermille());
        ASSERT_GT(value, 1000u);
        std::string message;
        EXPECT_EQ(ApplyTransferListing(kFixedFee, club, message), c.struck);
        if (!c.professional) {
            EXPECT_EQ(player.GetFixedTransferFee(), 0u);
            EXPECT_EQ(message, "No player is interested in a fixed transfer fee.");
            continue;
        }
        // Expected fee: seven tenths of the value in whole hundreds, capped at UINT16_MAX
        // hundreds; a value of 1000000 gives 7000 hundreds, a fee of 700000.
        const uint32_t fee = std::min<uint32_t>(value * 7 / 10 / 100, UINT16_MAX) * 100;
        EXPECT_EQ(player.GetFixedTransferFee(), fee);
        // Years and salary must stay as they were; only the fee changes, even over an earlier fee
        // of 900000.
        EXPECT_EQ(player.contractYears, 3);
        EXPECT_EQ(player.GetSalary(), 40000u);
        EXPECT_EQ(message, "The fixed transfer fee of Ola Dahl is changed to " + std::to_string(fee) + " \x80.");
    }
}

TEST(SkillTransferListing, TheDownsideOnAnEmptySquadDoesNothing) {
    CTeam club;
    std::string message;
    // With nobody to choose from, no message is written.
    ApplyTransferListing(kFixedFee, club, message);
    EXPECT_EQ(message, "");
}

}  // namespace skill_transfer_listing_test
