// Catalog rows of the constants and conversions. The 68 conversions by a factor are made from
// kFactorPairs, the table their entry points come from; the rest are listed.
#include "conv/factors.h"
#include "frame/catalog.h"

#include <charconv>
#include <cstdio>
#include <deque>
#include <string>
#include <vector>

namespace vexal::catalog {

namespace {
// The shape has to agree with the macro that defines the entry point: V goes with the five
// constants made by VEXAL_BY_VALUE0, F with the functions made by VEXAL_FUNCTION1 to 3.
constexpr Shape F = Shape::FreeIt;
constexpr Shape V = Shape::ByValue;
constexpr const char* D = "DOUBLE PRECISION";
// Serves only rows whose single argument is a text. Longer argument lists spell the type out,
// because adjacent literals join at compile time and a pointer constant cannot take part in that.
constexpr const char* TEXT = "CSTRING(255) CHARACTER SET ISO8859_1";

// The last two strings of a row are a call and the output it should give, so a changed formula
// needs its row changed too. Doubles carry 16 significant digits: g shows 9.806649999999999
// because the nearest double lies just below 9.80665.
constexpr Row kListed[] = {
    // Constants, returned by value
    {"pi", "", D, V, "pi, 3.141592653589793", "vx_pi()", "3.141592653589793"},
    {"euler", "", D, V, "Euler's number e, 2.718281828459045", "euler()", "2.718281828459045"},
    {"c", "", "INTEGER", V, "speed of light, 299792458 metres per second", "c()", "299792458"},
    {"g", "", D, V, "standard gravity, 9.80665 metres per second squared", "g()", "9.806649999999999"},
    {"k", "", D, V, "absolute zero, -273.15 degrees Celsius", "k()", "-273.1500000000000"},

    // Angles, temperatures, metres and inches
    {"radtodeg", D, D, F, "radians to degrees: (x / pi) * 180", "radtodeg(vx_pi())", "180.0000000000000"},
    {"degtorad", D, D, F, "degrees to radians: (x / 180) * pi", "degtorad(180)", "3.141592653589793"},
    {"f2c", D, D, F, "degrees Fahrenheit to degrees Celsius: (x - 32) / 1.8", "f2c(212)", "100.0000000000000"},
    {"c2f", D, D, F, "degrees Celsius to degrees Fahrenheit: 1.8 * x + 32", "c2f(-40)", "-40.00000000000000"},
    {"m2in", D, D, F, "metre to inch: (x / 2.54) * 100", "m2in(1)", "39.37007874015747"},
    {"in2m", D, D, F, "inch to metre: (2.54 * x) / 100", "in2m(100)", "2.540000000000000"},

    // Radix and Roman numerals
    {"converttobase", "INTEGER, INTEGER, CSTRING(255) CHARACTER SET ISO8859_1",
     "CSTRING(33) CHARACTER SET ISO8859_1", F,
     "value in a base with the given digit alphabet, '-' before a negative; NULL for a base below 2 "
     "or longer than the alphabet",
     "converttobase(255, 16, '0123456789ABCDEF')", "FF"},
    {"convertfrombase", "CSTRING(255) CHARACTER SET ISO8859_1, INTEGER, CSTRING(255) CHARACTER SET ISO8859_1",
     "INTEGER", F,
     "text read in a base with the given alphabet; a character not in it counts the alphabet's length",
     "convertfrombase('FF', 16, '0123456789ABCDEF')", "255"},
    {"convertto33", "INTEGER", "CSTRING(8) CHARACTER SET ASCII", F,
     "value in base 33, digits 1-9 and A-Z without O", "convertto33(1000)", "WB"},
    {"convertfrom33", TEXT, "INTEGER", F, "base-33 text read back", "convertfrom33('WB')", "1000"},
    {"hextoint", TEXT, "INTEGER", F, "hexadecimal text as a 32-bit integer, any letter counted (G is 16)",
     "hextoint('ff')", "255"},
    {"inttohex", "INTEGER, INTEGER", "CSTRING(32767) CHARACTER SET ASCII", F,
     "32-bit pattern in lower-case hexadecimal, zero-padded to the width; a negative width pads on the right",
     "inttohex(255, 4)", "00ff"},
    {"arabic2roman", "INTEGER", "CSTRING(211) CHARACTER SET ASCII", F,
     "Roman numeral of 1 to 200000 (thousands repeat M); empty for any other value", "arabic2roman(1994)",
     "MCMXCIV"},
    {"roman2arabic", TEXT, "INTEGER", F, "value of a Roman numeral in either case; -1 for any other character",
     "roman2arabic('mcmxciv')", "1994"},
};

// Text for the rows made at run time; a deque keeps every string where it is.
const char* keep(std::string s) {
    // Rows hold bare pointers, so the strings must stay put until the program ends. A growing
    // vector would move them, and with them the characters of short strings stored inline. There
    // is no lock: the calls come only from the one-time initialisation in rows().
    static std::deque<std::string> text;
    // The pointer is taken from the stored element, not from the parameter, which is gone after
    // the return.
    return text.emplace_back(std::move(s)).c_str();
}

// A double as isql prints it in list mode.
std::string isql_double(double v) {
    char b[40];
    // The # keeps trailing zeros, so 0.3048 gives 0.3048000000000000. Below 0.0001 the exponent
    // form appears: g2t(1) gives 1.000000000000000e-06. The longest result, with sign and
    // three-digit exponent, is 23 characters.
    std::snprintf(b, sizeof b, "%#.16g", v);
    return b;
}
// The shortest decimal that reads back as the factor.
std::string shortest(double v) {
    char b[40];
    // Fixed form keeps exponents out of the descriptions: a million reads 1000000, not 1e+06. The
    // error code is not looked at, so a factor must fit 40 characters in this form; 0.73549875
    // takes ten.
    auto r = std::to_chars(b, b + sizeof b, v, std::chars_format::fixed);
    // to_chars writes no closing NUL, so the end comes from the returned pointer.
    return std::string(b, r.ptr);
}

Row factor_row(const char* entry, const std::string& from, const std::string& to, char op, double factor,
               double of_one) {
    // For ft2m this gives "foot to metre: x * 0.3048", "ft2m(1)" and "0.3048000000000000". The
    // entry name is used as it stands because it points into kFactorPairs; the three built strings
    // are temporaries and must go through keep.
    return {entry, D, D, F, keep(from + " to " + to + ": x " + op + " " + shortest(factor)),
            keep(std::string(entry) + "(1)"), keep(isql_double(of_one))};
}

const std::vector<Row>& rows() {
    // Built on the first call and once only, even with several threads. The lambda is called on
    // the spot so that the finished vector can be const.
    static const std::vector<Row> all = [] {
        std::vector<Row> r(std::begin(kListed), std::end(kListed));
        for (const conv::FactorPair& p : conv::kFactorPairs) {
            // The expected value is the same single operation that scaled performs for x = 1, so
            // it matches the entry point to the last bit.
            r.push_back(factor_row(p.divide, p.from, p.to, '/', p.factor, 1.0 / p.factor));
            // The opposite direction swaps the units as well as the operator. 1 * factor is
            // exactly the factor, so it is passed as it is.
            r.push_back(factor_row(p.multiply, p.to, p.from, '*', p.factor, p.factor));
        }
        return r;
    }();
    return all;
}
}  // namespace

Section conv_section() { return {"constants and conversions", rows()}; }

}  // namespace vexal::catalog

