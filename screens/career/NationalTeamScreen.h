#pragma once

#include "platform/DeviceContext.h"

// The national team screen, screen 18: the national team the manager
// coaches. A box with his nation and his salary as national coach, the
// squad as a list of player rows (one of them selected) with its condition
// bars beside, a box with the team's strength and its standing in the
// qualifications and tournaments of the season, and a box with its
// acceptance among the fans and its titles. Its buttons nominate players
// in the search by club, send the selected one back, let the world pick
// the best players and let the manager resign. Without a national team
// the screen shows its title alone.

// The screen's entries of g_screenButtonRects.
constexpr int kCompletePoolButton = 0;
constexpr int kSendBackButton = 1;
constexpr int kResignButton = 2;
constexpr int kBestPlayersButton = 3;

// The squad list has a row for each of the sixteen places of the squad.
constexpr int kNationalSquadRows = 16;

// The pictures of an acceptance: one from 37, another every fourth from 40,
// up to fifteen, five of a kind before the next kind; below 37 none.
int AcceptancePictures(int fanCount);

class CTeam;

// The national team the manager coaches; null when he coaches none.
CTeam* CoachedNationalTeam();

void DrawNationalTeamScreen(DeviceContext& dc, const Rect& rect, bool full);
// The row clicked in the list is selected; the buttons act as labelled.
// Without a national team no click is taken.
bool OnNationalTeamClick(Point p, bool* redrawBackground);
// Over the list, the wheel moves the selected row within the sixteen.
bool OnNationalTeamWheel(Point p, int rows);
