#include "tools/match-day-save/ManagerKeptInJob.h"
#include <algorithm>

#include "world/Manager.h"
#include "world/Team.h"

namespace {

// A contract of this many years still runs after the season change.
constexpr int kManagerContractYears = 2;
// The most confidence a committee has, and enough fans with it for a job
// that is safe.
constexpr uint8_t kFullConfidence = 100;
constexpr uint8_t kLoyalFans = 50;

}  // namespace

void KeepManagerInJob() {
    if (!g_manager.HasClub())
        return;
    g_manager.club->clubConfidence = kFullConfidence;
    g_manager.club->fanReputation = std::max(g_manager.club->fanReputation, kLoyalFans);
    g_manager.contractYears = std::max(g_manager.contractYears, kManagerContractYears);
}
