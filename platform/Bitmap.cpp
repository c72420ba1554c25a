/*
 * Keeps a bitmap's size and pixels consistent. Allocate empties the bitmap before anything else,
 * so a refused size leaves it empty, Create fills what Allocate made, and pixel access outside the
 * picture is ignored. Every colour stored is masked with kColourMask.
 */
#include "platform/Bitmap.h"

#include <algorithm>

void Bitmap::Create(int width, int height, Colour fill) {
    Allocate(width, height);
    FillPixels(pixels_.data(), pixels_.data() + pixels_.size(), fill & kColourMask);
}

void Bitmap::Allocate(int width, int height) {
    Clear();
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return;
    width_ = width;
    height_ = height;
    pixels_.resize(static_cast<size_t>(width) * height);
}

void Bitmap::Clear() {
    width_ = height_ = 0;
    pixels_.clear();
    pixels_.shrink_to_fit();
}

Colour Bitmap::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return kBlack;
    return Row(y)[x];
}

void Bitmap::SetPixel(int x, int y, Colour c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    Row(y)[x] = c & kColourMask;
}
