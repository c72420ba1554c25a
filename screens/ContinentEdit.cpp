// Stand-in until the continent editor lands.
#include "world/Continent.h"

bool CContinent::Edit() { return false; }
