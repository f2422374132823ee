// Constants, angles, temperatures and the unit conversions: every result bit for bit the double
// operations of its formula, in their order.
#include "conv/factors.h"
#include "frame/entries.h"
#include "entry.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <set>
#include <string>
#include <vector>

// Each conversion by a factor: name, operation, factor (as published, written out again here so
// that a slip in the library's table shows).
#define FACTOR_CONVERSIONS(X)                                                                       \
    X(kw2bhp, '/', 0.745699) X(bhp2kw, '*', 0.745699) X(kw2ps, '/', 0.73549875)                     \
    X(ps2kw, '*', 0.73549875) X(j2cal, '/', 4.1868) X(cal2j, '*', 4.1868) X(pa2torr, '/', 133.322)  \
    X(torr2pa, '*', 133.322) X(pa2psi, '/', 6894.757) X(psi2pa, '*', 6894.757)                      \
    X(pa2bar, '/', 100000.0) X(bar2pa, '*', 100000.0) X(torr2bar, '/', 750.0638)                    \
    X(bar2torr, '*', 750.0638) X(t2g, '*', 1000000.0) X(g2t, '/', 1000000.0)                        \
    X(kg2lb, '/', 0.45359237) X(lb2kg, '*', 0.45359237) X(g2oztr, '/', 31.1) X(oztr2g, '*', 31.1)   \
    X(g2oz, '/', 28.3495) X(oz2g, '*', 28.3495) X(g2ct, '/', 0.2) X(ct2g, '*', 0.2)                 \
    X(cbm2rt, '/', 2.83168) X(rt2cbm, '*', 2.83168) X(l2usgal, '/', 3.785411)                       \
    X(usgal2l, '*', 3.785411) X(l2gbgal, '/', 4.546091) X(gbgal2l, '*', 4.546091)                   \
    X(l2usqt, '/', 0.9463531) X(usqt2l, '*', 0.9463531) X(l2gbqt, '/', 1.136521)                    \
    X(gbqt2l, '*', 1.136521) X(l2uspt, '/', 0.473176) X(uspt2l, '*', 0.473176)                      \
    X(l2gbpt, '/', 0.568262) X(gbpt2l, '*', 0.568262) X(ml2usfloz, '/', 29.5735)                    \
    X(usfloz2ml, '*', 29.5735) X(ml2gbfloz, '/', 28.4131) X(gbfloz2ml, '*', 28.4131)                \
    X(l2bbl, '/', 158.988) X(bbl2l, '*', 158.988) X(sqm2sqyd, '/', 0.8361)                          \
    X(sqyd2sqm, '*', 0.8361) X(sqm2ac, '/', 4046.856) X(ac2sqm, '*', 4046.856)                      \
    X(sqm2sqft, '/', 0.09290306) X(sqft2sqm, '*', 0.09290306) X(sqm2morgen, '/', 2500.0)            \
    X(morgen2sqm, '*', 2500.0) X(sqm2ha, '/', 10000.0) X(ha2sqm, '*', 10000.0)                      \
    X(sqm2ar, '/', 100.0) X(ar2sqm, '*', 100.0) X(mm2p, '/', 0.376065) X(p2mm, '*', 0.376065)       \
    X(m2fm, '/', 1.829) X(fm2m, '*', 1.829) X(km2sm, '/', 1.852) X(sm2km, '*', 1.852)               \
    X(km2mile, '/', 1.609344) X(mile2km, '*', 1.609344) X(m2yd, '/', 0.9144) X(yd2m, '*', 0.9144)   \
    X(m2ft, '/', 0.3048) X(ft2m, '*', 0.3048)


using namespace vexal_test;

