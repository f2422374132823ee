// convertsymbols, stripping by a set, digits, telefonnr, euroval and dollarval.
#include "str_test.h"

#include <cfloat>
#include <climits>

extern "C" {
// These declarations must match the definitions by hand: names with C linkage carry no parameter
// types, so the linker would not notice a difference.
char* convertsymbols(const char*, const char*, const char*);
char* stripstring(const char*, const char*);
char* stripstringhold(const char*, const char*);
char* digits(const char*);
char* telefonnr(const char*, const ISC_LONG*);
char* euroval(const double*);
char* dollarval(const double*);
}

using namespace vexal_test;
using str_test::L;
using str_test::latin1;

namespace {

// Takes the mask count by value and passes its address, as the exported function expects a
// pointer.
std::optional<std::string> tel(const char* t, ISC_LONG m) { return call_text(telefonnr, t, &m); }
std::optional<std::string> money(char* (*f)(const double*), double v) { return call_text(f, &v); }

TEST(StrConvert, NullGivesNullAndAllocatesNothing) {
    testing_alloc::calls = 0;
    const ISC_LONG n = 1;
    EXPECT_EQ(convertsymbols(nullptr, "a", "b"), nullptr);
    EXPECT_EQ(convertsymbols("a", nullptr, "b"), nullptr);
    EXPECT_EQ(convertsymbols("a", "a", nullptr), nullptr);
    // The c has no partner in the target set, so the call is refused before any buffer is taken.
    EXPECT_EQ(convertsymbols("x", "abc", "ab"), nullptr);  // from longer than to
    for (auto f : {stripstring, stripstringhold}) {
        EXPECT_EQ(f(nullptr, "a"), nullptr);
        EXPECT_EQ(f("a", nullptr), nullptr);
    }
    EXPECT_EQ(digits(nullptr), nullptr);
    EXPECT_EQ(telefonnr(nullptr, &n), nullptr);
    EXPECT_EQ(telefonnr("1", nullptr), nullptr);
    EXPECT_EQ(euroval(nullptr), nullptr);
    EXPECT_EQ(dollarval(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(StrConvert, TranslationOneForOne) {
    // Characters pair up by position: l becomes L and o becomes O.
    EXPECT_EQ(call_text(convertsymbols, "hello", "lo", "LO"), "heLLO");
    EXPECT_EQ(call_text(convertsymbols, "a", "aa", "xy"), "x");  // the first place decides
    EXPECT_EQ(call_text(convertsymbols, "abc", "", ""), "abc");
    EXPECT_EQ(call_text(convertsymbols, "ab", "a", "xyz"), "xb");  // to may be longer
    // One byte replaces one byte, so ß becomes a single s and the length stays the same.
    EXPECT_EQ(call_text(convertsymbols, latin1("Müßig").c_str(), latin1("üß").c_str(), "us"), "Musig");
}

TEST(StrConvert, StrippingKeepsOrder) {
    EXPECT_EQ(call_text(stripstring, "a-b c", "- "), "abc");
    EXPECT_EQ(call_text(stripstringhold, "a-b c", "ab"), "ab");
    // With an empty set nothing is stripped, and in the next line nothing is held.
    EXPECT_EQ(call_text(stripstring, "abc", ""), "abc");
    EXPECT_EQ(call_text(stripstringhold, "abc", ""), "");
    // The order and the repeats come from the text; the order of characters in the set has no
    // effect.
    EXPECT_EQ(call_text(stripstringhold, "abcabc", "cb"), "bcbc");
    EXPECT_EQ(call_text(stripstring, latin1("déjà vu").c_str(), latin1("éà ").c_str()), "djvu");
    EXPECT_EQ(call_text(digits, "Tel. 030/12 34"), "0301234");
    EXPECT_EQ(call_text(digits, "none"), "");
}

TEST(StrConvert, TelephoneNumbers) {
    // The plus and the digits remain, +49030123456, and then the last three digits are masked.
    EXPECT_EQ(tel("+49 (0)30-123456", 3), "+49030123***");
    EXPECT_EQ(tel("0049 30 123", 0), "004930123");
    // More masks than digits still gives as many asterisks as asked for, so the result can be
    // longer than the input.
    EXPECT_EQ(tel("12", 5), "*****");
    EXPECT_EQ(tel("12", 2), "**");
    EXPECT_EQ(tel("1+2", 0), "12");  // the plus is not first
    // Blanks before the plus do not stop it from being first; the second plus is dropped.
    EXPECT_EQ(tel("  +1 +2", 0), "+12");
    EXPECT_EQ(tel("", 0), "");
    EXPECT_EQ(tel("123", -2), "123");  // a negative count masks nothing
    // INT_MIN must count as negative too; negating it as an int would overflow.
    EXPECT_EQ(tel("123", INT_MIN), "123");
    // The result is cut at the buffer, not at the count.
    EXPECT_EQ(tel("1", INT_MAX)->size(), 32767u);
}

TEST(StrConvert, AmountsWithTwoDecimals) {
    EXPECT_EQ(money(euroval, 1234.5), "1234.50 EUR");
    // The amount rounds to zero but keeps its minus sign.
    EXPECT_EQ(money(euroval, -0.004), "-0.00 EUR");
    // The value .125 is exact in binary and so a true tie, which goes to the even digit 2.
    EXPECT_EQ(money(euroval, 1234567.125), "1234567.12 EUR");  // printf rounds the binary value
    EXPECT_EQ(money(dollarval, 2), "$2.00");
    EXPECT_EQ(money(dollarval, -2), "$-2.00");
    const auto huge = money(euroval, -DBL_MAX);
    ASSERT_TRUE(huge);
    // One sign, 309 digits, the point, two decimals and the four characters of " EUR" make 317.
    EXPECT_EQ(huge->size(), 317u);  // fits the declared CSTRING(320)
}

}  // namespace
