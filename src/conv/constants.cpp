// The constants, angles, temperatures and the two conversions between metres and inches: the
// conversions that are not a single factor. Each formula keeps its written order of operations,
// so the results are bit for bit those of the two double operations it names.
#include "frame/adapter.h"

namespace vexal::conv {
namespace {

constexpr double kPi = 3.141592653589793;

double pi_value() noexcept { return kPi; }
double euler_value() noexcept { return 2.718281828459045; }
// The speed of light in metres per second.
int32_t light_speed() noexcept { return 299792458; }
// Standard gravity in metres per second squared.
double gravity() noexcept { return 9.80665; }
// Absolute zero in degrees Celsius.
double absolute_zero() noexcept { return -273.15; }

double rad_to_deg(double x) noexcept { return (x / kPi) * 180.0; }
double deg_to_rad(double x) noexcept { return (x / 180.0) * kPi; }

double fahrenheit_to_celsius(double x) noexcept { return (x - 32.0) / 1.8; }
// Two roundings, a product then a sum (the build never fuses them into one).
double celsius_to_fahrenheit(double x) noexcept { return 1.8 * x + 32.0; }

double metre_to_inch(double x) noexcept { return (x / 2.54) * 100.0; }
double inch_to_metre(double x) noexcept { return (2.54 * x) / 100.0; }

}  // namespace
}  // namespace vexal::conv

using namespace vexal;

VEXAL_BY_VALUE0(pi, conv::pi_value)
VEXAL_BY_VALUE0(euler, conv::euler_value)
VEXAL_BY_VALUE0(c, conv::light_speed)
VEXAL_BY_VALUE0(g, conv::gravity)
VEXAL_BY_VALUE0(k, conv::absolute_zero)

VEXAL_FUNCTION1(radtodeg, conv::rad_to_deg)
VEXAL_FUNCTION1(degtorad, conv::deg_to_rad)
VEXAL_FUNCTION1(f2c, conv::fahrenheit_to_celsius)
VEXAL_FUNCTION1(c2f, conv::celsius_to_fahrenheit)
VEXAL_FUNCTION1(m2in, conv::metre_to_inch)
VEXAL_FUNCTION1(in2m, conv::inch_to_metre)
