#pragma once

class CTeam;

// The finance dialogs the year overview opens for the user's club: the
// finance detail dialog on one of its pages (1-11) and the season
// calculation.
void OpenFinanceDetail(CTeam& team, int page);
void OpenSeasonCalculation(CTeam& team);
