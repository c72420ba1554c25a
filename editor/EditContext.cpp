/*
 * Holds the edit context's four globals, each starting empty; ResetEditContext returns all four to
 * that start.
 */
#include "editor/EditContext.h"

uint16_t g_editNationNumber = 0;
CLeague* g_editLeague = nullptr;
bool g_editLeagueProfessional = false;
std::vector<std::unique_ptr<CLeague>>* g_editLeagueList = nullptr;

void ResetEditContext() {
    g_editNationNumber = 0;
    g_editLeague = nullptr;
    g_editLeagueProfessional = false;
    g_editLeagueList = nullptr;
}
