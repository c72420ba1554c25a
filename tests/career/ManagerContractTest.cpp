#include <gtest/gtest.h>

#include "tests/career/ManagerFixture.h"
#include "world/Finance.h"
#include "world/NoClubTeam.h"

namespace manager_contract_test {

// An extension option, the club's or his, adds a season to his contract and
// is spent, in his terms and in the club's record, whose flag for the other
// side stays. Without the option, or without a club, nothing changes.
TEST(ManagerContract, AnExtensionOptionAddsASeasonOnce) {
    struct Case {
        const char* what;
        bool managerSide;
        uint8_t option;
        bool club;
        bool used;
    };
    const Case cases[] = {
        {"the club's option", false, 1, true, true},
        {"his option", true, 1, true, true},
        {"the club holds none", false, 0, true, false},
        {"he holds none", true, 0, true, false},
        {"no club", false, 1, false, false},
    };
    for (const Case& c : cases) {
        ManagerAtClub m;
        g_manager.contractYears = 1;
        g_manager.salary = 60000;
        g_manager.clubExtensionOption = 1;
        g_manager.managerExtensionOption = 1;
        (c.managerSide ? g_manager.managerExtensionOption : g_manager.clubExtensionOption) = c.option;
        g_manager.StartClubSeason(true);  // the record takes his terms
        CTeam& club = m.Club();
        if (!c.club)
            g_manager.PlaceWithoutClub();
        const ContractRecord before = club.account.GetContract(kContractManager);

        g_manager.UseExtensionOption(c.managerSide);

        const ContractRecord after = club.account.GetContract(kContractManager);
        const uint8_t& option = c.managerSide ? g_manager.managerExtensionOption : g_manager.clubExtensionOption;
        const uint8_t& other = c.managerSide ? g_manager.clubExtensionOption : g_manager.managerExtensionOption;
        EXPECT_EQ(g_manager.contractYears, c.used ? 2 : 1) << c.what;
        EXPECT_EQ(option, c.used ? 0 : c.option) << c.what;
        EXPECT_EQ(other, 1) << c.what;
        EXPECT_EQ(after.term, c.used ? 2u : before.term) << c.what;
        EXPECT_EQ(c.managerSide ? after.secondFlag : after.firstFlag, c.used ? false : c.option != 0) << c.what;
        EXPECT_EQ(c.managerSide ? after.firstFlag : after.secondFlag, true) << c.what;
    }
}

}  // namespace manager_contract_test
