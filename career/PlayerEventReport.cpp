// The box and the news line that tell the user of an event of his team.
#include "career/PlayerEventReport.h"

#include "career/PlayerEvents.h"
#include "platform/GameOptions.h"
#include "platform/Text.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Vocabulary.h"

namespace {

constexpr int kNewPosition = 48;
constexpr int kNaturalisation = 156;
constexpr int kSecondNationality = 157;
constexpr uint32_t kEventBox = MSG_EVENT | MSG_OK | MSG_BLUE;  // 0x221
constexpr uint32_t kEventNewsColour = 0;

// Women's games read a parallel block of wordings, offset by kWomensEventWording, in the same
// title and text tables.
int Entry(const EventReport& report, bool womensGame) {
    return report.event + (womensGame ? kWomensEventWording : 0);
}

std::string Numbers(const EventReport& report, const char* text) {
    // The event's format kind says how many of the shown numbers the text's placeholders take; any
    // other kind returns the text unformatted.
    switch (PlayerEventFormatKind(report.event)) {
    case 1: return Format(text, report.shown.a);
    case 2: return Format(text, report.shown.a, report.shown.b);
    default: return text;
    }
}

}  // namespace

std::string PlayerEventTitle(const EventReport& report, bool womensGame) {
    return g_playerEventTitles[Entry(report, womensGame)];
}

std::string PlayerEventText(const EventReport& report, bool womensGame) {
    const char* text = g_playerEventTexts[Entry(report, womensGame)];
    // Without a player the text stands alone, with only its numbers filled in.
    if (!report.player)
        return Numbers(report, text);
    const std::string name = report.player->GetDisplayName(true);
    // A position change fills the text with the player's main and alternative position codes
    // instead of the shown numbers.
    if (report.event == kNewPosition)
        return name + Format(text, PositionCode(report.player->GetPosition()).c_str(),
                             PositionCode(report.player->GetAltPosition()).c_str());
    // Nationality events put the name after a fixed lead-in and fill in no numbers.
    if (report.event == kNaturalisation || report.event == kSecondNationality)
        return "The player " + name + text;
    return name + Numbers(report, text);
}

PlayerMessage DescribePlayerEvent(const EventReport& report, bool womensGame) {
    return {PlayerEventTitle(report, womensGame), PlayerEventText(report, womensGame), kEventBox,
            PlayerEventPicture(report.event)};
}

std::string PlayerEventNews(const EventReport& report, bool womensGame) {
    const std::string title = PlayerEventTitle(report, womensGame);
    // Team events, and any event without a player, leave the player's name out of the news line.
    if (report.event >= kFirstTeamEvent || !report.player)
        return "event : " + title;
    return "event (" + report.player->GetDisplayName(false) + ") : " + title;
}

void TellPlayerEvent(const EventReport& report) {
    // Read once so that the box and the news line use the same wording.
    const bool womensGame = IsWomensGame();
    TellPlayer(DescribePlayerEvent(report, womensGame));
    g_manager.AddNews(PlayerEventNews(report, womensGame), kEventNewsColour);
}
