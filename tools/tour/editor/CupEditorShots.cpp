/*
 * Pictures the cup editor on three cups in turn. Before each, CupArrays copies the cup's fields
 * that the dialog or the picture may change. Picture then opens the dialog over the window with
 * the cup's values and its owner, and PutBack copies the fields back. The window's modal runner is
 * installed once for all three and the previous one is restored at the end. Nothing is installed
 * when the manager has no nation, his nation has no cups, or he has no continent.
 */
#include "tools/tour/editor/CupEditorShots.h"

#include "app/GameView.h"
#include "platform/Input.h"
#include "platform/WindowModalRunner.h"
#include "screens/editor/EditCupDlg.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Continent.h"
#include "world/Cup.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/World.h"

namespace {

// What the editor or the picture may change on a cup.
struct CupArrays {
    std::vector<uint16_t> cumulativePlaces;
    std::vector<uint8_t> entryRounds, roundPoints, stageSettings, loserLinks;
    uint8_t groupRound, groups, teamsPerGroup;

    explicit CupArrays(const CCup& c)
        : cumulativePlaces(c.cumulativePlaces), entryRounds(c.entryRounds), roundPoints(c.roundPoints),
          stageSettings(c.stageSettings), loserLinks(c.loserLinks), groupRound(c.groupRound), groups(c.groups),
          teamsPerGroup(c.teamsPerGroup) {}
    void PutBack(CCup& c) const {
        c.cumulativePlaces = cumulativePlaces;
        c.entryRounds = entryRounds;
        c.roundPoints = roundPoints;
        c.stageSettings = stageSettings;
        c.loserLinks = loserLinks;
        c.groupRound = groupRound;
        c.groups = groups;
        c.teamsPerGroup = teamsPerGroup;
    }
};

// The dialog runs until its first paint, then Escape ends it; a paint
// shows it over the window.
template <class Owner>
Bitmap Picture(HeadlessGameWindow& game, CCup& cup, const Owner& owner) {
    CEditCupDlg dlg;
    // The values are filled before Open, since Open runs until the queued Escape ends it.
    dlg.values = CupEditValuesOf(cup);
    game.System().QueueInput(InputEvent::KeyDown(Key::kEscape));
    dlg.Open(cup, CupEditOwnerOf(cup, owner));
    return RepaintedOverWindow(game.View().Surface(), dlg);
}

}  // namespace

std::vector<DialogPicture> ShowCupEditors(HeadlessGameWindow& game) {
    CNation* nation = g_manager.nation;
    CContinent* continent = g_manager.continent;
    if (!nation || nation->cups.empty() || !continent)
        return {};
    WindowModalRunner onScreen(game.System(), game.Boxes());
    ModalRunner* previous = SetModalRunner(&onScreen);
    std::vector<DialogPicture> pictures;

    CCup& nationalCup = *nation->cups.front();
    const CupArrays national(nationalCup);
    pictures.push_back({"edit national cup", "edit-national-cup",
                        Picture(game, nationalCup, *nation)});
    national.PutBack(nationalCup);

    // Without further club cups, the continent's own clubCup is shown; otherwise the last of
    // clubCups.
    CCup& clubCup = continent->clubCups.empty() ? continent->clubCup : *continent->clubCups.back();
    const CupArrays continental(clubCup);
    pictures.push_back({"edit continental cup", "edit-continental-cup",
                        Picture(game, clubCup, *continent)});
    continental.PutBack(clubCup);

    CWorld& gameWorld = game.View().World();
    CCup& worldCup = gameWorld.worldCup;
    // The copy is taken before the group phase and stage settings are set, so PutBack undoes those
    // too.
    const CupArrays world(worldCup);
    if (worldCup.groupRound == 0) {
        worldCup.groupRound = 1;
        worldCup.groups = 4;
        worldCup.teamsPerGroup = 4;
    }
    // For example, a world cup without a group round gets 4 groups above, so its settings become
    // 2, 2, 4.
    if (worldCup.stageSettings.size() != kSecondStageSettingCount)
        worldCup.stageSettings = {2, 2, static_cast<uint8_t>(worldCup.groups)};
    pictures.push_back({"edit world cup", "edit-world-cup", Picture(game, worldCup, gameWorld)});
    world.PutBack(worldCup);

    SetModalRunner(previous);
    return pictures;
}
