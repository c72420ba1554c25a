#pragma once

class CWorld;

// "search for error": the remarks of the world's rules and the players
// that stand in the world twice, each leading to its editor.
class CWorldCheckDlg {
public:
    bool Open(CWorld& world);
};
