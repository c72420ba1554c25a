#pragma once

#include <array>

#include "platform/Geometry.h"
#include "world/Player.h"

// Where the player card's parts lie, worked out from its client rectangle
// alone. Below the title band the page is three bands of equal height: on
// top the general data, the special skills over the nationalities, and the
// personal information side by side; in the middle the four condition
// gauges and the ten skill values, two to a column; at the bottom the
// domestic and the international record and the contract over the
// readiness, leaving the right edge to the OK picture in its corner.
struct PlayerCardLayout {
    static constexpr int kTitleHeight = 30;
    static constexpr int kButtonSize = 50;
    static constexpr int kGaugeCount = 4;
    // The contract's rows as though it had this many lines, which leaves
    // room for the readiness below its longest form.
    static constexpr int kAgreementRows = 9;

    Rect titleBand;
    Rect page;
    // A section's header and the rows of the short sections (special skills,
    // nationalities, readiness): a twentieth of the page.
    int unitRow = 0;
    Rect general;
    Rect skills;  // the special skills, the nationalities below them
    Rect personal;
    std::array<Rect, kGaugeCount> gauges;
    // Skill value 2k in the upper half of column k, 2k + 1 in the lower.
    std::array<Rect, kAttributeCount> skillValues;
    Rect national;
    Rect international;
    Rect agreement;
    int agreementRow = 0;
    Rect readiness;
    Rect ok;
};

PlayerCardLayout LayOutPlayerCard(const Rect& client);
