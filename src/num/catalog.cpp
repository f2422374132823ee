// Catalog rows of the number functions.
#include "frame/catalog.h"

namespace vexal::catalog {

namespace {
constexpr Shape F = Shape::FreeIt;
// Serves both as a one-argument list and as a result type, so changing this text alters both
// columns. It stands for a C++ double.
constexpr const char* D = "DOUBLE PRECISION";
// An argument list only. The types cannot show which value comes first, and swapping two doubles
// still compiles, so the order must follow the C++ parameters: arctan2_rad(1, -1) has y = 1 and x
// = -1 and gives 3pi/4, while the swapped call would give -pi/4.
constexpr const char* DD = "DOUBLE PRECISION, DOUBLE PRECISION";
constexpr const char* DI = "DOUBLE PRECISION, INTEGER";
// Matches int32_t, as an argument and as a result. Yes/no answers such as equalinteger and evenodd
// are also typed this way and return 1 or 0. The full 32-bit range is in use, so -2147483648 can
// be an ordinary result as well as the out-of-range answer of f_round and f_truncate.
constexpr const char* I = "INTEGER";
// Two int32_t arguments. The list does not settle the result type: doublerandom takes two whole
// numbers and returns a double, while intrandom with the same list returns an INTEGER.
constexpr const char* II = "INTEGER, INTEGER";

// Columns are name, argument types, result type, shape, description, example call and the expected
// result as text; the two by-value rows add a final true. Expected doubles carry 16 significant
// digits, so tan_deg(45) must read 0.9999999999999999, the rounding left by converting degrees
// first. <null> stands for a refused domain, as in artanh(1). Random examples must hold for any
// draw: getrandom(0) has a span of 1, the scaled draw stays below 1 and truncates to 0. Names must
// match those given to the VEXAL macros. The last row holds C types, not SQL ones.
constexpr Row kRows[] = {
    // Rounding
    {"f_round", D, I, F, "nearest whole number, halves away from zero; -2147483648 outside the 32-bit range or NaN",
     "f_round(-2.5)", "-3"},
    {"f_truncate", D, I, F, "whole number toward zero; -2147483648 outside the 32-bit range or NaN",
     "f_truncate(-2.7)", "-2"},
    {"zahlrunden", DI, D, F, "rounded to n places, halves away from zero; negative n rounds left of the point",
     "zahlrunden(2.675, 2)", "2.680000000000000"},
    {"roundtoeven", DI, D, F, "rounded to n places, halves to the even neighbour; negative n rounds left of the point",
     "roundtoeven(12.345, 2)", "12.34000000000000"},
    {"softround", DI, D, F, "like zahlrunden, but a value below one unit of the last place comes back unchanged",
     "softround(0.004, 2)", "0.004000000000000000"},
    {"roundfloat", DD, D, F, "nearest multiple of the step (ties toward +infinity); 0.0 for step 0",
     "roundfloat(17, 5)", "15.00000000000000"},
    {"f_frac", D, D, F, "fractional part with the sign of the value", "f_frac(-2.75)", "-0.7500000000000000"},

    // Number text
    {"fixedpoint", DI, "CSTRING(32767) CHARACTER SET ASCII", F,
     "printf %.*f: n decimals, exact ties to even; negative n gives six decimals", "fixedpoint(2.675, 2)", "2.67"},
    {"fixedpointlang", "DOUBLE PRECISION, INTEGER, CSTRING(16) CHARACTER SET NONE, CSTRING(16) CHARACTER SET NONE",
     "CSTRING(800) CHARACTER SET NONE", F,
     "rounded like zahlrunden, with the decimal and thousands separators given; '' beyond 127 characters",
     "fixedpointlang(1234567.891, 2, ',', '.')", "1.234.567,89"},
    {"converttodollar", D, "CSTRING(320) CHARACTER SET ASCII", F, "'$' and two decimals, no grouping",
     "converttodollar(-1234.5)", "$-1234.50"},
    {"numinwords", "DOUBLE PRECISION, INTEGER, CSTRING(16) CHARACTER SET NONE", "CSTRING(320) CHARACTER SET ISO8859_1",
     F, "digits spelt as words in uk/us, de, fr, it or es, 0 to 10 places cut, not rounded; ??? if it cannot",
     "numinwords(-12.5, 1, 'uk')", "***minus-one-two-point-five***"},

    // Integers, bits and comparisons
    {"r_z", D, D, Shape::ByValue, "its argument, returned by value (SQL NULL gives 0.0)", "r_z(2.5)",
     "2.500000000000000", true},
    {"r_dividezero", "DOUBLE PRECISION, DOUBLE PRECISION, DOUBLE PRECISION", D, Shape::ByValue,
     "a / b, or the fallback when b is 0, by value (SQL NULL counts as 0)", "r_dividezero(1, 0, 7)",
     "7.000000000000000", true},
    {"f_bin_and", II, I, F, "bitwise AND", "f_bin_and(12, 10)", "8"},
    {"f_bin_or", II, I, F, "bitwise OR", "f_bin_or(12, 10)", "14"},
    {"f_bin_xor", II, I, F, "bitwise exclusive OR", "f_bin_xor(12, 10)", "6"},
    {"f_bin_not", I, I, F, "every bit complemented", "f_bin_not(0)", "-1"},
    {"f_bin_shl", II, I, F, "shifted left by the count's low five bits", "f_bin_shl(1, 31)", "-2147483648"},
    {"f_bin_shr", II, I, F, "shifted right by the count's low five bits, the sign copied in", "f_bin_shr(-8, 1)",
     "-4"},
    {"r_setbit", "INTEGER, INTEGER, INTEGER", I, F,
     "bit 0 to 31 set (state 1) or cleared (state 0); other bits or states leave the value", "r_setbit(5, 1, 1)",
     "7"},
    {"r_getbit", II, I, F, "bit 0 to 31 of the value, 0 or 1; -1 for another bit number", "r_getbit(5, 2)", "1"},
    {"f_sign", D, I, F, "1, -1 or 0 (also for NaN)", "f_sign(-0.5)", "-1"},
    {"integerabs", I, I, F, "absolute value; -2147483648 stays", "integerabs(-7)", "7"},
    {"doubleabs", D, D, F, "absolute value; -0.0 and NaN stay", "doubleabs(-2.5)", "2.500000000000000"},
    {"minnum", DD, D, F, "the smaller value; the first on a tie, the second if NaN", "minnum(3, 2)",
     "2.000000000000000"},
    {"maxnum", DD, D, F, "the larger value; the first on a tie, the second if NaN", "maxnum(3, 2)",
     "3.000000000000000"},
    {"equalinteger", II, I, F, "1 if equal, else 0", "equalinteger(4, 4)", "1"},
    {"equalfloat", DD, I, F, "1 if equal (0.0 equals -0.0, NaN equals nothing), else 0", "equalfloat(0.5, 0.25)",
     "0"},
    {"prozente", DD, D, F, "a * b / 100", "prozente(200, 15)", "30.00000000000000"},
    {"fact", I, D, F, "n! as a running double product; 0.0 below 0 and above 100", "fact(5)",
     "120.0000000000000"},
    {"evenodd", I, I, F, "1 if even, 0 if odd", "evenodd(-4)", "1"},
    {"isdivisibleby", II, I, F, "1 if a divides by b without remainder, else 0; 0 for b = 0",
     "isdivisibleby(-6, 3)", "1"},
    {"modulo", II, I, F, "remainder of a / b with the sign of a; 0 for b = 0", "modulo(-7, 3)", "-1"},
    {"r_div", II, I, F, "quotient of a / b toward zero; 0 for b = 0", "r_div(-7, 2)", "-3"},

    // Exponential, logarithms, roots
    {"f_exp", D, D, F, "e to the power x", "f_exp(0)", "1.000000000000000"},
    {"f_power", DD, D, F, "x to the power y", "f_power(2, 10)", "1024.000000000000"},
    {"f_sqrt", D, D, F, "square root (NaN below 0)", "f_sqrt(2)", "1.414213562373095"},
    {"f_ln", D, D, F, "natural logarithm", "f_ln(1)", "0.000000000000000"},
    {"f_log10", D, D, F, "logarithm to base 10", "f_log10(1000)", "3.000000000000000"},
    {"f_log", DD, D, F, "logarithm of x to the base given, ln(x) / ln(base)", "f_log(8, 2)", "3.000000000000000"},
    {"f_floor", D, D, F, "largest whole number not above x", "f_floor(-2.5)", "-3.000000000000000"},
    {"f_ceiling", D, D, F, "smallest whole number not below x", "f_ceiling(-2.5)", "-2.000000000000000"},

    // Hyperbolic functions and their inverses
    {"sinhyp", D, D, F, "hyperbolic sine", "sinhyp(0)", "0.000000000000000"},
    {"coshyp", D, D, F, "hyperbolic cosine", "coshyp(0)", "1.000000000000000"},
    {"tanhyp", D, D, F, "hyperbolic tangent", "tanhyp(0)", "0.000000000000000"},
    {"cothyp", D, D, F, "hyperbolic cotangent; NULL for 0", "cothyp(0)", "<null>"},
    {"arsinh", D, D, F, "inverse hyperbolic sine", "arsinh(0)", "0.000000000000000"},
    {"arcosh", D, D, F, "inverse hyperbolic cosine; NULL below 1", "arcosh(1)", "0.000000000000000"},
    {"artanh", D, D, F, "inverse hyperbolic tangent; NULL outside (-1, 1)", "artanh(1)", "<null>"},
    {"arcoth", D, D, F, "inverse hyperbolic cotangent; NULL inside [-1, 1]", "arcoth(2)",
     "0.5493061443340549"},

    // Circular functions, radians
    {"sin_rad", D, D, F, "sine of radians", "sin_rad(0)", "0.000000000000000"},
    {"cos_rad", D, D, F, "cosine of radians", "cos_rad(0)", "1.000000000000000"},
    {"tan_rad", D, D, F, "tangent of radians", "tan_rad(0)", "0.000000000000000"},
    {"cot_rad", D, D, F, "cotangent of radians, 1 / tan", "cot_rad(1)", "0.6420926159343306"},
    {"arcsin_rad", D, D, F, "arcsine in radians; NULL outside [-1, 1]", "arcsin_rad(1.0000001)", "<null>"},
    {"arccos_rad", D, D, F, "arccosine in radians; NULL outside [-1, 1]", "arccos_rad(1)", "0.000000000000000"},
    {"arctan_rad", D, D, F, "arctangent in radians", "arctan_rad(0)", "0.000000000000000"},
    {"arccot_rad", D, D, F, "inverse cotangent in radians, pi/2 - atan(x), in (0, pi)", "arccot_rad(0)",
     "1.570796326794897"},
    {"arctan2_rad", DD, D, F, "angle of the point (x, y) in radians, y first", "arctan2_rad(1, -1)",
     "2.356194490192345"},

    // Circular functions, degrees
    {"sin_deg", D, D, F, "sine of degrees", "sin_deg(90)", "1.000000000000000"},
    {"cos_deg", D, D, F, "cosine of degrees", "cos_deg(0)", "1.000000000000000"},
    {"tan_deg", D, D, F, "tangent of degrees", "tan_deg(45)", "0.9999999999999999"},
    {"cot_deg", D, D, F, "cotangent of degrees, 1 / tan", "cot_deg(45)", "1.000000000000000"},
    {"arcsin_deg", D, D, F, "arcsine in degrees; NULL outside [-1, 1]", "arcsin_deg(1)", "90.00000000000000"},
    {"arccos_deg", D, D, F, "arccosine in degrees; NULL outside [-1, 1]", "arccos_deg(-1)", "180.0000000000000"},
    {"arctan_deg", D, D, F, "arctangent in degrees", "arctan_deg(1)", "45.00000000000000"},
    {"arccot_deg", D, D, F, "inverse cotangent in degrees, in (0, 180)", "arccot_deg(1)", "45.00000000000000"},

    // Random numbers
    {"f_rand", "", D, F, "pseudo-random double in [0, 1]", "f_rand() BETWEEN 0 AND 1", "<true>"},
    {"doublerandom", II, D, F, "pseudo-random double in [low, high + 1)", "doublerandom(5, 5) BETWEEN 5 AND 6",
     "<true>"},
    {"getrandom", I, I, F, "pseudo-random whole number in [0, bound]", "getrandom(0)", "0"},
    {"intrandom", II, I, F, "pseudo-random whole number in [low, high]", "intrandom(5, 5)", "5"},

    // Exported helper routines
    {"intern_zahlrunden", "double x, int places", "double", Shape::Routine, "rounds a double to n places, halves away from zero", "", ""},
};
}  // namespace

// kRows has internal linkage, so other source files reach the rows through this function. The
// array has static storage duration and outlives the call. Its length is deduced from the
// initializer, so a new row needs no count updated here.
Section num_section() { return {"numbers", kRows}; }

}  // namespace vexal::catalog

