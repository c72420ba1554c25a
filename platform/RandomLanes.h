#pragma once

#include <cstdint>

#include "platform/Random.h"

// Runs of draws of one length measured against one bound, over and over
// (a player's energy loss: the same steps every time of a match): four
// draws of a run are worked out side by side in the lanes of one vector
// register from the state before the run, and the draws below the bound
// are summed in the lanes until asked for. The generator moves as the
// same number of Rand() calls would move it.
class RunCounter {
public:
    RunCounter(int length, int bound)
        : length_(length),
          limit_(SignedLanes{} + static_cast<int32_t>(random_detail::DrawLimit(bound))),
          // The lanes of the last four that lie past the run's end get a
          // bound nothing falls below.
          lastLimit_(limit_ & (LaneIndex() < (length - 1) % kLaneCount + 1)) {}

    // Counts the run of draws that follows.
    void CountNextRun() {
        using namespace random_detail;
        if (length_ <= 0)
            return;
        const Jump first[kLaneCount] = {kJumps[1], kJumps[2], kJumps[3], kJumps[4]};
        Lanes lanes = Lanes{first[0].multiplier, first[1].multiplier, first[2].multiplier, first[3].multiplier} *
                          g_state +
                      Lanes{first[0].increment, first[1].increment, first[2].increment, first[3].increment};
        int left = length_;
        for (; left > kLaneCount; left -= kLaneCount) {
            below_ -= Signed(lanes & kDrawBits) < limit_;
            lanes = lanes * kJumps[kLaneCount].multiplier + kJumps[kLaneCount].increment;
        }
        below_ -= Signed(lanes & kDrawBits) < lastLimit_;
        g_state = lanes[left - 1];
    }
    // The draws below the bound in all the runs counted.
    int Below() const { return below_[0] + below_[1] + below_[2] + below_[3]; }

private:
    static constexpr int kLaneCount = random_detail::kJumpSpan;
    using Lanes = uint32_t __attribute__((vector_size(4 * kLaneCount)));
    using SignedLanes = int32_t __attribute__((vector_size(4 * kLaneCount)));
    static SignedLanes LaneIndex() { return SignedLanes{0, 1, 2, 3}; }
    // A draw's bits and a limit lie below 2^31: signed lanes compare them.
    static SignedLanes Signed(Lanes lanes) { return __builtin_convertvector(lanes, SignedLanes); }

    int length_;
    SignedLanes limit_;
    SignedLanes lastLimit_;
    SignedLanes below_{};
};
