// The choice of a player's trained special skill. This version has no
// dialog for it yet and says so, as the program does for every part it
// lacks.
#include "platform/PlayerMessages.h"
#include "world/Player.h"

namespace {

constexpr int kNoticeIcon = 0;

}  // namespace

void CPlayer::ShowSkillSelection() {
    TellPlayer({"individual skills", "This part of the game is not available in this version.",
                MSG_BLUE | MSG_OK | MSG_MESSAGE, kNoticeIcon});
}
