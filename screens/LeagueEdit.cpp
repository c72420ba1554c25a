// Stand-in until the league editor lands.
#include "world/League.h"

bool CLeague::Edit() { return false; }
