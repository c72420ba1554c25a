/*
 * Builds the continent editor's two nation orders: a new list of row indexes, found by searching
 * the remaining nations again and again for the highest coefficient, and a stable sort of the
 * nations in place by their place in the display name table.
 */
#include "editor/NationOrder.h"

#include <algorithm>
#include <iterator>

#include "world/Continent.h"
#include "world/Nation.h"
#include "world/Vocabulary.h"

namespace {

// Where a nation number stands among the listed names; beyond the table
// counts as the last place.
int NamePlace(uint16_t nationNumber) {
    // A linear search: a number listed twice takes its first place.
    const auto* found = std::find(std::begin(g_nationDisplayOrder), std::end(g_nationDisplayOrder), nationNumber);
    return found == std::end(g_nationDisplayOrder) ? kNationCount - 1
                                                   : static_cast<int>(found - std::begin(g_nationDisplayOrder));
}

}  // namespace

std::vector<uint8_t> NationRowsByCoefficient(const CContinent& continent) {
    std::vector<uint8_t> left;
    for (size_t n = 0; n < continent.nations.size(); ++n)
        left.push_back(static_cast<uint8_t>(n));
    std::vector<uint8_t> rows;
    while (!left.empty()) {
        size_t pick = 0;
        // Starting at 0.0 with a strict comparison: with coefficients 3, 5, 5 the picks are index
        // 1, then 2, then 0; a nation at 0 or below goes only when nothing left beats 0, as the
        // first one left.
        float best = 0.0f;
        for (size_t i = 0; i < left.size(); ++i) {
            const float coefficient = continent.nations[left[i]]->GetCoefficient();
            if (coefficient > best) {
                best = coefficient;
                pick = i;
            }
        }
        rows.push_back(left[pick]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    return rows;
}

void OrderNationsByName(CContinent& continent) {
    std::stable_sort(continent.nations.begin(), continent.nations.end(),
                     [](const auto& a, const auto& b) { return NamePlace(a->nationNumber) < NamePlace(b->nationNumber); });
}
