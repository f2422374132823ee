// Ages in seven units with their variants, the general difference, equality, earlier and later.
#include "entry.h"
#include "frame/entries.h"

#include <cmath>
#include <cstdint>
#include <vector>

using TS = const ISC_TIMESTAMP*;
using I = const ISC_LONG*;
using Age2 = ISC_LONG* (*)(TS, TS);
using Age6 = ISC_LONG* (*)(TS, TS, I, I, I, I);


using namespace vexal_test;

namespace {

// The entry points for one unit. The first three share a signature and can be looped over
// together; the threshold pair takes four more arguments, a lower limit with its switch and an
// upper limit with its switch.
struct Family {
    const char* unit;
    Age2 plain, null, between;
    Age6 threshold, thresholdnull;
};
// Builds the names by pasting the unit: days gives ageindays, ageindaysnull, daysbetween,
// ageindaysthreshold and ageindaysthresholdnull. A unit without one of the five does not compile.
#define VEXAL_FAMILY(u) \
    Family { #u, agein##u, agein##u##null, u##between, agein##u##threshold, agein##u##thresholdnull }
const Family kFamilies[] = {VEXAL_FAMILY(days),  VEXAL_FAMILY(weeks),   VEXAL_FAMILY(months), VEXAL_FAMILY(years),
                            VEXAL_FAMILY(hours), VEXAL_FAMILY(minutes), VEXAL_FAMILY(seconds)};

// The functions take pointers, so the by-value parameters provide addresses that stay valid for
// the call. An empty optional stands for a NULL result.
std::optional<int> age(Age2 f, ISC_TIMESTAMP a, ISC_TIMESTAMP b) { return call<ISC_LONG>(f, &a, &b); }
std::optional<int> limited(Age6 f, ISC_TIMESTAMP a, ISC_TIMESTAMP b, ISC_LONG lo, ISC_LONG lo_on, ISC_LONG hi,
                           ISC_LONG hi_on) {
    return call<ISC_LONG>(f, &a, &b, &lo, &lo_on, &hi, &hi_on);
}

TEST(DateAges, NullArgumentsGiveNullAndAllocateNothing) {
    const ISC_TIMESTAMP t = ts(2007, 1, 1);
    const ISC_LONG v = 1;
    testing_alloc::calls = 0;
    for (const Family& f : kFamilies) {
        SCOPED_TRACE(f.unit);
        for (Age2 g : {f.plain, f.null, f.between}) {
            EXPECT_EQ(g(nullptr, &t), nullptr);
            EXPECT_EQ(g(&t, nullptr), nullptr);
        }
        for (Age6 g : {f.threshold, f.thresholdnull}) {
            // Each of the six positions is null in turn while the other five stay valid, so a
            // missing check on a single argument is reported with its index.
            for (int i = 0; i < 6; ++i) {
                // The positions have two pointer types, so they are held as const void* and cast
                // back to the right type in the call.
                const void* p[6] = {&t, &t, &v, &v, &v, &v};
                p[i] = nullptr;
                EXPECT_EQ(g(static_cast<TS>(p[0]), static_cast<TS>(p[1]), static_cast<I>(p[2]), static_cast<I>(p[3]),
                            static_cast<I>(p[4]), static_cast<I>(p[5])),
                          nullptr)
                    << "argument " << i;
            }
        }
    }
    EXPECT_EQ(zeitdifferenz(nullptr, &t, "t"), nullptr);
    EXPECT_EQ(zeitdifferenz(&t, nullptr, "t"), nullptr);
    EXPECT_EQ(zeitdifferenz(&t, &t, nullptr), nullptr);
    for (auto g : {equaldate, equaldatetime}) {
        EXPECT_EQ(g(nullptr, &t), nullptr);
        EXPECT_EQ(g(&t, nullptr), nullptr);
    }
    for (auto g : {mindate, maxdate}) {
        EXPECT_EQ(g(nullptr, &t), nullptr);
        EXPECT_EQ(g(&t, nullptr), nullptr);
    }
    // Covers all the calls above: a NULL result must be decided before any buffer is requested.
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(DateAges, EachUnitCountsItsOwnBoundaries) {
    struct Case {
        Age2 f;
        ISC_TIMESTAMP a, b;
        int want;
    };
    // Days, weeks, months and years count boundaries crossed, not time elapsed: 23:00 to 01:00 the
    // next day is one day, and 31 January to 1 February is one month. Weeks begin on Sunday.
    // Hours, minutes and seconds are elapsed time cut towards zero, so 10:59:59 to 12:00 is one
    // hour. From 1900 to 2000 there are 36524 days or 3155673600 seconds, more than 32 bits hold,
    // hence the clamped results.
    const Case cases[] = {
        {ageindays, ts(2007, 1, 1, 23), ts(2007, 1, 2, 1), 1},
        {ageindays, ts(2007, 1, 2), ts(2007, 1, 1), -1},
        {ageindays, ts(1899, 12, 31), ts(1900, 1, 1), 1},       // across 1900
        {ageindays, ts(1858, 11, 17), ts(2007, 1, 1), 54101},
        {ageinweeks, ts(2007, 1, 6), ts(2007, 1, 7), 1},        // Saturday to Sunday
        {ageinweeks, ts(2007, 1, 7), ts(2007, 1, 13), 0},
        {ageinweeks, ts(1899, 12, 30), ts(1899, 12, 31), 1},    // a Saturday and a Sunday before 1900
        {ageinweeks, ts(1899, 12, 31), ts(1900, 1, 6), 0},
        {ageinweeks, ts(2007, 1, 13), ts(2007, 1, 6), -1},
        {ageinmonths, ts(2007, 1, 31), ts(2007, 2, 1), 1},
        {ageinmonths, ts(2008, 3, 1), ts(2007, 1, 31), -14},
        {ageinyears, ts(2006, 12, 31), ts(2007, 1, 1), 1},
        {ageinyears, ts(2007, 1, 1), ts(2007, 12, 31), 0},
        {ageinhours, ts(2007, 1, 1, 10, 59, 59), ts(2007, 1, 1, 12), 1},
        {ageinhours, ts(2007, 1, 1, 12), ts(2007, 1, 1, 10, 59, 59), -1},
        {ageinhours, ts(1899, 12, 31, 23), ts(1900, 1, 1, 1), 2},
        {ageinminutes, ts(2007, 1, 1, 12, 0, 30), ts(2007, 1, 1, 12), 0},  // -0.5 cut towards zero
        {ageinminutes, ts(2007, 1, 1, 12, 1, 30), ts(2007, 1, 1, 12), -1},
        {ageinseconds, ts(2007, 1, 1), ts(2007, 1, 2, 0, 0, 1), 86401},
        {ageinseconds, ts(2007, 1, 1, 0, 0, 0, 9999), ts(2007, 1, 1, 0, 0, 1), 1},  // fractions play no part
        // Past 68 years the seconds stay at the end of the range.
        {ageinseconds, ts(1900, 1, 1), ts(2000, 1, 1), INT32_MAX},
        {ageinseconds, ts(2000, 1, 1), ts(1900, 1, 1), INT32_MIN},
        {secondsbetween, ts(2000, 1, 1), ts(1900, 1, 1), INT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a.timestamp_date << " -> " << c.b.timestamp_date);
        EXPECT_EQ(age(c.f, c.a, c.b), c.want);
    }
}

// The variants of every unit agree with its plain age.
TEST(DateAges, VariantsFollowThePlainAge) {
    const std::vector<std::pair<ISC_TIMESTAMP, ISC_TIMESTAMP>> pairs = {
        {ts(2007, 1, 1), ts(2007, 1, 1)},
        {ts(1990, 5, 1, 8), ts(2007, 2, 9, 17, 30, 10)},
        {ts(2007, 2, 9, 17, 30, 10), ts(1990, 5, 1, 8)},
        {ts(2007, 1, 1, 12, 0, 30), ts(2007, 1, 1, 12)},
    };
    for (const Family& f : kFamilies) {
        for (auto [a, b] : pairs) {
            SCOPED_TRACE(::testing::Message() << f.unit << " " << a.timestamp_date << " -> " << b.timestamp_date);
            // The plain age is the reference for the checks below. It is dereferenced at once
            // because it has a value for any pair of non-null timestamps, negative ones included.
            const int v = *age(f.plain, a, b);
            // The null variant turns a negative age into NULL, whereas between drops the sign.
            // Zero is not negative and stays 0.
            EXPECT_EQ(age(f.null, a, b), v < 0 ? std::nullopt : std::optional<int>(v));
            EXPECT_EQ(age(f.between, a, b), std::abs(v));
            // Both limits are 0 but switched off, so the age must pass through unchanged, even
            // when it lies outside 0 to 0.
            EXPECT_EQ(limited(f.threshold, a, b, 0, 0, 0, 0), v);
            // The limits are placed relative to v, first just above and then just below it, so one
            // clamp is exercised whatever the sign or size of the age.
            EXPECT_EQ(limited(f.threshold, a, b, v + 1, 1, v + 5, 1), v + 1);
            EXPECT_EQ(limited(f.threshold, a, b, v - 5, 1, v - 1, 1), v - 1);
            EXPECT_EQ(limited(f.thresholdnull, a, b, 0, 0, 0, 0), v < 0 ? std::nullopt : std::optional<int>(v));
        }
    }
}

// The hour, minute and second ages are the difference in that unit, cut towards zero.
TEST(DateAges, ClockAgesAreTheDifferenceCut) {
    ISC_TIMESTAMP a = ts(1899, 12, 30, 5, 17, 41), b = ts(1900, 1, 2, 3, 9, 12);
    for (int i = 0; i < 3000; ++i) {
        // A day has 864000000 ticks of a ten-thousandth of a second. The modulo keeps the time
        // word inside the day, and the different steps, 7777 and 5555 seconds, vary the distance
        // between the two clocks.
        a.timestamp_time = (a.timestamp_time + 7777u * 10000u) % 864000000u;
        b.timestamp_time = (b.timestamp_time + 5555u * 10000u) % 864000000u;
        // Moves the date by -3 to +3 days. The seven steps add up to zero, so b stays between six
        // days before its start and the start itself, and the differences take both signs.
        b.timestamp_date += (i % 7) - 3;
        for (auto [f, unit] : {std::pair<Age2, const char*>{ageinhours, "h"}, {ageinminutes, "m"}, {ageinseconds, "s"}}) {
            // The arguments are swapped on purpose: zeitdifferenz is first minus second, while an
            // age is second minus first.
            const double d = *call<double>(zeitdifferenz, &b, &a, unit);
            ASSERT_EQ(age(f, a, b), static_cast<int>(std::trunc(d))) << unit << " at " << i;
        }
    }
}

TEST(DateAges, LimitsCountOnlyWhenSwitchedOnByOne) {
    const ISC_TIMESTAMP born = ts(1990, 5, 1), today = ts(2007, 2, 9);  // 17 years
    struct Case {
        ISC_LONG lo, lo_on, hi, hi_on;
        int want;
    };
    // A switch counts only when it is exactly 1; 2 and -1 leave the limit off. The row 20 to 10
    // has crossed limits: 17 is below 20, so it is raised to 20, and the upper limit of 10 does
    // not pull it back down.
    for (Case c : {Case{18, 1, 65, 1, 18}, {10, 1, 15, 1, 15}, {10, 0, 15, 1, 15}, {10, 0, 15, 0, 17},
                   {18, 2, 65, 1, 17}, {18, -1, 16, 2, 17}, {20, 1, 10, 1, 20}, {5, 1, 10, 1, 10}}) {
        SCOPED_TRACE(::testing::Message() << c.lo << "," << c.lo_on << "," << c.hi << "," << c.hi_on);
        EXPECT_EQ(limited(ageinyearsthreshold, born, today, c.lo, c.lo_on, c.hi, c.hi_on), c.want);
        EXPECT_EQ(limited(ageinyearsthresholdnull, born, today, c.lo, c.lo_on, c.hi, c.hi_on), c.want);
    }
    // A negative age raised to a lower limit of 0 is no longer NULL.
    EXPECT_EQ(limited(ageindaysthresholdnull, ts(2007, 2, 10), ts(2007, 2, 9), 0, 1, 100, 1), 0);
    // The same dates with the lower limit switched off: the age stays -1 and becomes NULL.
    EXPECT_EQ(limited(ageindaysthresholdnull, ts(2007, 2, 10), ts(2007, 2, 9), 0, 0, 100, 1), std::nullopt);
    // The sign is tested after the limits are applied. The age of 1 is lowered to the upper limit
    // of -3, and that makes the result NULL.
    EXPECT_EQ(limited(ageindaysthresholdnull, ts(2007, 2, 9), ts(2007, 2, 10), -5, 1, -3, 1), std::nullopt);
}

TEST(DateAges, NullVariantsAllocateOnlyForAResult) {
    // The first argument is the later day, so the age is -1 and the null variant has no result to
    // allocate for. Swapping the arguments below gives 1 and one allocation.
    const ISC_TIMESTAMP a = ts(2007, 1, 2), b = ts(2007, 1, 1);
    testing_alloc::calls = 0;
    EXPECT_EQ(ageindaysnull(&a, &b), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
    EXPECT_EQ(age(ageindaysnull, b, a), 1);
    EXPECT_EQ(testing_alloc::calls, 1);
    EXPECT_EQ(testing_alloc::last_size, 32768);
}

TEST(DateAges, DifferenceInAUnitLetter) {
    // The result is the first timestamp minus the second, in the unit asked for.
    auto diff = [](ISC_TIMESTAMP p, ISC_TIMESTAMP q, const char* unit) { return *call<double>(zeitdifferenz, &p, &q, unit); };
    const ISC_TIMESTAMP p = ts(2007, 1, 2), q = ts(2007, 1, 1, 12);
    EXPECT_EQ(diff(p, q, "t"), 0.5);
    EXPECT_EQ(diff(p, q, "h"), 12.0);
    EXPECT_EQ(diff(p, q, "m"), 720.0);
    EXPECT_EQ(diff(p, q, "s"), 43200.0);
    EXPECT_EQ(diff(q, p, "h"), -12.0);
    // The unit is matched as a whole and by case: "hh" does not pass for "h", nor "H" or "T" for
    // the lower-case letter. An unknown unit gives 0.0 and not NULL.
    for (const char* unit : {"x", "H", "", "hh", "T", "d"}) EXPECT_EQ(diff(p, q, unit), 0.0) << unit;
    // Fractions of a second play no part; the days count across 1900.
    EXPECT_EQ(diff(ts(2007, 1, 1, 0, 0, 1, 9999), ts(2007, 1, 1), "s"), 1.0);
    EXPECT_EQ(diff(ts(1900, 1, 1), ts(1899, 12, 31, 18), "t"), 0.25);
    // 60 / 86400 has no exact binary form, so a few units in the last place are allowed here,
    // unlike the exact fractions above.
    EXPECT_DOUBLE_EQ(diff(ts(2007, 1, 1, 0, 1), ts(2007, 1, 1), "t"), 60.0 / 86400.0);
}

TEST(DateAges, EqualityAndOrder) {
    auto eq = [](auto f, ISC_TIMESTAMP a, ISC_TIMESTAMP b) { return *call<ISC_LONG>(f, &a, &b); };
    EXPECT_EQ(eq(equaldate, ts(2007, 2, 9, 8), ts(2007, 2, 9, 23, 59)), 1);
    EXPECT_EQ(eq(equaldatetime, ts(2007, 2, 9, 8), ts(2007, 2, 9, 23, 59)), 0);
    EXPECT_EQ(eq(equaldate, ts(2007, 2, 9), ts(2007, 2, 10)), 0);
    // The two differ only within the same second, by ticks 1 and 9000, and still count as equal.
    EXPECT_EQ(eq(equaldatetime, ts(2007, 2, 9, 8, 0, 0, 1), ts(2007, 2, 9, 8, 0, 0, 9000)), 1);

    auto pick = [](auto f, ISC_TIMESTAMP a, ISC_TIMESTAMP b) { return *call<ISC_TIMESTAMP>(f, &a, &b); };
    // Compares both words including the fraction. The equaldatetime function would not do here,
    // since it ignores the fraction that mindate has to keep.
    auto same = [](ISC_TIMESTAMP x, ISC_TIMESTAMP y) {
        return x.timestamp_date == y.timestamp_date && x.timestamp_time == y.timestamp_time;
    };
    const ISC_TIMESTAMP eight = ts(2007, 2, 9, 8, 0, 0, 1234), nine = ts(2007, 2, 9, 9);
    EXPECT_TRUE(same(pick(mindate, nine, eight), eight));  // the fraction is kept
    EXPECT_TRUE(same(pick(mindate, eight, nine), eight));
    EXPECT_TRUE(same(pick(maxdate, eight, nine), nine));
    EXPECT_TRUE(same(pick(maxdate, nine, eight), nine));
    // Day numbers count from 17 November 1858 as day 0, so a date in 1800 is negative. Compared as
    // unsigned it would look later than any ordinary date.
    const ISC_TIMESTAMP before1858 = ts(1800, 1, 1, 23), later_day = ts(1858, 11, 17, 1);
    EXPECT_TRUE(same(pick(mindate, later_day, before1858), before1858));  // the day compares signed
    EXPECT_TRUE(same(pick(maxdate, later_day, before1858), later_day));
}

}  // namespace
