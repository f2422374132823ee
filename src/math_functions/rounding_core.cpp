#include "math_functions/rounding.h"

#include <cmath>

namespace vexal::num {

double round_half_away(double x, int32_t places) noexcept {
    const bool negative = x < 0;
    double a = std::fabs(x);
    // Each step is one double operation, as the results depend on it. The loops stop once the
    // value can no longer change (zero, infinite or NaN), so any place count is cheap.
    if (places >= 0) {
        for (int32_t i = 0; i < places && a != 0.0 && std::isfinite(a); ++i) a *= 10.0;
    } else {
        for (int32_t i = 0; i > places && a != 0.0; --i) a /= 10.0;
    }
    double r = std::trunc(a + 0.5);
    if (places >= 0) {
        for (int32_t i = 0; i < places && r != 0.0 && std::isfinite(r); ++i) r /= 10.0;
    } else {
        for (int32_t i = 0; i > places && r != 0.0 && std::isfinite(r); --i) r *= 10.0;
    }
    return negative ? -r : r;
}

}  // namespace vexal::num

extern "C" __attribute__((visibility("default"), used)) double intern_zahlrunden(double x, int places) {
    return vexal::num::round_half_away(x, places);
}
