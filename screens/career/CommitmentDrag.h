#pragma once

#include <optional>

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"

// A commitment card of the calendar dragged from the button-down on it to
// the button-up that drops it. While the pointer moves, a copy of the card
// as the screen showed it follows the pointer, drawn straight onto the
// screen over a copy of what it covers.
struct CommitmentDrag {
    bool active = false;
    int card = 0;  // 0 or 1, the panel's left or right card
    // Where the picture was drawn last; none before the first move.
    std::optional<Point> corner;
    // The card's picture in the upper half, what it covers in the lower.
    Bitmap buffer;
};
extern CommitmentDrag g_commitmentDrag;

void StartCommitmentDrag(int card);
// The picture has the size of the card rectangle `card` and is centred on
// the pointer.
void MoveCommitmentDrag(Point p, const Rect& card, DeviceContext& dc);
// Puts back what the picture covered; false when no drag was running.
bool EndCommitmentDrag(DeviceContext& dc);
void ResetCommitmentDrag();
