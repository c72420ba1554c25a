#pragma once

// Players who changed team or are listed take the player pool's colours
// (PlayerPoolPages.h). The panels, rows and buttons the market's painted dialogs stand on.
constexpr int kMarketPanelColour = 1;
constexpr int kMarketOddRowColour = 3;
constexpr int kMarketEvenRowColour = 4;
constexpr int kMarketHeaderColour = 9;
constexpr int kMarketBarColour = 3;
