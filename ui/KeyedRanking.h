#pragma once

#include <algorithm>

// The insertion that keeps a top list of slots with a key each in order,
// largest first: a candidate enters only with a key above the last slot's,
// before the first slot of a smaller key, so a key of 0 never enters an
// empty list and of equal keys the one offered first stays ahead.
template <class Slots, class Slot>
void OfferByKey(Slots& slots, const Slot& candidate) {
    if (slots.empty() || candidate.key <= slots.back().key)
        return;
    const auto at =
        std::find_if(slots.begin(), slots.end(), [&candidate](const Slot& s) { return candidate.key > s.key; });
    std::move_backward(at, slots.end() - 1, slots.end());
    *at = candidate;
}
