#pragma once

#include <array>

#include "screens/shell/ScreenFramework.h"

// Which manager screens paint contents of their own over their frame (the
// background and the title). The tour fails when a screen marked here shows
// nothing but its frame: switch a screen on here when its contents are
// painted.
constexpr std::array<bool, kLastScreenId - kFirstScreenId + 1> kScreenHasContents = {
    true,   // 1 lineup
    true,   // 2 defence tactics
    true,   // 3 offence tactics
    true,   // 4 year planning
    true,   // 5 week planning
    true,   // 6 individual skills
    true,   // 7 year overview
    true,   // 8 finances
    true,   // 9 pool of players
    true,   // 10 stadium
    true,   // 11 skills
    true,   // 12 club
    true,   // 13 personal
    true,   // 14 calendar
    true,   // 15 week overview
    true,   // 16 statistics
    true,   // 17 options, the game menu
    true,   // 18 national team
};

// False outside the screens 1-18.
inline bool ScreenHasContents(int screenId) {
    return screenId >= kFirstScreenId && screenId <= kLastScreenId &&
           kScreenHasContents.at(static_cast<size_t>(screenId - kFirstScreenId));
}
