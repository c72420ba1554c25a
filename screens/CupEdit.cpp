// Stand-in until the cup editor lands.
#include "world/Cup.h"

bool CCup::Edit(CWorld&) { return false; }
bool CCup::Edit(CContinent&) { return false; }
bool CCup::Edit(CNation&) { return false; }
