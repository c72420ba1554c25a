#pragma once

#include <cstdint>

#include "platform/Random.h"

// Runs of draws of one length measured against one bound, over and over
// (a player's energy loss: the same steps every time of a match): four
// draws of a run are worked out side by side in the lanes of one vector
// register, and the draws below the bound are summed in the lanes until
// asked for. The generator moves as the same number of Rand() calls would
// move it.
class RunCounter {
public:
    RunCounter(int length, int bound)
        : length_(length),
          limit_(SignedLanes{} + static_cast<int32_t>(random_detail::DrawLimit(bound))),
          // The lanes of the last four that lie past the run's end get a
          // bound nothing falls below.
          lastLimit_(limit_ & (LaneIndex() < (length - 1) % kLaneCount + 1)) {}

    // Counts `runs` runs of draws that follow one another, each after `gap`
    // draws that are not counted. The lanes of one run are those of the
    // run before moved on by a run and a gap.
    void CountRuns(int runs, int gap) {
        using namespace random_detail;
        if (runs <= 0)
            return;
        if (length_ <= 0) {
            g_state = JumpOf(runs * gap).Apply(g_state);
            return;
        }
        const uint32_t start = JumpOf(gap).Apply(g_state);
        Lanes lanes = Lanes{kJumps[1].multiplier, kJumps[2].multiplier, kJumps[3].multiplier, kJumps[4].multiplier} *
                          start +
                      Lanes{kJumps[1].increment, kJumps[2].increment, kJumps[3].increment, kJumps[4].increment};
        const Jump stride = runs > 1 ? JumpOf(length_ + gap) : Jump{};
        for (int run = 1; run < runs; ++run) {
            CountRun(lanes);
            lanes = lanes * stride.multiplier + stride.increment;
        }
        g_state = CountRun(lanes);
    }
    // The draws below the bound in all the runs counted.
    int Below() const { return below_[0] + below_[1] + below_[2] + below_[3]; }

private:
    static constexpr int kLaneCount = random_detail::kJumpSpan;
    struct Jump {
        uint32_t multiplier = 1;
        uint32_t increment = 0;
        uint32_t Apply(uint32_t state) const { return multiplier * state + increment; }
    };
    // The state n draws on.
    static Jump JumpOf(int n) {
        Jump jump;
        for (int k = 0; k < n; ++k)
            jump = {jump.multiplier * random_detail::kMultiplier,
                    jump.increment * random_detail::kMultiplier + random_detail::kIncrement};
        return jump;
    }
    using Lanes = uint32_t __attribute__((vector_size(4 * kLaneCount)));
    using SignedLanes = int32_t __attribute__((vector_size(4 * kLaneCount)));
    static SignedLanes LaneIndex() { return SignedLanes{0, 1, 2, 3}; }
    // A draw's bits and a limit lie below 2^31: signed lanes compare them.
    static SignedLanes Signed(Lanes lanes) { return __builtin_convertvector(lanes, SignedLanes); }

    // Counts the run whose first four states are the lanes; gives the state
    // after its last draw.
    uint32_t CountRun(Lanes lanes) {
        using namespace random_detail;
        int left = length_;
        for (; left > kLaneCount; left -= kLaneCount) {
            below_ -= Signed(lanes & kDrawBits) < limit_;
            lanes = lanes * kJumps[kLaneCount].multiplier + kJumps[kLaneCount].increment;
        }
        below_ -= Signed(lanes & kDrawBits) < lastLimit_;
        return lanes[left - 1];
    }

    int length_;
    SignedLanes limit_;
    SignedLanes lastLimit_;
    SignedLanes below_{};
};
