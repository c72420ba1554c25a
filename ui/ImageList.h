#pragma once

#include "platform/Bitmap.h"
#include "platform/DeviceContext.h"

// Square pictures of one size side by side in a strip, each drawn with the
// pixels of the mask colour left out: the small pictures of a tree view's
// items.
class ImageList {
public:
    // The strip's pictures `side` pixels wide; an empty strip gives an empty list.
    void Create(const Bitmap& strip, int side, Colour maskColour);
    int Count() const { return side_ > 0 ? pictures_.Width() / side_ : 0; }
    int Side() const { return side_; }
    // Picture `index` with its top-left corner at the point; nothing for an index outside the list.
    void Draw(DeviceContext& dc, int index, Point at) const;

private:
    Bitmap pictures_;  // black where the mask colour stood
    Bitmap masks_;     // black where a picture shows, white elsewhere
    int side_ = 0;
};
