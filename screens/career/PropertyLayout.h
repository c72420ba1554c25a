#pragma once

#include <array>

#include "platform/Geometry.h"

// Where the property dialog's parts lie in its client rectangle: under the
// title band the heading and the four cards of the used property, the
// heading and the four cards of the further property, the description
// across the width; at the bottom on the left "account balance" over its
// eight boxes, which split the amount bar under them into eighths; right of
// the boxes "use" / "don't use" and "sell", right of the bar the chosen
// amount, decrease, increase and "buy"; the close picture in the lower
// right corner.
struct PropertyLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kSlotsPerRow = 4;
    static constexpr int kSlots = 2 * kSlotsPerRow;
    static constexpr int kBalanceBoxes = 8;
    // A card is eight tenths as high as it is wide.
    static constexpr int kCardHeightTenths = 8;

    Rect titleBand;
    Rect usedHeading;
    Rect furtherHeading;
    std::array<Rect, kSlots> cards;
    Rect description;
    Rect balanceLabel;
    std::array<Rect, kBalanceBoxes> balanceBoxes;  // every second one shorter
    Rect bar;
    Rect amount;
    // In the order the clicks test them after the bar.
    Rect increase;
    Rect decrease;
    Rect use;
    Rect sell;
    Rect buy;
    Rect close;
};

PropertyLayout LayOutProperty(const Rect& client);
