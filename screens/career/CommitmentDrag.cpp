/*
 * A card picture follows the pointer across the screen, with all state held in g_commitmentDrag,
 * so calls run start, then any number of moves, then end. Each move puts back what the previous
 * position covered, saves what the new position covers into the buffer's lower half, and draws the
 * card from the upper half. Ending restores the last covered area. ResetCommitmentDrag drops
 * everything without touching the screen.
 */
#include "screens/career/CommitmentDrag.h"

#include "screens/squad/DragPicture.h"

CommitmentDrag g_commitmentDrag;

namespace {

void RestoreUnderCard(DeviceContext& dc) {
    const Bitmap& b = g_commitmentDrag.buffer;
    // The buffer is twice the card's height, so h is the card's height and the covered pixels
    // start at row h.
    const int h = b.Height() / 2;
    dc.BitBlt(g_commitmentDrag.corner->x, g_commitmentDrag.corner->y, b.Width(), h, b, 0, h, RasterOp::Copy);
}

}  // namespace

void StartCommitmentDrag(int card) {
    g_commitmentDrag.active = true;
    g_commitmentDrag.card = card;
    g_commitmentDrag.corner.reset();
    g_commitmentDrag.buffer.Clear();
}

// The card is copied before anything of the drag stands on the screen.
void MoveCommitmentDrag(Point p, const Rect& card, DeviceContext& dc) {
    const Size size{card.Width(), card.Height()};
    if (!g_commitmentDrag.active || size.width <= 0 || size.height <= 0)
        return;
    // A card 80 by 40 with the pointer at (200, 100) gives the corner (160, 80).
    Point corner{p.x - size.width / 2, p.y - size.height / 2};
    // The window's origin is never a card's corner: the card stands a pixel right of it.
    if (corner.x == 0 && corner.y == 0)
        corner.x = 1;
    // On the first move nothing of the drag has been drawn yet, so the card is copied from its own
    // place on screen.
    if (!g_commitmentDrag.corner) {
        g_commitmentDrag.buffer.Create(size.width, 2 * size.height);
        CopyFromScreen(g_commitmentDrag.buffer, 0, dc, {card.left, card.top}, size);
    } else {
        RestoreUnderCard(dc);
    }
    // This runs after the old spot is restored, so the saved pixels never contain the previous
    // picture.
    CopyFromScreen(g_commitmentDrag.buffer, size.height, dc, corner, size);
    dc.BitBlt(corner.x, corner.y, size.width, size.height, g_commitmentDrag.buffer, 0, 0, RasterOp::Copy);
    g_commitmentDrag.corner = corner;
}

bool EndCommitmentDrag(DeviceContext& dc) {
    if (!g_commitmentDrag.active)
        return false;
    // With no move, nothing was drawn and there is nothing to put back.
    if (g_commitmentDrag.corner)
        RestoreUnderCard(dc);
    g_commitmentDrag.active = false;
    g_commitmentDrag.buffer.Clear();
    return true;
}

void ResetCommitmentDrag() { g_commitmentDrag = CommitmentDrag{}; }
