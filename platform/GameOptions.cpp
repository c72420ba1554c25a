/*
 * Holds the start values of the option globals; ResetOptions puts each of the four back to them.
 */
#include "platform/GameOptions.h"

bool g_optShowEvents = true;
uint8_t g_taxOption = 1;
uint32_t* g_pOptions = nullptr;
bool* g_pRunning = nullptr;

void ResetOptions() {
    g_optShowEvents = true;
    g_taxOption = 1;
    g_pOptions = nullptr;
    g_pRunning = nullptr;
}
