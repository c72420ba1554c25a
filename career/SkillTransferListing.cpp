// Kind 41: the club's players and the transfer list. The benefit lets the
// manager list one player without the listing fee; the downside ties a
// squad player to a fixed transfer fee below his value.
#include "career/SkillEffects.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "world/Manager.h"
#include "world/Player.h"
#include "world/Team.h"

namespace {

// The fixed fee is seven tenths of his transfer value.
constexpr uint32_t kFixedFeeTenths = 7;

}  // namespace

bool ApplyTransferListing(const SkillEffect& effect, CTeam& club, std::string& message) {
    if (effect.benefit) {
        ++g_manager.freeListingCount;
        message = "One player can be put to the transfer list free of charge.";
        return true;
    }
    if (club.squad.empty())
        return true;
    CPlayer& player = *club.squad[static_cast<size_t>(RandBelow(static_cast<int>(club.squad.size())))];
    PlayerContract contract = player.GetContract();
    contract.fixedFee = player.GetTransferValue(g_manager.GetInflationPermille()) * kFixedFeeTenths / 10;
    // A contract that is not professional keeps no fee.
    player.SetContract(contract);
    if (!player.IsProfessional()) {
        message = "No player is interested in a fixed transfer fee.";
        return false;
    }
    message = "The fixed transfer fee of " + player.GetDisplayName(false) +
              Format(" is changed to %u \x80.", player.GetFixedTransferFee());
    return true;
}
