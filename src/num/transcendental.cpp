// Exponential, logarithms, powers and roots, the hyperbolic functions and their inverses, the
// circular functions and their inverses in radians and in degrees.
//
// Each formula is evaluated as written, operation by operation: the degree variants convert with
// (d / 180.0) * pi and (r / pi) * 180.0, dividing first, and the results depend on that order.
// Infinities and NaN come back as computed. A domain test refuses with SQL NULL; NaN passes
// every test (each refuses only when its comparison holds).
#include "frame/adapter.h"
#include "num/rounding.h"

#include <cmath>
#include <optional>

namespace vexal::num {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kLn2 = 0.6931471805599453;

// The domain of arcsine and arccosine.
bool outside_unit(double x) noexcept { return x < -1 || x > 1; }

double to_radians(double d) noexcept { return (d / 180.0) * kPi; }
double to_degrees(double r) noexcept { return (r / kPi) * 180.0; }

double exp_of(double x) noexcept { return std::exp(x); }
double power(double x, double y) noexcept { return std::pow(x, y); }
double square_root(double x) noexcept { return std::sqrt(x); }
double ln(double x) noexcept { return std::log(x); }
double log_10(double x) noexcept { return std::log10(x); }
double log_base(double x, double base) noexcept { return std::log(x) / std::log(base); }
double floor_of(double x) noexcept { return std::floor(x); }
double ceiling_of(double x) noexcept { return std::ceil(x); }

double sinh_of(double x) noexcept { return std::sinh(x); }
double cosh_of(double x) noexcept { return std::cosh(x); }
double tanh_of(double x) noexcept { return std::tanh(x); }
std::optional<double> coth(double x) noexcept {
    if (x == 0) return std::nullopt;
    return 1.0 / std::tanh(x);
}

// log(x + sqrt(x * x + 1.0)), taken for |x| and given the sign of x: the sum cancels for
// negative x (-1e8 would give -infinity). Where x * x overflows the sum is 2x as far as doubles
// tell, so log(x) + log(2) (log(2x) could overflow too).
double arsinh(double x) noexcept {
    if (x < 0) return -arsinh(-x);
    const double square = rounded(x * x);
    if (std::isinf(square)) return std::log(x) + kLn2;
    return std::log(x + std::sqrt(square + 1.0));
}
std::optional<double> arcosh(double x) noexcept {
    if (x < 1) return std::nullopt;
    const double square = rounded(x * x);
    if (std::isinf(square)) return std::log(x) + kLn2;
    return std::log(std::sqrt(square - 1.0) + x);
}
std::optional<double> artanh(double x) noexcept {
    if (x <= -1 || x >= 1) return std::nullopt;
    return 0.5 * std::log((x + 1.0) / (1.0 - x));
}
std::optional<double> arcoth(double x) noexcept {
    if (x >= -1 && x <= 1) return std::nullopt;
    return 0.5 * std::log((x + 1.0) / (x - 1.0));
}

double sin_rad(double x) noexcept { return std::sin(x); }
double cos_rad(double x) noexcept { return std::cos(x); }
double tan_rad(double x) noexcept { return std::tan(x); }
double cot_rad(double x) noexcept { return 1.0 / std::tan(x); }
std::optional<double> arcsin_rad(double x) noexcept {
    if (outside_unit(x)) return std::nullopt;
    return std::asin(x);
}
std::optional<double> arccos_rad(double x) noexcept {
    if (outside_unit(x)) return std::nullopt;
    return std::acos(x);
}
double arctan_rad(double x) noexcept { return std::atan(x); }
// The inverse cotangent, in (0, pi): arccot(0) = pi/2, arccot(1) = pi/4, arccot(-1) = 3pi/4.
double arccot_rad(double x) noexcept { return kPi / 2 - std::atan(x); }
double arctan2_rad(double y, double x) noexcept { return std::atan2(y, x); }

double sin_deg(double d) noexcept { return std::sin(to_radians(d)); }
double cos_deg(double d) noexcept { return std::cos(to_radians(d)); }
double tan_deg(double d) noexcept { return std::tan(to_radians(d)); }
double cot_deg(double d) noexcept { return 1.0 / std::tan(to_radians(d)); }
std::optional<double> arcsin_deg(double x) noexcept {
    if (outside_unit(x)) return std::nullopt;
    return to_degrees(std::asin(x));
}
std::optional<double> arccos_deg(double x) noexcept {
    if (outside_unit(x)) return std::nullopt;
    return to_degrees(std::acos(x));
}
double arctan_deg(double x) noexcept { return to_degrees(std::atan(x)); }
double arccot_deg(double x) noexcept { return to_degrees(arccot_rad(x)); }

}  // namespace
}  // namespace vexal::num

using namespace vexal;

VEXAL_FUNCTION1(f_exp, num::exp_of)
VEXAL_FUNCTION2(f_power, num::power)
VEXAL_FUNCTION1(f_sqrt, num::square_root)
VEXAL_FUNCTION1(f_ln, num::ln)
VEXAL_FUNCTION1(f_log10, num::log_10)
VEXAL_FUNCTION2(f_log, num::log_base)
VEXAL_FUNCTION1(f_floor, num::floor_of)
VEXAL_FUNCTION1(f_ceiling, num::ceiling_of)

VEXAL_FUNCTION1(sinhyp, num::sinh_of)
VEXAL_FUNCTION1(coshyp, num::cosh_of)
VEXAL_FUNCTION1(tanhyp, num::tanh_of)
VEXAL_FUNCTION1(cothyp, num::coth)
VEXAL_FUNCTION1(arsinh, num::arsinh)
VEXAL_FUNCTION1(arcosh, num::arcosh)
VEXAL_FUNCTION1(artanh, num::artanh)
VEXAL_FUNCTION1(arcoth, num::arcoth)

VEXAL_FUNCTION1(sin_rad, num::sin_rad)
VEXAL_FUNCTION1(cos_rad, num::cos_rad)
VEXAL_FUNCTION1(tan_rad, num::tan_rad)
VEXAL_FUNCTION1(cot_rad, num::cot_rad)
VEXAL_FUNCTION1(arcsin_rad, num::arcsin_rad)
VEXAL_FUNCTION1(arccos_rad, num::arccos_rad)
VEXAL_FUNCTION1(arctan_rad, num::arctan_rad)
VEXAL_FUNCTION1(arccot_rad, num::arccot_rad)
VEXAL_FUNCTION2(arctan2_rad, num::arctan2_rad)

VEXAL_FUNCTION1(sin_deg, num::sin_deg)
VEXAL_FUNCTION1(cos_deg, num::cos_deg)
VEXAL_FUNCTION1(tan_deg, num::tan_deg)
VEXAL_FUNCTION1(cot_deg, num::cot_deg)
VEXAL_FUNCTION1(arcsin_deg, num::arcsin_deg)
VEXAL_FUNCTION1(arccos_deg, num::arccos_deg)
VEXAL_FUNCTION1(arctan_deg, num::arctan_deg)
VEXAL_FUNCTION1(arccot_deg, num::arccot_deg)
