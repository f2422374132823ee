// replace, replacestring, excelstring and the exported routines behind them, in both storage
// modes; convertsymbols, stripping by a set, digits, telefonnr, euroval and dollarval.
#include "str/text.h"
#include "str_test.h"
#include "str/intern.h"

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <random>


using namespace vexal_test;
using str_test::L;
using str_test::latin1;

namespace {

// The last two parameters are flags: all chooses every match instead of the first, and ic ignores
// case.
std::optional<std::string> rs(const std::string& t, const std::string& s, const std::string& r, ISC_LONG all,
                              ISC_LONG ic) {
    return call_text(replacestring, t.c_str(), s.c_str(), r.c_str(), &all, &ic);
}

// Mode 0: malloc memory the caller frees.
std::string rs_mode0(const std::string& t, const std::string& s, const std::string& r, ISC_LONG all, ISC_LONG ic) {
    // Compares with the count before the call instead of resetting the counter, so a test that
    // keeps its own count is not disturbed.
    const long before = testing_alloc::calls;
    char* p = intern_replacestring(t.c_str(), s.c_str(), r.c_str(), &all, &ic, 0);
    EXPECT_EQ(testing_alloc::calls, before) << "mode 0 must not take a result buffer";
    // The text is copied before the memory is freed, and std::free matches the malloc of mode 0;
    // the other release function belongs to the result buffers.
    std::string v(p);
    std::free(p);
    return v;
}

// The rule written as plainly as it reads: at each position try a match while allowed.
std::string reference(const std::string& t, const std::string& s, const std::string& r, bool all, bool ic) {
    // An empty search string would match at every position without moving forward, so the loop
    // below would never end.
    if (s.empty()) return t;
    // The cast matters: where char is signed, é would be a negative index into the table. Folding
    // is one byte to one byte, so ß and SS stay different.
    auto eq = [&](char a, char b) {
        return ic ? StringUpTab[static_cast<unsigned char>(a)] == StringUpTab[static_cast<unsigned char>(b)] : a == b;
    };
    std::string out;
    bool done = false;
    for (std::size_t i = 0; i < t.size();) {
        // Once a match has been replaced, more are allowed only with all. The length check comes
        // first, so that t[i + j] stays inside the text.
        bool hit = (!done || all) && i + s.size() <= t.size();
        // Testing hit in the loop condition ends the comparison at the first byte that differs.
        for (std::size_t j = 0; hit && j < s.size(); ++j) hit = eq(t[i + j], s[j]);
        if (hit) {
            out += r;
            // Jumps over the whole match in the source text, so matches never overlap and the
            // inserted text is never searched.
            i += s.size();
            done = true;
        } else {
            // Copies one byte and tries again at the next position.
            out += t[i++];
        }
    }
    return out;
}

TEST(StrReplace, NullGivesNullAndAllocatesNothing) {
    testing_alloc::calls = 0;
    const ISC_LONG one = 1;
    EXPECT_EQ(replace(nullptr, "a", "b"), nullptr);
    EXPECT_EQ(replace("a", nullptr, "b"), nullptr);
    EXPECT_EQ(replace("a", "a", nullptr), nullptr);
    EXPECT_EQ(replacestring(nullptr, "a", "b", &one, &one), nullptr);
    EXPECT_EQ(replacestring("a", nullptr, "b", &one, &one), nullptr);
    EXPECT_EQ(replacestring("a", "a", nullptr, &one, &one), nullptr);
    EXPECT_EQ(replacestring("a", "a", "b", nullptr, &one), nullptr);
    EXPECT_EQ(replacestring("a", "a", "b", &one, nullptr), nullptr);
    EXPECT_EQ(excelstring(nullptr), nullptr);
    // NULL text gives NULL in both storage modes, although mode 0 does not use the result
    // allocator.
    EXPECT_EQ(intern_excelstring(nullptr, 1), nullptr);
    EXPECT_EQ(intern_excelstring(nullptr, 0), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(StrReplace, FlagsChooseFirstOrAllAndCase) {
    // With exact case only the x at index 3 matches, so the first-only call further down gives the
    // same result.
    EXPECT_EQ(rs("aXbxc", "x", "-", 1, 0), "aXb-c");
    EXPECT_EQ(rs("aXbxc", "x", "-", 1, 1), "a-b-c");
    EXPECT_EQ(rs("aXbxc", "x", "-", 0, 1), "a-bxc");
    EXPECT_EQ(rs("aXbxc", "x", "-", 0, 0), "aXb-c");
    EXPECT_EQ(rs("aXbxc", "x", "-", -7, 5), "a-b-c");  // any non-zero flag is yes
    // The case table covers accented letters as well, so both spellings match.
    EXPECT_EQ(rs(latin1("École école"), latin1("éCOLE"), "x", 1, 1), "x x");
    EXPECT_EQ(rs(latin1("Straße"), "SS", "x", 1, 1), L("Straße"));  // ß is not SS
    EXPECT_EQ(rs("abc", "abcd", "x", 1, 0), "abc");  // a match needs the whole search string
}

TEST(StrReplace, EmptySearchLeavesTheTextUnchanged) {
    EXPECT_EQ(rs("abc", "", "z", 1, 0), "abc");
    EXPECT_EQ(call_text(replace, "abc", "", "z"), "abc");
    EXPECT_EQ(rs_mode0("abc", "", "z", 1, 1), "abc");
}

TEST(StrReplace, ReplaceNeverOverlapsNorSearchesWhatItInserted) {
    // The search runs from the left: the first two letters become b, and the third is too short
    // for another match.
    EXPECT_EQ(call_text(replace, "aaa", "aa", "b"), "ba");
    EXPECT_EQ(call_text(replace, "abc", "b", ""), "ac");
    // Each ab grows into abab. Searching the inserted text again would find new matches without
    // end.
    EXPECT_EQ(call_text(replace, "abab", "ab", "abab"), "abababab");
    EXPECT_EQ(call_text(replace, "aXa", "x", "-"), "aXa");  // exact case
    EXPECT_EQ(call_text(replace, "", "a", "b"), "");
}

TEST(StrReplace, GrowingResultsAreCutAtTheBuffer) {
    const std::string text(20000, 'a');
    // The full result would have 40000 characters. The cut at 32767, an odd length, leaves the b
    // of a pair without its c.
    const auto r = call_text(replace, text.c_str(), "a", "bc");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->size(), 32767u);
    EXPECT_EQ(r->substr(32760), "bcbcbcb");
    ISC_LONG one = 1, zero = 0;
    // Mode 1 is cut in the same way. Its memory comes from the result allocator and is handed back
    // through release, not free.
    char* p = intern_replacestring(text.c_str(), "a", "bc", &one, &zero, 1);
    EXPECT_EQ(std::string(p).size(), 32767u);
    testing_alloc::release(p);
}

TEST(StrReplace, ModeZeroHoldsTheWholeResultOfAnyLength) {
    const std::string text(100000, 'a');
    // 200000 characters are far beyond the result buffer, so mode 0 must size its memory from the
    // result.
    EXPECT_EQ(rs_mode0(text, "a", "bc", 1, 0).size(), 200000u);
    // Replacing only the first match, without regard to case, leaves the other 99999 letters as
    // they were.
    EXPECT_EQ(rs_mode0(text, "A", "bc", 0, 1), "bc" + std::string(99999, 'a'));
    EXPECT_EQ(rs_mode0("aXbxc", "x", "-", 1, 1), "a-b-c");
    EXPECT_EQ(rs_mode0("", "x", "-", 1, 1), "");
}

TEST(StrReplace, AgreesWithThePlainRuleOnRandomTexts) {
    // The constant seed gives the same texts on every run, so a failing round can be repeated.
    // Adding or reordering draws changes the texts that follow.
    std::mt19937 gen(7);
    // Few distinct letters, both cases, so that matches, near-matches and overlaps are common;
    // patterns past 256 bytes take the case-blind search's table from working memory.
    const std::string alphabet = latin1("aAbBéÉ");
    auto random_text = [&](std::size_t n) {
        std::string s;
        for (std::size_t i = 0; i < n; ++i) s += alphabet[gen() % alphabet.size()];
        return s;
    };
    for (int round = 0; round < 400; ++round) {
        // Every fiftieth round, eight of the 400, uses a pattern of 303 bytes; the others use 1 to
        // 4 letters.
        const std::string s = round % 50 == 0 ? std::string(300, 'a') + random_text(3) : random_text(1 + gen() % 4);
        // In the long rounds the pattern itself ends the text, so at least one match is certain.
        // The 700 capitals before it look like its beginning once case is ignored, which makes
        // long near-matches.
        const std::string t = round % 50 == 0 ? std::string(700, 'A') + s : random_text(gen() % 40);
        // Zero to two letters, so that results can shrink, stay the same or grow.
        const std::string r = random_text(gen() % 3);
        for (int all = 0; all < 2; ++all) {
            for (int ic = 0; ic < 2; ++ic) {
                // Shows text, pattern and replacement when a comparison below fails.
                SCOPED_TRACE(t + " / " + s + " / " + r);
                const std::string want = reference(t, s, r, all, ic);
                // These results stay far below 32767 characters, so the buffer mode is not cut and
                // both modes must equal the plain rule.
                EXPECT_EQ(rs(t, s, r, all, ic), want);
                EXPECT_EQ(rs_mode0(t, s, r, all, ic), want);
            }
        }
    }
}

TEST(StrExcel, QuotesDoublesAndDropsCarriageReturns) {
    EXPECT_EQ(call_text(excelstring, "ab"), "\"ab\"");
    // One quote is doubled and then enclosed, which makes four.
    EXPECT_EQ(call_text(excelstring, "\""), "\"\"\"\"");
    // The carriage return goes and the line feed stays inside the quotes.
    EXPECT_EQ(call_text(excelstring, "\r\n"), "\"\n\"");
    EXPECT_EQ(call_text(excelstring, ""), "\"\"");
    EXPECT_EQ(call_text(excelstring, latin1("Müller; \"x\"").c_str()), L("\"Müller; \"\"x\"\"\""));
}

TEST(StrExcel, LongTextsStopAt32758CharactersBetweenTheQuotes) {
    const std::string long_text(40000, 'x');
    const auto r = call_text(excelstring, long_text.c_str());
    ASSERT_TRUE(r);
    // With the two enclosing quotes the field is 32760 characters long.
    EXPECT_EQ(*r, "\"" + std::string(32758, 'x') + "\"");
    // The limit falls between the two quotes of a doubled one: that quote is left out, so the
    // field still closes (half of it would leave an escaped quote and an open field).
    const std::string quote_at_edge = std::string(32757, 'x') + "\"yy";
    // After 32757 letters one place is left, but a doubled quote needs two. The output ends there,
    // and the yy that follows is not used to fill the place.
    EXPECT_EQ(call_text(excelstring, quote_at_edge.c_str()), "\"" + std::string(32757, 'x') + "\"");
    const std::string quote_fits = std::string(32756, 'x') + "\"yy";
    // 32756 letters and the doubled quote make exactly 32758. The third quote at the end closes
    // the field.
    EXPECT_EQ(call_text(excelstring, quote_fits.c_str()), "\"" + std::string(32756, 'x') + "\"\"\"");
    // Mode 0 has the same limit here, unlike the replacement routine, whose mode 0 is not cut. The
    // 30000 quotes fit as 16379 pairs, again 32758 characters.
    for (const std::string& t : {long_text, quote_at_edge, std::string(30000, '"'), std::string("a\r\"b")}) {
        char* p = intern_excelstring(t.c_str(), 0);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(call_text(excelstring, t.c_str()), std::string(p));
        std::free(p);
    }
}

TEST(StrExcel, ModeOneTakesOneResultBuffer) {
    testing_alloc::calls = 0;
    char* p = intern_excelstring("a", 1);
    EXPECT_EQ(testing_alloc::calls, 1);
    EXPECT_EQ(testing_alloc::last_size, 32768);
    EXPECT_STREQ(p, "\"a\"");
    testing_alloc::release(p);
    // The switch is shared with other tests and has to be set back at the end. EXPECT lets the
    // function run on after a failure, where ASSERT would leave it with the switch still on.
    testing_alloc::fail = true;
    // When no buffer can be had, both routines must answer NULL instead of writing to it.
    EXPECT_EQ(intern_excelstring("a", 1), nullptr);
    const ISC_LONG one = 1;
    EXPECT_EQ(intern_replacestring("a", "a", "b", &one, &one, 1), nullptr);
    testing_alloc::fail = false;
}

std::optional<std::string> tel(const char* t, ISC_LONG m) { return call_text(telefonnr, t, &m); }
std::optional<std::string> money(char* (*f)(const double*), double v) { return call_text(f, &v); }

TEST(StrConvert, NullGivesNullAndAllocatesNothing) {
    testing_alloc::calls = 0;
    const ISC_LONG n = 1;
    EXPECT_EQ(convertsymbols(nullptr, "a", "b"), nullptr);
    EXPECT_EQ(convertsymbols("a", nullptr, "b"), nullptr);
    EXPECT_EQ(convertsymbols("a", "a", nullptr), nullptr);
    // An unequal pair of sets is refused only in this direction; a longer target set is accepted,
    // as the translation test shows.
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
    // Each character of the first set is replaced by the one at the same position in the second.
    EXPECT_EQ(call_text(convertsymbols, "hello", "lo", "LO"), "heLLO");
    EXPECT_EQ(call_text(convertsymbols, "a", "aa", "xy"), "x");  // the first place decides
    EXPECT_EQ(call_text(convertsymbols, "abc", "", ""), "abc");
    EXPECT_EQ(call_text(convertsymbols, "ab", "a", "xyz"), "xb");  // to may be longer
    // The sets must be in Latin-1 like the text, so that ü and ß are one byte each and line up
    // with u and s.
    EXPECT_EQ(call_text(convertsymbols, latin1("Müßig").c_str(), latin1("üß").c_str(), "us"), "Musig");
}

TEST(StrConvert, StrippingKeepsOrder) {
    EXPECT_EQ(call_text(stripstring, "a-b c", "- "), "abc");
    EXPECT_EQ(call_text(stripstringhold, "a-b c", "ab"), "ab");
    // An empty set matches nothing: stripping returns the text whole, and holding returns nothing.
    EXPECT_EQ(call_text(stripstring, "abc", ""), "abc");
    EXPECT_EQ(call_text(stripstringhold, "abc", ""), "");
    // The set is written cb, but the result follows the text, repeats included.
    EXPECT_EQ(call_text(stripstringhold, "abcabc", "cb"), "bcbc");
    EXPECT_EQ(call_text(stripstring, latin1("déjà vu").c_str(), latin1("éà ").c_str()), "djvu");
    EXPECT_EQ(call_text(digits, "Tel. 030/12 34"), "0301234");
    EXPECT_EQ(call_text(digits, "none"), "");
}

TEST(StrConvert, TelephoneNumbers) {
    // The mask replaces the last three of the digits that remain, 456, after blanks, brackets and
    // hyphens are gone.
    EXPECT_EQ(tel("+49 (0)30-123456", 3), "+49030123***");
    EXPECT_EQ(tel("0049 30 123", 0), "004930123");
    // Two digits but five masks: the result grows to five asterisks.
    EXPECT_EQ(tel("12", 5), "*****");
    EXPECT_EQ(tel("12", 2), "**");
    EXPECT_EQ(tel("1+2", 0), "12");  // the plus is not first
    EXPECT_EQ(tel("  +1 +2", 0), "+12");
    EXPECT_EQ(tel("", 0), "");
    EXPECT_EQ(tel("123", -2), "123");  // a negative count masks nothing
    EXPECT_EQ(tel("123", INT_MIN), "123");
    // A count this large must be limited to the buffer before anything is written.
    EXPECT_EQ(tel("1", INT_MAX)->size(), 32767u);
}

TEST(StrConvert, AmountsWithTwoDecimals) {
    EXPECT_EQ(money(euroval, 1234.5), "1234.50 EUR");
    // Two decimals round this to zero, yet printf keeps the sign.
    EXPECT_EQ(money(euroval, -0.004), "-0.00 EUR");
    EXPECT_EQ(money(euroval, 1234567.125), "1234567.12 EUR");  // printf rounds the binary value
    EXPECT_EQ(money(dollarval, 2), "$2.00");
    // The dollar sign is a plain prefix, so the minus comes after it.
    EXPECT_EQ(money(dollarval, -2), "$-2.00");
    const auto huge = money(euroval, -DBL_MAX);
    ASSERT_TRUE(huge);
    // The sum is 1 sign + 309 digits + 3 for the decimals + 4 for the suffix.
    EXPECT_EQ(huge->size(), 317u);  // fits the declared CSTRING(320)
}

}  // namespace
