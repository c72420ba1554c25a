/*
 * Paints a sprite sheet of seven faces, each a handball whose eyes and mouth are chosen by a mood.
 * DrawLogoBall renders each mood on its own 80 × 80 layer. Face draws the ball, shading, rim and
 * seams, then Eyes and Mouth add the features. WriteSprite puts the picture in the top row and its
 * mask in the bottom row of the same column. A mood's enum value is its column, so the enum order
 * must match the order listed in DrawLogoBall.
 */
#include <cmath>
#include <numbers>
#include <vector>

#include "tools/assets/Art.h"
#include "tools/assets/Palette.h"
#include "tools/assets/SkinArt.h"

namespace {

constexpr int kFaceSide = 80, kFaces = 7;
constexpr Colour kFeature = Rgb(40, 20, 10);

enum class Mood { Happy, Unhappy, Neutral, Delighted, Asking, Angry, Content };

void Eyes(Layer& l, Mood m) {
    for (int side = -1; side <= 1; side += 2) {
        // The eyes sit 12 units either side of the centre, at x = 28 and x = 52.
        const double x = 40 + side * 12;
        // Content winks: the right eye (side > 0) is a short arc instead of an open eye.
        if (m == Mood::Content && side > 0) {
            l.Arc(x, 35, 5, std::numbers::pi * 1.1, std::numbers::pi * 1.9, 2.6, kFeature);
            continue;
        }
        // Delighted eyes are squeezed to half-height 4 instead of 6.
        const double h = m == Mood::Delighted ? 4 : 6;
        l.Ellipse(x - 4, 33 - h, x + 4, 33 + h, kFeature);
        l.Ellipse(x - 2, 30 - h / 2, x + 0.5, 32 - h / 3, kWhite);
        if (m == Mood::Angry)
            l.Line({x - side * 9, 21}, {x + side * 3, 27}, 3, kFeature);
        // Asking raises an arc over the right eye only.
        if (m == Mood::Asking && side > 0)
            l.Arc(x, 26, 7, std::numbers::pi * 1.15, std::numbers::pi * 1.85, 2.6, kFeature);
    }
}

void Mouth(Layer& l, Mood m) {
    switch (m) {
    // Happy and Content share one mouth; they differ only in the wink.
    case Mood::Happy: case Mood::Content: l.Arc(40, 42, 14, 0.35, std::numbers::pi - 0.35, 3, kFeature); break;
    case Mood::Unhappy: l.Arc(40, 64, 12, std::numbers::pi + 0.5, 2 * std::numbers::pi - 0.5, 3, kFeature); break;
    case Mood::Neutral: l.Line({30, 55}, {50, 55}, 3, kFeature); break;
    case Mood::Angry: l.Arc(40, 66, 13, std::numbers::pi + 0.45, 2 * std::numbers::pi - 0.45, 3.4, kFeature); break;
    case Mood::Asking: l.Ellipse(36, 51, 44, 59, kFeature); break;
    case Mood::Delighted: {
        // Delighted: 17 points on a half circle of radius 15 around (40, 47), spanning y 47 to 62,
        // are filled as an open mouth, and the white strip then lines its straight edge.
        std::vector<PointF> mouth;
        for (int i = 0; i <= 16; ++i)
            mouth.push_back({40 + 15 * std::cos(std::numbers::pi * i / 16), 47 + 15 * std::sin(std::numbers::pi * i / 16)});
        l.Polygon(mouth, kFeature);
        l.Box(29, 47, 51, 50.5, kWhite);
        break;
    }
    }
}

// A handball with a face, lit from the top left; an angry one blushes.
void Face(Layer& l, Mood m) {
    // An angry face blushes red and an unhappy one turns blue-grey; all others are amber.
    const Colour skin = m == Mood::Angry ? Rgb(235, 90, 60) : m == Mood::Unhappy ? Rgb(150, 170, 200) : palette::kAmber;
    l.Ellipse(4, 4, 76, 76, skin);
    // The light centre (28, 24) lies up and left of the ball's centre (40, 40).
    l.ShadeRadial(28, 24, 60, Lighter(skin, 150), Darker(skin, 80));
    l.Arc(40, 40, 36, 0, 2 * std::numbers::pi, 2.5, Rgb(60, 30, 10));
    // Seams of the ball, kept inside its rim.
    l.Arc(40, -22, 36, std::numbers::pi * 0.37, std::numbers::pi * 0.63, 2, Darker(skin, 120));
    l.Arc(-22, 40, 36, -std::numbers::pi * 0.13, std::numbers::pi * 0.13, 2, Darker(skin, 120));
    l.Arc(102, 40, 36, std::numbers::pi * 0.87, std::numbers::pi * 1.13, 2, Darker(skin, 120));
    // The features are drawn last so they lie on top of ball, shading and seams.
    Eyes(l, m);
    Mouth(l, m);
}

}  // namespace

Bitmap DrawLogoBall() {
    // Seven faces in the top row, their masks (black where the face is)
    // below: 0 happy, 1 unhappy, 2 neutral, 3 delighted, 4 asking,
    // 5 angry, 6 content.
    Bitmap b(kFaces * kFaceSide, 2 * kFaceSide, kBlack);
    // Fills the lower row white, so the mask stays clear wherever no face is written.
    for (int y = kFaceSide; y < 2 * kFaceSide; ++y)
        for (int x = 0; x < kFaces * kFaceSide; ++x)
            b.SetPixel(x, y, kWhite);
    for (int i = 0; i < kFaces; ++i) {
        Layer l(kFaceSide, kFaceSide);
        // Mood(i) relies on the enum order matching columns 0 to 6.
        Face(l, Mood(i));
        l.WriteSprite(b, Point{i * kFaceSide, 0}, Point{i * kFaceSide, kFaceSide});
    }
    return b;
}
