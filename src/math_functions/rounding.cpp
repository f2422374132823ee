// Rounding to whole numbers and to decimal places, to a step, and the fractional part.
#include "frame/adapter.h"
#include "math_functions/rounding.h"

#include <cmath>

namespace vexal::num {
namespace {

// Halves away from zero; NaN takes the positive branch and so gives -2147483648 like any
// value outside the 32-bit range.
int32_t round_to_int(double v) noexcept {
    return truncate_to_int32(v >= 0 || std::isnan(v) ? v + 0.5 : v - 0.5);
}

// Leaves a value alone when it is less than one unit of the last kept place (0.004 with 2
// places stays 0.004 instead of becoming 0); NaN stays as it is too.
double softround(double v, int32_t places) noexcept {
    const double t = std::pow(10.0, places) * std::fabs(v);
    return t >= 1 ? round_half_away(v, places) : v;
}

// The nearest multiple of the step; ties go toward +infinity for a positive step.
double round_to_step(double v, double step) noexcept {
    if (step == 0) return 0.0;
    return std::floor(v / step + 0.5) * step;
}

// The fractional part with the sign of the value; NaN comes back as NaN.
double frac(double v) noexcept {
    if (v > 0) return v - std::floor(v);
    if (v < 0) return v - std::ceil(v);
    if (v == 0) return 0.0;
    return v;
}

}  // namespace
}  // namespace vexal::num

using namespace vexal;

VEXAL_FUNCTION1(f_round, num::round_to_int)
VEXAL_FUNCTION1(f_truncate, num::truncate_to_int32)
VEXAL_FUNCTION2(zahlrunden, num::round_half_away)
VEXAL_FUNCTION2(roundtoeven, num::round_half_even)
VEXAL_FUNCTION2(softround, num::softround)
VEXAL_FUNCTION2(roundfloat, num::round_to_step)
VEXAL_FUNCTION1(f_frac, num::frac)
