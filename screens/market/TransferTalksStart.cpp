/*
 * Starts transfer talks between the manager's club and another club's player, checking one
 * condition after another and telling the user each outcome. The player is resolved through the
 * manager's world references to his nation, league and club. An unlisted professional must first
 * pass ClubLetsProfessionalTalk, which is fed the club's rating of him and his contract
 * satisfaction. Any player without running talks needs a day from the meeting date dialog before
 * the nation opens the talks.
 */
#include "screens/market/TransferTalksStart.h"

#include <string>
#include <variant>
#include <vector>

#include "platform/PlayerMessages.h"
#include "screens/shell/MeetingDateDlg.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/NoClubTeam.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

constexpr uint32_t kChangedTeamFlags = MSG_GREEN | MSG_OK | MSG_TEAM;
constexpr int kChangedTeamIcon = 4;
constexpr int kTransferTalksStartRefusedIcon = 1;
// A club lets a player go when its rating of him plus ten times his
// contract satisfaction stays within this.
constexpr int kReleaseLimit = 2000;
constexpr int kSatisfactionWeight = 10;

// Gives null when the resolved object holds a type other than T.
template <typename T>
T* Resolved(WorldRef ref, RefLevel level) {
    const WorldObject object = g_manager.ResolveRef(ref, level);
    T* const* found = std::get_if<T*>(&object);
    return found ? *found : nullptr;
}

bool ClubLetsHimTalk(const CPlayer& player, const CTeam& club, const CLeague& league, size_t index) {
    // The rating is read at the player's position in the squad, as FindPlayer found it.
    const int rating = club.RateSquadPlayers(league)[index];
    const int satisfaction = player.GetContractSatisfaction(player.IsProfessional(), league.division,
                                                            league.GetMatchDayCount(true, true, true),
                                                            g_manager.GetInflationPermille());
    return ClubLetsProfessionalTalk(rating, satisfaction, player.contractYears, player.GetFixedTransferFee());
}

}  // namespace

// The club holds on to a professional with more than a year left and no
// fixed fee unless it would not miss him much or he is unhappy.
bool ClubLetsProfessionalTalk(int rating, int satisfaction, int contractYears, uint32_t fixedFee) {
    // A rating of 1200 and a satisfaction of 80 give 2000 and pass. A satisfaction of 81 gives
    // 2010 and fails unless at most one year of the contract is left or a fee is fixed.
    return rating + kSatisfactionWeight * satisfaction <= kReleaseLimit || contractYears <= 1 || fixedFee != 0;
}

bool StartTransferTalks(CPlayer* player, int noInterestIcon) {
    if (!player || IsUserClubPlayer(player) || !g_manager.club)
        return false;
    uint8_t squadIndex = 0;
    const WorldRef ref = g_manager.GetPlayerRef(player, squadIndex);
    CNation* nation = Resolved<CNation>(ref, RefLevel::kNation);
    CLeague* league = Resolved<CLeague>(ref, RefLevel::kLeague);
    CTeam* club = Resolved<CTeam>(ref, RefLevel::kTeam);
    if (!nation || !league || !club || club == &g_noClubTeam)
        return false;
    const std::string name = player->GetDisplayName(false);
    if (player->HasChangedTeam()) {
        TellPlayer({"player already changed team",
                    name + " has changed the team already this season. No transfer possible.", kChangedTeamFlags,
                    kChangedTeamIcon});
        return false;
    }
    int day = 1;
    // The club's consent and the date dialog are skipped only when he is listed and his nation
    // already holds talks, and day then stays 1.
    const bool talksRun = player->IsOnTransferList(false) && nation->HasTransferTalks(player);
    if (!talksRun) {
        // A listed player without talks needs no consent from his club, only a day.
        if (player->IsProfessional() && !player->IsOnTransferList(false)) {
            size_t index = 0;
            // A player missing from the squad ends everything without a message, as does
            // cancelling the date dialog below.
            if (!club->FindPlayer(player, index))
                return false;
            if (!ClubLetsHimTalk(*player, *club, *league, index)) {
                TellPlayer({"no interest", club->GetArticle() + " " + club->name +
                                               " insists on the contract. No transfer possible.",
                            kTalksFlags, noInterestIcon});
                return false;
            }
        }
        CMeetingDateDlg dateDlg;
        if (!dateDlg.Open(0))
            return false;
        day = dateDlg.chosenDay;
    }
    if (nation->OpenTransferTalks(player, g_manager.club, day, true)) {
        TellPlayer({"negotiations started", "The meeting set, " + name + " looks forward to your offer.",
                    kTalksFlags, kStartedIcon});
        return true;
    }
    TellPlayer({"refusal", name + " doesn't want to be transferred to your team", kTalksFlags,
                kTransferTalksStartRefusedIcon});
    return false;
}
