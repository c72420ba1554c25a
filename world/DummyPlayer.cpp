/*
 * Builds the shared placeholder player at static initialisation and can rebuild it in place,
 * keeping the address callers compare against.
 */
#include "world/DummyPlayer.h"

#include <memory>

#include "world/Player.h"

namespace {

void NamePlaceholder(CPlayer& p) {
    p.firstName = "empty";
    p.lastName = "occupied";
    p.number = 0;
    p.strengthTalent = 0;
}

CPlayer MakePlaceholder() {
    CPlayer p;
    NamePlaceholder(p);
    return p;
}

}  // namespace

CPlayer g_dummyPlayer = MakePlaceholder();

void ResetDummyPlayer() {
    std::destroy_at(&g_dummyPlayer);
    std::construct_at(&g_dummyPlayer);
    NamePlaceholder(g_dummyPlayer);
}
