#pragma once

#include <array>
#include <cstdint>

// The game's one pseudo-random generator with 15-bit results:
// state = state * 214013 + 2531011, result = (state >> 16) & 32767.
// Inline: training and the matches draw hundreds of thousands of numbers a
// day.
namespace random_detail {
constexpr uint32_t kStartState = 1;
constexpr uint32_t kMultiplier = 214013u;
constexpr uint32_t kIncrement = 2531011u;
inline uint32_t g_state = kStartState;

// The state k steps on is kJumps[k].multiplier * state + kJumps[k].increment:
// draws counted in a batch are worked out side by side instead of one
// after the other.
struct Jump {
    uint32_t multiplier = 1;
    uint32_t increment = 0;
};
constexpr int kJumpSpan = 4;
constexpr std::array<Jump, kJumpSpan + 1> MakeJumps() {
    std::array<Jump, kJumpSpan + 1> jumps{};
    for (int k = 1; k <= kJumpSpan; ++k)
        jumps[k] = {jumps[k - 1].multiplier * kMultiplier, jumps[k - 1].increment * kMultiplier + kIncrement};
    return jumps;
}
inline constexpr std::array<Jump, kJumpSpan + 1> kJumps = MakeJumps();

// A draw is the state's bits 16-30: it falls below a bound when those bits,
// left in place, fall below the bound moved up to them.
constexpr uint32_t kDrawBits = 0x7FFF0000u;
inline uint32_t DrawLimit(int bound) {
    return bound <= 0 ? 0u : bound > 32767 ? kDrawBits + 1 : static_cast<uint32_t>(bound) << 16;
}
}  // namespace random_detail

inline void SeedRandom(uint32_t seed) { random_detail::g_state = seed; }
// Back to the state the program starts with.
inline void ResetRandom() { random_detail::g_state = random_detail::kStartState; }
inline int Rand() {
    random_detail::g_state = random_detail::g_state * random_detail::kMultiplier + random_detail::kIncrement;
    return static_cast<int>((random_detail::g_state >> 16) & 32767u);
}
// How many of the next `count` calls of Rand() would give less than
// `bound`; the generator ends where they would leave it. Four draws at a
// time are worked out side by side from the state before them.
inline int CountRandBelow(int count, int bound) {
    using namespace random_detail;
    const uint32_t limit = DrawLimit(bound);
    auto isBelow = [limit](uint32_t state) { return (state & kDrawBits) < limit ? 1 : 0; };
    uint32_t state = g_state;
    int belowCount = 0;
    for (; count >= kJumpSpan; count -= kJumpSpan) {
        const uint32_t s1 = kJumps[1].multiplier * state + kJumps[1].increment;
        const uint32_t s2 = kJumps[2].multiplier * state + kJumps[2].increment;
        const uint32_t s3 = kJumps[3].multiplier * state + kJumps[3].increment;
        state = kJumps[kJumpSpan].multiplier * state + kJumps[kJumpSpan].increment;
        belowCount += isBelow(s1) + isBelow(s2) + isBelow(s3) + isBelow(state);
    }
    // The last one to three, also side by side.
    if (count > 0) {
        belowCount += isBelow(kJumps[1].multiplier * state + kJumps[1].increment);
        if (count > 1)
            belowCount += isBelow(kJumps[2].multiplier * state + kJumps[2].increment);
        if (count > 2)
            belowCount += isBelow(kJumps[3].multiplier * state + kJumps[3].increment);
        state = kJumps[count].multiplier * state + kJumps[count].increment;
    }
    g_state = state;
    return belowCount;
}
// The draws of a loop that draws one number after another, measured
// against bounds: the same numbers as Rand() gives, in the same order, from
// a copy of the generator's state that stays in a register. Code that draws
// by itself runs Aside; the generator takes the state back when the run ends.
class DrawRun {
public:
    DrawRun() : state_(random_detail::g_state) {}
    ~DrawRun() { random_detail::g_state = state_; }
    DrawRun(const DrawRun&) = delete;
    DrawRun& operator=(const DrawRun&) = delete;

    // The bound as Below takes it.
    static uint32_t Limit(int bound) { return random_detail::DrawLimit(bound); }
    // Rand() < bound.
    bool Below(uint32_t limit) {
        state_ = state_ * random_detail::kMultiplier + random_detail::kIncrement;
        return (state_ & random_detail::kDrawBits) < limit;
    }
    // Which of the next two draws falls below its limit first: 0 the first
    // (the run moves past it alone), 1 the second, 2 neither (the run moves
    // past both). Both are worked out side by side from the state before
    // them, not the second from the first.
    int FirstOfTwoBelow(uint32_t first, uint32_t second) {
        using namespace random_detail;
        const uint32_t once = kJumps[1].multiplier * state_ + kJumps[1].increment;
        const uint32_t twice = kJumps[2].multiplier * state_ + kJumps[2].increment;
        if ((once & kDrawBits) < first) {
            state_ = once;
            return 0;
        }
        state_ = twice;
        return (twice & kDrawBits) < second ? 1 : 2;
    }
    // Runs code that draws with Rand(), in its place in the run.
    template <typename Drawing>
    void Aside(Drawing drawing) {
        random_detail::g_state = state_;
        drawing();
        state_ = random_detail::g_state;
    }

private:
    uint32_t state_;
};

// A value from 0 to n - 1 for n >= 0: Rand() * n >> 15.
inline int RandBelow(int n) { return static_cast<int>((static_cast<int64_t>(Rand()) * n) >> 15); }
// The bound on Rand() that decides as RandBelow(n) < below does (n > 0):
// Rand() * n >> 15 < below exactly when Rand() * n < below << 15. A loop
// that measures many draws against the same chances works them out once.
inline int RandBound(int below, int n) {
    if (below <= 0)
        return 0;
    return static_cast<int>((static_cast<int64_t>(below) * 32768 + n - 1) / n);
}
// True with a chance of perMille / 1000.
inline bool ChancePerMille(int perMille) { return RandBelow(1000) < perMille; }
// True in percent of a hundred cases.
inline bool ChancePercent(int percent) { return RandBelow(100) < percent; }

// The integer n-th root by truncating Newton steps. The steps stop on the
// first one that truncates to nothing, so the result may lie one above the
// true root (100 gives 11 for n = 2); the game's tables are tuned to that.
int IntRoot(int value, int n);
