#include "world/World.h"

#include "world/Continent.h"
#include "world/Match.h"

CWorld::CWorld() : worldCup(kCupWorldCup), olympia(kCupOlympia) {}

CWorld::~CWorld() = default;

// The tournaments go first: their matches and lists name the continents'
// national teams.
void CWorld::Clear() {
    worldCup.KeepSettingsOnly();
    olympia.KeepSettingsOnly();
    continents.clear();
}
