// Radix conversion with a caller's alphabet, base 33, hexadecimal and Roman numerals.
#include "entry.h"
#include "frame/entries.h"

#include <climits>
#include <cstdint>
#include <cstring>
#include <string>


using namespace vexal_test;

namespace {

constexpr const char* kHex = "0123456789ABCDEF";
// The alphabet leaves out the digit 0 and the letter O and has 34 characters, one more than the
// base needs. Zero is therefore written "1", the highest digit is "Y" with value 32, and "Z" is
// never produced.
constexpr const char* kBase33 = "123456789ABCDEFGHIJKLMNPQRSTUVWXYZ";

// Keeps the optional, so that a refused base can be compared with nullopt. The helpers below
// dereference and need a result.
std::optional<std::string> to_base(ISC_LONG v, ISC_LONG b, const char* alphabet) {
    return call_text(converttobase, &v, &b, alphabet);
}
ISC_LONG from_base(const char* text, ISC_LONG b, const char* alphabet) {
    return *call<ISC_LONG>(convertfrombase, text, &b, alphabet);
}
std::string to33(ISC_LONG v) { return *call_text(convertto33, &v); }
ISC_LONG from33(const char* t) { return *call<ISC_LONG>(convertfrom33, t); }
ISC_LONG hex(const char* t) { return *call<ISC_LONG>(hextoint, t); }
std::string to_hex(ISC_LONG v, ISC_LONG w) { return *call_text(inttohex, &v, &w); }
std::string roman(ISC_LONG v) { return *call_text(arabic2roman, &v); }
ISC_LONG arabic(const char* t) { return *call<ISC_LONG>(roman2arabic, t); }

// The arguments are made null one at a time while the others are good, so each null check is
// exercised on its own.
TEST(ConvRadix, NullGivesNullAndAllocatesNothing) {
    const ISC_LONG v = 10, b = 16;
    testing_alloc::calls = 0;
    EXPECT_EQ(converttobase(nullptr, &b, kHex), nullptr);
    EXPECT_EQ(converttobase(&v, nullptr, kHex), nullptr);
    EXPECT_EQ(converttobase(&v, &b, nullptr), nullptr);
    EXPECT_EQ(convertfrombase(nullptr, &b, kHex), nullptr);
    EXPECT_EQ(convertfrombase("A", nullptr, kHex), nullptr);
    EXPECT_EQ(convertfrombase("A", &b, nullptr), nullptr);
    EXPECT_EQ(convertto33(nullptr), nullptr);
    EXPECT_EQ(convertfrom33(nullptr), nullptr);
    EXPECT_EQ(hextoint(nullptr), nullptr);
    EXPECT_EQ(inttohex(nullptr, &b), nullptr);
    EXPECT_EQ(inttohex(&v, nullptr), nullptr);
    EXPECT_EQ(arabic2roman(nullptr), nullptr);
    EXPECT_EQ(roman2arabic(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(ConvRadix, ToBase) {
    struct Case { ISC_LONG v, base; const char* alphabet; const char* want; };
    const Case cases[] = {
        {255, 16, kHex, "FF"},
        {5, 2, "01", "101"},
        {0, 16, kHex, "0"},
        {15, 16, kHex, "F"},
        {16, 16, kHex, "10"},
        {0, 33, kBase33, "1"},
        {32, 33, kBase33, "Y"},
        {33, 33, kBase33, "21"},
        {1000, 33, kBase33, "WB"},
        {INT_MAX, 33, kBase33, "2MUSVM2"},
        {INT_MAX, 16, kHex, "7FFFFFFF"},
        {8, 3, "abc", "cc"},              // the alphabet's characters, whatever they are
        {35, 36, "0123456789abcdefghijklmnopqrstuvwxyz", "z"},
        {-255, 16, kHex, "-FF"},          // a sign and the magnitude's digits
        {-1, 2, "01", "-1"},
        {INT_MIN, 16, kHex, "-80000000"},
    };
    // A digit is the alphabet's character at the remainder: 1000 is 30 * 33 + 10, and positions 30
    // and 10 hold W and B. INT_MIN's magnitude, 2147483648, does not fit an ISC_LONG, so it cannot
    // come from negating the value in that type.
    for (const Case& c : cases) EXPECT_EQ(to_base(c.v, c.base, c.alphabet), c.want) << c.v << " base " << c.base;
    // The longest text: a sign and 32 binary digits.
    EXPECT_EQ(to_base(INT_MIN, 2, "01"), "-1" + std::string(31, '0'));
}

TEST(ConvRadix, ToBaseIsNullWhereARemainderWouldHaveNoDigit) {
    testing_alloc::calls = 0;
    // A base must be at least 2 and no larger than the alphabet's length; 17 is the first one too
    // large for the sixteen hex characters.
    for (ISC_LONG b : {0, 1, -1, -16, INT_MIN, 17, INT_MAX}) EXPECT_EQ(to_base(255, b, kHex), std::nullopt) << b;
    EXPECT_EQ(to_base(0, 2, ""), std::nullopt);
    EXPECT_EQ(to_base(0, 2, "0"), std::nullopt);
    // The base is checked before a buffer is requested.
    EXPECT_EQ(testing_alloc::calls, 0);
    // The alphabet's full length is a base.
    EXPECT_EQ(to_base(255, 16, kHex), "FF");
    EXPECT_EQ(to_base(3, 2, "01"), "11");
}

TEST(ConvRadix, FromBase) {
    struct Case { const char* text; ISC_LONG base; const char* alphabet; ISC_LONG want; };
    const Case cases[] = {
        {"", 16, kHex, 0},
        {"FF", 16, kHex, 255},
        {"ff", 16, kHex, 272},        // no case folding: each 'f' counts the alphabet's length
        {"101", 2, "01", 5},
        {"WB", 33, kBase33, 1000},
        {"Z", 33, kBase33, 33},
        {"z", 33, kBase33, 34},
        {"0", 33, kBase33, 34},
        {"99", 3, "0123456789", 36},  // no test of a digit against the base
        {"abc", 10, "", 0},           // an empty alphabet: every character counts 0
        {"AA", 10, "0A0A", 11},       // the first occurrence decides
        {"FFFFFFFF", 16, kHex, -1},
        {"100000001", 16, kHex, 1},   // 32 bits, wrapping
        {"10", -2, "01", -2},
        {"11", INT_MIN, "01", INT_MIN + 1},
    };
    // Each step multiplies by the base and adds the character's position; an unknown character
    // adds the alphabet's length. "ff" is 16 * 16 + 16 = 272, and "99" in base 3 is 9 * 3 + 9 =
    // 36. The result wraps at 32 bits, so nine digits "100000001" leave 1.
    for (const Case& c : cases) EXPECT_EQ(from_base(c.text, c.base, c.alphabet), c.want) << c.text;
}

TEST(ConvRadix, Base33RoundTripsFromZeroUp) {
    EXPECT_EQ(to33(0), "1");
    EXPECT_EQ(to33(8), "9");
    EXPECT_EQ(to33(9), "A");
    EXPECT_EQ(to33(22), "N");
    EXPECT_EQ(to33(23), "P");
    EXPECT_EQ(to33(32), "Y");
    EXPECT_EQ(to33(33), "21");
    EXPECT_EQ(to33(-33), "-21");
    EXPECT_EQ(to33(INT_MIN), "-2MUSVM3");
    for (ISC_LONG v = 0; v < 50000; ++v) ASSERT_EQ(from33(to33(v).c_str()), v) << v;
    // The counter has 64 bits because the last addition passes INT_MAX, which would overflow an
    // ISC_LONG. The stride of 7990271 does not land on INT_MAX, so that value is checked
    // separately.
    for (int64_t v = 50000; v <= INT_MAX; v += 7919 * 1009) {
        ASSERT_EQ(from33(to33(static_cast<ISC_LONG>(v)).c_str()), v) << v;
    }
    EXPECT_EQ(from33(to33(INT_MAX).c_str()), INT_MAX);
    EXPECT_EQ(from33(""), 0);
    // The alphabet has no lower-case letters, so "z" counts its length, 34.
    EXPECT_EQ(from33("z"), 34);
}

TEST(ConvRadix, HexToInt) {
    // Letters beyond F go on counting up to 35 for Z, other characters count 0, and the value
    // keeps its low 32 bits. "0x1F" runs 0, 33, 33 * 16 + 1 = 529, 529 * 16 + 15 = 8479. "1 2"
    // runs 1, 16, 258.
    struct Case { const char* text; ISC_LONG want; };
    const Case cases[] = {
        {"", 0}, {"ff", 255}, {"FF", 255}, {"FFFFFFFF", -1}, {"7fffffff", INT_MAX}, {"80000000", INT_MIN},
        {"G", 16}, {"Z", 35}, {"z", 35}, {"0x1F", 8479}, {"123456789", 591751049}, {"1 2", 258},
        {"-1", 1}, {"\xff", 0},  // in the C locale a byte above 127 is neither digit nor letter
    };
    for (const Case& c : cases) EXPECT_EQ(hex(c.text), c.want) << c.text;
}

TEST(ConvRadix, IntToHex) {
    // A positive width pads with zeros on the left, a negative one on the right: 255 gives "00ff"
    // for 4 and "ff00" for -4. A width smaller than the text never cuts it. Negative values show
    // their 32-bit pattern.
    struct Case { ISC_LONG v, width; const char* want; };
    const Case cases[] = {
        {255, 4, "00ff"}, {255, 0, "ff"}, {255, -4, "ff00"}, {255, 1, "ff"}, {255, -2, "ff"},
        {-1, 0, "ffffffff"}, {0, 0, "0"}, {0, 3, "000"}, {INT_MIN, 0, "80000000"}, {INT_MAX, 9, "07fffffff"},
        {0xABC, -6, "abc000"},
    };
    for (const Case& c : cases) EXPECT_EQ(to_hex(c.v, c.width), c.want) << c.v << " width " << c.width;
}

TEST(ConvRadix, IntToHexHeldToTheBuffer) {
    // 32767 is the longest text a result holds, so larger widths give the same padding as 32767
    // itself.
    for (ISC_LONG w : {32767, 32768, 100000, INT_MAX}) {
        const std::string s = to_hex(255, w);
        EXPECT_EQ(s.size(), 32767u) << w;
        EXPECT_EQ(s.substr(s.size() - 3), "0ff");
        // The first f stands at 32765 and the second at 32766, the last place.
        EXPECT_EQ(s.find_first_not_of('0'), 32765u);
    }
    // INT_MIN has no positive counterpart in 32 bits, so the width's magnitude cannot be taken by
    // simple negation.
    for (ISC_LONG w : {-32767, -32768, -100000, INT_MIN}) {
        const std::string s = to_hex(255, w);
        EXPECT_EQ(s.size(), 32767u) << w;
        EXPECT_EQ(s.substr(0, 3), "ff0");
        // The search starts at 2, behind the two f's; from there on only zeros may follow.
        EXPECT_EQ(s.find_first_not_of('0', 2), std::string::npos);
    }
    EXPECT_EQ(to_hex(255, 32766).size(), 32766u);
}

TEST(ConvRadix, HexRoundTripsEveryPattern) {
    for (int64_t v : {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{INT_MAX}, int64_t{INT_MIN}, int64_t{INT_MIN} + 1}) {
        EXPECT_EQ(hex(to_hex(static_cast<ISC_LONG>(v), 8).c_str()), v);
    }
    // A sample across all 2^32 patterns, both ends included.
    for (int64_t u = 0; u <= UINT32_MAX; u += 104729) {
        // Takes the pattern as unsigned first, so the upper half of the range becomes the negative
        // values.
        const auto v = static_cast<ISC_LONG>(static_cast<uint32_t>(u));
        const std::string s = to_hex(v, 8);
        ASSERT_EQ(s.size(), 8u);
        ASSERT_EQ(hex(s.c_str()), v) << s;
    }
}

TEST(ConvRadix, ArabicToRoman) {
    struct Case { ISC_LONG v; const char* want; };
    const Case cases[] = {
        {1, "I"}, {4, "IV"}, {9, "IX"}, {14, "XIV"}, {40, "XL"}, {90, "XC"}, {400, "CD"}, {900, "CM"},
        {1994, "MCMXCIV"}, {3999, "MMMCMXCIX"}, {4000, "MMMM"}, {0, ""}, {-1, ""}, {INT_MIN, ""},
        {200001, ""}, {INT_MAX, ""},
    };
    // Thousands are written as repeated M's, so 4000 is "MMMM". Zero, negative numbers and values
    // above 200000 give an empty text, not a null.
    for (const Case& c : cases) EXPECT_EQ(roman(c.v), c.want) << c.v;
    EXPECT_EQ(roman(200000), std::string(200, 'M'));
    // The longest numeral written, 211 characters.
    EXPECT_EQ(roman(199888), std::string(199, 'M') + "DCCCLXXXVIII");
}

TEST(ConvRadix, RomanToArabic) {
    // A letter smaller than its right neighbour is subtracted, otherwise added, with no check that
    // the numeral is well formed: "IIX" is 1 - 1 + 10 = 10. Case does not matter. One foreign
    // character, even a blank, makes the whole result -1, while an empty text is 0.
    struct Case { const char* text; ISC_LONG want; };
    const Case cases[] = {
        {"", 0}, {"I", 1}, {"MCMXCIV", 1994}, {"mcmxciv", 1994}, {"McMxCiV", 1994}, {"IIII", 4},
        {"IM", 999}, {"VX", 5}, {"IIX", 10}, {"MMMM", 4000}, {"X V", -1}, {"ABC", -1}, {"XIV-", -1},
        {" ", -1}, {"\xcd", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(arabic(c.text), c.want) << c.text;
}

TEST(ConvRadix, RomanRoundTripsUpTo200000) {
    // Covers the whole range that arabic2roman writes, so its numerals are also shown to be
    // distinct.
    for (ISC_LONG v = 1; v <= 200000; ++v) ASSERT_EQ(arabic(roman(v).c_str()), v) << v;
}

TEST(ConvRadix, FailedAllocationGivesNull) {
    const ISC_LONG v = 255, b = 16;
    testing_alloc::fail = true;
    EXPECT_EQ(converttobase(&v, &b, kHex), nullptr);
    EXPECT_EQ(inttohex(&v, &b), nullptr);
    EXPECT_EQ(arabic2roman(&v), nullptr);
    // The number is returned through an allocated buffer as well, so a failed allocation gives
    // null here just as it does for the texts.
    EXPECT_EQ(hextoint("ff"), nullptr);
    testing_alloc::fail = false;
}

}  // namespace
