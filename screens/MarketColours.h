#pragma once

// Skin colours of the player rows in the search dialogs: players who have
// already changed team this season, and players on the transfer list; the
// others are written in the skin's text colour.
constexpr int kChangedTeamColour = 16;
constexpr int kListedPlayerColour = 15;
// The panels, rows and buttons the market's painted dialogs stand on.
constexpr int kMarketPanelColour = 1;
constexpr int kMarketOddRowColour = 3;
constexpr int kMarketEvenRowColour = 4;
constexpr int kMarketHeaderColour = 9;
constexpr int kMarketBarColour = 3;