// Each function's parameter names, one per argument, and whether its result depends on its
// arguments alone (not on a clock, random numbers or the environment).
namespace vexal::catalog {

namespace {
// Written by hand, unlike the factor rows: a pair added to kFactorPairs gets its two catalog rows
// by itself, but both names must be added here. The names in a row follow the order of the
// argument types in its catalog row, and a function without arguments has "".
constexpr Params kParams[] = {
    {"pi", ""}, {"euler", ""}, {"c", ""}, {"g", ""}, {"k", ""}, {"radtodeg", "x"}, {"degtorad", "x"},
    {"f2c", "x"}, {"c2f", "x"}, {"m2in", "x"}, {"in2m", "x"}, {"converttobase", "n, base, alphabet"},
    {"convertfrombase", "text, base, alphabet"}, {"convertto33", "n"}, {"convertfrom33", "text"},
    {"hextoint", "hex"}, {"inttohex", "n, width"}, {"arabic2roman", "n"}, {"roman2arabic", "roman"},
    {"kw2bhp", "x"}, {"bhp2kw", "x"}, {"kw2ps", "x"}, {"ps2kw", "x"}, {"j2cal", "x"}, {"cal2j", "x"},
    {"pa2torr", "x"}, {"torr2pa", "x"}, {"pa2psi", "x"}, {"psi2pa", "x"}, {"pa2bar", "x"}, {"bar2pa", "x"},
    {"torr2bar", "x"}, {"bar2torr", "x"}, {"g2t", "x"}, {"t2g", "x"}, {"kg2lb", "x"}, {"lb2kg", "x"},
    {"g2oztr", "x"}, {"oztr2g", "x"}, {"g2oz", "x"}, {"oz2g", "x"}, {"g2ct", "x"}, {"ct2g", "x"},
    {"cbm2rt", "x"}, {"rt2cbm", "x"}, {"l2usgal", "x"}, {"usgal2l", "x"}, {"l2gbgal", "x"}, {"gbgal2l", "x"},
    {"l2usqt", "x"}, {"usqt2l", "x"}, {"l2gbqt", "x"}, {"gbqt2l", "x"}, {"l2uspt", "x"}, {"uspt2l", "x"},
    {"l2gbpt", "x"}, {"gbpt2l", "x"}, {"ml2usfloz", "x"}, {"usfloz2ml", "x"}, {"ml2gbfloz", "x"},
    {"gbfloz2ml", "x"}, {"l2bbl", "x"}, {"bbl2l", "x"}, {"sqm2sqyd", "x"}, {"sqyd2sqm", "x"}, {"sqm2ac", "x"},
    {"ac2sqm", "x"}, {"sqm2sqft", "x"}, {"sqft2sqm", "x"}, {"sqm2morgen", "x"}, {"morgen2sqm", "x"},
    {"sqm2ha", "x"}, {"ha2sqm", "x"}, {"sqm2ar", "x"}, {"ar2sqm", "x"}, {"mm2p", "x"}, {"p2mm", "x"},
    {"m2fm", "x"}, {"fm2m", "x"}, {"km2sm", "x"}, {"sm2km", "x"}, {"km2mile", "x"}, {"mile2km", "x"},
    {"m2yd", "x"}, {"yd2m", "x"}, {"m2ft", "x"}, {"ft2m", "x"},
};
}  // namespace

std::span<const Params> conv_params() { return kParams; }

}  // namespace vexal::catalog
