#pragma once

#include "platform/Geometry.h"

class CTeam;

// The player pool, screen 9. Its painter is still to come; of its buttons
// the one that opens the players evaluation answers already, pressed by
// the navigation's "players evaluation" sub-button.
constexpr int kPlayersEvaluationButton = 4;

// Opens the players evaluation for the team in the user's league; the
// dialog changes nothing, so the screen is not repainted.
bool OnPlayerPoolClick(CTeam& team, Point p);
