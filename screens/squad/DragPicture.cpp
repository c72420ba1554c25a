/*
 * Makes a player's card follow the pointer while he is dragged. StartPlayerDrag arms the drag.
 * Each MovePlayerDrag puts back what the previous card covered, copies what the new spot covers
 * into the buffer's upper half, draws the card into its lower half and blits that onto the screen.
 * While he is dragged, his slot bits name the place under the pointer, so the card shows that
 * place's strength. EndPlayerDrag puts back the screen and his saved byte, so the calls run Start,
 * then Move any number of times, then End.
 */
#include "screens/squad/DragPicture.h"

#include "screens/shell/ScreenState.h"
#include "screens/squad/SquadPlayers.h"
#include "squad/LineupSlots.h"
#include "world/Player.h"
#include "world/Team.h"

PlayerDrag g_playerDrag;

namespace {

// Every card of the boards has the size of the first one drawn.
Size CardSize() {
    // Before any board has drawn a card, every rect is empty, the size is zero and MovePlayerDrag
    // draws nothing.
    for (const Rect& r : g_lineupCardRects)
        if (!r.IsEmpty()) {
            const Rect face = CardFace(r);
            return {face.Width(), face.Height()};
        }
    return {};
}

// The place in its formation of the first slot, counted down from the
// offence, whose card holds p: the defence's slots 0-6 as themselves, the
// offence's 7-12 as positions 1-6.
struct PlaceUnder {
    int position = CPlayer::kNoSlot;
    bool defence = false;
};
PlaceUnder PlaceAt(Point p) {
    for (int slot = kSlotLastOffence; slot >= kSlotGoalkeeper; --slot)
        if (g_lineupCardRects[static_cast<size_t>(slot)].Contains(p))
            return {slot <= kSlotLastDefence ? slot : slot - kOffenceSlotOffset, slot <= kSlotLastDefence};
    return {};
}

void RestoreUnder(DeviceContext& dc) {
    const Bitmap& b = g_playerDrag.buffer;
    // Only the upper half is blitted: the screen as it was under the last card.
    dc.BitBlt(g_playerDrag.corner->x, g_playerDrag.corner->y, b.Width(), b.Height() / 2, b, 0, 0, RasterOp::Copy);
}

}  // namespace

void StartPlayerDrag(int squadIndex) {
    g_playerDrag.active = true;
    g_playerDrag.squadIndex = squadIndex;
    g_playerDrag.corner.reset();
    g_playerDrag.buffer.Clear();
}

void MovePlayerDrag(CTeam& team, Point p, DeviceContext& dc) {
    CPlayer* player = SquadPlayer(team, g_playerDrag.squadIndex);
    const Size size = CardSize();
    if (!g_playerDrag.active || !player || size.width <= 0 || size.height <= 0)
        return;
    const Point corner{p.x - size.width / 2, p.y - size.height / 2};
    if (!g_playerDrag.corner) {
        // Only on the first move: the byte is saved before it is first changed, and the buffer is
        // made twice a card high.
        g_playerDrag.savedHandAndSlot = player->handAndSlot;
        g_playerDrag.buffer.Create(size.width, 2 * size.height);
    } else {
        // The old spot goes back before the new copy, else that copy would hold the previous card.
        RestoreUnder(dc);
    }
    CopyFromScreen(g_playerDrag.buffer, 0, dc, corner, size);
    const PlaceUnder place = PlaceAt(p);
    // Clears the bits kNoSlot covers in the slot field and sets the place under the pointer; off
    // every card that place is kNoSlot itself.
    player->handAndSlot = static_cast<uint8_t>((player->handAndSlot & ~(CPlayer::kNoSlot << CPlayer::kSlotShift)) |
                                               place.position << CPlayer::kSlotShift);
    DeviceContext into(&g_playerDrag.buffer);
    player->DrawCard({0, size.height, size.width, 2 * size.height}, into, !place.defence, team.GetMatchColour(),
                     false);
    dc.BitBlt(corner.x, corner.y, size.width, size.height, g_playerDrag.buffer, 0, size.height, RasterOp::Copy);
    g_playerDrag.corner = corner;
}

bool EndPlayerDrag(CTeam& team, DeviceContext& dc) {
    if (!g_playerDrag.active)
        return false;
    // With no corner no card was drawn, so neither the screen nor his byte was changed.
    if (g_playerDrag.corner) {
        RestoreUnder(dc);
        if (CPlayer* player = SquadPlayer(team, g_playerDrag.squadIndex))
            player->handAndSlot = g_playerDrag.savedHandAndSlot;
    }
    g_playerDrag.active = false;
    g_playerDrag.buffer.Clear();
    return true;
}

// Without a target nothing is copied and the buffer keeps what it held.
void CopyFromScreen(Bitmap& buffer, int bufferY, const DeviceContext& dc, Point corner, Size size) {
    if (!dc.Target())
        return;
    DeviceContext into(&buffer);
    into.BitBlt(0, bufferY, size.width, size.height, *dc.Target(), corner.x, corner.y, RasterOp::Copy);
}

void ResetPlayerDrag() { g_playerDrag = PlayerDrag{}; }
