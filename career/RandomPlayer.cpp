#include "world/Manager.h"
#include "world/Player.h"

// Stand-in until the random player lands.
std::unique_ptr<CPlayer> CManager::CreateRandomPlayerForTeam(const CTeam&, int32_t) const { return nullptr; }
