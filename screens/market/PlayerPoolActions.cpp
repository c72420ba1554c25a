/*
 * Carries out the action selected for the player pool on the clicked player: extending his
 * contract, or listing or lending him. Each path first checks the player's state, then asks or
 * tells the user through TellPlayer messages. Only after that does it change the player, the
 * nation's transfer list or the manager's diary, or open the lend dialog.
 */
#include <string>

#include "platform/PlayerMessages.h"
#include "screens/market/LendPlayerDlg.h"
#include "screens/market/PlayerPoolDialogs.h"
#include "screens/market/PlayerPoolScreen.h"
#include "screens/shell/ScreenState.h"
#include "world/GameDate.h"
#include "world/League.h"
#include "world/Manager.h"
#include "world/Nation.h"
#include "world/Player.h"
#include "world/Team.h"

// What a click on a player of the pool does, by the action chosen below it.

namespace {

constexpr uint32_t kQuestion = MSG_BLUE | MSG_OK | MSG_CANCEL | MSG_TEAM;
constexpr uint32_t kNotice = MSG_BLUE | MSG_OK | MSG_TEAM;
constexpr int kOptionIcon = 3;
constexpr int kTransferIcon = 4;
constexpr int kFineIcon = 6;
constexpr int kListIcon = 2;
constexpr int kOptionMotivation = -10;
// Players with any of these traits get neither a contract talk nor a notice.
constexpr uint16_t kNoContractTalk = CPlayer::kTransferMarked | CPlayer::kStrengthHidden | CPlayer::kNoTransferValue;
constexpr int kMostYearsForTalk = 1;
constexpr int kLeastMotivationForTalk = 85;  // above it
constexpr int kTalkAnyTimeFromDay = 180;
constexpr int kContentAt = 100;

std::string PlayerPoolActionsNameOf(const CPlayer& p) { return p.GetDisplayName(false); }

// The club's one-year option, used at the user's word.
bool UseClubOption(CPlayer& p) {
    // A player who changed team this season, or who has no club option, falls through to the other
    // contract paths.
    if (p.HasChangedTeam() || !p.HasExtensionOption(false))
        return false;
    const PlayerMessage question{"one-year-extension option - club",
                                 "The club has the option to extend the duration of the contract by 1 year. Should "
                                 "the contract of " +
                                     PlayerPoolActionsNameOf(p) + " be extended ?",
                                 kQuestion, kOptionIcon};
    // Cancelling the question leaves the player unchanged and lets the caller try a talk instead.
    if (!TellPlayer(question))
        return false;
    // Accepting adds a year, uses up the option, costs 10 motivation and takes the player off the
    // transfer list.
    ++p.contractYears;
    p.ClearExtensionOption(false);
    p.ChangeMotivation(kOptionMotivation);
    g_manager.nation->RemoveFromTransferList(&p);
    return true;
}

// A player without a professional contract talks at any time; a
// professional before the season's 180th day only when his contract pays
// less than he asks.
bool WantsToTalk(const CPlayer& p, int seasonDay) {
    // Only contracts of at most one year with motivation above 85 qualify; a player with 86
    // motivation and one year left passes this step.
    if (p.contractYears > kMostYearsForTalk || p.motivation <= kLeastMotivationForTalk)
        return false;
    if (!p.IsProfessional() || seasonDay >= kTalkAnyTimeFromDay)
        return true;
    const CLeague& league = *g_manager.league;
    // A satisfaction under 100 means the contract pays less than the player asks.
    return p.GetContractSatisfaction(true, league.division, league.GetMatchDayCount(true, true, true),
                                     g_manager.GetInflationPermille()) < kContentAt;
}

bool ExtendPlayerPoolActionsContract(CPlayer& p) {
    if (UseClubOption(p))
        return true;
    if (p.styleTraits & kNoContractTalk)
        return false;
    const int seasonDay = GetSeasonDayIndex(g_gameDate);
    // A transfer this season rules out an extension; otherwise a player who wants to talk gets a
    // meeting to book, and any other player's reply is that he is content.
    if (p.HasChangedTeam())
        TellPlayer(
            {"transfer",
             "Due to his/her transfer this season,  " + PlayerPoolActionsNameOf(p) + " contract can't be extended.",
             kNotice, kTransferIcon});
    else if (WantsToTalk(p, seasonDay))
        ArrangeContractTalk(p, seasonDay);
    else
        TellPlayer({"contract extension",
                    PlayerPoolActionsNameOf(p) + " feels fine with the current contract. No need for a extension.",
                    kNotice, kFineIcon});
    // Only the club option returns true; a booked talk changes nothing here.
    return false;
}

bool TakeFromTransferList(CPlayer& p) {
    const PlayerMessage question{"player on transfer list",
                                 "Should " + PlayerPoolActionsNameOf(p) + " be taken from the transfer list ?",
                                 kQuestion, kListIcon};
    if (!TellPlayer(question))
        return false;
    // A successful withdrawal ends here; otherwise the message explains why, pointing a
    // professional with a year or less left toward an extension.
    if (g_manager.nation->WithdrawFromTransferList(&p))
        return true;
    const bool extend = p.IsProfessional() && p.contractYears <= kMostYearsForTalk;
    TellPlayer({"not possible",
                PlayerPoolActionsNameOf(p) + " can't be taken from the transfer list." +
                    (extend ? " The contract should be extended" : " A negotiation lines up."),
                kNotice, kListIcon});
    return false;
}

bool ListOrLend(CPlayer& p, bool lend) {
    if (p.HasChangedTeam()) {
        TellPlayer({"transfer",
                    "Due to his/her transfer this season,  " + PlayerPoolActionsNameOf(p) +
                        " can't be listed on the transfer list.",
                    kNotice, kTransferIcon});
        return false;
    }
    // A listed player is offered removal instead, whether listing or lending was chosen.
    if (p.IsOnTransferList(false))
        return TakeFromTransferList(p);
    CLendPlayerDlg dlg;
    // The dialog works on the manager's nation, league and club, and its result is passed back.
    return dlg.Open(*g_manager.nation, *g_manager.league, *g_manager.club, p, lend);
}

}  // namespace

bool RunPlayerPoolAction(CPlayer& player) {
    // Any action other than an extension is a listing, and it is a lending when the action is
    // kLendPlayer.
    if (g_squadPoolAction == kExtendContract)
        return ExtendPlayerPoolActionsContract(player);
    return ListOrLend(player, g_squadPoolAction == kLendPlayer);
}
