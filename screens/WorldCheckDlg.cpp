#include "screens/WorldCheckDlg.h"

// Stand-in until the dialog lands.
bool CWorldCheckDlg::Open(CWorld&) { return false; }
