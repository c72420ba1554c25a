#include <cmath>
#include <numbers>
#include <vector>

#include "tools/assets/Art.h"
#include "tools/assets/Glyphs.h"
#include "tools/assets/Palette.h"
#include "tools/assets/SkinArt.h"
#include "ui/SkinFiles.h"

// The court fills its whole picture, seen from above with the goals at the
// left and right edges, because the figures are placed by hundredths of
// the panel it is stretched over.

namespace {

constexpr int kCourtWidth = kCourtPicture.right - kCourtPicture.left;
constexpr int kCourtHeight = kCourtPicture.bottom - kCourtPicture.top;
constexpr double kCourtMetres = 40;
constexpr double kCourtWidthMetres = 20;
constexpr double kLine = 0.9;

// A quarter-round line of radius (rx, ry) metres around the goal of one
// end, from the side line side to the other.
std::vector<PointF> EndArc(double endX, double inward, double rx, double ry) {
    std::vector<PointF> arc;
    constexpr int kSteps = 32;
    for (int i = 0; i <= kSteps; ++i) {
        const double a = std::numbers::pi * (double(i) / kSteps - 0.5);
        arc.push_back({endX + inward * rx * std::cos(a), kCourtHeight / 2.0 + ry * std::sin(a)});
    }
    return arc;
}

Bitmap DrawCourt() {
    Bitmap court(kCourtWidth, kCourtHeight);
    FillVertical(court, Rect{0, 0, kCourtWidth, kCourtHeight}, palette::kCourtBlue, Rgb(30, 90, 150));
    Layer l(kCourtWidth, kCourtHeight);
    const double mx = kCourtWidth / kCourtMetres, my = kCourtHeight / kCourtWidthMetres;
    const Colour line = palette::kWhite;
    for (int side = 0; side < 2; ++side) {
        const double end = side ? kCourtWidth : 0;
        const double inward = side ? -1 : 1;
        // The goal area (6 m) in the floor's wood, its line, and the
        // free-throw line (9 m) broken into dashes.
        const std::vector<PointF> area = EndArc(end, inward, 6 * mx, 7.5 * my);
        l.Polygon(area, palette::kCourt);
        for (size_t i = 1; i < area.size(); ++i)
            l.Line(area[i - 1], area[i], kLine, line);
        const std::vector<PointF> freeThrow = EndArc(end, inward, 9 * mx, 9.5 * my);
        for (size_t i = 1; i < freeThrow.size(); i += 2)
            l.Line(freeThrow[i - 1], freeThrow[i], kLine * 0.7, line);
        // The 7 m mark and the goal between its posts.
        const double mark = end + inward * 7 * mx;
        l.Line({mark, kCourtHeight / 2.0 - my / 2}, {mark, kCourtHeight / 2.0 + my / 2}, kLine, line);
        l.Box(side ? end - 1.5 : end, kCourtHeight / 2.0 - 1.5 * my, side ? end : end + 1.5, kCourtHeight / 2.0 + 1.5 * my,
              palette::kRed);
    }
    l.Box(0, 0, kCourtWidth, kLine, line);
    l.Box(0, kCourtHeight - kLine, kCourtWidth, kCourtHeight, line);
    l.Box(0, 0, kLine, kCourtHeight, line);
    l.Box(kCourtWidth - kLine, 0, kCourtWidth, kCourtHeight, line);
    l.Box(kCourtWidth / 2.0 - kLine / 2, 0, kCourtWidth / 2.0 + kLine / 2, kCourtHeight, line);
    l.DrawOnto(court, 0, 0);
    return court;
}

// The coach's whistle on a round lamp: lit green when the assistant
// substitutes, dark when he leaves it to the user.
Bitmap DrawAssistantIcon(bool on) {
    const int side = kAssistantOnIcon.right - kAssistantOnIcon.left;
    Bitmap icon(side, side);
    FillVertical(icon, Rect{0, 0, side, side}, palette::kSteel, palette::kNavy);
    Layer rim(side, side);
    rim.Ellipse(3, 3, side - 3, side - 3, palette::kInk);
    rim.DrawOnto(icon, 0, 0);
    Layer lamp(side, side);
    lamp.Ellipse(5, 5, side - 5, side - 5, palette::kWhite);
    lamp.ShadeRadial(side * 0.4, side * 0.35, side * 0.45, on ? palette::kLime : palette::kGrey,
                     on ? Rgb(30, 120, 50) : Rgb(50, 56, 66));
    lamp.DrawOnto(icon, 0, 0);
    Layer whistle(side, side);
    DrawGlyph(whistle, Glyph::Whistle, side / 2.0, side / 2.0, side * 0.5, on ? palette::kWhite : palette::kSilver);
    whistle.DrawOnto(icon, 0, 0);
    return icon;
}

}  // namespace

Bitmap DrawMatchPictures() {
    Bitmap b(kAssistantOnIcon.right, kCourtPicture.bottom, palette::kNight);
    CopyInto(b, DrawCourt(), kCourtPicture.left, kCourtPicture.top);
    CopyInto(b, DrawAssistantIcon(false), kAssistantOffIcon.left, kAssistantOffIcon.top);
    CopyInto(b, DrawAssistantIcon(true), kAssistantOnIcon.left, kAssistantOnIcon.top);
    return b;
}
