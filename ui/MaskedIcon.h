#pragma once

#include "platform/DeviceContext.h"

// The 40 × 40 icons of g_bmpPics, each with a mask cell that is black where
// the icon shows: the mask ANDed in, then the icon ORed in, stretched into
// the destination.
constexpr int kIconCell = 40;

// The satisfaction faces: their mask, and the glummest face with each
// happier one a cell to its left.
constexpr Point kSatisfactionMask{480, 0};
constexpr Point kGlummestFace{400, 0};

struct IconCells {
    Point mask;
    Point picture;
};

void DrawMaskedIcon(DeviceContext& dc, const Rect& dst, const IconCells& cells);

// The mood faces of g_bmpLogoBall: square cells in a row, their masks in
// the lower half.
void DrawMoodFace(DeviceContext& dc, const Rect& dst, int face);
