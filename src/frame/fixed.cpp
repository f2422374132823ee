#include "frame/fixed.h"

#include "frame/c_locale.h"

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace vexal {
namespace {

constexpr int kMostPlaces = 19;  // 10^19 < 2^64

constexpr uint64_t pow10(int n) noexcept {
    uint64_t p = 1;
    while (n-- > 0) p *= 10;
    return p;
}

// Digits of v, at least `width` of them (zero-padded), written backwards ending at `end`; returns
// where they start.
char* digits_before(char* end, uint64_t v, int width) noexcept {
    do {
        *--end = static_cast<char>('0' + v % 10);
        v /= 10;
        --width;
    } while (v != 0 || width > 0);
    return end;
}

// The text into out (room for at least 42 bytes); false when snprintf must write it.
bool fast_fixed(char* out, int& len, double v, int places) noexcept {
    if (places > kMostPlaces || !(std::fabs(v) < 0x1p64)) return false;
    // printf rounds in the current rounding mode.
    if (std::fegetround() != FE_TONEAREST) return false;

    // |v| = m * 2^e exactly, m an integer below 2^53.
    uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    uint64_t m = bits & ((uint64_t{1} << 52) - 1);
    int e = -1074;  // subnormals and zero
    if (biased != 0) {
        m |= uint64_t{1} << 52;
        e = biased - 1075;
    }
    const uint64_t scale = pow10(places);
    uint64_t whole, part = 0;  // the integer part, and the decimals as an integer below scale
    if (e >= 0) {
        whole = m << e;  // below 2^64: |v| is
    } else {
        const int k = -e;
        whole = k < 64 ? m >> k : 0;
        const uint64_t f = k < 64 ? m & ((uint64_t{1} << k) - 1) : m;
        // The decimals: f * 10^places / 2^k (below 2^117 before the shift), rounded to
        // nearest, ties to even on the last digit written.
        const unsigned __int128 x = static_cast<unsigned __int128>(f) * scale;
        if (k < 128) {
            const unsigned __int128 q = x >> k, r = x - (q << k), half = static_cast<unsigned __int128>(1) << (k - 1);
            part = static_cast<uint64_t>(q);
            const bool odd = places > 0 ? (part & 1) != 0 : (whole & 1) != 0;
            if (r > half || (r == half && odd)) ++part;
        }
        if (part == scale) {  // 0.999.. rounded up
            part = 0;
            ++whole;
        }
    }
    char text[48];
    char* const end = text + sizeof text;
    char* p = end;
    if (places > 0) {
        p = digits_before(p, part, places);
        *--p = '.';
    }
    p = digits_before(p, whole, 1);
    if (std::signbit(v)) *--p = '-';
    len = static_cast<int>(end - p);
    std::memcpy(out, p, static_cast<std::size_t>(len));
    return true;
}

}  // namespace

int format_fixed(char* buf, std::size_t cap, double v, int places) noexcept {
    char text[48];
    int len = 0;
    if (places < 0 || !fast_fixed(text, len, v, places)) {
        const CLocaleScope in_c;
        return std::snprintf(buf, cap, "%.*f", places, v);
    }
    if (cap > 0) {
        const std::size_t n = static_cast<std::size_t>(len) < cap ? static_cast<std::size_t>(len) : cap - 1;
        std::memcpy(buf, text, n);
        buf[n] = '\0';
    }
    return len;
}

void put_fixed(Writer& out, double v, int places) noexcept {
    char text[48];
    int len = 0;
    if (places >= 0 && fast_fixed(text, len, v, places)) return out.put(std::string_view(text, static_cast<std::size_t>(len)));
    out.format("%.*f", places, v);
}

}  // namespace vexal
