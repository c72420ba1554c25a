#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "tests/finance/BigArena.h"
#include "world/Finance.h"
#include "world/League.h"
#include "world/Team.h"

// A top league of six active clubs whose first, returned, is a professional
// club of the given name: the club the finance forecasts and dialogs reckon
// for.
inline CTeam& MakeLeagueOfSix(CLeague& league, const std::string& name) {
    for (int i = 0; i < 6; ++i) {
        auto club = std::make_unique<CTeam>();
        club->flags = kTeamActiveLeague;
        league.clubs.push_back(std::move(club));
    }
    league.ValidateSettings();
    CTeam& club = *league.clubs[0];
    club.name = name;
    club.account.SetProfessional(1);
    club.account.ApplyProfessionalSize();
    return club;
}

// Fans of so many steps, a financial environment (0-15) and an arena of
// at least 3000 large places: what the spectators' and sponsors' sums
// stand on.
inline void FillArena(CTeam& club, uint8_t fanSteps, uint8_t environment) {
    club.fanAmount = fanSteps;
    club.fansAndFinance = static_cast<uint8_t>(environment << 4);
    EnlargeArena(club.arena, 3000, kSeatsLarge);
}
