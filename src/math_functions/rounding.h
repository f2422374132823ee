// Rounding half away from zero, shared with the date conversions.
#pragma once

#include <cstdint>

namespace vexal::num {

// x rounded to `places` decimals, halves away from zero. The value is scaled by ten one
// multiplication per place, so ties are decided on the scaled double (2.675, 2 -> 2.68).
// Negative places round left of the point: (1234.5, -2) -> 1200.0.
double round_half_away(double x, int32_t places) noexcept;

}  // namespace vexal::num
