#include "editor/PlayerCache.h"

PlayerCache* g_playerCache = nullptr;
