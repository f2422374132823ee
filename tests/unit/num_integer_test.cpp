// Bits and shifts, sign and absolute values, comparisons, percentages, factorials, parity,
// guarded division, and the two functions that return their double by value.
#include "entry.h"
#include "frame/entries.h"
#include "num_test.h"

#include <cstdint>


using namespace vexal_test;
using namespace num_test;

namespace {

using Int1 = ISC_LONG* (*)(const ISC_LONG*);
using Int2 = ISC_LONG* (*)(const ISC_LONG*, const ISC_LONG*);
// The ends of the 32-bit range. kMin has no positive counterpart, so negating it or taking its
// absolute value does not fit.
constexpr int32_t kMin = INT32_MIN, kMax = INT32_MAX;

// Takes its argument by value so that a test can pass a literal to a function that wants an
// address. The result is dereferenced unchecked, so null cases must call the function directly
// instead.
int32_t one(Int1 f, ISC_LONG a) { return *call<ISC_LONG>(f, &a); }
int32_t two(Int2 f, ISC_LONG a, ISC_LONG b) { return *call<ISC_LONG>(f, &a, &b); }
// R follows from the pointer type that f returns, so the same helper serves the functions that
// give a double and the equality test that gives an integer.
template <class R>
R dd(R* (*f)(const double*, const double*), double a, double b) {
    return *call<R>(f, &a, &b);
}

TEST(NumInteger, NullInGivesNullAndNoBuffer) {
    // The counter is shared by all tests in the process, so it is zeroed first. The check at the
    // end then covers each call in between.
    testing_alloc::calls = 0;
    const ISC_LONG i = 1;
    const double d = 1;
    for (Int1 f : {f_bin_not, integerabs, evenodd}) EXPECT_EQ(f(nullptr), nullptr);
    // One argument is null at a time while the other is valid, so a function that tests just one
    // of its pointers fails here.
    for (Int2 f : {f_bin_and, f_bin_or, f_bin_xor, f_bin_shl, f_bin_shr, r_getbit, equalinteger, isdivisibleby,
                   modulo, r_div}) {
        EXPECT_EQ(f(nullptr, &i), nullptr);
        EXPECT_EQ(f(&i, nullptr), nullptr);
    }
    EXPECT_EQ(r_setbit(nullptr, &i, &i), nullptr);
    EXPECT_EQ(r_setbit(&i, nullptr, &i), nullptr);
    EXPECT_EQ(r_setbit(&i, &i, nullptr), nullptr);
    EXPECT_EQ(f_sign(nullptr), nullptr);
    EXPECT_EQ(doubleabs(nullptr), nullptr);
    EXPECT_EQ(fact(nullptr), nullptr);
    for (auto f : {minnum, maxnum, prozente}) {
        EXPECT_EQ(f(nullptr, &d), nullptr);
        EXPECT_EQ(f(&d, nullptr), nullptr);
    }
    EXPECT_EQ(equalfloat(nullptr, &d), nullptr);
    EXPECT_EQ(equalfloat(&d, nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(NumInteger, ByValueResultsNeverCrashOnANullPointer) {
    testing_alloc::calls = 0;
    // These results come back as plain doubles, so they go straight to same() without the call
    // helper.
    const double x = 2.5, one_ = 1, zero = 0, four = 4, seven = 7, nan = kNaN;
    EXPECT_TRUE(same(2.5, r_z(&x)));
    EXPECT_TRUE(same(0.0, r_z(nullptr)));
    EXPECT_TRUE(same(7.0, r_dividezero(&one_, &zero, &seven)));
    EXPECT_TRUE(same(0.25, r_dividezero(&one_, &four, &seven)));
    EXPECT_TRUE(same(kNaN, r_dividezero(&one_, &nan, &seven)));  // NaN is not 0
    const double minus_zero = -0.0;
    // -0.0 compares equal to 0, so the third argument comes back rather than minus infinity.
    EXPECT_TRUE(same(7.0, r_dividezero(&one_, &minus_zero, &seven)));
    EXPECT_TRUE(same(7.0, r_dividezero(nullptr, &four, &seven)));
    EXPECT_TRUE(same(7.0, r_dividezero(&one_, nullptr, &seven)));
    // The third argument is needed even when the division itself would work: 1 / 4 is not returned
    // here, the answer is 0.
    EXPECT_TRUE(same(0.0, r_dividezero(&one_, &four, nullptr)));
    EXPECT_TRUE(same(0.0, r_dividezero(nullptr, nullptr, nullptr)));
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(NumInteger, BitwiseAndShifts) {
    EXPECT_EQ(two(f_bin_and, 12, 10), 8);
    EXPECT_EQ(two(f_bin_or, 12, 10), 14);
    EXPECT_EQ(two(f_bin_xor, 12, 10), 6);
    // Flipping all 32 bits of 0x80000000 leaves 0x7fffffff, which is kMax.
    EXPECT_EQ(two(f_bin_xor, kMin, -1), kMax);
    EXPECT_EQ(one(f_bin_not, 0), -1);
    EXPECT_EQ(one(f_bin_not, kMin), kMax);
    // Only the low five bits of the count matter: 32 shifts by 0, 33 by 1, -1 and kMax by 31, kMin
    // by 0. Right shifts copy the sign bit, so -8 >> 1 is -4 and kMin >> 31 is -1.
    struct Shift {
        int32_t a, n, left, right;
    } shifts[] = {
        {1, 0, 1, 1},        {1, 31, kMin, 0},      {1, 32, 1, 1},          {1, 33, 2, 0},
        {1, -1, kMin, 0},    {-8, 1, -16, -4},      {kMin, 31, 0, -1},      {-1, 17, -131072, -1},
        {kMax, 1, -2, kMax / 2}, {3, kMin, 3, 3},   {3, kMax, kMin, 0},
    };
    for (const Shift& c : shifts) {
        EXPECT_EQ(two(f_bin_shl, c.a, c.n), c.left) << c.a << " << " << c.n;
        EXPECT_EQ(two(f_bin_shr, c.a, c.n), c.right) << c.a << " >> " << c.n;
    }
}

TEST(NumInteger, SingleBits) {
    // 5 is binary 101, so setting bit 1 gives 7 and clearing bit 0 gives 4. A bit outside 0 to 31,
    // or a state other than 0 and 1, leaves the number as it was.
    struct Set {
        int32_t a, bit, state, r;
    } sets[] = {
        {5, 1, 1, 7}, {5, 0, 0, 4}, {5, 32, 1, 5}, {5, 1, 2, 5}, {5, 1, -1, 5}, {5, -1, 1, 5},
        {0, 31, 1, kMin}, {-1, 31, 0, kMax}, {5, 2, 1, 5}, {5, 1, 0, 5},
    };
    for (const Set& c : sets) {
        EXPECT_EQ(*call<ISC_LONG>(r_setbit, &c.a, &c.bit, &c.state), c.r) << c.a << " bit " << c.bit << " to " << c.state;
    }
    // A bit number outside 0 to 31 gives -1, which cannot be mistaken for a bit's value.
    struct Get {
        int32_t a, bit, r;
    } gets[] = {{5, 2, 1}, {5, 1, 0}, {5, 32, -1}, {5, -1, -1}, {kMin, 31, 1}, {-2, 31, 1}, {kMax, 31, 0}, {5, kMin, -1}};
    for (const Get& c : gets) EXPECT_EQ(two(r_getbit, c.a, c.bit), c.r) << c.a << " bit " << c.bit;
}

TEST(NumInteger, SignAbsoluteMinimumMaximumEquality) {
    struct Sign {
        double x;
        int32_t r;
    } signs[] = {{2.5, 1}, {-0.5, -1}, {0.0, 0}, {-0.0, 0}, {kInf, 1}, {-kInf, -1}, {kNaN, 0}};
    for (const Sign& c : signs) EXPECT_EQ(*call<ISC_LONG>(f_sign, &c.x), c.r) << c.x;
    EXPECT_EQ(one(integerabs, -7), 7);
    EXPECT_EQ(one(integerabs, 7), 7);
    // 2^31 does not fit in 32 bits, so the most negative number is its own absolute value.
    EXPECT_EQ(one(integerabs, kMin), kMin);
    for (double x : {-2.5, 2.5, -0.0, kNaN, -kInf}) {
        // -0.0 is not below 0, so it is expected back with its sign bit still set. same() would
        // reject the 0.0 that fabs gives.
        const double expected = x < 0 ? -x : x;
        EXPECT_TRUE(same(expected, *call<double>(doubleabs, &x))) << x;
    }
    // Ties give the first argument, a NaN on either side the second.
    EXPECT_TRUE(same(2.0, dd(minnum, 3, 2)));
    EXPECT_TRUE(same(3.0, dd(maxnum, 3, 2)));
    // 0.0 and -0.0 compare equal, so this is a tie, and the sign bit shows which argument was
    // returned.
    EXPECT_TRUE(same(0.0, dd(minnum, 0.0, -0.0)));
    EXPECT_TRUE(same(-0.0, dd(maxnum, -0.0, 0.0)));
    EXPECT_TRUE(same(1.0, dd(minnum, kNaN, 1.0)));
    EXPECT_TRUE(same(kNaN, dd(minnum, 1.0, kNaN)));
    EXPECT_TRUE(same(1.0, dd(maxnum, kNaN, 1.0)));
    EXPECT_TRUE(same(kNaN, dd(maxnum, 1.0, kNaN)));
    EXPECT_EQ(two(equalinteger, 4, 4), 1);
    EXPECT_EQ(two(equalinteger, 4, -4), 0);
    EXPECT_EQ(dd(equalfloat, 0.0, -0.0), 1);
    EXPECT_EQ(dd(equalfloat, kNaN, kNaN), 0);
    EXPECT_EQ(dd(equalfloat, 0.1, 0.1), 1);
}

TEST(NumInteger, PercentAndFactorial) {
    EXPECT_TRUE(same(30.0, dd(prozente, 200, 15)));
    EXPECT_TRUE(same(0.1 * 3 / 100, dd(prozente, 0.1, 3)));  // the product first, then the division
    // 1e308 * 10 overflows to infinity and the division cannot bring it back. Dividing first would
    // give a finite 1e307.
    EXPECT_TRUE(same(1e308 * 10 / 100, dd(prozente, 1e308, 10)));
    auto factorial = [](ISC_LONG n) { return *call<double>(fact, &n); };
    EXPECT_TRUE(same(1.0, factorial(0)));
    EXPECT_TRUE(same(1.0, factorial(1)));
    EXPECT_TRUE(same(120.0, factorial(5)));
    // Arguments outside 0 to 100 give 0, a value no factorial has.
    EXPECT_TRUE(same(0.0, factorial(-1)));
    EXPECT_TRUE(same(0.0, factorial(101)));
    EXPECT_TRUE(same(0.0, factorial(kMin)));
    EXPECT_NEAR(factorial(100) / 9.33262154439441e157, 1.0, 1e-14);
    double running = 1.0;
    for (int i = 2; i <= 100; ++i) running *= i;
    EXPECT_TRUE(same(running, factorial(100)));  // rounded at every step, not once
    // 18! is below 2^53, so the double holds it exactly and a bitwise comparison is fair.
    EXPECT_TRUE(same(6402373705728000.0, factorial(18)));
}

TEST(NumInteger, ParityAndGuardedDivision) {
    for (int32_t a : {0, -4, 4, kMin}) EXPECT_EQ(one(evenodd, a), 1) << a;
    for (int32_t a : {1, -3, kMax}) EXPECT_EQ(one(evenodd, a), 0) << a;
    // Quotients are cut toward zero and the remainder takes the sign of the dividend: -7 by 2
    // gives -3 and -1, since 2 * -3 - 1 = -7. A zero divisor gives 0 for all three results. kMin /
    // -1 would be 2^31, which does not fit, so the quotient stays kMin; a plain C++ division is
    // undefined there.
    struct Div {
        int32_t a, b, divisible, rem, quot;
    } divs[] = {
        {-7, 3, 0, -1, -2}, {7, -3, 0, 1, -2},  {-7, 2, 0, -1, -3}, {-6, 3, 1, 0, -2},
        {5, 0, 0, 0, 0},    {0, 0, 0, 0, 0},    {0, 5, 1, 0, 0},    {kMin, -1, 1, 0, kMin},
        {kMax, -1, 1, 0, -kMax}, {kMin, 1, 1, 0, kMin}, {kMin, kMin, 1, 0, 1}, {kMin, 2, 1, 0, -1073741824},
    };
    for (const Div& c : divs) {
        EXPECT_EQ(two(isdivisibleby, c.a, c.b), c.divisible) << c.a << " / " << c.b;
        EXPECT_EQ(two(modulo, c.a, c.b), c.rem) << c.a << " / " << c.b;
        EXPECT_EQ(two(r_div, c.a, c.b), c.quot) << c.a << " / " << c.b;
    }
}

}  // namespace
