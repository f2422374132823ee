// Rounding shared by the number functions and the date conversions.
#pragma once

#include <cstdint>

namespace vexal::num {

// x rounded to `places` decimals, halves away from zero. The value is scaled by ten one
// multiplication per place, so ties are decided on the scaled double (2.675, 2 -> 2.68).
// Negative places round left of the point: (1234.5, -2) -> 1200.0.
double round_half_away(double x, int32_t places) noexcept;

// The same scaling, halves to the even neighbour (12.345, 2 -> 12.34; 1250, -2 -> 1200.0).
double round_half_even(double x, int32_t places) noexcept;

// |x| times ten `places` times, one double multiplication each (division for negative places),
// and back. Both stop early once the value can no longer change (0, infinite, NaN), so a place
// count of 2^31 costs a few hundred steps at most.
double scale_up(double a, int32_t places) noexcept;
double scale_down(double a, int32_t places) noexcept;

// A double converted to INTEGER by truncation toward zero; NaN and values outside the 32-bit
// range give -2147483648 (what the processor's own conversion yields, without its UB in C++).
int32_t truncate_to_int32(double v) noexcept;

// The value as a rounded double, never fused with the operation that follows it: the results
// of several functions depend on each product being rounded on its own, whatever -march allows.
inline double rounded(double v) noexcept {
#if defined(__x86_64__)
    __asm__("" : "+x"(v));  // costs nothing: the value just has to sit in an SSE register
#else
    volatile double stored = v;
    v = stored;
#endif
    return v;
}

}  // namespace vexal::num
