// Positions, counts, equality and order, findchar, key list items, words and lines.
#include "str_test.h"

#include "str/text.h"
#include "frame/entries.h"

#include <climits>
#include <random>


using namespace vexal_test;

namespace {

using TwoFn = ISC_LONG* (*)(const char*, const char*);
using AtFn = char* (*)(const char*, const ISC_LONG*);
using IndexFn = ISC_LONG* (*)(const char*, const ISC_LONG*);

// The result is empty when the entry returned a null pointer. The operands go through in the order
// given, so whether the text or the search string comes first depends on the function under test.
std::optional<ISC_LONG> two(TwoFn f, const char* a, const char* b) { return call<ISC_LONG>(f, a, b); }
// The entries take their integers by address. Taking n by value gives a literal an address that
// stays valid for the whole call.
std::optional<std::string> at(AtFn f, const char* t, ISC_LONG n) { return call_text(f, t, &n); }
std::optional<ISC_LONG> index(IndexFn f, const char* t, ISC_LONG n) { return call<ISC_LONG>(f, t, &n); }
std::optional<ISC_LONG> rwc(const char* t, const char* d, ISC_LONG mode) { return call<ISC_LONG>(r_wordcount, t, d, &mode); }
std::optional<std::string> wnum(const char* t, ISC_LONG k, const char* d, ISC_LONG mode) {
    return call_text(wordnum, t, &k, d, &mode);
}
std::optional<std::string> wrap(const char* t, ISC_LONG s, ISC_LONG w) { return call_text(linewrap, t, &s, &w); }

TEST(StrSearch, NullGivesNullAndAllocatesNothing) {
    // The counter is shared by the whole test program, so it is cleared first. Calls added before
    // the closing check must be ones that return null without allocating.
    testing_alloc::calls = 0;
    const ISC_LONG n = 1;
    // The other operand is a plain "a", so only the null one can decide the result.
    for (TwoFn f : {substr, substrnull, strsub, strsubnull, strpos, stringcount, r_stringcount, equalstring, r_strcmp}) {
        EXPECT_EQ(f(nullptr, "a"), nullptr);
        EXPECT_EQ(f("a", nullptr), nullptr);
    }
    EXPECT_EQ(stringlistitem(nullptr, "a"), nullptr);
    EXPECT_EQ(stringlistitem("\"a=1\"", nullptr), nullptr);
    EXPECT_EQ(wordcount(nullptr), nullptr);
    EXPECT_EQ(r_wordcount(nullptr, ",", &n), nullptr);
    EXPECT_EQ(r_wordcount("a", nullptr, &n), nullptr);
    EXPECT_EQ(r_wordcount("a", ",", nullptr), nullptr);
    EXPECT_EQ(wordnum(nullptr, &n, ",", &n), nullptr);
    EXPECT_EQ(wordnum("a", nullptr, ",", &n), nullptr);
    EXPECT_EQ(wordnum("a", &n, nullptr, &n), nullptr);
    EXPECT_EQ(wordnum("a", &n, ",", nullptr), nullptr);
    for (AtFn f : {findword, findnthword}) {
        EXPECT_EQ(f(nullptr, &n), nullptr);
        EXPECT_EQ(f("a", nullptr), nullptr);
    }
    for (IndexFn f : {findwordindex, findwordindexnull}) {
        EXPECT_EQ(f(nullptr, &n), nullptr);
        EXPECT_EQ(f("a", nullptr), nullptr);
    }
    EXPECT_EQ(linewrap(nullptr, &n, &n), nullptr);
    EXPECT_EQ(linewrap("a", nullptr, &n), nullptr);
    EXPECT_EQ(linewrap("a", &n, nullptr), nullptr);
    // SQL NULL that the values decide, before anything is allocated.
    EXPECT_EQ(substrnull("hello", "x"), nullptr);
    // An empty text gives null here, while wordcount and r_wordcount give a number for one.
    EXPECT_EQ(stringcount("", "a"), nullptr);
    EXPECT_EQ(stringlistitem("\"a=1\"", "b"), nullptr);
    EXPECT_EQ(findnthword("", &n), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(StrSearch, PositionsFromZeroOrOne) {
    // The first "l" of "hello" is at index 2. substr and strsub report 2 and differ only in
    // operand order; strpos counts from one and reports 3. "Not found" is therefore -1 for the
    // first two and 0 for strpos.
    EXPECT_EQ(two(substr, "hello", "l"), 2);
    EXPECT_EQ(two(strsub, "l", "hello"), 2);
    EXPECT_EQ(two(strpos, "l", "hello"), 3);
    EXPECT_EQ(two(substr, "hello", "L"), -1);
    EXPECT_EQ(two(strpos, "L", "hello"), 0);
    EXPECT_EQ(two(substrnull, "hello", "x"), std::nullopt);
    EXPECT_EQ(two(strsubnull, "x", "hello"), std::nullopt);
    EXPECT_EQ(two(substrnull, "hello", "lo"), 3);
    // An empty search string matches at the very start, which is 0 or 1 depending on the base,
    // even when the text is empty too.
    EXPECT_EQ(two(substr, "hello", ""), 0);
    EXPECT_EQ(two(strpos, "", "hello"), 1);
    EXPECT_EQ(two(substr, "", ""), 0);
    EXPECT_EQ(two(substr, "", "a"), -1);
    EXPECT_EQ(two(substr, "hello", "hello!"), -1);
}

TEST(StrSearch, CountsDoNotOverlap) {
    // Counting resumes after the end of a match: "aaaa" matches at 0 and 2, where overlapping
    // matches would make 3. In "aaaaa" the fifth letter is left over.
    EXPECT_EQ(two(stringcount, "aaaa", "aa"), 2);
    EXPECT_EQ(two(stringcount, "aaaaa", "aa"), 2);
    EXPECT_EQ(two(r_stringcount, "a", "banana"), 3);
    // A search string that does not occur gives 0; null is kept for an empty text or an empty
    // search string.
    EXPECT_EQ(two(stringcount, "banana", "x"), 0);
    EXPECT_EQ(two(stringcount, "", "a"), std::nullopt);
    EXPECT_EQ(two(stringcount, "abc", ""), std::nullopt);
    EXPECT_EQ(two(r_stringcount, "", "abc"), std::nullopt);
    const std::string full(32767, 'a');
    EXPECT_EQ(two(stringcount, full.c_str(), "a"), 32767);
}

TEST(StrSearch, EqualityAndOrderByUnsignedBytes) {
    EXPECT_EQ(two(equalstring, "A", "a"), 0);
    EXPECT_EQ(two(equalstring, "abc", "abc"), 1);
    EXPECT_EQ(two(equalstring, "", ""), 1);
    // A proper prefix sorts first. The order is reported as exactly -1, 0 or 1, not as a byte
    // difference.
    EXPECT_EQ(two(r_strcmp, "ab", "abc"), -1);
    EXPECT_EQ(two(r_strcmp, "abc", "abc"), 0);
    EXPECT_EQ(two(r_strcmp, "b", "a"), 1);
    // 0xE9 is 233 and 'z' is 122. Compared as signed chars, 0xE9 would be -23 and sort first.
    EXPECT_EQ(two(r_strcmp, "\xE9", "z"), 1);  // é sorts after z
}

TEST(StrSearch, FindcharTakesTheCharacterByValue) {
    // Found is -1 and not found is 0, so the result is a truth value and not a position.
    EXPECT_EQ(findchar('b', "abc"), -1);
    EXPECT_EQ(findchar('x', "abc"), 0);
    EXPECT_EQ(findchar('\xE9', "\xE9t\xE9"), -1);
    // The terminating NUL is not part of the text, so searching for it finds nothing.
    EXPECT_EQ(findchar('\0', "abc"), 0);
    EXPECT_EQ(findchar('a', ""), 0);
    // The result is returned by value and cannot be null, so a null text reads as not found.
    EXPECT_EQ(findchar('a', nullptr), 0);
}

TEST(StrSearch, KeyListItemsFollowADoubleQuote) {
    const char* list = "\"a=1\",\"b=2\"";
    EXPECT_EQ(call_text(stringlistitem, list, "b"), "b=2");
    EXPECT_EQ(call_text(stringlistitem, list, "a"), "a=1");
    EXPECT_EQ(call_text(stringlistitem, list, "c"), std::nullopt);
    // The "b" here follows an equals sign and not a quote, so it is a value and not a key.
    EXPECT_EQ(call_text(stringlistitem, "\"a=b\"", "b"), std::nullopt);
    EXPECT_EQ(call_text(stringlistitem, "x \"k=open", "k"), "k=open");  // no closing quote
    EXPECT_EQ(call_text(stringlistitem, "\"=v\"", ""), "=v");
    const std::string long_key(300, 'k');  // past the stack buffer
    const std::string long_list = "\"" + long_key + "=v\"";
    EXPECT_EQ(call_text(stringlistitem, long_list.c_str(), long_key.c_str()), long_key + "=v");
}

TEST(StrWords, CountsAndNumbers) {
    EXPECT_EQ(call<ISC_LONG>(wordcount, "  two  words "), 2);
    EXPECT_EQ(call<ISC_LONG>(wordcount, ""), 0);
    EXPECT_EQ(call<ISC_LONG>(wordcount, "a\tb\nc"), 3);
    // Mode 0 skips empty words and finds a and b. Mode 1 counts the fields between delimiters: a,
    // empty, b and the empty one after the last comma, which makes 4.
    EXPECT_EQ(rwc("a,,b,", ",", 0), 2);
    EXPECT_EQ(rwc("a,,b,", ",", 1), 4);
    // With no delimiter in it, an empty text is still one empty field in mode 1, but holds no word
    // in mode 0.
    EXPECT_EQ(rwc("", ",", 1), 1);
    EXPECT_EQ(rwc("", ",", 0), 0);
    // The delimiter argument is a set of characters, not a string to be matched whole.
    EXPECT_EQ(rwc("a b;c", " ;", 0), 3);
    EXPECT_EQ(rwc("a,b", "", 0), 1);  // no delimiters: one word
    EXPECT_EQ(wnum("a,,b", 2, ",", 0), "b");
    EXPECT_EQ(wnum("a,,b", 2, ",", 1), "");
    EXPECT_EQ(wnum("a,,b", 3, ",", 1), "b");
    EXPECT_EQ(wnum("a,,b", 1, ",", 1), "a");
    EXPECT_EQ(wnum(",x", 1, ",", 1), "");
    // A number outside the words, whether too large, zero or negative, gives an empty text and not
    // null.
    EXPECT_EQ(wnum("a,,b", 4, ",", 1), "");
    EXPECT_EQ(wnum("a b", 0, " ", 0), "");
    EXPECT_EQ(wnum("a b", 5, " ", 0), "");
    EXPECT_EQ(wnum("a b", INT_MAX, " ", 1), "");
    EXPECT_EQ(wnum("a b", -1, " ", 1), "");
    EXPECT_EQ(wnum("", 1, " ", 0), "");
    EXPECT_EQ(wnum(" one  two ", 2, " ", 0), "two");
}

TEST(StrWords, WordsAtAPosition) {
    EXPECT_EQ(at(findword, "  ab cd", 0), "ab");
    // The position is a byte offset and may fall inside a word, in which case the rest of that
    // word is returned.
    EXPECT_EQ(at(findword, "ab cd", 1), "b");
    // Offset 2 is still inside the text but only blanks follow, so the result is empty. An offset
    // equal to the length, as with "ab" and 2, gives null.
    EXPECT_EQ(at(findword, "ab   ", 2), "");
    EXPECT_EQ(at(findword, "ab\tcd ef", 0), "ab\tcd");  // only the blank separates
    EXPECT_EQ(at(findword, "ab", 2), std::nullopt);
    EXPECT_EQ(at(findword, "ab", -1), std::nullopt);
    EXPECT_EQ(at(findnthword, "  ab cd", 0), "ab");
    EXPECT_EQ(at(findnthword, "  ab cd", 1), "cd");
    EXPECT_EQ(at(findnthword, "  ab cd", 2), std::nullopt);
    EXPECT_EQ(at(findnthword, "  ab cd", INT_MAX), std::nullopt);
    EXPECT_EQ(at(findnthword, "", 0), std::nullopt);
    EXPECT_EQ(at(findnthword, "   ", 0), std::nullopt);
    // A negative number gives the word at the very start of the text, and null if the text starts
    // with a blank.
    EXPECT_EQ(at(findnthword, "ab cd", -1), "ab");
    EXPECT_EQ(at(findnthword, " ab", -1), std::nullopt);
}

TEST(StrWords, WordStarts) {
    EXPECT_EQ(index(findwordindex, "  ab", 0), 2);
    // The full stop at 2 is not a word start itself, but it lets the apostrophe at 3 count as one.
    EXPECT_EQ(index(findwordindex, "x .'", 1), 3);  // the apostrophe after the full stop
    EXPECT_EQ(index(findwordindex, "x .'", 3), -1);  // an apostrophe at the start does not count
    EXPECT_EQ(index(findwordindex, "x '", 1), -1);  // nor one after whitespace
    EXPECT_EQ(index(findwordindex, "ab", 5), -1);
    EXPECT_EQ(index(findwordindex, "ab", 2), -1);
    EXPECT_EQ(index(findwordindexnull, "ab", 5), std::nullopt);
    // The result is an offset from the start of the text, not from the position where the search
    // began.
    EXPECT_EQ(index(findwordindexnull, "  ab", 1), 2);
    // A start before the text reads nothing before it.
    EXPECT_EQ(index(findwordindex, "ab", -1), -1);
    EXPECT_EQ(index(findwordindex, "ab", INT_MIN), -1);
    EXPECT_EQ(index(findwordindexnull, "ab", -1), std::nullopt);
}

TEST(StrWords, Lines) {
    const char* fox = "the quick brown fox";
    // The line ends after the last blank within the width and keeps that blank, so the next line
    // starts at 0 + 10.
    EXPECT_EQ(wrap(fox, 0, 10), "the quick ");
    EXPECT_EQ(wrap(fox, 10, 10), "brown fox");
    // With no blank within the width, the word is cut at exactly five bytes.
    EXPECT_EQ(wrap("abcdefghij klm", 0, 5), "abcde");
    EXPECT_EQ(wrap("abc", 0, 0), "");
    EXPECT_EQ(wrap("abc", 0, -1), "");
    // A start at or past the end gives an empty line, while a negative start gives null.
    EXPECT_EQ(wrap("abc", 3, 5), "");
    EXPECT_EQ(wrap("abc", 4, 5), "");
    EXPECT_EQ(wrap(" abcdef", 0, 3), " ab");  // whitespace at the start never ends a line
    EXPECT_EQ(wrap("ab cdef", 0, 3), "ab ");
    EXPECT_EQ(wrap("abc def", 0, 3), "abc");  // the blank at start + width is not looked at
    EXPECT_EQ(wrap("abc", 0, INT_MAX), "abc");
    EXPECT_EQ(wrap("abc", -1, 5), std::nullopt);
    EXPECT_EQ(wrap("abc", INT_MIN, 5), std::nullopt);
    // Wrapping a whole text line by line gives it back.
    std::string whole;
    // The length of the text is 19. At width 7 the lines are "the ", "quick ", "brown " and "fox",
    // so start goes 4, 10, 16, 19.
    for (int start = 0; start < 19;) {
        const auto line = wrap(fox, start, 7);
        // An empty line would leave start where it is and the loop would never end, so this has to
        // stop the test.
        ASSERT_TRUE(line && !line->empty());
        whole += *line;
        start += static_cast<int>(line->size());
    }
    EXPECT_EQ(whole, fox);
}

}  // namespace

// The exact search against the standard library's, on texts of two letters where near misses
// abound, and long enough that the candidate checks spend their budget and hand over to memmem.
TEST(StrFinder, AgreesWithStringFindAcrossTheHandOver) {
    // A fixed seed makes the same texts on every run, so the round number in a failure message is
    // enough to reproduce it.
    std::mt19937 rng(7);
    for (int round = 0; round < 400; ++round) {
        std::string text(1 + rng() % 3000, 'a');
        for (char& c : text) c = rng() % 8 == 0 ? 'b' : 'a';
        std::string pattern(1 + rng() % 40, 'a');
        for (char& c : pattern) c = rng() % 8 == 0 ? 'b' : 'a';
        const vexal::str::Finder finder(pattern, false);
        for (std::size_t from = 0;;) {
            const std::size_t want = text.find(pattern, from);
            const std::size_t got = finder.find(text, from);
            ASSERT_EQ(got, want) << "round " << round << ", from " << from;
            if (want == std::string::npos) break;
            // Stepping one byte past the match, not past its end, makes the walk cover overlapping
            // matches too.
            from = want + 1;
        }
    }
}

// The same for the case-blind search, folded through StringUpTab: letters in both cases, an
// accented pair, and a byte no other folds to.
TEST(StrFinder, CaseBlindAgreesWithFoldedStringFind) {
    const char letters[] = {'a', 'A', 'a', 'a', 'b', '\xe9', '\xc9', '-'};
    auto fold = [](std::string s) {
        // Without the unsigned cast, 0xE9 would be a negative index wherever char is signed.
        for (char& c : s) c = static_cast<char>(StringUpTab[static_cast<unsigned char>(c)]);
        return s;
    };
    std::mt19937 rng(11);
    for (int round = 0; round < 400; ++round) {
        std::string text(1 + rng() % 3000, 'a');
        for (char& c : text) c = letters[rng() % 8];
        std::string pattern(1 + rng() % 12, 'a');
        for (char& c : pattern) c = letters[rng() % 8];
        // Folding replaces bytes one for one, so a position in the folded text is the same
        // position in the original. The finder itself gets the unfolded strings.
        const std::string folded_text = fold(text), folded_pattern = fold(pattern);
        const vexal::str::Finder finder(pattern, true);
        for (std::size_t from = 0;;) {
            const std::size_t want = folded_text.find(folded_pattern, from);
            ASSERT_EQ(finder.find(text, from), want) << "round " << round << ", from " << from;
            if (want == std::string::npos) break;
            from = want + 1;
        }
    }
}

// The exact search of NUL-terminated texts hands patterns longer than 64 bytes to the finder
// (and every pattern, on a processor without AVX-512): both sides of that line agree with
// std::string::find, and so do the counts and the replacements built on it.
TEST(StrFindExact, AgreesWithStringFindOnBothSidesOfTheStrstrLength) {
    EXPECT_FALSE(vexal::str::by_strstr(65));
    std::mt19937 rng(5);
    for (int round = 0; round < 600; ++round) {
        std::string text(1 + rng() % 2000, 'a');
        for (char& c : text) c = rng() % 16 == 0 ? 'b' : 'a';
        const std::size_t m = 62 + rng() % 5;  // 62 to 66 bytes
        std::string pattern(m, 'a');
        for (char& c : pattern) c = rng() % 16 == 0 ? 'b' : 'a';
        // A random pattern this long seldom occurs by chance, so every third round plants one. The
        // size check keeps the subtraction from wrapping and the remainder from dividing by zero.
        if (round % 3 == 0 && text.size() > m) text.replace(rng() % (text.size() - m), m, pattern);
        const std::size_t want = text.find(pattern);
        const char* got = vexal::str::find_exact(text.c_str(), pattern.c_str(), m);
        ASSERT_EQ(got == nullptr ? std::string::npos : static_cast<std::size_t>(got - text.c_str()), want)
            << "round " << round << ", pattern of " << m;
        ASSERT_EQ(two(strpos, pattern.c_str(), text.c_str()), want == std::string::npos ? 0 : want + 1);
        std::size_t count = 0;
        // Stepping by m counts matches without overlap, as stringcount does.
        for (std::size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + m)) ++count;
        ASSERT_EQ(two(stringcount, text.c_str(), pattern.c_str()), static_cast<ISC_LONG>(count));
    }
}

TEST(StrFindExact, ReplacementWithLongAndShortSearchStrings) {
    const ISC_LONG one = 1, zero = 0;
    for (std::size_t m : {std::size_t{1}, std::size_t{64}, std::size_t{65}, std::size_t{1000}}) {
        std::string search;
        // Writing i + 1 < m leaves room for the closing X. For m = 1 the loop adds nothing and the
        // search string is just "X".
        for (std::size_t i = 0; i + 1 < m; ++i) search += "ab"[i % 2];
        search += 'X';
        std::string text, want;
        for (int i = 0; i < 20; ++i) {
            // The leading "ab" continues the search string's own pattern. For m = 65 a comparison
            // begun two bytes early agrees for 64 bytes and fails only at the X.
            text += "ab" + search;
            want += "ab-";
        }
        text += "a";
        want += "a";
        EXPECT_EQ(call_text(replace, text.c_str(), search.c_str(), "-"), want) << m;
        EXPECT_EQ(call_text(replacestring, text.c_str(), search.c_str(), "-", &one, &zero), want) << m;
        // With the first flag zero only the first occurrence is replaced; the expected text is
        // "ab-" followed by everything after the first two letters and the search string.
        EXPECT_EQ(call_text(replacestring, text.c_str(), search.c_str(), "-", &zero, &zero),
                  "ab-" + text.substr(2 + search.size()))
            << m;
        EXPECT_EQ(two(stringcount, text.c_str(), search.c_str()), 20) << m;
    }
}
