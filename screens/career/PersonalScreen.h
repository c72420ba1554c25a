#pragma once

#include <string>

#include "platform/DeviceContext.h"

class CPlayer;
class CTeam;

// The personal screen, screen 13: the manager's own page. Five panels (his
// person, his contract, the counters of his career, his part as a player
// of his club, his money) and a bar of two buttons below. From it he asks
// other clubs for job talks and puts himself into his club's squad or
// takes himself out.

// The screen's entries of g_screenButtonRects: first the row areas of the
// five panels, then its buttons and the card.
constexpr int kPersonPanel = 0;
constexpr int kContractPanel = 1;
constexpr int kCareerPanel = 2;
constexpr int kPlayerManagerPanel = 3;
constexpr int kFinancialPanel = 4;
constexpr int kNewClubSearchButton = 5;  // "search for a new club", also the navigation's "new club"
constexpr int kManagerCard = 6;
constexpr int kPlayerManagerButton = 7;  // "activate" / "inactivate"
// The property action has no button: only the navigation's "property"
// presses it, so its rectangle stays empty.
constexpr int kPropertyAction = 8;
constexpr int kCareerOverviewButton = 9;
constexpr int kOwnClubButton = 10;

// The player who stands for the manager: his entry in his club's squad
// while he plays there, else his own record (null when he has none).
CPlayer* ManagerAsPlayer();

// The heading of the contract panel's term rows: the day a pending club
// change takes effect, the next 1 July.
std::string ClubChangeDate();

void DrawPersonalScreen(CTeam& team, DeviceContext& dc, const Rect& rect, bool full);
bool OnPersonalScreenClick(Point p, bool* redrawBackground);
