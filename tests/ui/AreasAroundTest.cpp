/*
 * Checks that AreasAround splits a rectangle into parts that cover every point outside the holes
 * exactly once and nowhere inside them. ExpectPartition tests this point by point, and the table
 * pairs each set of holes with the number of parts expected.
 */
#include <gtest/gtest.h>

#include <vector>

#include "ui/AreasAround.h"

namespace areas_around_test {

// Every point of the area lies in exactly one of the parts or in a hole.
void ExpectPartition(const Rect& area, const std::vector<Rect>& holes, const std::vector<Rect>& parts) {
    // Bounds are half-open, so for the area 10..60 the loop visits x from 10 to 59.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x) {
            int inParts = 0;
            for (const Rect& p : parts)
                inParts += p.Contains({x, y}) ? 1 : 0;
            bool inHole = false;
            for (const Rect& h : holes)
                inHole = inHole || h.Contains({x, y});
            // A point in a hole must be in no part; any other point must be in exactly one. ASSERT
            // ends the check at the first wrong point.
            ASSERT_EQ(inParts, inHole ? 0 : 1) << x << "," << y;
        }
    // A part equal to its own intersection with the area lies wholly inside it.
    for (const Rect& p : parts)
        EXPECT_EQ(p.Intersect(area), p) << "a part leaves the area";
}

TEST(AreasAround, ThePartsCoverTheAreaButTheHoles) {
    const Rect area{10, 20, 60, 70};
    const struct {
        const char* what;
        std::vector<Rect> holes;
        size_t parts;
    } cases[] = {
        {"no hole", {}, 1},
        {"a hole in the middle", {{30, 40, 40, 50}}, 4},
        {"two holes side by side on a line", {{15, 40, 25, 50}, {35, 40, 45, 50}}, 5},
        {"overlapping holes", {{15, 40, 35, 50}, {30, 45, 45, 55}}, 8},
        {"a hole over the edge", {{0, 0, 30, 30}}, 2},
        {"a hole outside", {{100, 100, 120, 120}}, 1},
        {"a hole over the whole area", {{0, 0, 100, 100}}, 0},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE tags any failure with the case's description.
        SCOPED_TRACE(c.what);
        const std::vector<Rect> parts = AreasAround(area, c.holes);
        EXPECT_EQ(parts.size(), c.parts);
        ExpectPartition(area, c.holes, parts);
    }
    // An empty area with no holes gives no parts.
    EXPECT_TRUE(AreasAround({}, {}).empty());
}

}  // namespace areas_around_test
