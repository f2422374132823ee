// Numbers as text: fixed point, separators of one's choice, dollars, digits in words.
#include "entry.h"
#include "frame/entries.h"
#include "num_test.h"

#include <cstdio>
#include <string>


using namespace vexal_test;
using namespace num_test;

namespace {

// Wraps the pointer interface so tests can pass plain values and compare strings. The result is
// dereferenced unchecked, so it suits only calls that return a text.
std::string fixed(double v, ISC_LONG n) { return *call_text(fixedpoint, &v, &n); }
std::string lang(double v, ISC_LONG n, const char* decimal, const char* thousands) {
    return *call_text(fixedpointlang, &v, &n, decimal, thousands);
}
std::string dollar(double v) { return *call_text(converttodollar, &v); }
std::string words(double v, ISC_LONG n, const char* language) { return *call_text(numinwords, &v, &n, language); }

TEST(NumText, NullInGivesNullAndNoBuffer) {
    // Zeroed here because other tests in the process also raise it. The final check then proves
    // that no null call reached the allocator.
    testing_alloc::calls = 0;
    const double d = 1.5;
    const ISC_LONG n = 1;
    EXPECT_EQ(fixedpoint(nullptr, &n), nullptr);
    EXPECT_EQ(fixedpoint(&d, nullptr), nullptr);
    EXPECT_EQ(converttodollar(nullptr), nullptr);
    // Each of the four pointers is null once while the others are valid, so a missing check on any
    // single one shows.
    EXPECT_EQ(fixedpointlang(nullptr, &n, ".", ","), nullptr);
    EXPECT_EQ(fixedpointlang(&d, nullptr, ".", ","), nullptr);
    EXPECT_EQ(fixedpointlang(&d, &n, nullptr, ","), nullptr);
    EXPECT_EQ(fixedpointlang(&d, &n, ".", nullptr), nullptr);
    EXPECT_EQ(numinwords(nullptr, &n, "uk"), nullptr);
    EXPECT_EQ(numinwords(&d, nullptr, "uk"), nullptr);
    EXPECT_EQ(numinwords(&d, &n, nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(NumText, FixedPointAndDollarsAsPrintfWritesThem) {
    EXPECT_EQ(fixed(2.675, 2), "2.67");  // the double lies below the half; no rounding first
    // printf treats a negative precision as if none were given, which means six decimals.
    EXPECT_EQ(fixed(3.14159, -1), "3.141590");
    // 2.5 is an exact tie, and printf settles it toward the even digit. The same rule turns 0.125
    // into $0.12 below.
    EXPECT_EQ(fixed(2.5, 0), "2");
    EXPECT_EQ(fixed(-1234.5, 1), "-1234.5");
    // Only a search for the letters, since printf may put a minus sign before nan.
    EXPECT_EQ(fixed(kNaN, 2).find("nan") != std::string::npos, true);
    EXPECT_EQ(fixed(-kInf, 2), "-inf");
    EXPECT_EQ(dollar(-1234.5), "$-1234.50");
    EXPECT_EQ(dollar(0.125), "$0.12");
    EXPECT_EQ(dollar(1234567.891), "$1234567.89");
    // The longest dollar text fits its declared CSTRING(320).
    EXPECT_EQ(dollar(-1.7976931348623157e308).size(), 314u);
}

TEST(NumText, FixedPointWithAHugePlaceCountIsCutAtTheBuffer) {
    const std::string s = fixed(1.5, INT32_MAX);
    ASSERT_EQ(s.size(), 32767u);
    EXPECT_EQ(s.substr(0, 6), "1.5000");
    // From index 3, just after "1.5", only zeros may follow up to the cut.
    EXPECT_EQ(s.find_first_not_of('0', 3), std::string::npos);
    // Far past the last digit of a double only zeros follow, so the cut text is the exact value.
    char exact[1200];
    // No double has more than 1074 decimals, so 1100 of them show 1e-300 exactly. With "0." in
    // front that is 1102 characters, the length compared below.
    std::snprintf(exact, sizeof exact, "%.1100f", 1e-300);
    EXPECT_EQ(fixed(1e-300, 40000).substr(0, 1102), exact);
    // A sign, 309 digits, a point and 32767 decimals would make 33078 characters, so this text is
    // cut too.
    EXPECT_EQ(fixed(-1.7976931348623157e308, 32767).size(), 32767u);
}

TEST(NumText, FixedPointLangSeparators) {
    // Rounding comes before grouping, so 999999.996 becomes 1000000.00 and gains a second
    // separator. The minus sign does not count as a digit, so -123.5 gets no separator after it.
    // Either separator may be empty or longer than one character.
    struct Case {
        double v;
        ISC_LONG places;
        const char *decimal, *thousands, *expected;
    } cases[] = {
        {1234567.891, 2, ",", ".", "1.234.567,89"},
        {1234, 0, ".", ",", "1,234"},
        {-123456.5, 1, ".", ",", "-123,456.5"},
        {-123.45, 1, ".", ",", "-123.5"},
        {1234.56, 2, "", "", "123456"},
        {2.675, 2, ".", "", "2.68"},  // rounded half away first, unlike fixedpoint
        {123, 0, ",", ".", "123"},
        {100000, 0, ".", ",", "100,000"},
        {999999.996, 2, ".", ",", "1,000,000.00"},
        {1234567.5, 1, " dec ", "'", "1'234'567 dec 5"},
        {0.5, 3, "::", "_", "0::500"},
        {1234.5, -2, ".", ",", "1,200"},  // rounded left of the point, no decimals
        {-0.004, 2, ".", ",", "-0.00"},
        {kInf, 2, ".", ",", "inf"},
        {-kInf, 0, ".", ",", "-inf"},
        // Beyond the 127 characters of the working text: the empty text.
        {0, 126, ".", ",", ""},
        {1e200, 2, ".", ",", ""},
        {1, INT32_MAX, ".", ",", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(lang(c.v, c.places, c.decimal, c.thousands), c.expected) << c.v << ", " << c.places;
    }
    // "0." and 125 decimals make 127 characters. One more place, as in the table above, gives the
    // empty text.
    EXPECT_EQ(lang(0, 125, ".", ","), "0." + std::string(125, '0'));  // 127 characters: the most
}

TEST(NumText, FixedPointLangLongSeparatorsAreCutAtTheBuffer) {
    const std::string sep(20000, '~');
    // The text begins with "1", 20000 separator characters and "234", 20004 characters in all, so
    // the cut falls inside the second separator.
    const std::string s = lang(1234567.25, 2, sep.c_str(), sep.c_str());
    ASSERT_EQ(s.size(), 32767u);
    EXPECT_EQ(s.substr(0, 2), "1~");
    EXPECT_EQ(s.substr(20001, 4), "234~");
}

TEST(NumText, NumInWordsInFiveLanguages) {
    struct Case {
        const char* language;
        const char* expected;
    } cases[] = {
        {"uk", "***one-two-point-five***"},
        {"us", "***one-two-point-five***"},
        {"de", "***eins-zwei-Komma-f\xFCnf***"},
        {"DE", "***eins-zwei-Komma-f\xFCnf***"},
        {"fr", "***un-deux-virgule-cinq***"},
        {"it", "***uno-due-virgola-cinque***"},
        {"es", "***uno-dos-coma-cinco***"},
        {"xx", "???"},
        {"", "???"},
    };
    for (const Case& c : cases) EXPECT_EQ(words(12.5, 1, c.language), c.expected) << c.language;
    EXPECT_EQ(words(0, 0, "fr"), "***z\xE9ro***");
}

TEST(NumText, NumInWordsPlacesAndSigns) {
    struct Case {
        double v;
        ISC_LONG places;
        const char *language, *expected;
    } cases[] = {
        {12.5, 0, "uk", "***one-two***"},
        {0.07, 2, "uk", "***zero-point-zero-seven***"},
        {0.4, 0, "uk", "***zero***"},
        {2.999, 2, "uk", "***two-point-nine-nine***"},  // cut, not rounded
        {1.5, 15, "uk", "***one-point-five-zero-zero-zero-zero-zero-zero-zero-zero-zero***"},
        {7.9, -3, "uk", "***seven***"},
        {0.99999999999, 3, "uk", "***one-point-zero-zero-zero***"},  // printf rounds at the tenth decimal
        {-12.5, 1, "uk", "***minus-one-two-point-five***"},
        {-3, 0, "de", "***minus-drei***"},
        {-3, 0, "fr", "***moins-trois***"},
        {-3, 0, "it", "***meno-tre***"},
        {-3, 0, "es", "***menos-tres***"},
        {-0.0, 0, "uk", "***zero***"},
        {kNaN, 2, "uk", "???"},
        {kInf, 2, "uk", "???"},
        {-kInf, 2, "uk", "???"},
        {1e300, 2, "uk", "???"},
        {2e28, 0, "uk", "???"},
        {-1e27, 0, "uk", "???"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(words(c.v, c.places, c.language), c.expected) << c.v << ", " << c.places;
    }
    // The largest values the 40-byte working text holds, and the longest result.
    EXPECT_EQ(words(1e28, 0, "uk").substr(0, 17), "***nine-nine-nine");  // the double lies below 10^28
    EXPECT_EQ(words(-9.99e26, 10, "it").substr(0, 17), "***meno-nove-nove");
    // 39 words of at most 7 letters fit the declared CSTRING(320).
    EXPECT_LE(words(4.4444444444444444e27, 10, "it").size(), 320u);
    // The minus takes the place of one digit, so this is again 39 words. At 7 letters each, with
    // 38 hyphens and 6 asterisks, the bound is 273 + 38 + 6 = 317.
    EXPECT_LE(words(-7.7777777777777777e26, 10, "fr").size(), 320u);
}

}  // namespace
