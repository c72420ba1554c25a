/*
 * Takes two season honours pictures of the manager's league. The first has chosen winners; the
 * second comes from an empty SeasonHonours, so every award shows its placeholder. Winners are
 * picked by position in the world's lists, not by merit. The goal getter's league goals are raised
 * to a fixed count for the first picture and put back after it. Each dialog opens with Return
 * queued under one window-system modal runner.
 */
#include "tools/tour/statistics/SeasonHonoursShots.h"

#include "app/GameView.h"
#include "engine/SeasonHonours.h"
#include "platform/DeviceContext.h"
#include "platform/WindowModalRunner.h"
#include "screens/statistics/SeasonHonoursDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Continent.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"
#include "world/World.h"

namespace {

constexpr uint16_t kShownGoals = 187;

// The first player of the league on each position.
AllStarTeam FirstOfEachPosition(const CLeague& league) {
    // Value-initialised, so positions nobody fills stay null. The first player found on a position
    // keeps it, and positions outside 0 to kPositionCount − 1 are skipped.
    AllStarTeam team{};
    for (const auto& club : league.clubs)
        for (const auto& player : club->squad) {
            const int position = player->GetPosition();
            if (position >= 0 && position < kPositionCount && !team[static_cast<size_t>(position)])
                team[static_cast<size_t>(position)] = player.get();
        }
    return team;
}

CPlayer* FirstPlayerOf(const CTeam& club) { return club.squad.empty() ? nullptr : club.squad.front().get(); }

// The first club of another nation of the manager's continent, else of any.
const CTeam* ForeignClub(const CWorld& world) {
    // Walks continents, nations and leagues in world order and returns the first club of the first
    // non-empty league whose nation is not the manager's; null when there is none.
    for (const auto& continent : world.continents)
        for (const auto& nation : continent->nations)
            for (const auto& league : nation->leagues)
                if (nation.get() != g_manager.nation && !league->clubs.empty())
                    return league->clubs.front().get();
    return nullptr;
}

// Runs on the window system until its first paint, then Return ends it.
Bitmap HonoursPicture(HeadlessGameWindow& game, const SeasonHonours& honours) {
    CSeasonHonoursDlg dlg;
    game.System().QueueInput(InputEvent::KeyDown(Key::kReturn));
    dlg.Open(honours);
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

SeasonHonours LeagueHonours(const CWorld& world, const CLeague& league) {
    SeasonHonours honours;
    const CTeam* foreign = ForeignClub(world);
    // League clubs 0 and 1 supply the national player, the champion and the cup winner; the
    // caller's check for at least two clubs keeps both indexes valid.
    if (CPlayer* p = FirstPlayerOf(*league.clubs[1]))
        honours.nationalPlayer = p;
    if (CPlayer* p = foreign ? FirstPlayerOf(*foreign) : nullptr)
        honours.continentalPlayer = p;
    if (CPlayer* p = g_manager.HasClub() ? FirstPlayerOf(*g_manager.club) : nullptr)
        honours.goalGetter = p;
    const AllStarTeam firsts = FirstOfEachPosition(league);
    for (size_t position = 0; position < honours.allStars.size(); ++position)
        if (firsts[position])
            honours.allStars[position] = firsts[position];
    honours.champion = league.clubs[0].get();
    honours.cupWinner = league.clubs[1].get();
    return honours;
}

}  // namespace

std::vector<DialogPicture> ShowSeasonHonours(HeadlessGameWindow& game) {
    const CWorld* world = g_manager.world;
    const CLeague* league = g_manager.league;
    if (!world || !league || league->clubs.size() < 2)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;
    SeasonHonours honours = LeagueHonours(*world, *league);
    // The saved goal count is written back after the first picture, so the player's real count is
    // unchanged.
    LocateGoalGetter(honours);
    const uint16_t goals = honours.goalGetter->leagueGoals;
    honours.goalGetter->leagueGoals = kShownGoals;
    pictures.push_back({"season honours", "season-honours", HonoursPicture(game, honours)});
    honours.goalGetter->leagueGoals = goals;
    SeasonHonours nobody;
    LocateGoalGetter(nobody);
    pictures.push_back({"season honours without winners", "season-honours-nobody", HonoursPicture(game, nobody)});
    SetModalRunner(previous);
    return pictures;
}
