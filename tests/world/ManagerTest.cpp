/*
 * Checks the manager's starting values, what ResetCareerState clears and what it keeps, and that
 * AddNews stores a line only once a news list has been attached.
 */
#include <gtest/gtest.h>

#include "platform/Date.h"
#include "world/Manager.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"

namespace manager_test {

TEST(Manager, StartsAsANewManagerWithoutClub) {
    CManager manager;
    EXPECT_EQ(manager.lastName, "plastname");
    EXPECT_EQ(manager.firstName, "Pfirstname");
    EXPECT_EQ(manager.coachingLevel, 1);
    // The birthday is held packed, so it is unpacked before it is compared with a Date.
    EXPECT_EQ(UnpackDate(manager.birthday), Date(1980, 1, 1));
    EXPECT_NE(manager.ownPlayer, nullptr);
    // No club is represented by the shared g_noClubTeam object rather than by a null pointer.
    EXPECT_EQ(manager.nationalTeam, &g_noClubTeam);
    EXPECT_EQ(manager.nextClub, &g_noClubTeam);
    EXPECT_EQ(manager.newsList, nullptr);
    // The rest starts as zero, the counters of the club's season too.
    EXPECT_EQ(manager.seasonTicketDaysLeft, 0);
    EXPECT_EQ(manager.daysToNextMatch, 0);
}

TEST(Manager, ResetCareerStateKeepsMoneyAndLevel) {
    CManager manager;
    manager.coachingLevel = 4;
    manager.balance = 12345;
    manager.salary = 90000;
    manager.championships = 3;
    manager.merchandisePrice[0] = 1;
    manager.statisticsBookmarks = {0x02000100};
    manager.statisticsBookmarkNames = {"teams"};
    // The values set just above show which fields the reset touches: the skill groups and prices
    // are rewritten, and salary, titles and bookmarks are cleared.
    manager.ResetCareerState();

    for (int g = 0; g < CManager::kSkillGroups; ++g) {
        // Every group ends at 4, the same value as the coaching level, which the reset leaves
        // alone.
        EXPECT_EQ(manager.skillGroupLevel[g], 4);
        EXPECT_EQ(manager.skillGroupPoints[g], 4);
        EXPECT_EQ(manager.skillGroupProgress[g], 0);
    }
    const std::array<int32_t, 5> prices = {4500, 1600, 1200, 1400, 600};
    for (size_t k = 0; k < prices.size(); ++k)
        EXPECT_EQ(manager.merchandisePrice[k], prices[k]);
    EXPECT_EQ(manager.salary, 0);
    EXPECT_EQ(manager.championships, 0);
    EXPECT_TRUE(manager.statisticsBookmarks.empty());
    EXPECT_TRUE(manager.statisticsBookmarkNames.empty());
    EXPECT_EQ(manager.balance, 12345);
    EXPECT_EQ(manager.coachingLevel, 4);
}

TEST(Manager, NewsNeedsTheWindowsList) {
    CManager manager;
    // With newsList still null this line is dropped, which is why the list below holds only the
    // later news.
    manager.AddNews("lost", CManager::kNewsRed);

    std::vector<std::string> news;
    manager.newsList = &news;
    manager.AddNews("won", CManager::kNewsGreen);
    ASSERT_EQ(news.size(), 1u);
    // The stored line is the text, then one byte each of red, green and blue; kNewsGreen gives 0,
    // 0x60, 0.
    EXPECT_EQ(news[0], std::string("won") + '\0' + '\x60' + '\0');
}

}  // namespace manager_test
