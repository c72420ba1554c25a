#pragma once

#include <string>

#include "platform/PlayerMessages.h"

class CPlayer;

// The numbers an event's text shows: A, and B when it shows two.
struct EventShown {
    int a = 0;
    int b = 0;
};

// What the user hears of an event of his team: the event, the player it
// happened to (none for most team events) and the numbers of its text.
struct EventReport {
    int event = 0;
    const CPlayer* player = nullptr;
    EventShown shown;
};

std::string PlayerEventTitle(const EventReport& report, bool womensGame);
std::string PlayerEventText(const EventReport& report, bool womensGame);
// The event's box: its title and text in the event box's style with the
// event's picture.
PlayerMessage DescribePlayerEvent(const EventReport& report, bool womensGame);
// The news line: "event (" name ") : " title for a player's event.
std::string PlayerEventNews(const EventReport& report, bool womensGame);
// Shows the event's box, then adds its news line, in the wording of the
// game's options.
void TellPlayerEvent(const EventReport& report);
