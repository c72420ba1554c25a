#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "career/PlayerEvents.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace player_events_in_game_test {

const std::filesystem::path kProgramFolder = CORVANTA_PROGRAM_DIR;
constexpr const char* kClub = "SV Zellmouth";
constexpr uint32_t kSeed = 5;
constexpr int kDays = 140;
constexpr unsigned kEventBox = 0x221;

// The events that happened to the user's club, in their order.
class UsersEvents : public PlayerEventListener {
public:
    void EventHappened(const CTeam& team, int event) override {
        if (&team == g_manager.club)
            events.push_back(event);
    }
    std::vector<int> events;
};

// Twenty weeks of a new game on the real main window: each event of the
// user's club, drawn in the day's training, comes up as one event box with
// its title, answered from the runner's script; the computer's clubs have
// theirs unseen.
TEST(PlayerEventsInGame, TheUsersClubMeetsEachEventInABox) {
    HeadlessGameWindow game({kProgramFolder / "Welt.kwl", {}});
    ASSERT_EQ(game.Error(), "");
    UsersEvents users;
    const PlayerEventScope listening(users);
    ASSERT_TRUE(game.StartNewGame(kClub, kSeed));
    for (int day = 0; day < kDays; ++day)
        ASSERT_TRUE(game.RunDay());

    std::vector<std::string> eventBoxes;
    for (const ModalRecord& box : game.Boxes().Records())
        if (box.flags == kEventBox)
            eventBoxes.push_back(box.title);
    ASSERT_FALSE(users.events.empty());
    std::vector<std::string> titles;
    for (int event : users.events)
        titles.push_back(g_playerEventTitles[event]);
    EXPECT_EQ(eventBoxes, titles);
}

}  // namespace player_events_in_game_test
