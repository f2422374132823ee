// Rounding to whole numbers, to decimal places (half away, half even, soft), to a step, and the
// fractional part.
#include "entry.h"
#include "frame/entries.h"
#include "num/rounding.h"
#include "num_test.h"

#include <cmath>
#include <cstdint>


using namespace vexal_test;
using namespace num_test;

namespace {

constexpr int32_t kMin = INT32_MIN;

int32_t whole(ISC_LONG* (*f)(const double*), double v) { return *call<ISC_LONG>(f, &v); }
double places_fn(double* (*f)(const double*, const ISC_LONG*), double v, ISC_LONG n) {
    return *call<double>(f, &v, &n);
}

TEST(NumRounding, NullInGivesNullAndNoBuffer) {
    testing_alloc::calls = 0;
    const double d = 1.5;
    const ISC_LONG n = 1;
    EXPECT_EQ(f_round(nullptr), nullptr);
    EXPECT_EQ(f_truncate(nullptr), nullptr);
    EXPECT_EQ(f_frac(nullptr), nullptr);
    for (auto f : {zahlrunden, roundtoeven, softround}) {
        EXPECT_EQ(f(nullptr, &n), nullptr);
        EXPECT_EQ(f(&d, nullptr), nullptr);
    }
    EXPECT_EQ(roundfloat(nullptr, &d), nullptr);
    EXPECT_EQ(roundfloat(&d, nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(NumRounding, ToWholeNumbers) {
    struct Case {
        double v;
        int32_t round, truncate;
    } cases[] = {
        {2.5, 3, 2},          {-2.5, -3, -2},        {2.4999, 2, 2},        {-2.7, -3, -2},
        {0.0, 0, 0},          {3e9, kMin, kMin},     {-3e9, kMin, kMin},    {kNaN, kMin, kMin},
        {kInf, kMin, kMin},   {-kInf, kMin, kMin},   {2147483647.4, 2147483647, 2147483647},
        {2147483647.5, kMin, 2147483647},            {-2147483648.4, kMin, kMin},
        {-2147483647.6, kMin, -2147483647},          {-2147483648.9, kMin, kMin},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(whole(f_round, c.v), c.round) << c.v;
        EXPECT_EQ(whole(f_truncate, c.v), c.truncate) << c.v;
    }
}

TEST(NumRounding, DecimalPlacesHalfAwayHalfEvenAndSoft) {
    struct Case {
        double v;
        int32_t places;
        double away, even, soft;
    } cases[] = {
        {0.125, 2, 0.13, 0.12, 0.13},
        {-0.125, 2, -0.13, -0.12, -0.13},
        {2.675, 2, 2.68, 2.68, 2.68},   // scales to exactly 267.5
        {1.005, 2, 1.0, 1.0, 1.0},      // scales to just under 100.5
        {12.345, 2, 12.35, 12.34, 12.35},
        {2.5, 0, 3.0, 2.0, 3.0},
        {3.5, 0, 4.0, 4.0, 4.0},
        {-2.5, 0, -3.0, -2.0, -3.0},
        {0.0123, 2, 0.01, 0.01, 0.01},
        {-0.0123, 2, -0.01, -0.01, -0.01},
        {0.004, 2, 0.0, 0.0, 0.004},    // below one unit of the last place: soft leaves it
        {0.005, 2, 0.01, 0.0, 0.005},
        {-0.004, 2, -0.0, -0.0, -0.004},
        {0.00999, 2, 0.01, 0.01, 0.00999},
        // Negative places round left of the point.
        {1234.5, -2, 1200.0, 1200.0, 1200.0},
        {1250.0, -2, 1300.0, 1200.0, 1300.0},
        {-1350.0, -2, -1400.0, -1400.0, -1400.0},
        {12.0, -2, 0.0, 0.0, 12.0},
        // Past 2^31 halves to even are decided by the true parity; from 2^52 on every double is
        // whole and stays as it is (trunc(a + 0.5) of half away rounds the sum up to even).
        {4294967297.0, 0, 4294967297.0, 4294967297.0, 4294967297.0},
        {4294967296.5, 0, 4294967297.0, 4294967296.0, 4294967297.0},
        {4294967297.5, 0, 4294967298.0, 4294967298.0, 4294967298.0},
        {0x1p52 + 1, 0, 0x1p52 + 2, 0x1p52 + 1, 0x1p52 + 2},
        {0x1p53 + 2, 0, 0x1p53 + 2, 0x1p53 + 2, 0x1p53 + 2},
        // Scaling that overflows leaves the value as it is instead of giving infinity.
        {1e300, 9, 1e300, 1e300, 1e300},
        {1e-300, 700, 1e-300, 1e-300, 1e-300},
        {-1e308, 1, -1e308, -1e308, -1e308},
        {-0.0, 2, 0.0, 0.0, -0.0},
        {kNaN, 2, kNaN, kNaN, kNaN},
        {kInf, 2, kInf, kInf, kInf},
        {-kInf, -3, -kInf, -kInf, -kInf},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(same(c.away, places_fn(zahlrunden, c.v, c.places))) << "zahlrunden " << c.v << ", " << c.places;
        EXPECT_TRUE(same(c.away, intern_zahlrunden(c.v, c.places))) << "intern " << c.v << ", " << c.places;
        EXPECT_TRUE(same(c.even, places_fn(roundtoeven, c.v, c.places))) << "even " << c.v << ", " << c.places;
        EXPECT_TRUE(same(c.soft, places_fn(softround, c.v, c.places))) << "soft " << c.v << ", " << c.places;
    }
}

TEST(NumRounding, HugePlaceCountsStopEarly) {
    // Each of these would take 2^31 steps if the scaling did not stop once nothing changes. Far
    // to the right of the point a value keeps all its digits; far to the left every finite value
    // rounds to zero, and softround leaves it (it is less than one unit of that place).
    for (double v : {0.0, 1.5, -2.5e-300, 1e300, kNaN, kInf}) {
        for (auto f : {zahlrunden, roundtoeven, softround}) {
            EXPECT_TRUE(same(v, places_fn(f, v, INT32_MAX))) << v;
        }
        const double left = std::isfinite(v) ? 0.0 : std::fabs(v);
        for (ISC_LONG n : {INT32_MIN, -400}) {
            EXPECT_TRUE(same(left, std::fabs(places_fn(zahlrunden, v, n)))) << v;
            EXPECT_TRUE(same(left, std::fabs(places_fn(roundtoeven, v, n)))) << v;
            EXPECT_TRUE(same(v, places_fn(softround, v, n))) << v;
        }
    }
    EXPECT_TRUE(same(-kInf, places_fn(zahlrunden, -kInf, INT32_MIN)));
}

TEST(NumRounding, ScalingIsOneOperationPerPlace) {
    double up = 0.3, down = 123456789.0;
    for (int i = 0; i < 17; ++i) up *= 10.0;
    for (int i = 0; i < 5; ++i) down /= 10.0;
    EXPECT_TRUE(same(up, vexal::num::scale_up(0.3, 17)));
    EXPECT_TRUE(same(down, vexal::num::scale_down(123456789.0, 5)));
    EXPECT_TRUE(same(down, vexal::num::scale_up(123456789.0, -5)));
    EXPECT_TRUE(same(up, vexal::num::scale_down(0.3, -17)));
}

TEST(NumRounding, ToAStepAndFraction) {
    struct Step {
        double v, step, r;
    } steps[] = {
        {2.5, 1, 3.0},   {-2.5, 1, -2.0},   {17, 5, 15.0},   {1.234, 0.05, std::floor(1.234 / 0.05 + 0.5) * 0.05},
        {2.5, -1, 2.0},  {12345, 0, 0.0},   {kNaN, 0, 0.0},  {kInf, 0, 0.0},
    };
    for (const Step& c : steps) {
        EXPECT_TRUE(same(c.r, *call<double>(roundfloat, &c.v, &c.step))) << c.v << " by " << c.step;
    }
    const double v = 1.234, step = 0.05;
    EXPECT_NEAR(*call<double>(roundfloat, &v, &step), 1.25, 1e-15);

    struct Frac {
        double v, r;
    } fracs[] = {{0.0, 0.0}, {-0.0, 0.0}, {-2.75, -0.75}, {3.25, 0.25}, {5.0, 0.0}, {-5.0, 0.0}, {kNaN, kNaN}};
    for (const Frac& c : fracs) EXPECT_TRUE(same(c.r, *call<double>(f_frac, &c.v))) << c.v;
}

}  // namespace
