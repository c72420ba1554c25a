#pragma once

#include <cstdint>

// The user's game options that live outside the main window's option word.

// Event boxes (flag MSG_EVENT) are shown; off, they are skipped unseen.
extern bool g_optShowEvents;
// "season calculation": the season's calculation of the user's club, with
// the booked figures, is shown after the tax at the season's end (1); 0 keeps
// it unseen.
extern uint8_t g_taxOption;

// The main window's option word, null until the window exists.
extern uint32_t* g_pOptions;
// All back to how the program starts, before any window.
void ResetOptions();
// The players' shirts are drawn from pictures (a switch the options
// dialog keeps but does not show).
constexpr uint32_t kOptShirtPictures = 0x4000;
// Gradients are filled with one stretched strip instead of a line per row.
constexpr uint32_t kOptionGradientStrips = 0x8000;
// At the end of every season each division's clubs are shared out again
// among its leagues by region.
constexpr uint32_t kOptReassignLeagueClubs = 0x20000;
// Wave effects are played (matches, the contract talks' heartbeat).
constexpr uint32_t kOptSoundEffects = 0x40000;
constexpr uint32_t kOptWomensGame = 0x80000;
// The contract talks show the expert's notes instead of the easy offers.
constexpr uint32_t kOptContractExpertMode = 0x100000;
// The new-game wizard lets the user choose the nations that stay active.
constexpr uint32_t kOptChooseActiveNations = 0x200000;
// "show details": the live match keeps a short report and shows the
// players moving on a court picture.
constexpr uint32_t kOptMatchDetails = 0x400000;
// Tips show over the main window's buttons and the contract talks' notes.
constexpr uint32_t kOptToolTips = 0x800000;
// Bits 24-25: how often the game saves itself on a Monday: never, every
// other week or every fourth.
constexpr int kAutosaveShift = 24;
constexpr uint32_t kOptAutosaveInterval = 3u << kAutosaveShift;
constexpr uint32_t kAutosaveEveryOtherWeek = 1;
constexpr uint32_t kAutosaveEveryFourthWeek = 2;
// After a day with the user's match: no figures page (bit 26), no report
// page (bit 27); the match is played with the others, unwatched (bit 28);
// no overview before it (bit 29).
constexpr uint32_t kOptNoFigures = 1u << 26;
constexpr uint32_t kOptNoReport = 1u << 27;
constexpr uint32_t kOptQuickUserMatch = 1u << 28;
constexpr uint32_t kOptNoOverview = 1u << 29;
// Bits 30-31: what a day without the user's match shows: the live match
// day (0), only its results (1), nothing (2).
constexpr int kOtherDaysShift = 30;
constexpr uint32_t kOtherDaysMask = 3;
constexpr uint32_t kOtherDaysLive = 0;
constexpr uint32_t kOtherDaysResults = 1;
constexpr uint32_t kOtherDaysGoOn = 2;
// Whether the main window lets game time run or shows a match day; null
// until the window exists. The team screens lay their panels out by it.
extern bool* g_pRunning;
inline bool IsGameRunning() { return g_pRunning && *g_pRunning; }
inline bool IsWomensGame() { return g_pOptions && (*g_pOptions & kOptWomensGame); }
inline bool ReassignsLeagueClubs() { return g_pOptions && (*g_pOptions & kOptReassignLeagueClubs); }
inline bool ShowsMatchDetails() { return g_pOptions && (*g_pOptions & kOptMatchDetails); }