namespace {

using Fn = double* (*)(const double*);

// One row of the expected table. The operator is kept beside the factor because dividing by a
// factor and multiplying by its reciprocal can differ in the last bit.
struct Factor {
    const char* name;
    Fn fn;
    char op;
    double factor;
};
// One X entry supplies both the printed name, through stringizing, and the function pointer, so a
// label cannot drift from the function it describes. X(kw2ps, '/', 0.73549875) becomes {"kw2ps",
// kw2ps, '/', 0.73549875}.
#define FACTOR_CASE(name, op, factor) {#name, name, op, factor},
const Factor kFactors[] = {FACTOR_CONVERSIONS(FACTOR_CASE)};

// Dereferences the result of the call, so it is for non-null arguments that must produce a value.
// NULL handling is tested by calling the functions directly.
double of(Fn f, double x) { return *call<double>(f, &x); }
// Comparing the bit patterns tells 0.0 from -0.0 and shows a difference in the last place, which a
// comparison of doubles would miss or a tolerance would hide.
uint64_t bits(double v) { return std::bit_cast<uint64_t>(v); }

// Arguments of every kind: whole, fractional, negative, tiny, huge, zero of both signs,
// infinities and NaN go through the same formula.
const double kInputs[] = {1.0, 0.0, -0.0, 212.0, -40.0, 123.456, -98765.4321, 1e-300, 1.7e308,
                          std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()};

TEST(ConvUnits, ConstantsComeByValueWithoutABuffer) {
    // The allocation counter is shared between tests, so it is reset before the calls it is meant
    // to measure.
    testing_alloc::calls = 0;
    EXPECT_EQ(bits(pi()), bits(3.141592653589793));
    EXPECT_EQ(bits(euler()), bits(2.718281828459045));
    EXPECT_EQ(c(), 299792458);
    EXPECT_EQ(bits(g()), bits(9.80665));
    EXPECT_EQ(bits(k()), bits(-273.15));
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(ConvUnits, NullGivesNullAndAllocatesNothing) {
    testing_alloc::calls = 0;
    for (const Factor& f : kFactors) EXPECT_EQ(f.fn(nullptr), nullptr) << f.name;
    // These six need two steps or an offset and have no row in kFactors, so they are listed by
    // hand.
    for (Fn f : {radtodeg, degtorad, f2c, c2f, m2in, in2m}) EXPECT_EQ(f(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(ConvUnits, EveryFactorConversionIsOneOperation) {
    for (const Factor& f : kFactors) {
        for (double x : kInputs) {
            // Overflow and underflow are part of the expectation: 1.7e308 times 1000000 is
            // infinity, and the smallest denormal divided by 100000 is zero. The library has to
            // arrive at the same values.
            const double want = f.op == '*' ? x * f.factor : x / f.factor;
            // A NaN has many bit patterns, so only its being NaN is required. The factors are
            // finite and nonzero, which leaves the NaN input as the one source of a NaN here.
            if (std::isnan(want)) EXPECT_TRUE(std::isnan(of(f.fn, x))) << f.name << "(" << x << ")";
            else EXPECT_EQ(bits(of(f.fn, x)), bits(want)) << f.name << "(" << x << ")";
        }
    }
}

TEST(ConvUnits, TheTableHoldsExactlyThesePairs) {
    std::set<std::string> listed, table;
    for (const Factor& f : kFactors) listed.insert(f.name);
    // Each library row holds two names, one that divides and one that multiplies by the same
    // factor. Putting both into one set lets it be compared with the flat list above, in both
    // directions: a name missing on either side fails.
    for (const auto& p : vexal::conv::kFactorPairs) {
        table.insert(p.divide);
        table.insert(p.multiply);
    }
    // Names collapse in a set, so a conversion listed twice above would bring this count below 68.
    EXPECT_EQ(listed.size(), 68u);
    EXPECT_EQ(listed, table);
}

TEST(ConvUnits, PublishedValues) {
    EXPECT_EQ(of(kw2ps, 0.73549875), 1.0);
    EXPECT_EQ(of(ps2kw, 1), 0.73549875);
    EXPECT_EQ(of(t2g, 1), 1000000.0);  // a tonne is a million grams
    EXPECT_EQ(of(g2t, 1000000), 1.0);
    EXPECT_EQ(of(kg2lb, 1), 2.2046226218487757);
    EXPECT_EQ(of(m2in, 1), 39.370078740157474);
    // Exact because 0.0254 / 2.54 is taken first and then multiplied by 100; the test relies on
    // that order of steps.
    EXPECT_EQ(of(m2in, 0.0254), 1.0);
    EXPECT_EQ(of(in2m, 100), 2.54);
    EXPECT_EQ(of(in2m, 1), 0.0254);
    EXPECT_EQ(of(f2c, 212), 100.0);
    EXPECT_EQ(of(c2f, -40), -40.0);
    EXPECT_EQ(of(c2f, 100), 212.0);
    // The argument equals the divisor, so the quotient is exactly 1 and the result exactly 180.
    EXPECT_EQ(of(radtodeg, pi()), 180.0);
    EXPECT_EQ(of(degtorad, 180), pi());
}

// The other formulas in their written order: a regrouped or fused form differs in the last bit
// for some of these inputs.
TEST(ConvUnits, TwoStepFormulasKeepTheirOrder) {
    struct Case {
        Fn fn;
        double (*want)(double);
    };
    // The brackets fix which step is rounded first. In c2f the volatile product forces the
    // multiplication to be rounded before 32 is added; without it the compiler could fuse both
    // into one operation and the expected value itself would change. Order also matters for size:
    // in2m(1.7e308) overflows at 2.54 * x and stays infinite, where a single factor 0.0254 would
    // give a finite result.
    const Case cases[] = {
        {radtodeg, [](double x) { return (x / 3.141592653589793) * 180.0; }},
        {degtorad, [](double x) { return (x / 180.0) * 3.141592653589793; }},
        {f2c, [](double x) { return (x - 32.0) / 1.8; }},
        {c2f, [](double x) { volatile double p = 1.8 * x; return p + 32.0; }},
        {m2in, [](double x) { return (x / 2.54) * 100.0; }},
        {in2m, [](double x) { return (2.54 * x) / 100.0; }},
    };
    // Leaves out the last element of kInputs, which must therefore stay the NaN: its bits cannot
    // be compared reliably, so it is checked separately in the loop below.
    std::vector<double> xs(std::begin(kInputs), std::end(kInputs) - 1);
    // Adds 1999 values from -249.63 to 489.63. Most are not exact in binary, which makes rounding
    // differences between formulas likely to show.
    for (int i = 1; i < 2000; ++i) xs.push_back(i * 0.37 - 250.0);
    for (const Case& c : cases) {
        for (double x : xs) EXPECT_EQ(bits(of(c.fn, x)), bits(c.want(x))) << x;
        EXPECT_TRUE(std::isnan(of(c.fn, std::numeric_limits<double>::quiet_NaN())));
    }
    // Values where the regrouped form (one factor 180/pi, 100/2.54, ...) or a fused c2f would
    // come out one bit off.
    EXPECT_EQ(of(radtodeg, 7), 401.07045659157632);
    EXPECT_EQ(of(degtorad, 3), 0.052359877559829883);
    // Here 2.54 * 3 is rounded before the division by 100. The long literal is the double next to
    // 0.0762, so the rounding error itself is expected.
    EXPECT_EQ(of(in2m, 3), 0.076200000000000004);
    EXPECT_EQ(of(f2c, 4), -15.555555555555555);
    EXPECT_EQ(of(c2f, 3.4000000000000004), 38.120000000000005);
}

}  // namespace
