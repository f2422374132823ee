// Padding, trimming, pieces by count and position, strrm, reverse and stringlength.
#include "frame/entries.h"
#include "str_test.h"

#include <climits>


using namespace vexal_test;

namespace {

using PadFn = char* (*)(const char*, const char*, const ISC_LONG*);
using RPadFn = char* (*)(const char*, const ISC_LONG*, const char*);
using CountFn = char* (*)(const char*, const ISC_LONG*);
using RangeFn = char* (*)(const char*, const ISC_LONG*, const ISC_LONG*);

// The exported functions take their numbers by pointer; these helpers take them by value and pass
// the address of their own copy.
std::optional<std::string> pad(PadFn f, const char* t, const char* p, ISC_LONG n) { return call_text(f, t, p, &n); }
// The r_ variants take the length before the padding text, hence their own pointer type.
std::optional<std::string> rpad(RPadFn f, const char* t, ISC_LONG n, const char* p) { return call_text(f, t, &n, p); }
std::optional<std::string> count(CountFn f, const char* t, ISC_LONG n) { return call_text(f, t, &n); }
std::optional<std::string> range(RangeFn f, const char* t, ISC_LONG s, ISC_LONG n) { return call_text(f, t, &s, &n); }

TEST(StrPad, NullGivesNullAndAllocatesNothing) {
    testing_alloc::calls = 0;
    const ISC_LONG n = 3;
    // Each argument is null in turn with the others valid, so a missing check on one of them
    // cannot hide behind another.
    for (PadFn f : {padleft, padright, padcenter}) {
        EXPECT_EQ(f(nullptr, "x", &n), nullptr);
        EXPECT_EQ(f("a", nullptr, &n), nullptr);
        EXPECT_EQ(f("a", "x", nullptr), nullptr);
    }
    for (RPadFn f : {r_padleft, r_padright}) {
        EXPECT_EQ(f(nullptr, &n, "x"), nullptr);
        EXPECT_EQ(f("a", nullptr, "x"), nullptr);
        EXPECT_EQ(f("a", &n, nullptr), nullptr);
    }
    for (auto f : {ltrim, rtrim, lrtrim, reverse}) EXPECT_EQ(f(nullptr), nullptr);
    for (CountFn f : {left, right, strrm}) {
        EXPECT_EQ(f(nullptr, &n), nullptr);
        EXPECT_EQ(f("a", nullptr), nullptr);
    }
    for (RangeFn f : {mid, mid1, strcopy}) {
        EXPECT_EQ(f(nullptr, &n, &n), nullptr);
        EXPECT_EQ(f("a", nullptr, &n), nullptr);
        EXPECT_EQ(f("a", &n, nullptr), nullptr);
    }
    EXPECT_EQ(stringlength(nullptr), nullptr);
    // The other functions in this file treat empty text as a value and give an empty or padded
    // result.
    EXPECT_EQ(strrm("", &n), nullptr);  // the empty text is SQL NULL for strrm
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(StrPad, WholeCopiesOfThePaddingStandAtTheText) {
    // Four characters are needed from xyz: one whole copy next to the text and the last character,
    // z, of another before it.
    EXPECT_EQ(pad(padleft, "abc", "xyz", 7), "zxyzabc");
    EXPECT_EQ(pad(padleft, "abc", "xy", 6), "yxyabc");
    EXPECT_EQ(pad(padleft, "abc", "xyz", 6), "xyzabc");
    // On the right the copies start at the text, so the partial copy, x, falls at the far end.
    EXPECT_EQ(pad(padright, "abc", "xyz", 7), "abcxyzx");
    // Five characters are needed; the odd one goes to the left, giving 3 and 2.
    EXPECT_EQ(pad(padcenter, "abc", "xyz", 8), "xyzabcxy");
    // Two on each side. The left part is xy, the start of the padding, whereas padleft would put
    // its end, yz, there.
    EXPECT_EQ(pad(padcenter, "abc", "xyz", 7), "xyabcxy");
    EXPECT_EQ(pad(padcenter, "ab", "-", 5), "--ab-");
    EXPECT_EQ(rpad(r_padleft, "7", 3, "0"), "007");
    EXPECT_EQ(rpad(r_padright, "ab", 4, "."), "ab..");
    EXPECT_EQ(pad(padleft, "", "ab", 3), "bab");
}

TEST(StrPad, PaddingNeverShortensAndNeedsSomethingToPadWith) {
    for (PadFn f : {padleft, padright, padcenter}) {
        EXPECT_EQ(pad(f, "abc", "xyz", 2), "abc");
        EXPECT_EQ(pad(f, "abcdef", "x", 3), "abcdef");
        EXPECT_EQ(pad(f, "abc", "x", -5), "abc");
        // The missing length has to be worked out without overflow: INT_MIN - 3 does not fit in an
        // int.
        EXPECT_EQ(pad(f, "abc", "x", INT_MIN), "abc");
        // Empty padding can never fill the gap, so the text comes back unchanged despite the
        // larger length.
        EXPECT_EQ(pad(f, "abc", "", 10), "abc");
    }
}

TEST(StrPad, LengthsPastTheBufferAreCutAt32767) {
    // 39997 characters of padding are asked for. That is odd, so the padding begins with the
    // second half of a copy, y.
    auto l = pad(padleft, "abc", "xy", 40000);
    ASSERT_TRUE(l);
    // The first 32767 characters of the 40000 that were asked for: padding only, ending in y
    // where the full result would have had whole copies up to the text.
    EXPECT_EQ(l->size(), 32767u);
    EXPECT_EQ(l->substr(0, 3), "yxy");
    for (PadFn f : {padright, padcenter}) {
        // For padcenter the left half alone is far longer than the buffer, so the cut must apply
        // while the padding is written.
        auto r = pad(f, "abc", "xy", INT_MAX);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->size(), 32767u);
    }
    EXPECT_EQ(pad(padright, "abc", "xy", INT_MAX)->substr(0, 6), "abcxyx");
}

TEST(StrTrim, WhitespaceAtTheEdgesOnly) {
    EXPECT_EQ(call_text(ltrim, " a "), "a ");
    EXPECT_EQ(call_text(rtrim, " a "), " a");
    // Blanks inside the text stay; space, tab, line feed, carriage return, form feed and vertical
    // tab are trimmed at the edges.
    EXPECT_EQ(call_text(lrtrim, "\t\n a b \r\f\v"), "a b");
    for (auto f : {ltrim, rtrim, lrtrim}) {
        EXPECT_EQ(call_text(f, "   "), "");
        EXPECT_EQ(call_text(f, ""), "");
        EXPECT_EQ(call_text(f, "\xA0x\xA0"), "\xA0x\xA0");  // the no-break space is not whitespace
    }
}

TEST(StrPieces, CountsAndPositionsAreClamped) {
    EXPECT_EQ(count(left, "hello", 10), "hello");
    EXPECT_EQ(count(left, "hello", 2), "he");
    EXPECT_EQ(count(right, "hello", 2), "lo");
    EXPECT_EQ(count(right, "hello", 99), "hello");
    for (CountFn f : {left, right}) {
        EXPECT_EQ(count(f, "hello", -1), "");
        EXPECT_EQ(count(f, "hello", INT_MIN), "");
        EXPECT_EQ(count(f, "", 3), "");
    }
    // mid and strcopy count positions from 0, mid1 from 1, so mid at 1 gives ell and mid1 at 1
    // gives hel.
    EXPECT_EQ(range(mid, "hello", 1, 3), "ell");
    EXPECT_EQ(range(mid, "hello", 3, 10), "lo");
    // 3 + INT_MAX overflows an int, so the count has to be compared with the characters that
    // remain, not added to the start.
    EXPECT_EQ(range(mid, "hello", 3, INT_MAX), "lo");
    EXPECT_EQ(range(mid, "hello", 5, 1), "");
    // A negative start gives an empty result; it is not moved to 0 with a shortened count.
    EXPECT_EQ(range(mid, "hello", -1, 2), "");
    EXPECT_EQ(range(mid, "hello", 1, 0), "");
    EXPECT_EQ(range(mid1, "hello", 1, 3), "hel");
    EXPECT_EQ(range(mid1, "hello", 0, 3), "");
    // Turning a position counted from 1 into one counted from 0 subtracts 1, which would overflow
    // for INT_MIN if done in an int.
    EXPECT_EQ(range(mid1, "hello", INT_MIN, 3), "");
    // Position 5 is the last letter for mid1, while strcopy at 5 is already past the end.
    EXPECT_EQ(range(mid1, "hello", 5, 3), "o");
    EXPECT_EQ(range(strcopy, "hello", 3, 10), "lo");
    EXPECT_EQ(range(strcopy, "hello", 5, 2), "");
    EXPECT_EQ(range(strcopy, "hello", 9, 2), "");
    EXPECT_EQ(range(strcopy, "hello", 1, -4), "");
    EXPECT_EQ(range(strcopy, "hello", -2, 3), "");  // a start before the text, as mid
}

TEST(StrPieces, StrrmReverseAndLength) {
    // Removes the one character at a position counted from 0; a position outside the text leaves
    // it unchanged.
    EXPECT_EQ(count(strrm, "hello", 0), "ello");
    EXPECT_EQ(count(strrm, "hello", 4), "hell");
    EXPECT_EQ(count(strrm, "hello", 2), "helo");
    EXPECT_EQ(count(strrm, "hello", 9), "hello");
    EXPECT_EQ(count(strrm, "hello", -1), "hello");
    // An empty result is a real string, unlike an empty input, which gives NULL.
    EXPECT_EQ(count(strrm, "x", 0), "");
    EXPECT_EQ(call_text(reverse, "abc"), "cba");
    EXPECT_EQ(call_text(reverse, ""), "");
    EXPECT_EQ(call<ISC_LONG>(stringlength, ""), 0);
    EXPECT_EQ(call<ISC_LONG>(stringlength, "h\xE9llo"), 5);
    // The longest text the result buffer holds, 32767 characters plus the terminator, must pass
    // through reverse without losing its last character.
    const std::string full(32767, 'x');
    EXPECT_EQ(call<ISC_LONG>(stringlength, full.c_str()), 32767);
    EXPECT_EQ(call_text(reverse, full.c_str())->size(), 32767u);
}

}  // namespace
