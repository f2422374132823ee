// "%.*f" text without printf: byte for byte what snprintf writes, over random bit patterns of
// every exponent, exact ties, decimal near-ties and the edges of the fast path.
#include "frame/fixed.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

using namespace vexal;

namespace {

std::string by_printf(double v, int places) {
    char text[1600];
    std::snprintf(text, sizeof text, "%.*f", places, v);
    return text;
}

std::string by_format_fixed(double v, int places) {
    char text[1600];
    const int len = format_fixed(text, sizeof text, v, places);
    EXPECT_EQ(len, static_cast<int>(std::strlen(text)));
    return text;
}

void expect_as_printf(double v) {
    for (int places = 0; places <= 21; ++places)
        ASSERT_EQ(by_format_fixed(v, places), by_printf(v, places)) << std::hexfloat << v << " places " << places;
}

double from_bits(uint64_t b) {
    double v;
    std::memcpy(&v, &b, sizeof v);
    return v;
}

TEST(FormatFixed, AsPrintfOverEveryExponent) {
    uint64_t seed = 88172645463325252ull;
    auto next = [&] { return seed ^= seed << 13, seed ^= seed >> 7, seed ^= seed << 17; };
    for (int i = 0; i < 100000; ++i) {
        const uint64_t r = next();
        // Exponents spread evenly over the range where the digits are written here, and beyond.
        const uint64_t exponent = 1023 - 80 + next() % 160;
        expect_as_printf(from_bits((r & 0x800FFFFFFFFFFFFFull) | exponent << 52));
        if (i % 10 == 0) expect_as_printf(from_bits(r));  // any pattern: subnormals, NaN, huge
    }
}

TEST(FormatFixed, TiesGoToEven) {
    // k / 2^j is exact: a tie wherever the last place kept is followed by a lone 5.
    for (int j = 1; j <= 12; ++j) {
        for (int k = -4000; k <= 4000; k += 7) expect_as_printf(std::ldexp(k, -j));
    }
    for (double v : {0.5, 1.5, 2.5, 0.125, 0.375, 2.675, 1.005, 0.045, 1e-5, 5e-20, 0.000000000000000000005})
        expect_as_printf(v), expect_as_printf(-v);
}

TEST(FormatFixed, Edges) {
    const double edges[] = {0.0, -0.0, -0.001, -0.4, 0.9999999999, 9.995, 99.995, 0x1p64, std::nextafter(0x1p64, 0),
                            -std::nextafter(0x1p64, 0), 0x1p63, std::numeric_limits<double>::denorm_min(),
                            std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                            std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                            std::nan(""), -std::nan("")};
    for (double v : edges) expect_as_printf(v);
    EXPECT_EQ(by_format_fixed(2.5, -1), by_printf(2.5, -1));  // printf's default of six places
}

TEST(FormatFixed, CutsAsSnprintfDoes) {
    char small[5];
    EXPECT_EQ(format_fixed(small, sizeof small, -1234.5, 2), 8);
    EXPECT_STREQ(small, "-123");
    char one[1] = {'x'};
    EXPECT_EQ(format_fixed(one, 1, 1.0, 2), 4);
    EXPECT_EQ(one[0], '\0');
}

// Another rounding mode: printf's own answer. Another locale: still the decimal point of the C
// locale, on the fast path and on printf's (more in locale_test.cpp).
TEST(FormatFixed, FollowsTheRoundingModeNotTheLocale) {
    ASSERT_EQ(std::fesetround(FE_UPWARD), 0);
    const std::string up = by_format_fixed(0.125, 2), up_printf = by_printf(0.125, 2);
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(up, up_printf);
    EXPECT_EQ(up, "0.13");
    setenv("LOCPATH", VEXAL_LOCALES, 1);
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) {
        EXPECT_EQ(by_printf(1.5, 1), "1,5");
        EXPECT_EQ(by_format_fixed(1.5, 1), "1.5");
        EXPECT_EQ(by_format_fixed(1.5, 25), "1.5000000000000000000000000");
        std::setlocale(LC_NUMERIC, "C");
    }
}

}  // namespace
