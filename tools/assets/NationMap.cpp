/*
 * Draws a nation's map, a made-up island on a shaded sea with a faint grid. It also names the
 * map's file and reads the list of nations to draw. The coast comes from a small pseudo-random
 * generator seeded by the nation index, so a nation gets the same island on every build.
 */
#include "tools/assets/NationMap.h"

#include <cmath>
#include <numbers>
#include <sstream>

#include "platform/Text.h"
#include "tools/assets/Art.h"
#include "tools/assets/Palette.h"
#include "tools/assets/TableLines.h"

namespace {

constexpr int kHarmonics = 5;

// The coast: a radius that wanders with a few waves whose sizes and phases
// come from the nation's index.
std::vector<PointF> Coast(int nation, double grow) {
    // The seed is the index times a large odd constant. Each next() is a linear congruential step
    // that returns its top 24 bits as a fraction in [0, 1).
    uint32_t state = uint32_t(nation) * 2654435761u + 97;
    auto next = [&] {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / double(1 << 24);
    };
    double amplitude[kHarmonics], phase[kHarmonics];
    for (int k = 0; k < kHarmonics; ++k) {
        // Waves shrink as k grows, and wave k has k + 2 crests around the coast. The stretch,
        // between 0.8 and 1.2, widens the island and flattens it by the same factor.
        amplitude[k] = (0.05 + 0.1 * next()) / (1 + 0.4 * k);
        phase[k] = 2 * std::numbers::pi * next();
    }
    const double stretch = 0.8 + 0.4 * next();
    std::vector<PointF> points;
    for (int i = 0; i < 180; ++i) {
        const double a = 2 * std::numbers::pi * i / 180;
        double r = 52;
        for (int k = 0; k < kHarmonics; ++k)
            r += 52 * amplitude[k] * std::sin((k + 2) * a + phase[k]);
        r += grow;
        points.push_back({75 + r * std::cos(a) * stretch, 75 + r * std::sin(a) / stretch});
    }
    return points;
}

}  // namespace

Bitmap DrawNationMap(int nation) {
    Bitmap b(kNationMapSide, kNationMapSide);
    FillRadial(b, Rect{0, 0, kNationMapSide, kNationMapSide}, Point{75, 70}, 110, 110, Rgb(70, 140, 200),
               Rgb(24, 62, 120));
    for (int i = 15; i < kNationMapSide; i += 30) {
        BlendRect(b, Rect{i, 0, i + 1, kNationMapSide}, kWhite, 20);
        BlendRect(b, Rect{0, i, kNationMapSide, i + 1}, kWhite, 20);
    }
    Layer land(kNationMapSide, kNationMapSide);
    // The coast grown by 3 pixels, drawn in sand under the land, gives a beach.
    land.Polygon(Coast(nation, 3), Rgb(230, 214, 160));
    constexpr Colour kLand = Rgb(110, 170, 90);
    land.Polygon(Coast(nation, 0), kLand);
    land.ShadeVertical(0, 10, 150, 140, Rgb(150, 196, 110), Rgb(84, 140, 70), kLand);
    land.DrawOnto(b, 0, 0);
    return b;
}

std::string NationMapPath(int nation) {
    // Three zero-padded digits, so nation 7 gives Maps\Nation007.bmp.
    return Format("Maps\\Nation%d%d%d.bmp", nation / 100 % 10, nation / 10 % 10, nation % 10);
}

bool LoadNationMapList(const std::filesystem::path& file, std::vector<int>* nations, std::string* error) {
    return ForEachTableLine(file, false, [nations](const std::string& text, std::string* message) {
        std::istringstream words(text);
        for (std::string w; words >> w;) {
            int n = -1;
            // Each word must be a plain decimal from 0 to 999. The comparison with to_string
            // rejects forms that sscanf accepts, such as 007, +5 or 12x.
            if (std::sscanf(w.c_str(), "%d", &n) != 1 || n < 0 || n > 999 || std::to_string(n) != w) {
                *message = "not a nation index: " + w;
                return false;
            }
            nations->push_back(n);
        }
        return true;
    }, error);
}
