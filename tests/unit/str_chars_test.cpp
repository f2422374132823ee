// Character codes, stepping, repetition, the constant strings, r_c and aif.
#include "frame/entries.h"
#include "str_test.h"

#include <climits>


using namespace vexal_test;

namespace {

using StepFn = char* (*)(const char*, const ISC_LONG*);

std::optional<std::string> chr(ISC_LONG code) { return call_text(character, &code); }
// Serves successor, predecessor and strofchar, which share one signature; for strofchar n is the
// number of repetitions.
std::optional<std::string> step(StepFn f, const char* c, ISC_LONG n) { return call_text(f, c, &n); }
std::optional<std::string> yes_no(const char* a, const char* op, const char* b) { return call_text(aif, a, op, b, "yes", "no"); }

TEST(StrChars, NullGivesNullAndAllocatesNothing) {
    testing_alloc::calls = 0;
    const ISC_LONG n = 1;
    EXPECT_EQ(character(nullptr), nullptr);
    EXPECT_EQ(ord(nullptr), nullptr);
    for (StepFn f : {successor, predecessor, strofchar}) {
        EXPECT_EQ(f(nullptr, &n), nullptr);
        EXPECT_EQ(f("a", nullptr), nullptr);
    }
    EXPECT_EQ(space(nullptr), nullptr);
    // The comparison 1 = 1 holds, so a NULL result can come only from the missing argument, even
    // when that is the branch not chosen.
    const char* a[5] = {"1", "=", "1", "y", "n"};
    for (int i = 0; i < 5; ++i) {
        // A fresh copy for each round keeps exactly one pointer null.
        const char* b[5] = {a[0], a[1], a[2], a[3], a[4]};
        b[i] = nullptr;
        EXPECT_EQ(aif(b[0], b[1], b[2], b[3], b[4]), nullptr) << i;
    }
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(StrChars, RcHandsBackItsArgumentAndAllocatesNothing) {
    testing_alloc::calls = 0;
    ISC_LONG v = 42;
    char text[] = "abc";
    // The very same address must come back, not a copy; for text too, EXPECT_EQ compares the
    // pointers here.
    EXPECT_EQ(r_c(&v), &v);
    EXPECT_EQ(r_c(text), text);
    EXPECT_EQ(r_c(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(StrChars, CodesWrapAtEightBits) {
    EXPECT_EQ(chr(65), "A");
    // 321 = 256 + 65 and -191 = -256 + 65, so both leave the low byte 65.
    EXPECT_EQ(chr(321), "A");
    EXPECT_EQ(chr(-191), "A");
    // Code 0 is the string terminator, so the result reads as empty; 256 wraps to the same byte.
    EXPECT_EQ(chr(0), "");
    EXPECT_EQ(chr(256), "");
    EXPECT_EQ(chr(233), "\xE9");
    EXPECT_EQ(call<short>(ord, "A"), 65);
    // Only the first byte counts, and it is read as unsigned: 0xE9 is 233, not -23.
    EXPECT_EQ(call<short>(ord, "\xE9t\xE9"), 233);
    EXPECT_EQ(call<short>(ord, ""), 0);
}

TEST(StrChars, SuccessorAddsAndPredecessorSubtracts) {
    EXPECT_EQ(step(successor, "b", 1), "c");
    EXPECT_EQ(step(predecessor, "b", 1), "a");
    // 97 - 97 = 0 gives the terminator, hence an empty string.
    EXPECT_EQ(step(predecessor, "a", 97), "");
    EXPECT_EQ(step(successor, "b", 257), "c");
    EXPECT_EQ(step(successor, "b", -1), "a");
    EXPECT_EQ(step(predecessor, "a", -1), "b");
    // 255 + 1 wraps to 0, and a step of 2 wraps to 1.
    EXPECT_EQ(step(successor, "\xFF", 1), "");
    EXPECT_EQ(step(successor, "\xFF", 2), "\x01");
    EXPECT_EQ(step(successor, "bcd", 1), "c");  // only the first character counts
    // INT_MAX leaves 255 modulo 256, and 97 + 255 = 352 wraps to 96, the backquote.
    EXPECT_EQ(step(successor, "a", INT_MAX), "`");
    // INT_MIN is a multiple of 256, so nothing moves. It has no positive counterpart in 32 bits,
    // so the subtraction must not rely on negating it as an int.
    EXPECT_EQ(step(predecessor, "a", INT_MIN), "a");
}

TEST(StrChars, Repetition) {
    EXPECT_EQ(step(strofchar, "xyz", 3), "xxx");
    EXPECT_EQ(step(strofchar, "x", 0), "");
    EXPECT_EQ(step(strofchar, "x", -2), "");
    // Empty text has no first character to repeat.
    EXPECT_EQ(step(strofchar, "", 5), "");
    const ISC_LONG three = 3, huge = 50000;
    EXPECT_EQ(call_text(space, &three), "   ");
    // Counts above 32767 are cut to what the buffer holds beside its terminator.
    EXPECT_EQ(call_text(space, &huge), std::string(32767, ' '));
    EXPECT_EQ(step(strofchar, "x", INT_MAX), std::string(32767, 'x'));
}

TEST(StrChars, ConstantStrings) {
    EXPECT_EQ(call_text(sqm), "'");
    EXPECT_EQ(call_text(dqm), "\"");
    // One Latin-1 byte, not the two-byte UTF-8 form.
    EXPECT_EQ(call_text(nbsp), "\xA0");
    EXPECT_EQ(call_text(tab), "\t");
    EXPECT_EQ(call_text(lf), "\n");
    EXPECT_EQ(call_text(crlf), "\r\n");
    EXPECT_EQ(call_text(version), "vexal 20070209");
}

TEST(StrAif, StringComparisons) {
    EXPECT_EQ(yes_no("10", "<", "9"), "yes");  // the string 10 sorts first
    EXPECT_EQ(yes_no("", "=", ""), "yes");
    EXPECT_EQ(yes_no("a", "<>", "b"), "yes");
    // A text that is the beginning of another sorts before it.
    EXPECT_EQ(yes_no("ab", "<", "abc"), "yes");
    // 0xE9 is 233 against 122 for z; as a signed char it would be -23 and sort first.
    EXPECT_EQ(yes_no("\xE9", ">", "z"), "yes");  // unsigned bytes
    EXPECT_EQ(yes_no("b", ">=", "b"), "yes");
    EXPECT_EQ(yes_no("b", "<=", "a"), "no");
    EXPECT_EQ(yes_no("A", "=", "a"), "no");
}

TEST(StrAif, NumericComparisonsInSinglePrecision) {
    EXPECT_EQ(yes_no("10", "n<", "9"), "no");
    // 16777217 is 2^24 + 1, which a float cannot hold; it rounds to 2^24.
    EXPECT_EQ(yes_no("16777217", "n=", "16777216"), "yes");  // the same 32-bit float
    EXPECT_EQ(yes_no("abc", "n=", "xyz"), "yes");  // both read as 0
    // Leading blanks are skipped and reading stops at the first character that does not fit the
    // number, so 1.5e1 counts as 15.
    EXPECT_EQ(yes_no("  1.5e1xyz", "n=", "15"), "yes");
    EXPECT_EQ(yes_no("2", "n>=", "2"), "yes");
    EXPECT_EQ(yes_no("2", "n<>", "2"), "no");
    // NaN: only n<> holds.
    for (const char* op : {"n=", "n<", "n>", "n<=", "n>="}) EXPECT_EQ(yes_no("nan", op, "1"), "no") << op;
    // NaN differs even from itself.
    EXPECT_EQ(yes_no("nan", "n<>", "nan"), "yes");
    // Beyond the float range: infinities, the same on both sides.
    EXPECT_EQ(yes_no("1e39", "n=", "1e300"), "yes");
    // -1e39 becomes minus infinity, which is below the finite -3.4e38.
    EXPECT_EQ(yes_no("-1e39", "n<", "-3.4e38"), "yes");
    EXPECT_EQ(yes_no("3.4028235e38", "n<", "1e39"), "yes");  // FLT_MAX stays finite
}

TEST(StrAif, UnknownOperatorsNeverHold) {
    // Operators must match exactly in case, length and blanks. The operands are equal, so an
    // operator wrongly taken for = or n= would show up as yes.
    for (const char* op : {"==", "N=", "", " =", "= ", "n", "n==", "A", "!=", "=<"}) {
        EXPECT_EQ(yes_no("a", op, "a"), "no") << op;
        EXPECT_EQ(yes_no("1", op, "1"), "no") << op;
    }
}

}  // namespace
