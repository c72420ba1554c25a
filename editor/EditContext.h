#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class CLeague;

// Where the club or league being edited stands. The world, nation, league
// and check editors set it before they open a league's or a club's editor;
// the club and player editors read it for a new player's nationality, his
// contract and the budget estimate. The values outlive the dialogs.
extern uint16_t g_editNationNumber;
extern CLeague* g_editLeague;  // null: no league (a club outside them)
extern bool g_editLeagueProfessional;
extern std::vector<std::unique_ptr<CLeague>>* g_editLeagueList;  // the nation's leagues

void ResetEditContext();
