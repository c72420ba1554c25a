// The league's fields shown in and taken from the editor's "edit league" dialog.
#include <algorithm>
#include <cstdint>
#include <utility>

#include "screens/editor/EditLeagueDlg.h"
#include "world/League.h"

// Clamps to 0..255 before narrowing, so an out-of-range dialog value stops at the nearer end
// instead of wrapping: -3 gives 0 and 300 gives 255.
uint8_t LeagueByte(int value) { return static_cast<uint8_t>(std::clamp(value, 0, UINT8_MAX)); }

LeagueEditValues LeagueEditValuesOf(const CLeague& league) {
    LeagueEditValues v;
    v.name = league.name;
    v.level = league.division;
    // The dialog shows rows counted from the minimum: kMinTrainingUnits gives row 0 and one more
    // gives row 1. TakeLeagueEditValues adds the minimum back.
    v.trainingUnitsRow = league.trainingUnits - CLeague::kMinTrainingUnits;
    v.playersPerMatchRow = league.playersPerMatch - CLeague::kMinPlayersPerMatch;
    v.professional = league.flags & kLeagueProfessional;
    v.passive = league.flags & kLeaguePassive;
    v.rounds = league.rounds;
    v.storedTeams = league.storedClubCount;
    v.championshipPlayoff = league.flags & kLeagueChampionshipPlayoff;
    v.championshipParticipants = league.championshipPlayoffClubs;
    // The group choices are 0 or 1 indexes rather than bools. On the way back, any nonzero value
    // sets the bit.
    v.championshipGroup = (league.flags & kLeagueChampionshipPlayoffGroup) ? 1 : 0;
    v.championshipMatches = league.championshipPlayoffMatches;
    v.upperRelegationPlayoff = league.flags & kLeagueUpperRelegationPlayoff;
    v.upperParticipants = league.upperRelegationPlayoffClubs;
    v.relegatedTeams = league.relegatedPlaces;
    v.relegation = league.flags & kLeagueRelegation;
    v.relegationOption = league.promotionSideCount;
    v.relegationPlayoff = league.flags & kLeagueRelegationPlayoff;
    v.relegationParticipants = league.relegationPlayoffClubs;
    v.relegationGroup = (league.flags & kLeagueRelegationPlayoffGroup) ? 1 : 0;
    v.relegationMatches = league.relegationPlayoffMatches;
    v.area = {league.areaLeft, league.areaTop, league.areaRight, league.areaBottom};
    return v;
}

// Every numeric field passes through LeagueByte, and the flag byte is rebuilt from scratch out of
// the dialog's switches.
void TakeLeagueEditValues(CLeague& league, const LeagueEditValues& v) {
    league.name = v.name;
    league.division = LeagueByte(v.level);
    league.trainingUnits = LeagueByte(v.trainingUnitsRow + CLeague::kMinTrainingUnits);
    league.playersPerMatch = LeagueByte(v.playersPerMatchRow + CLeague::kMinPlayersPerMatch);
    league.rounds = LeagueByte(v.rounds);
    league.storedClubCount = LeagueByte(v.storedTeams);
    league.championshipPlayoffClubs = LeagueByte(v.championshipParticipants);
    league.championshipPlayoffMatches = LeagueByte(v.championshipMatches);
    league.upperRelegationPlayoffClubs = LeagueByte(v.upperParticipants);
    league.relegatedPlaces = LeagueByte(v.relegatedTeams);
    league.promotionSideCount = LeagueByte(v.relegationOption);
    league.relegationPlayoffClubs = LeagueByte(v.relegationParticipants);
    league.relegationPlayoffMatches = LeagueByte(v.relegationMatches);
    // Pairs each dialog switch with its flag bit. The loop below ORs in the bits whose switch is
    // on.
    const std::pair<bool, LeagueFlag> bits[] = {
        {v.professional, kLeagueProfessional},
        {v.passive, kLeaguePassive},
        {v.championshipPlayoff, kLeagueChampionshipPlayoff},
        {v.championshipGroup != 0, kLeagueChampionshipPlayoffGroup},
        {v.upperRelegationPlayoff, kLeagueUpperRelegationPlayoff},
        {v.relegationPlayoff, kLeagueRelegationPlayoff},
        {v.relegationGroup != 0, kLeagueRelegationPlayoffGroup},
        {v.relegation, kLeagueRelegation},
    };
    // Starting from 0 means any bit of league.flags that is missing from the table is cleared on
    // each accepted edit.
    uint8_t flags = 0;
    for (const auto& [set, bit] : bits)
        if (set)
            flags |= bit;
    league.flags = flags;
    league.areaLeft = v.area.left;
    league.areaTop = v.area.top;
    league.areaRight = v.area.right;
    league.areaBottom = v.area.bottom;
}

// The league's fields are written back only when Open returns true. On cancel, this method writes
// nothing back.
bool CLeague::Edit() {
    CEditLeagueDlg dlg;
    dlg.values = LeagueEditValuesOf(*this);
    dlg.SetLeague(this);
    if (!dlg.Open())
        return false;
    TakeLeagueEditValues(*this, dlg.values);
    return true;
}
