#include "ui/PaintSettings.h"
#include "world/World.h"

// The eight overview charts of the whole world on the ranking page.

namespace {
constexpr int kAreaColour = 3;
}

void CWorld::DrawWorldOverview(int /*item*/, const Rect& r, DeviceContext& dc) const {
    dc.FillRect(r, Skin(kAreaColour));
}
