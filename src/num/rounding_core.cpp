#include "num/rounding.h"

#include "frame/entries.h"

#include <cmath>

namespace vexal::num {

namespace {
// Zero, infinities and NaN come out of a scaling step unchanged.
bool settled(double a) noexcept { return a == 0.0 || !std::isfinite(a); }

// A finite value whose scaling overflowed has no digits that far right of the point (1e300
// with 9 places, 1e-300 with 700): rounding leaves it as it is, where the scaled infinity
// would come back as an infinite result.
bool overflowed(double x, double scaled) noexcept { return std::isinf(scaled) && std::isfinite(x); }
}  // namespace

double scale_up(double a, int32_t places) noexcept {
    if (places >= 0) {
        for (int32_t i = 0; i < places && !settled(a); ++i) a *= 10.0;
    } else {
        for (int32_t i = 0; i > places && !settled(a); --i) a /= 10.0;
    }
    return a;
}

double scale_down(double a, int32_t places) noexcept {
    if (places >= 0) {
        for (int32_t i = 0; i < places && !settled(a); ++i) a /= 10.0;
    } else {
        for (int32_t i = 0; i > places && !settled(a); --i) a *= 10.0;
    }
    return a;
}

double round_half_away(double x, int32_t places) noexcept {
    const bool negative = x < 0;
    const double a = rounded(scale_up(std::fabs(x), places));
    if (overflowed(x, a)) return x;
    const double r = scale_down(std::trunc(a + 0.5), places);
    return negative ? -r : r;
}

double round_half_even(double x, int32_t places) noexcept {
    const bool negative = x < 0;
    const double a = rounded(scale_up(std::fabs(x), places));
    if (overflowed(x, a)) return x;
    const double e = a + 0.5;
    double r = std::trunc(e);
    if (e - r == 0.0) {
        // a + 0.5 is whole: a lies halfway, and r is the neighbour above. From 2^52 on every
        // double is whole and the sum itself was rounded, so a is kept as it is; below, the
        // parity of the neighbour below decides (read from the double, not a 32-bit copy).
        const double h = std::trunc(a);
        if (h >= 0x1p52 || std::fmod(h, 2.0) == 0.0) r = h;
    }
    r = scale_down(r, places);
    return negative ? -r : r;
}

int32_t truncate_to_int32(double v) noexcept {
    // Every double strictly between these converts; NaN fails both comparisons.
    if (v > -2147483649.0 && v < 2147483648.0) return static_cast<int32_t>(v);
    return INT32_MIN;
}

}  // namespace vexal::num

// Exported for callers outside the number functions; the date conversions call it with 0 places.
extern "C" __attribute__((visibility("default"), used)) double intern_zahlrunden(double x, int places) {
    return vexal::num::round_half_away(x, places);
}
