#include "platform/Random.h"

#include <cmath>

namespace {

// Below 8065 squared every square root the Newton steps give is the floor
// of the true root plus one (checked for each value); a double's root,
// exact that far, gives it without the steps. From 8065 squared on, and
// for other roots, the steps' own truncations and wrapped products decide.
constexpr int kPlainSquareRootsBelow = 8065 * 8065;

// The steps wrap around in 32 bits as they always have; the wrap is taken
// from a wider result, as a signed int that overflows is undefined.
int32_t Wrap(int64_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v)); }

int32_t Power(int32_t base, int n) {
    uint32_t r = 1;
    for (int i = 0; i < n; ++i)
        r *= static_cast<uint32_t>(base);
    return static_cast<int32_t>(r);
}

}  // namespace

int IntRoot(int value, int n) {
    if (value == 0 || n < 1 || (n % 2 == 0 && value < 0))
        return 0;
    if (n == 2 && value < kPlainSquareRootsBelow)
        return static_cast<int>(std::sqrt(static_cast<double>(value))) + 1;
    int32_t p = Power(10, 9 / n);
    int32_t d = n;
    if (value > p)
        while (value / d > p)
            d = Wrap(int64_t{d} * n);
    const int32_t q = value / d;
    const int32_t a = Power(q, n);
    int32_t b = Wrap(int64_t{n} * Power(q, n - 1));
    if (b == 0)
        b = 1;
    int32_t x = Wrap(value - int64_t{Wrap(int64_t{a} - value)} / b);
    if (x > p)
        x /= d;
    for (int step = 0; step < 100; ++step) {
        const int32_t denom = Wrap(int64_t{n} * Power(x, n - 1));
        // A guess whose power wraps to nought leaves no step to divide by: it stands.
        if (denom == 0)
            break;
        const int32_t next = Wrap(x - int64_t{Wrap(int64_t{Power(x, n)} - value)} / denom);
        if (next == x)
            break;
        x = next;
    }
    return x;
}