// Each function's parameter names, one per argument, and whether its result depends on its
// arguments alone (not on a clock, random numbers or the environment).
namespace vexal::catalog {

namespace {
// Entries are tied to kRows by function name and currently follow the same order;
// intern_zahlrunden has none. The names are one comma-separated string whose count and order must
// agree with the argument types in the row: fixedpointlang has four types and four names. A new
// SQL function therefore needs an entry in both tables. The third field is written only as false,
// for the four functions drawing from rand(). getrandom is marked so although getrandom(0) is
// always 0, because other bounds vary from call to call and each call advances the shared
// generator.
constexpr Params kParams[] = {
    {"f_round", "x"}, {"f_truncate", "x"}, {"zahlrunden", "x, places"}, {"roundtoeven", "x, places"},
    {"softround", "x, places"}, {"roundfloat", "x, step"}, {"f_frac", "x"}, {"fixedpoint", "x, places"},
    {"fixedpointlang", "x, places, decimal_sep, thousands_sep"}, {"converttodollar", "x"},
    {"numinwords", "x, places, lang"}, {"r_z", "x"}, {"r_dividezero", "a, b, fallback"},
    {"f_bin_and", "a, b"}, {"f_bin_or", "a, b"}, {"f_bin_xor", "a, b"}, {"f_bin_not", "n"},
    {"f_bin_shl", "n, shift"}, {"f_bin_shr", "n, shift"}, {"r_setbit", "n, bit, state"},
    {"r_getbit", "n, bit"}, {"f_sign", "x"}, {"integerabs", "n"}, {"doubleabs", "x"}, {"minnum", "a, b"},
    {"maxnum", "a, b"}, {"equalinteger", "a, b"}, {"equalfloat", "a, b"}, {"prozente", "a, b"}, {"fact", "n"},
    {"evenodd", "n"}, {"isdivisibleby", "a, b"}, {"modulo", "a, b"}, {"r_div", "a, b"}, {"f_exp", "x"},
    {"f_power", "x, y"}, {"f_sqrt", "x"}, {"f_ln", "x"}, {"f_log10", "x"}, {"f_log", "x, base"},
    {"f_floor", "x"}, {"f_ceiling", "x"}, {"sinhyp", "x"}, {"coshyp", "x"}, {"tanhyp", "x"}, {"cothyp", "x"},
    {"arsinh", "x"}, {"arcosh", "x"}, {"artanh", "x"}, {"arcoth", "x"}, {"sin_rad", "x"}, {"cos_rad", "x"},
    {"tan_rad", "x"}, {"cot_rad", "x"}, {"arcsin_rad", "x"}, {"arccos_rad", "x"}, {"arctan_rad", "x"},
    {"arccot_rad", "x"}, {"arctan2_rad", "y, x"}, {"sin_deg", "x"}, {"cos_deg", "x"}, {"tan_deg", "x"},
    {"cot_deg", "x"}, {"arcsin_deg", "x"}, {"arccos_deg", "x"}, {"arctan_deg", "x"}, {"arccot_deg", "x"},
    {"f_rand", "", false}, {"doublerandom", "low, high", false}, {"getrandom", "bound", false},
    {"intrandom", "low, high", false},
};
}  // namespace

// The span owns nothing and points into the static array, so it stays valid for the life of the
// program. It is one entry shorter than the row table, which also lists the exported routine, so
// an index valid for kRows may lie past the end here.
std::span<const Params> num_params() { return kParams; }

}  // namespace vexal::catalog
