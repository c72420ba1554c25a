// Stand-in until the nation editor lands.
#include "world/Nation.h"

bool CNation::Edit() { return false; }
