#pragma once

#include <vector>

// "select players from cache": the cached players with their clubs; the
// rows chosen go to the club being edited.
class CPlayerCacheDlg {
public:
    // On "transfer player" chosen holds the selected rows in ascending
    // order and the answer is true; cancelled, chosen stays empty.
    bool Open(std::vector<int>& chosen);
};
