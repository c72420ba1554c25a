/*
 * Builds message-box pictures over the main window from event reports. An event number, plus the
 * club's first squad player for a player event, goes through DescribePlayerEvent. The resulting
 * title, text, flags and icon fill a message dialog, which is initialised, shown and painted
 * through its handlers without a modal loop.
 */
#include "tools/tour/squad/EventBoxShots.h"

#include "app/GameView.h"
#include "app/MessageDlg.h"
#include "career/PlayerEventReport.h"
#include "platform/DeviceContext.h"
#include "platform/GameOptions.h"
#include "tools/headless-game/HeadlessGameWindow.h"
#include "world/Team.h"

namespace {

// Event numbers passed straight to DescribePlayerEvent.
constexpr int kLongestPlayerText = 51;  // the seminar
constexpr int kLongestTeamText = 136;   // the forgotten mobile phone

Bitmap Show(HeadlessGameWindow& game, const EventReport& report) {
    return ShowMessageBox(game, DescribePlayerEvent(report, IsWomensGame()));
}

}  // namespace

Bitmap ShowMessageBox(HeadlessGameWindow& game, const PlayerMessage& message) {
    CMessageDlg box;
    box.title = message.title;
    box.text = message.text;
    box.flags = message.flags;
    box.icon = message.icon;
    box.OnInitDialog();
    box.OnShowWindow(true);
    DeviceContext dc(&box.Surface());
    box.OnPaint(dc);
    return DialogOverWindow(game.View().Surface(), box.Surface());
}

std::vector<DialogPicture> ShowEventBoxes(HeadlessGameWindow& game) {
    CTeam* club = game.View().UserTeam();
    if (!club || club->squad.empty())
        return {};
    // Only the player report is given a player; the team report sets none.
    EventReport player;
    player.event = kLongestPlayerText;
    player.player = club->squad.front().get();
    EventReport team;
    team.event = kLongestTeamText;
    team.shown = {75, 71};
    return {{"event of a player", "event-player", Show(game, player)},
            {"event of the team", "event-team", Show(game, team)}};
}
