// Rounding to whole numbers, to decimal places, to a step, and the fractional part; numbers as
// text: fixed point, with chosen separators, as dollars, and digit by digit in words.
#include "frame/adapter.h"
#include "frame/fixed.h"
#include "shared/lang.h"
#include "num/rounding.h"

#include <cmath>
#include <string_view>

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

// "%.*f" as printf writes it; a negative place count means printf's default of six decimals.
// The text is cut at the buffer's limit: past 1100 or so places the digits are only trailing
// zeros, so asking for more than fits changes nothing that is kept.
void fixed_point(Writer& out, double v, int32_t places) noexcept {
    const int32_t precision = places > static_cast<int32_t>(kMaxText) ? static_cast<int32_t>(kMaxText) : places;
    put_fixed(out, v, precision);
}

void dollars(Writer& out, double v) noexcept {
    out.put('$');
    put_fixed(out, v, 2);
}

// Rounds half away from zero, then writes the digits with the caller's separators: the decimal
// separator in place of the point, the thousands separator between groups of three integer
// digits. A negative place count rounds left of the point and writes no decimals. A value
// whose digits need more than the 127 characters of the working text gives the empty text.
void fixed_point_lang(Writer& out, double v, int32_t places, std::string_view decimal,
                      std::string_view thousands) noexcept {
    char text[128];
    // "0." and the decimals alone would not fit (and printf is never asked for 2^31 digits).
    if (places > static_cast<int32_t>(sizeof text) - 3) return;
    const int len = format_fixed(text, sizeof text, round_half_away(v, places), places < 0 ? 0 : places);
    if (len <= 0 || len >= static_cast<int>(sizeof text)) return;
    int first = 0;  // the integer digits are text[first, first + digits)
    while (first < len && (text[first] < '0' || text[first] > '9')) ++first;
    int digits = 0;
    while (first + digits < len && text[first + digits] >= '0' && text[first + digits] <= '9') ++digits;
    for (int i = 0; i < len; ++i) {
        const char c = text[i];
        if (c == '.' || c == ',') out.put(decimal);
        else out.put(c);
        const int after = first + digits - 1 - i;  // integer digits still to come
        if (i >= first && after > 0 && after % 3 == 0) out.put(thousands);
    }
}

// The words of each language row: the digits 0 to 9, the decimal point, the minus sign.
// Latin-1 bytes: \xFC is u umlaut, \xE9 e acute.
enum : int { kPoint = 10, kMinus = 11 };
constexpr std::string_view kWords[5][12] = {
    {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine", "point", "minus"},
    {"null", "eins", "zwei", "drei", "vier", "f\xFC" "nf", "sechs", "sieben", "acht", "neun", "Komma", "minus"},
    {"z\xE9" "ro", "un", "deux", "trois", "quatre", "cinq", "six", "sept", "huit", "neuf", "virgule", "moins"},
    {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove", "virgola", "meno"},
    {"cero", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve", "coma", "menos"},
};

// The value's "%.10f" text, cut after `places` decimals (not rounded again), spelt one word a
// character between "***" and "***". "???" for an unknown language and for what the 40-byte
// working text cannot hold: NaN, infinities, 10^28 and more, -10^27 and less.
void in_words(Writer& out, double v, int32_t places, const char* language) noexcept {
    if (places < 0) places = 0;
    if (places > 10) places = 10;
    if (v == 0) v = 0.0;  // -0.0 is spelt without a minus
    char text[40];
    const int len = format_fixed(text, sizeof text, v, 10);
    const int32_t row = lang::decode(language);
    if (!std::isfinite(v) || len <= 0 || len >= static_cast<int>(sizeof text) || row < 0) {
        out.put("???");
        return;
    }
    int keep = 0;
    while (keep < len && text[keep] != '.' && text[keep] != ',') ++keep;
    if (places > 0) keep += 1 + places;
    if (keep > len) keep = len;
    out.put("***");
    for (int i = 0; i < keep; ++i) {
        if (i > 0) out.put('-');
        const char c = text[i];
        const int word = c == '-' ? kMinus : c >= '0' && c <= '9' ? c - '0' : kPoint;
        out.put(kWords[row][word]);
    }
    out.put("***");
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
VEXAL_FUNCTION2(fixedpoint, num::fixed_point)
VEXAL_FUNCTION4(fixedpointlang, num::fixed_point_lang)
VEXAL_FUNCTION1(converttodollar, num::dollars)
VEXAL_FUNCTION3(numinwords, num::in_words)
