#include "screens/PlayerCacheDlg.h"

// Stand-in until the dialog lands.
bool CPlayerCacheDlg::Open(std::vector<int>&) { return false; }
