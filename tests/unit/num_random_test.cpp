// Pseudo-random numbers: each function seeds the shared generator once per process, then only
// draws; every draw stays in its range.
#include "entry.h"
#include "frame/entries.h"
#include "num/random.h"

#include <cstdlib>
#include <ctime>
#include <functional>
#include <unistd.h>


using namespace vexal_test;
using vexal::num::RandomFunction;

namespace {

// This is 2^-31, so a draw of at most 2^31 - 1 times it stays below 1, and a scaled draw never
// reaches the full span.
constexpr double kScale = 4.656612873077393e-10;
constexpr ISC_LONG kWide = 2147483646;  // high - low + 1 = 2^31 - 1: every draw shows

// One call of each function, and what it gives for a draw R of the generator.
struct Drawer {
    // Picks the seeding record that belongs to this function, so a test can see whether it has
    // seeded yet.
    RandomFunction which;
    const char* name;
    std::function<double()> call;
    // Repeats the function's arithmetic in the same order, because the results are compared with
    // exact equality and another order could round differently.
    std::function<double(int)> of_draw;
};

const Drawer kDrawers[] = {
    {RandomFunction::Unit, "f_rand", [] { return *call<double>(f_rand); }, [](int r) { return r / 2147483647.0; }},
    {RandomFunction::Double, "doublerandom",
     [] {
         // With low at 0 the span is 2147483646 - 0 + 1 = 2147483647, the factor used in the
         // expected value below.
         const ISC_LONG low = 0;
         return *call<double>(doublerandom, &low, &kWide);
     },
     [](int r) { return r * 2147483647.0 * kScale + 0; }},
    {RandomFunction::Bound, "getrandom", [] { return double(*call<ISC_LONG>(getrandom, &kWide)); },
     [](int r) { return double(static_cast<int32_t>(r * 2147483647.0 * kScale)); }},
    {RandomFunction::Int, "intrandom",
     [] {
         const ISC_LONG low = 0;
         return double(*call<ISC_LONG>(intrandom, &low, &kWide));
     },
     [](int r) { return double(static_cast<int32_t>(r * 2147483647.0 * kScale)); }},
};

// Reseeds the generator that the whole process shares and uses up one draw. A caller that wants
// the sequence from its start must call srand again afterwards.
int first_draw_of_seed(unsigned seed) {
    std::srand(seed);
    return std::rand();
}

TEST(NumRandom, SeedOnceSeedsWithTimeAndProcessIdOnFirstUseOnly) {
    // A fresh object of its own, so the result does not depend on which random functions have
    // already run.
    vexal::num::SeedOnce s;
    EXPECT_EQ(s.seeded_at(), 0);
    const std::time_t before = std::time(nullptr);
    s.ensure();
    // Drawn before anything else touches the generator, since computing the expected value below
    // reseeds it.
    const int drawn = std::rand();
    const std::time_t after = std::time(nullptr);
    ASSERT_GE(s.seeded_at(), before);
    ASSERT_LE(s.seeded_at(), after);
    // The seed is rebuilt from the recorded time, not from a new clock reading, which could
    // already be a second later. The sum is unsigned, so it wraps instead of overflowing.
    EXPECT_EQ(drawn, first_draw_of_seed(static_cast<uint32_t>(s.seeded_at()) + static_cast<uint32_t>(getpid())));
    const std::time_t when = s.seeded_at();
    const int of_42 = first_draw_of_seed(42);
    std::srand(42);
    // A second ensure must leave the generator alone, so the next draw is still the first one of
    // seed 42.
    s.ensure();
    EXPECT_EQ(std::rand(), of_42);
    EXPECT_EQ(s.seeded_at(), when);
}

TEST(NumRandom, EachFunctionSeedsOnItsFirstCallAndNeverAgain) {
    for (const Drawer& d : kDrawers) {
        const vexal::num::SeedOnce& seed = vexal::num::seeding(d.which);
        // Another test may have called this function earlier in the process, depending on test
        // order and filters, so both states have to be handled.
        if (seed.seeded_at() == 0) {
            // The first call in this process: it reseeds, whatever was seeded before.
            std::srand(42);
            const double v = d.call();
            ASSERT_NE(seed.seeded_at(), 0) << d.name;
            const uint32_t used = static_cast<uint32_t>(seed.seeded_at()) + static_cast<uint32_t>(getpid());
            EXPECT_EQ(v, d.of_draw(first_draw_of_seed(used))) << d.name;
        } else {
            d.call();
        }
        // From then on it only draws: after srand(42) it gives the draws of seed 42.
        std::srand(42);
        // Two draws are kept to show that each call takes exactly one: a call that took two would
        // make the second comparison miss r2.
        const int r1 = std::rand(), r2 = std::rand();
        std::srand(42);
        EXPECT_EQ(d.call(), d.of_draw(r1)) << d.name;
        EXPECT_EQ(d.call(), d.of_draw(r2)) << d.name;
    }
}

TEST(NumRandom, NullDrawsNothing) {
    testing_alloc::calls = 0;
    const ISC_LONG one = 1;
    const int of_42 = first_draw_of_seed(42);
    std::srand(42);
    EXPECT_EQ(getrandom(nullptr), nullptr);
    EXPECT_EQ(intrandom(nullptr, &one), nullptr);
    EXPECT_EQ(intrandom(&one, nullptr), nullptr);
    EXPECT_EQ(doublerandom(nullptr, &one), nullptr);
    EXPECT_EQ(doublerandom(&one, nullptr), nullptr);
    // Still the first draw of seed 42, so none of the null calls drew a number or reseeded.
    EXPECT_EQ(std::rand(), of_42);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(NumRandom, DrawsStayInTheirRanges) {
    auto dbl = [](ISC_LONG lo, ISC_LONG hi) { return *call<double>(doublerandom, &lo, &hi); };
    auto bounded = [](ISC_LONG b) { return *call<ISC_LONG>(getrandom, &b); };
    auto in = [](ISC_LONG lo, ISC_LONG hi) { return *call<ISC_LONG>(intrandom, &lo, &hi); };
    // Range checks alone would pass for a function that returns a constant, so these flags record
    // that both sides of a range really occur.
    bool seen[2] = {false, false};
    bool seen_ends[2] = {false, false};
    bool seen_wide[2] = {false, false};
    for (int i = 0; i < 3000; ++i) {
        const double u = *call<double>(f_rand);
        EXPECT_GE(u, 0.0);
        EXPECT_LE(u, 1.0);
        // The span is high - low + 1 = 1, so the result may lie above high but stays below high +
        // 1.
        const double d = dbl(5, 5);
        EXPECT_GE(d, 5.0);
        EXPECT_LT(d, 6.0);
        const double e = dbl(-3, 4);
        EXPECT_GE(e, -3.0);
        EXPECT_LT(e, 5.0);
        EXPECT_EQ(dbl(7, 6), 7.0);  // high = low - 1: always low
        EXPECT_EQ(bounded(0), 0);
        EXPECT_EQ(bounded(-1), 0);
        const int32_t b = bounded(1);
        ASSERT_TRUE(b == 0 || b == 1);
        seen[b] = true;
        EXPECT_GE(bounded(2147483647), 0);  // bound + 1 is 2^31, not -2^31
        EXPECT_LE(bounded(-5), 0);          // bound + 1 = -4: 0 to -3
        EXPECT_GE(bounded(-5), -3);
        EXPECT_EQ(in(5, 5), 5);
        const int32_t r = in(-3, 3);
        EXPECT_GE(r, -3);
        EXPECT_LE(r, 3);
        if (r == -3) seen_ends[0] = true;
        if (r == 3) seen_ends[1] = true;
        // The scaled draw lies above -4 and at most 0, and is cut toward zero to -3 to 0, which
        // gives 7 to 10.
        const int32_t rev = in(10, 5);  // S = -4
        EXPECT_GE(rev, 7);
        EXPECT_LE(rev, 10);
        // Spans of 2^31 and more are taken whole.
        EXPECT_GE(in(0, INT32_MAX), 0);
        // Any 32-bit value is in range here, so the only thing to check is that large values of
        // both signs turn up.
        const int32_t any = in(INT32_MIN, INT32_MAX);
        if (any < -1000000) seen_wide[0] = true;
        if (any > 1000000) seen_wide[1] = true;
        // The offset stays above 2 - 2^32, and INT32_MAX plus that bound is INT32_MIN + 1.
        EXPECT_GT(in(INT32_MAX, INT32_MIN), INT32_MIN + 1);  // reversed: S = 2 - 2^32
        const double w = dbl(INT32_MIN, INT32_MAX);
        EXPECT_GE(w, -2147483648.0);
        EXPECT_LT(w, 2147483648.0);
    }
    EXPECT_TRUE(seen[0] && seen[1]);
    EXPECT_TRUE(seen_ends[0] && seen_ends[1]);
    EXPECT_TRUE(seen_wide[0] && seen_wide[1]);
}

}  // namespace
