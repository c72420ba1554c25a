#include "ui/CrestBitmap.h"

#include "platform/Path.h"
#include "platform/Text.h"

namespace {

constexpr int kFallbackSide = 50;
constexpr Colour kFallbackGrey = Rgb(216, 216, 216);

}  // namespace

bool LoadBitmapFromFile(const std::string& storedPath, Bitmap& bitmap) {
    return bitmap.LoadBmp(ResolvePath(storedPath));
}

std::string NationMapFile(int nationNumber) {
    // Each digit is taken on its own, so the number is padded to three: 7 gives Nation007.bmp, and
    // 1234 keeps only its last three digits, Nation234.bmp.
    return Format("Maps\\Nation%d%d%d.bmp", nationNumber / 100 % 10, nationNumber / 10 % 10, nationNumber % 10);
}

Size LoadCrestBitmap(const std::string& storedPath, Bitmap& bitmap) {
    if (LoadBitmapFromFile(storedPath, bitmap))
        return {bitmap.Width(), bitmap.Height()};
    // The picture is one pixel wider and taller than the size returned; only the top-left 50 × 50
    // are painted grey, so the last row and column stay black.
    bitmap.Create(kFallbackSide + 1, kFallbackSide + 1, kBlack);
    for (int y = 0; y < kFallbackSide; ++y)
        for (int x = 0; x < kFallbackSide; ++x)
            bitmap.SetPixel(x, y, kFallbackGrey);
    return {kFallbackSide, kFallbackSide};
}
