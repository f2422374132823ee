// Integers written in a positional number system and read back: any base with the caller's digit
// alphabet, the fixed base-33 form, and hexadecimal.
#include "conv/digits.h"
#include "frame/adapter.h"
#include "frame/ascii.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexal::conv {
namespace {

// Base 33 writes the digits 1-9 and the capitals without O. The alphabet has one character
// more than the base ('Z'): it is never written, and reading it gives 33.
constexpr std::string_view kBase33 = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

// The digits of `value`, most significant first; a negative value is '-' and the digits of its
// magnitude (INT_MIN included, its magnitude taken in unsigned). SQL NULL for a base below 2 or
// past the alphabet, where a remainder would have no digit.
std::optional<Digits> to_base(int32_t value, int32_t base, std::string_view alphabet) noexcept {
    if (base < 2 || static_cast<std::size_t>(base) > alphabet.size()) return std::nullopt;
    const uint32_t b = static_cast<uint32_t>(base);
    uint32_t m = value < 0 ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    char reversed[32];
    std::size_t n = 0;
    do {
        reversed[n++] = alphabet[m % b];
        m /= b;
    } while (m != 0);
    Digits d;
    if (value < 0) d.push('-');
    while (n > 0) d.push(reversed[--n]);
    return d;
}

// Each character's digit is its first position in the alphabet, or the alphabet's length when it
// does not occur; nothing checks it against the base. 32 bits, wrapping.
int32_t from_base(std::string_view text, int32_t base, std::string_view alphabet) noexcept {
    const uint32_t b = static_cast<uint32_t>(base);
    uint32_t r = 0;
    for (char c : text) {
        const std::size_t at = alphabet.find(c);
        const uint32_t digit = static_cast<uint32_t>(at == std::string_view::npos ? alphabet.size() : at);
        r = r * b + digit;
    }
    return static_cast<int32_t>(r);
}

std::optional<Digits> to_33(int32_t value) noexcept { return to_base(value, 33, kBase33); }
int32_t from_33(std::string_view text) noexcept { return from_base(text, 33, kBase33); }

// Four bits a character, the oldest dropping out at the top. Every letter counts (G is 16, Z 35)
// and anything else counts 0, bytes from 128 up too (they are no letters here).
int32_t hex_to_int(std::string_view text) noexcept {
    uint32_t r = 0;
    for (char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        r <<= 4;
        if (ascii::is_digit(c)) r += c - uint32_t{'0'};
        else if (ascii::is_upper(c)) r += c - uint32_t{55};
        else if (ascii::is_lower(c)) r += c - uint32_t{87};
    }
    return static_cast<int32_t>(r);
}

// The 32-bit pattern in lower-case hexadecimal, as "%*x" with the spaces turned into '0': a
// positive width pads on the left, a negative one on the right. A field wider than the buffer
// is held to it.
void int_to_hex(Writer& out, int32_t value, int32_t width) noexcept {
    char digits[8];
    std::size_t n = 0;
    uint32_t v = static_cast<uint32_t>(value);
    do {
        digits[n++] = "0123456789abcdef"[v & 0xF];
        v >>= 4;
    } while (v != 0);
    int64_t field = width < 0 ? -int64_t{width} : int64_t{width};
    if (field > static_cast<int64_t>(kMaxText)) field = static_cast<int64_t>(kMaxText);
    const std::size_t pad = static_cast<std::size_t>(field) > n ? static_cast<std::size_t>(field) - n : 0;
    if (width > 0) out.fill('0', pad);
    while (n > 0) out.put(digits[--n]);
    if (width < 0) out.fill('0', pad);
}

}  // namespace
}  // namespace vexal::conv

using namespace vexal;

VEXAL_FUNCTION3(converttobase, conv::to_base)
VEXAL_FUNCTION3(convertfrombase, conv::from_base)
VEXAL_FUNCTION1(convertto33, conv::to_33)
VEXAL_FUNCTION1(convertfrom33, conv::from_33)
VEXAL_FUNCTION1(hextoint, conv::hex_to_int)
VEXAL_FUNCTION2(inttohex, conv::int_to_hex)
