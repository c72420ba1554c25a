/*
 * Sets up the manager's contract for the tests, both in his own fields and in the club account's
 * manager record, or has the board dismiss him.
 */
#include "tools/match-day-save/ManagerContractEnd.h"

#include <algorithm>

#include "world/Finance.h"
#include "world/Manager.h"
#include "world/Team.h"

namespace {

// Enough of both for a committee that talks about an extension all
// season.
constexpr uint8_t kBackingConfidence = 100;
constexpr uint8_t kBackingFans = 80;

}  // namespace

void LeaveOneContractYear() {
    CManager& m = g_manager;
    if (!m.HasClub())
        return;
    m.club->clubConfidence = kBackingConfidence;
    m.club->fanReputation = std::max(m.club->fanReputation, kBackingFans);
    m.contractYears = 1;
    m.clubExtensionOption = 0;
    m.managerExtensionOption = 0;
    // The manager record in the club's account is read, given the same one-season term and cleared
    // flags, and set back into the account.
    ContractRecord record = m.club->account.GetContract(kContractManager);
    record.term = 1;
    record.firstFlag = false;
    record.secondFlag = false;
    m.club->account.SetContract(kContractManager, record);
}

void SendManagerAway() {
    if (g_manager.HasClub())
        g_manager.Dismiss();
}
