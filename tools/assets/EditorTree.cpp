#include "tools/assets/Glyphs.h"
#include "tools/assets/Palette.h"
#include "tools/assets/SkinArt.h"
#include "ui/SkinFiles.h"

// The world editor's tree pictures: a globe for a continent, then the
// pictograms of nation, league, team, player and cup, each on the mask
// colour with hard edges, since the tree leaves out that colour alone.

namespace {

constexpr double kSide = kEditorTreeImageSide;

void Globe(Layer& l) {
    l.Ellipse(0.5, 0.5, 15.5, 15.5, palette::kNight);
    l.Ellipse(1.5, 1.5, 14.5, 14.5, palette::kSky);
    l.Polygon({{3, 4}, {7, 2.5}, {8, 6}, {6, 9}, {3.5, 8}}, palette::kGreen);
    l.Polygon({{9, 8}, {13, 7}, {13.5, 10}, {10.5, 13.5}, {8.5, 11}}, palette::kGreen);
}

}  // namespace

Bitmap DrawEditorTreeImages() {
    const int side = kEditorTreeImageSide;
    Bitmap sprites(kEditorTreeImageCount * side, 2 * side, kBlack);
    for (int y = side; y < 2 * side; ++y)
        for (int x = 0; x < sprites.Width(); ++x)
            sprites.SetPixel(x, y, kWhite);
    for (int image = 0; image < kEditorTreeImageCount; ++image) {
        Layer l(side, side);
        switch (image) {
            case 0: Globe(l); break;
            case 1: DrawGlyph(l, Glyph::Flag, kSide / 2, kSide / 2, 14, palette::kRed); break;
            case 2: DrawGlyph(l, Glyph::Chart, kSide / 2, kSide / 2, 14, palette::kCourtBlue); break;
            case 3: DrawGlyph(l, Glyph::Shirt, kSide / 2, kSide / 2, 14, palette::kRed); break;
            case 4: DrawGlyph(l, Glyph::Person, kSide / 2, kSide / 2, 14, palette::kNavy); break;
            default: DrawGlyph(l, Glyph::Cup, kSide / 2, kSide / 2, 14, palette::kGold); break;
        }
        l.WriteSprite(sprites, Point{image * side, 0}, Point{image * side, side});
    }
    Bitmap strip(kEditorTreeImageCount * side, side, kEditorTreeMaskColour);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < strip.Width(); ++x)
            if (sprites.GetPixel(x, y + side) == kBlack)
                strip.SetPixel(x, y, sprites.GetPixel(x, y));
    return strip;
}
