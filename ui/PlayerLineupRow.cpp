#include "platform/Text.h"
#include "ui/PlayerViews.h"
#include "world/Player.h"

namespace {

constexpr Colour kUnavailableColour = Rgb(200, 40, 40);
constexpr int kNameParts = 5;  // of seven: then the two strengths
constexpr int kRowParts = 7;

}  // namespace

void CPlayer::DrawLineupRow(const Rect& r, DeviceContext& dc, uint16_t competitionMask, uint32_t textColour) {
    const int unit = r.Width() / kRowParts;
    const Rect name{r.left + 2, r.top, r.left + kNameParts * unit, r.bottom};
    const Rect inSlot{name.right, r.top, name.right + unit, r.bottom};
    const Rect own{inSlot.right, r.top, r.right, r.bottom};
    dc.SetBackMode(BackMode::Transparent);
    dc.SetTextColour(IsAvailable(competitionMask) ? textColour : kUnavailableColour);
    dc.DrawText(GetDisplayName(false), name, TextLeft | TextVCenter | TextSingleLine);
    dc.SetTextColour(textColour);
    const bool hidden = styleTraits & kStrengthHidden;
    // Worked out afresh, in the slot and then at his own position, which he
    // keeps; the match engine works out his strength again before it reads it.
    for (const auto& [cell, slotted] : {std::pair{inSlot, true}, std::pair{own, false}}) {
        UpdatePlayingStrength(slotted);
        dc.DrawText(hidden ? "?" : Format("%.1f", playingStrength), cell, TextCentred);
    }
}
