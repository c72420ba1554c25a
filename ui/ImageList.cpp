/*
 * Splits a strip into a mask and a picture, then draws with AND and OR: the mask's black clears
 * the target where a picture shows, and the black left in the picture keeps the target elsewhere.
 */
#include "ui/ImageList.h"

void ImageList::Create(const Bitmap& strip, int side, Colour maskColour) {
    side_ = strip.IsEmpty() ? 0 : side;
    pictures_ = strip;
    masks_.Create(strip.Width(), strip.Height(), kWhite);
    for (int y = 0; y < strip.Height(); ++y)
        for (int x = 0; x < strip.Width(); ++x) {
            if (strip.GetPixel(x, y) == maskColour)
                pictures_.SetPixel(x, y, kBlack);
            else
                masks_.SetPixel(x, y, kBlack);
        }
}

void ImageList::Draw(DeviceContext& dc, int index, Point at) const {
    if (index < 0 || index >= Count())
        return;
    // White mask pixels keep the target under the AND.
    dc.BitBlt(at.x, at.y, side_, side_, masks_, index * side_, 0, RasterOp::And);
    dc.BitBlt(at.x, at.y, side_, side_, pictures_, index * side_, 0, RasterOp::Or);
}
