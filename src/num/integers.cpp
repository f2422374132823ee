// Bits and shifts of 32-bit integers, sign and absolute values, comparisons, percentages,
// factorials, parity and division with a guard against a zero divisor, and the two functions
// that hand their double back by value.
//
// Integer results wrap in two's complement: the arithmetic is done on the unsigned pattern.
#include "frame/adapter.h"

#include <optional>

namespace vexal::num {
namespace {

uint32_t bits(int32_t v) noexcept { return static_cast<uint32_t>(v); }
int32_t from_bits(uint32_t v) noexcept { return static_cast<int32_t>(v); }

// Declared without NULL, so the server passes a pointer to 0 for SQL NULL; a null pointer that
// reaches them anyway gives 0.0 (r_z) or the fallback (r_dividezero) instead of a crash.
double identity(double x) noexcept { return x; }
double divide_or(std::optional<double> a, std::optional<double> b, std::optional<double> fallback) noexcept {
    if (!fallback) return 0.0;
    if (!a || !b || *b == 0) return *fallback;  // NaN is not 0
    return *a / *b;
}

int32_t bin_and(int32_t a, int32_t b) noexcept { return a & b; }
int32_t bin_or(int32_t a, int32_t b) noexcept { return a | b; }
int32_t bin_xor(int32_t a, int32_t b) noexcept { return a ^ b; }
int32_t bin_not(int32_t a) noexcept { return ~a; }
// Only the low five bits of the count are used: 32 shifts by 0, -1 by 31.
int32_t shift_left(int32_t a, int32_t n) noexcept { return from_bits(bits(a) << (bits(n) & 31u)); }
int32_t shift_right(int32_t a, int32_t n) noexcept { return a >> (bits(n) & 31u); }  // arithmetic

// A bit number outside 0..31 (negative ones included) or a state other than 0 or 1 leaves a
// as it is.
int32_t set_bit(int32_t a, int32_t bit, int32_t state) noexcept {
    if (bits(bit) > 31u || state < 0 || state > 1) return a;
    const uint32_t mask = 1u << bits(bit);
    return from_bits(state == 1 ? bits(a) | mask : bits(a) & ~mask);
}
int32_t get_bit(int32_t a, int32_t bit) noexcept {
    if (bits(bit) > 31u) return -1;
    return from_bits((bits(a) >> bits(bit)) & 1u);
}

// NaN is neither above nor below zero: 0.
int32_t sign(double x) noexcept { return x > 0 ? 1 : x < 0 ? -1 : 0; }
// -2147483648 has no positive twin and comes back as it is.
int32_t integer_abs(int32_t a) noexcept { return a < 0 ? from_bits(0u - bits(a)) : a; }
// -0.0 and NaN come back unchanged.
double double_abs(double x) noexcept { return x < 0 ? -x : x; }
// Ties give the first argument; a NaN on either side gives the second.
double min_num(double a, double b) noexcept { return a <= b ? a : b; }
double max_num(double a, double b) noexcept { return b <= a ? a : b; }
int32_t equal_integer(int32_t a, int32_t b) noexcept { return a == b ? 1 : 0; }
int32_t equal_float(double a, double b) noexcept { return a == b ? 1 : 0; }
double percent(double a, double b) noexcept { return a * b / 100; }

// The running product 2.0 x 3.0 x ... x n, rounded at every step as doubles multiply (so from
// 28! on it may differ in its last bits from the exact factorial). 0! is 1; below 0 and above
// 100 the answer is 0.0.
double factorial(int32_t n) noexcept {
    if (n < 0 || n > 100) return 0.0;
    double r = 1.0;
    for (int32_t i = 2; i <= n; ++i) r *= i;
    return r;
}

int32_t even(int32_t a) noexcept { return (bits(a) & 1u) == 0 ? 1 : 0; }

// A zero divisor gives 0 without dividing. A divisor of -1 is answered without the division,
// whose quotient for -2147483648 does not fit (the processor traps on it): every number is
// divisible by -1, leaves 0, and the quotient is the wrapped negation.
int32_t divisible(int32_t a, int32_t b) noexcept {
    if (b == 0) return 0;
    if (b == -1) return 1;
    return a % b == 0 ? 1 : 0;
}
int32_t remainder_of(int32_t a, int32_t b) noexcept {
    if (b == 0 || b == -1) return 0;
    return a % b;
}
int32_t quotient_of(int32_t a, int32_t b) noexcept {
    if (b == 0) return 0;
    if (b == -1) return from_bits(0u - bits(a));
    return a / b;
}

}  // namespace
}  // namespace vexal::num

using namespace vexal;

VEXAL_BY_VALUE1(r_z, num::identity)
VEXAL_BY_VALUE3(r_dividezero, num::divide_or)
VEXAL_FUNCTION2(f_bin_and, num::bin_and)
VEXAL_FUNCTION2(f_bin_or, num::bin_or)
VEXAL_FUNCTION2(f_bin_xor, num::bin_xor)
VEXAL_FUNCTION1(f_bin_not, num::bin_not)
VEXAL_FUNCTION2(f_bin_shl, num::shift_left)
VEXAL_FUNCTION2(f_bin_shr, num::shift_right)
VEXAL_FUNCTION3(r_setbit, num::set_bit)
VEXAL_FUNCTION2(r_getbit, num::get_bit)
VEXAL_FUNCTION1(f_sign, num::sign)
VEXAL_FUNCTION1(integerabs, num::integer_abs)
VEXAL_FUNCTION1(doubleabs, num::double_abs)
VEXAL_FUNCTION2(minnum, num::min_num)
VEXAL_FUNCTION2(maxnum, num::max_num)
VEXAL_FUNCTION2(equalinteger, num::equal_integer)
VEXAL_FUNCTION2(equalfloat, num::equal_float)
VEXAL_FUNCTION2(prozente, num::percent)
VEXAL_FUNCTION1(fact, num::factorial)
VEXAL_FUNCTION1(evenodd, num::even)
VEXAL_FUNCTION2(isdivisibleby, num::divisible)
VEXAL_FUNCTION2(modulo, num::remainder_of)
VEXAL_FUNCTION2(r_div, num::quotient_of)
