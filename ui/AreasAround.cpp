/*
 * Splits the area into horizontal stripes at every hole top or bottom that falls inside it, so
 * within one stripe each hole covers either all of the stripe's height or none of it. Each stripe
 * is then swept left to right past the holes that cross it, and the gaps between them are kept as
 * rectangles.
 */
#include "ui/AreasAround.h"

#include <algorithm>

namespace {

// The holes that cover the whole stripe, cut to the area's width, left to right.
std::vector<Rect> HolesAcross(const Rect& stripe, const std::vector<Rect>& holes) {
    std::vector<Rect> across;
    for (const Rect& h : holes) {
        const Rect cut = h.Intersect(stripe);
        if (!cut.IsEmpty() && h.top <= stripe.top && h.bottom >= stripe.bottom)
            across.push_back(cut);
    }
    std::sort(across.begin(), across.end(), [](const Rect& a, const Rect& b) { return a.left < b.left; });
    return across;
}

}  // namespace

std::vector<Rect> AreasAround(const Rect& area, const std::vector<Rect>& holes) {
    if (area.IsEmpty())
        return {};
    // Example: area {0,0,100,50} with one hole {20,10,40,30} gives edges 0, 10, 30 and 50, and so
    // four rectangles.
    std::vector<int> edges = {area.top, area.bottom};
    for (const Rect& h : holes)
        for (const int y : {h.top, h.bottom})
            if (y > area.top && y < area.bottom)
                edges.push_back(y);
    std::sort(edges.begin(), edges.end());
    // Duplicate edges would make stripes of zero height.
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    std::vector<Rect> areas;
    for (size_t i = 0; i + 1 < edges.size(); ++i) {
        const Rect stripe{area.left, edges[i], area.right, edges[i + 1]};
        int x = stripe.left;
        for (const Rect& h : HolesAcross(stripe, holes)) {
            if (h.left > x)
                areas.push_back({x, stripe.top, h.left, stripe.bottom});
            // Taking the larger right edge lets overlapping holes merge, so no gap is pushed
            // inside a hole.
            x = std::max(x, h.right);
        }
        if (x < stripe.right)
            areas.push_back({x, stripe.top, stripe.right, stripe.bottom});
    }
    return areas;
}
