// Roman numerals: written by the greedy table walk, read by the subtractive rule.
#include "frame/adapter.h"
#include "frame/ascii.h"

#include <cstdint>
#include <string_view>

namespace vexal::conv {
namespace {

// The values and numerals, subtractive pairs included, in ascending order. Read-only.
constexpr int32_t kArabicTab[13] = {1, 4, 5, 9, 10, 40, 50, 90, 100, 400, 500, 900, 1000};
constexpr std::string_view kRomanTab[13] = {"I", "IV", "V", "IX", "X", "XL", "L",
                                            "XC", "C", "CD", "D", "CM", "M"};

// Up to 200000, the largest value written: from 4000 on the thousands repeat M (200000 is 200 of
// them). Values above it, 0 and negatives give the empty text.
void arabic_to_roman(Writer& out, int32_t value) noexcept {
    if (value > 200000) return;
    for (int i = 12; i >= 0; --i) {
        while (value >= kArabicTab[i]) {
            out.put(kRomanTab[i]);
            value -= kArabicTab[i];
        }
    }
}

uint32_t numeral(int c) noexcept {
    switch (c) {
    case 'C': return 100;
    case 'D': return 500;
    case 'I': return 1;
    case 'L': return 50;
    case 'M': return 1000;
    case 'V': return 5;
    case 'X': return 10;
    default: return 0;
    }
}

// A numeral smaller than the next one is subtracted, any other added; the last is always added.
// No form is refused ('IIII' is 4, 'IM' 999), but any character that is not a numeral in either
// case gives -1. 32 bits, wrapping.
int32_t roman_to_arabic(std::string_view text) noexcept {
    uint32_t r = 0;
    uint32_t pending = 0;
    for (char ch : text) {
        const uint32_t v = numeral(ascii::to_upper(static_cast<unsigned char>(ch)));
        if (v == 0) return -1;
        if (pending != 0) r += pending < v ? 0u - pending : pending;
        pending = v;
    }
    return static_cast<int32_t>(r + pending);
}

}  // namespace
}  // namespace vexal::conv

using namespace vexal;

VEXAL_FUNCTION1(arabic2roman, conv::arabic_to_roman)
VEXAL_FUNCTION1(roman2arabic, conv::roman_to_arabic)
