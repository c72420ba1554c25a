#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "squad/PlayerLabel.h"

// The furthest aspect gives the noun, the next two the adjectives (the
// third first); a deviation beyond half the average is far.
TEST(PlayerLabel, TheThreeFurthestAspectsGiveTheWords) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, int>> scores;  // aspect, score; the others 100
        const char* label;
    };
    const Case cases[] = {
        {"no aspect stands out: the first three in order", {}, "aging prepared runner"},
        {"a far older player", {{2, 174}}, "sad creeping grandfather"},
        {"far below in one aspect", {{12, 0}}, "prepared loadable bonsai"},
        {"equal deviations keep the earlier aspect first", {{5, 150}, {3, 150}}, "creeping happy achiever"},
    };
    for (const Case& c : cases) {
        std::array<int, kLabelAspects> scores;
        scores.fill(100);
        for (const auto& [aspect, score] : c.scores)
            scores[static_cast<size_t>(aspect)] = score;
        EXPECT_EQ(LabelFromScores(scores), c.label) << c.what;
    }
}
