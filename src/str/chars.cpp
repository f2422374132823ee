// Single characters: codes, stepping, repetition, constant strings for characters that are
// awkward to write in SQL, the version text, a pass-through and the conditional value aif.
#include "frame/adapter.h"
#include "frame/c_locale.h"
#include "str/text.h"

#include <cmath>
#include <cstdlib>

namespace vexal::str {
namespace {

// Codes work on 8 bits; code 0 is the empty string, the terminator then coming first.
void put_code(Writer& out, uint32_t code) noexcept {
    const char c = static_cast<char>(code & 0xFF);
    if (c != '\0') out.put(c);
}

void character(Writer& out, int32_t code) noexcept { put_code(out, static_cast<uint32_t>(code)); }
// The first byte taken unsigned; the empty text gives its terminator, 0.
Small ord(const char* text) noexcept { return {static_cast<int16_t>(byte(text[0]))}; }
// successor adds the step, predecessor subtracts it, modulo 256. The empty text has code 0.
void successor(Writer& out, const char* c, int32_t step) noexcept {
    put_code(out, byte(c[0]) + static_cast<uint32_t>(step));
}
void predecessor(Writer& out, const char* c, int32_t step) noexcept {
    put_code(out, byte(c[0]) - static_cast<uint32_t>(step));
}

// The first character `count` times, as many as the result buffer holds.
void strofchar(Writer& out, const char* c, int32_t count) noexcept {
    if (c[0] != '\0' && count > 0) out.fill(c[0], static_cast<std::size_t>(count));
}
void space(Writer& out, int32_t count) noexcept { strofchar(out, " ", count); }

std::string_view sqm() noexcept { return "'"; }
std::string_view dqm() noexcept { return "\""; }
std::string_view nbsp() noexcept { return "\xA0"; }
std::string_view tab() noexcept { return "\t"; }
std::string_view lf() noexcept { return "\n"; }
std::string_view crlf() noexcept { return "\r\n"; }
std::string_view version() noexcept { return "vexal 20070209"; }

// strtod of the text as in the C locale (the decimal point is '.'), rounded to single precision. Doubles beyond the float range become
// infinities, as the conversion rounds them, without the undefined cast.
float single_of(const char* text) noexcept {
    const double d = c_strtod(text, nullptr);
    constexpr double kOverflow = 0x1.ffffffp+127;  // halfway between FLT_MAX and the next power of 2
    if (std::fabs(d) >= kOverflow) return std::signbit(d) ? -INFINITY : INFINITY;
    return static_cast<float>(d);
}

// Operators: "n" and a comparison compare the texts as numbers, a comparison alone compares
// them as strings (unsigned bytes). Anything else never holds.
enum class Cmp { eq, ne, lt, gt, le, ge, none };
Cmp operator_of(std::string_view op) noexcept {
    constexpr std::string_view kOps[] = {"=", "<>", "<", ">", "<=", ">="};
    for (std::size_t i = 0; i < 6; ++i) {
        if (op == kOps[i]) return static_cast<Cmp>(i);
    }
    return Cmp::none;
}
template <class T>
bool holds(Cmp cmp, const T& a, const T& b) noexcept {
    switch (cmp) {
    case Cmp::eq: return a == b;
    case Cmp::ne: return a != b;  // a NaN differs from everything
    case Cmp::lt: return a < b;
    case Cmp::gt: return a > b;
    case Cmp::le: return a <= b;
    case Cmp::ge: return a >= b;
    default: return false;
    }
}

std::string_view aif(const char* left, std::string_view op, const char* right, std::string_view then,
                     std::string_view otherwise) noexcept {
    bool yes;
    if (!op.empty() && op[0] == 'n') {
        yes = holds(operator_of(op.substr(1)), single_of(left), single_of(right));
    } else {
        yes = holds(operator_of(op), std::string_view(left), std::string_view(right));
    }
    return yes ? then : otherwise;
}

}  // namespace
}  // namespace vexal::str

using namespace vexal;

// The argument handed back as the result: declared without FREE_IT, the server keeps owning it.
VEXAL_EXPORT void* r_c(void* argument) { return argument; }

VEXAL_FUNCTION1(character, str::character)
VEXAL_FUNCTION1(ord, str::ord)
VEXAL_FUNCTION2(successor, str::successor)
VEXAL_FUNCTION2(predecessor, str::predecessor)
VEXAL_FUNCTION2(strofchar, str::strofchar)
VEXAL_FUNCTION1(space, str::space)
VEXAL_FUNCTION0(sqm, str::sqm)
VEXAL_FUNCTION0(dqm, str::dqm)
VEXAL_FUNCTION0(nbsp, str::nbsp)
VEXAL_FUNCTION0(tab, str::tab)
VEXAL_FUNCTION0(lf, str::lf)
VEXAL_FUNCTION0(crlf, str::crlf)
VEXAL_FUNCTION0(version, str::version)
VEXAL_FUNCTION5(aif, str::aif)
