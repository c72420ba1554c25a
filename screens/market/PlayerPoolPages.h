#pragma once

#include <cstdint>

#include "platform/DeviceContext.h"

class CLeague;
class CPlayer;
class CTeam;

// What the two pages of the player pool (PlayerPoolScreen.h) share: the
// club's costs and its league's measures, and the painters of each page
// inside g_screenListRect.

// The league's measures, and the club's season wages; a club outside the
// leagues counts as in the top one without matches.
struct SquadCosts {
    int leagueLevel = 1;
    int seasonMatchDays = 0;
    uint32_t expectedMatches = 0;
    uint32_t wageBill = 0;

    // The player's wages with his bonuses for the expected matches, in
    // tenths of a percent of the wage bill.
    uint32_t ShareOf(const CPlayer& player) const;
};
SquadCosts CostsOf(const CTeam& team, const CLeague* league);

// The skin colours in which a player on the transfer list and one who
// changed team this season stand out.
constexpr int kListedColour = 50;
constexpr int kChangedTeamColour = 49;

// A talent badge in its level's colour, side pixels wide, in the middle
// of the cell.
void DrawTalentBadge(DeviceContext& dc, const Rect& cell, int talent, int side);

// The label of a dialog button (4-8), which also names the dialog.
const char* DialogButtonLabel(int button);

void DrawPoolPage(CTeam& team, DeviceContext& dc, const CLeague* league);
void DrawPlanningPage(CTeam& team, DeviceContext& dc, const CLeague* league);
