#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/GameView.h"
#include "platform/ModalRunner.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "tools/match-day-save/TransferDecisionsEve.h"
#include "transfers/ListingOffer.h"
#include "world/Diary.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

namespace transfer_decisions_eve_test {

const std::filesystem::path kProgramFolder = CORVANTA_PROGRAM_DIR;
constexpr const char* kClub = "SV Zellmouth";
constexpr uint32_t kSeed = 1;
constexpr int kDayLimit = 14;
// The club's young back with a one-year contract, whom a club of the
// nation short of backs wants; the real-window test of a sale lists him.
constexpr size_t kYoungBack = 14;

// The squad indexes of the club's players whose transfer talks the diary
// holds from today on.
std::vector<int> PlayersBookedForTalks() {
    std::vector<int> players;
    const int today = GetSeasonDayIndex(g_gameDate);
    for (int day = today; day < today + TransferEntry::kMaxTalksOffset; ++day) {
        const size_t head = g_manager.daySlots[static_cast<size_t>(day)];
        if (head != 0 && DiaryKindOf(g_manager.diary[head]) == DiaryKind::kOwnPlayerTalks)
            players.push_back(DiaryValueOf(g_manager.diary[head]));
    }
    return players;
}

// Lists him as the transfer status dialog does once his consent is paid
// for, with the price left to the talks.
bool ListWithPaidConsent(CPlayer& player) {
    ListingOffer offer = EvaluateListing(*g_manager.club, *g_manager.league, player, false,
                                         g_manager.GetInflationPermille());
    offer.willing = true;
    return ListPlayer(*g_manager.nation, *g_manager.club, player, offer, ListingChoice::kNegotiable);
}

struct EveCase {
    const char* name;
    std::optional<size_t> listed;
    std::vector<int> talkedAbout;
};

// The eve is a Sunday, so that the day run from it ends with the weekly
// report and the clubs' decisions. In the game saved then and loaded, as
// the real-window test takes it, those seek a player of the club only when
// he is listed, and then within the days a talk may be put off.
TEST(TransferDecisionsEve, TheClubsSeekOnlyAListedPlayerOfTheUser) {
    const EveCase cases[] = {
        {"nobody listed", std::nullopt, {}},
        {"the young back listed", kYoungBack, {static_cast<int>(kYoungBack)}},
    };
    for (const EveCase& c : cases) {
        SCOPED_TRACE(c.name);
        HeadlessGameWindow game({kProgramFolder / "Welt.kwl", {}});
        ASSERT_EQ(game.Error(), "");
        ASSERT_TRUE(game.StartNewGame(kClub, kSeed));
        ASSERT_TRUE(RunToTransferDecisionsEve(game, kDayLimit));
        EXPECT_EQ(g_gameDate.DayOfWeek(), Weekday::kSunday);
        AwaitListedPlayers();
        game.Boxes().Script(ModalAnswer::Input("eve"));
        ASSERT_TRUE(game.View().SaveGame(false));
        game.Boxes().Script(ModalAnswer::Input("eve"));
        ASSERT_TRUE(game.View().LoadGame());
        if (c.listed) {
            ASSERT_LT(*c.listed, g_manager.club->squad.size());
            ASSERT_TRUE(ListWithPaidConsent(*g_manager.club->squad[*c.listed]));
        }
        ASSERT_TRUE(game.RunDay());
        EXPECT_EQ(g_gameDate.DayOfWeek(), Weekday::kMonday);
        EXPECT_EQ(PlayersBookedForTalks(), c.talkedAbout);
    }
}

}  // namespace transfer_decisions_eve_test
