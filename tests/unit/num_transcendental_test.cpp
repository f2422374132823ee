// Exponential, logarithms, roots, hyperbolic and circular functions with their inverses.
#include "entry.h"
#include "frame/entries.h"
#include "num_test.h"

#include <cmath>
#include <optional>


using namespace vexal_test;
using namespace num_test;

namespace {

using Fn1 = double* (*)(const double*);
using Fn2 = double* (*)(const double*, const double*);

// Passes the address of its own copy of the argument, since the functions take pointers. The
// optional is empty when the function answers NULL, so a result may only be dereferenced for
// arguments the function accepts.
std::optional<double> at(Fn1 f, double x) { return call<double>(f, &x); }
std::optional<double> at(Fn2 f, double x, double y) { return call<double>(f, &x, &y); }

// Both the NULL test and the NaN test walk this table, so a one-argument function added here is
// covered by both.
constexpr Fn1 kOneArgument[] = {f_exp,      f_sqrt,     f_ln,       f_log10,    f_floor,    f_ceiling,
                                sinhyp,     coshyp,     tanhyp,     cothyp,     arsinh,     arcosh,
                                artanh,     arcoth,     sin_rad,    cos_rad,    tan_rad,    cot_rad,
                                arcsin_rad, arccos_rad, arctan_rad, arccot_rad, sin_deg,    cos_deg,
                                tan_deg,    cot_deg,    arcsin_deg, arccos_deg, arctan_deg, arccot_deg};

TEST(NumTranscendental, NullInGivesNullAndNoBuffer) {
    // The counter is shared by the whole program, so it is reset here to count this test's calls
    // alone.
    testing_alloc::calls = 0;
    const double d = 0.5;
    for (Fn1 f : kOneArgument) EXPECT_EQ(f(nullptr), nullptr);
    // Each pointer is null in turn while the other is valid, so a function that checks just one of
    // them fails here.
    for (Fn2 f : {f_power, f_log, arctan2_rad}) {
        EXPECT_EQ(f(nullptr, &d), nullptr);
        EXPECT_EQ(f(&d, nullptr), nullptr);
    }
    EXPECT_EQ(testing_alloc::calls, 0);
}

// Comparisons with NaN are false, so a check that refuses when x < -1 or x > 1 lets NaN through,
// while one that refuses unless x is inside the range would answer NULL. The first behaviour is
// required here.
TEST(NumTranscendental, NaNPassesEveryDomainTest) {
    for (Fn1 f : kOneArgument) {
        const std::optional<double> r = at(f, kNaN);
        ASSERT_TRUE(r.has_value());
        EXPECT_TRUE(std::isnan(*r));
    }
}

TEST(NumTranscendental, DomainTestsRefuseWithNull) {
    // The cases sit on or near the edges. The ends -1 and 1 are accepted by arcsin and arccos but
    // refused by artanh and arcoth. For cothyp both zeros are refused, because -0.0 compares equal
    // to 0.
    struct Case {
        Fn1 f;
        double x;
    } refused[] = {
        {arcsin_rad, 1.0000001}, {arcsin_rad, -1.0000001}, {arccos_rad, 2},  {arcsin_deg, -2}, {arccos_deg, 1.5},
        {artanh, 1},             {artanh, -1},             {artanh, 5},      {arcoth, 1},      {arcoth, 0},
        {arcoth, -1},            {arcoth, 0.5},            {arcosh, 0.999},  {arcosh, -kInf},  {cothyp, 0},
        {cothyp, -0.0},
    };
    for (const Case& c : refused) EXPECT_EQ(at(c.f, c.x), std::nullopt) << c.x;
    // The accepted ends of the closed ranges: 1 for arcosh, -1 and 1 for arccos and arcsin.
    EXPECT_TRUE(same(0.0, *at(arcosh, 1)));
    EXPECT_TRUE(same(180.0, *at(arccos_deg, -1)));
    EXPECT_TRUE(same(90.0, *at(arcsin_deg, 1)));
    EXPECT_TRUE(same(std::asin(-1.0), *at(arcsin_rad, -1)));
    // Just the outside of [-1, 1] is valid: 0.5 * ln((2 + 1) / (2 - 1)) = 0.5 * ln 3 = 0.5493.
    EXPECT_TRUE(same(0.5493061443340549, *at(arcoth, 2)));
}

TEST(NumTranscendental, FormulasAsWritten) {
    // Infinities and NaN come back in a buffer, not as NULL.
    EXPECT_TRUE(same(-kInf, *at(f_ln, 0)));
    EXPECT_TRUE(same(kNaN, *at(f_ln, -1)));
    EXPECT_TRUE(same(kNaN, *at(f_sqrt, -1)));
    // The value comes first and the base second: log 8 / log 2 = 3. The other order would give
    // 1/3.
    EXPECT_TRUE(same(3.0, *at(f_log, 8, 2)));
    // Base 1 has logarithm 0, so this is ln 2 / 0, infinity, and the next line is 0 / 0, NaN.
    // Neither is refused with NULL.
    EXPECT_TRUE(same(kInf, *at(f_log, 2, 1)));
    EXPECT_TRUE(same(kNaN, *at(f_log, 1, 1)));
    EXPECT_TRUE(same(1024.0, *at(f_power, 2, 10)));
    EXPECT_TRUE(same(-3.0, *at(f_floor, -2.5)));
    EXPECT_TRUE(same(-2.0, *at(f_ceiling, -2.5)));
    EXPECT_TRUE(same(3.0, *at(f_log10, 1000)));
    EXPECT_TRUE(same(1.0 / std::tanh(0.5), *at(cothyp, 0.5)));
    EXPECT_TRUE(same(0.5 * std::log((0.5 + 1.0) / (1.0 - 0.5)), *at(artanh, 0.5)));
    // With y = 1 and x = -1 the angle is 3/4 of pi; swapped arguments would give -pi/4.
    EXPECT_TRUE(same(2.356194490192345, *at(arctan2_rad, 1, -1)));  // y first
    // Unlike cothyp, cot_rad does not refuse zero, and the sign of the zero decides the sign of
    // the infinity.
    EXPECT_TRUE(same(kInf, *at(cot_rad, 0)));
    EXPECT_TRUE(same(-kInf, *at(cot_rad, -0.0)));
    // 180 degrees becomes the double nearest pi, whose tangent is about -1.2e-16 and not 0. The
    // reciprocal is therefore near -8.2e15: huge but finite.
    EXPECT_TRUE(std::isfinite(*at(cot_deg, 180)));
    EXPECT_LT(*at(cot_deg, 180), -1e15);
}

TEST(NumTranscendental, DegreesConvertDividingFirst) {
    // The double nearest pi/2 is not exactly pi/2, so the cosine is a tiny residue. Rounding such
    // results to 0 would break this line and the next.
    EXPECT_TRUE(same(6.123233995736766e-17, *at(cos_deg, 90)));
    EXPECT_TRUE(same(1.2246467991473532e-16, *at(sin_deg, 180)));
    EXPECT_TRUE(same(0.9999999999999999, *at(tan_deg, 45)));
    EXPECT_TRUE(same(1.633123935319537e16, *at(tan_deg, 90)));
    EXPECT_TRUE(same(45.0, *at(arctan_deg, 1)));
    EXPECT_TRUE(same(1.0 / 0.9999999999999999, *at(cot_deg, 45)));
    // (d / 180) * pi, not d * pi / 180, and (r / pi) * 180, not r * 180 / pi: the orders differ
    // in the last bit for these.
    EXPECT_TRUE(same(0.056692787563377506, *at(sin_deg, 3.25)));
    EXPECT_TRUE(same((std::atan(5.0) / 3.141592653589793) * 180.0, *at(arctan_deg, 5)));
    // The other order must give a different value, which also proves that same notices a
    // difference in the last bit.
    EXPECT_FALSE(same(std::atan(5.0) * 180.0 / 3.141592653589793, *at(arctan_deg, 5)));
}

// The plain formula atan(1 / x) would give -pi/4 for -1, where 3/4 of pi is wanted.
TEST(NumTranscendental, InverseCotangentLiesBetweenZeroAndPi) {
    EXPECT_TRUE(same(1.5707963267948966, *at(arccot_rad, 0)));
    EXPECT_TRUE(same(0.7853981633974483, *at(arccot_rad, 1)));
    EXPECT_TRUE(same(2.356194490192345, *at(arccot_rad, -1)));
    EXPECT_TRUE(same(45.0, *at(arccot_deg, 1)));
    EXPECT_TRUE(same(90.0, *at(arccot_deg, 0)));
    EXPECT_TRUE(same(135.0, *at(arccot_deg, -1)));
    EXPECT_TRUE(same(0.0, *at(arccot_rad, kInf)));
    EXPECT_TRUE(same(3.141592653589793, *at(arccot_rad, -kInf)));
    // Negative arguments mirror positive ones: arccot(-x) = pi - arccot(x). The comparison has a
    // tolerance because the two ways of computing may round differently.
    for (double x : {1e-9, 0.3, 7.0, 1e9}) {
        EXPECT_NEAR(*at(arccot_rad, x), std::atan(1 / x), 1e-15) << x;
        EXPECT_NEAR(*at(arccot_rad, -x), 3.141592653589793 - std::atan(1 / x), 1e-15) << x;
    }
}

TEST(NumTranscendental, InverseHyperbolicSineAndCosine) {
    // The logarithm formulas where they hold.
    for (double x : {0.5, 1.0, 3.0, 1e100}) {
        // Even 1e100 is inside the range of the direct formula, as its square, 1e200, is still
        // finite.
        EXPECT_TRUE(same(std::log(x + std::sqrt(x * x + 1.0)), *at(arsinh, x))) << x;
    }
    for (double x : {1.5, 2.0, 3.0, 1e100}) {
        EXPECT_TRUE(same(std::log(std::sqrt(x * x - 1.0) + x), *at(arcosh, x))) << x;
    }
    // Odd, so large negative arguments do not cancel to -infinity.
    EXPECT_NEAR(*at(arsinh, -1e8), -19.113827924512311, 1e-12);
    for (double x : {0.5, 3.0, 1e8, 1e200, kInf}) EXPECT_TRUE(same(-*at(arsinh, x), *at(arsinh, -x))) << x;
    // Where the square overflows, the logarithm form: log(2x).
    EXPECT_NEAR(*at(arsinh, 1e200), 461.2101657793691, 1e-12);
    EXPECT_NEAR(*at(arcosh, 1e200), 461.2101657793691, 1e-12);
    // At the largest double even 2x overflows, so log 2 has to be added separately: 709.78 + 0.69
    // = 710.48.
    EXPECT_NEAR(*at(arsinh, 1.7976931348623157e308), 710.4758600739439, 1e-12);
    // Just past the point where the square overflows: 1e155 squared would be 1e310, above the
    // double limit of about 1.8e308.
    EXPECT_NEAR(*at(arcosh, 1e155), std::log(1e155) + std::log(2.0), 1e-12);
    EXPECT_TRUE(same(kInf, *at(arsinh, kInf)));
    EXPECT_TRUE(same(kInf, *at(arcosh, kInf)));
    EXPECT_TRUE(same(0.0, *at(arsinh, 0)));
}

}  // namespace
