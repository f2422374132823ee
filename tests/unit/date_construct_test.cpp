// Dates, times and timestamps built from numbers and from other timestamps, Easter Sunday, the
// day-count doubles, and timestamps shifted by clock units, calendar months and years.
#include "date/calendar.h"
#include "entry.h"
#include "frame/entries.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

using I = const ISC_LONG*;
using TS = const ISC_TIMESTAMP*;
using Shift = ISC_TIMESTAMP* (*)(TS, I);


using namespace vexal_test;

namespace {

// A timestamp as isql shows it, with the fraction; "invalid" for a time word past the day.
std::string show(const std::optional<ISC_TIMESTAMP>& t) {
    if (!t) return "NULL";
    // Checked before decoding, so that a time word outside the 864000000 ticks of a day shows up
    // as "invalid" and not as some plausible clock time.
    if (t->timestamp_time >= 864000000u) return "invalid";
    std::tm f{};
    // ISC_TIMESTAMP and ISC_QUAD are both a pair of 32-bit words, date first, which is what the
    // cast relies on. A tm has no field for fractions, so the ticks are taken from the time word
    // below.
    isc_decode_date(reinterpret_cast<const ISC_QUAD*>(&*t), &f);
    char s[64];
    // In a tm the year counts from 1900 and the month from 0, hence the two corrections.
    std::snprintf(s, sizeof s, "%04d-%02d-%02d %02d:%02d:%02d.%04u", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday,
                  f.tm_hour, f.tm_min, f.tm_sec, t->timestamp_time % 10000);
    return s;
}
std::string show_date(const std::optional<ISC_DATE>& d) {
    if (!d) return "NULL";
    std::tm f{};
    isc_decode_sql_date(&*d, &f);
    char s[32];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday);
    return s;
}
std::string show_time(const std::optional<ISC_TIME>& t) {
    if (!t) return "NULL";
    if (*t >= 864000000u) return "invalid";
    char s[32];
    // An hour is 36000000 ticks, a minute 600000 and a second 10000. For 14:30:15 the word is
    // 522150000: 522150000 / 36000000 is 14, 522150000 / 600000 is 870 and leaves 30 modulo 60,
    // and 52215 seconds leave 15.
    std::snprintf(s, sizeof s, "%02u:%02u:%02u.%04u", *t / 36000000u, *t / 600000u % 60, *t / 10000u % 60, *t % 10000);
    return s;
}

// Deduces the result type from what the function returns, so one helper serves functions that give
// a date and functions that give a time. The numbers are passed on in the order given.
template <class Fn, class... A>
auto three(Fn f, ISC_LONG a, ISC_LONG b, ISC_LONG c) { return call<std::remove_pointer_t<decltype(f(&a, &b, &c))>>(f, &a, &b, &c); }
// The meaning of the first three numbers depends on the function: encodetimestamp takes year,
// month, day and r_encodedatetime takes day, month, year.
template <class Fn>
auto six(Fn f, ISC_LONG a, ISC_LONG b, ISC_LONG c, ISC_LONG d, ISC_LONG e, ISC_LONG g) {
    return show(call<ISC_TIMESTAMP>(f, &a, &b, &c, &d, &e, &g));
}
std::string of_ts(ISC_TIMESTAMP* (*f)(TS), ISC_TIMESTAMP t) { return show(call<ISC_TIMESTAMP>(f, &t)); }

TEST(DateConstruct, NullArgumentsGiveNullAndAllocateNothing) {
    const ISC_LONG v = 1;
    // Reset once for the whole test; the check at the end covers all the calls in between.
    testing_alloc::calls = 0;
    for (auto f : {encodedate, encodedatenull}) {
        EXPECT_EQ(f(nullptr, &v, &v), nullptr);
        EXPECT_EQ(f(&v, nullptr, &v), nullptr);
        EXPECT_EQ(f(&v, &v, nullptr), nullptr);
    }
    for (auto f : {encodetime, encodetimenull}) {
        EXPECT_EQ(f(nullptr, &v, &v), nullptr);
        EXPECT_EQ(f(&v, &v, nullptr), nullptr);
    }
    EXPECT_EQ(r_encodedate(&v, &v, nullptr), nullptr);
    for (auto f : {encodetimestamp, r_encodedatetime}) {
        EXPECT_EQ(f(nullptr, &v, &v, &v, &v, &v), nullptr);
        EXPECT_EQ(f(&v, &v, &v, &v, &v, nullptr), nullptr);
    }
    for (auto f : {firstdaymonth, lastdaymonth, striptime, stripdate}) EXPECT_EQ(f(nullptr), nullptr);
    EXPECT_EQ(osterdatum(nullptr), nullptr);
    EXPECT_EQ(datetodouble(nullptr), nullptr);
    EXPECT_EQ(timetodouble(nullptr), nullptr);
    EXPECT_EQ(doubletodate(nullptr), nullptr);
    EXPECT_EQ(doubletotime(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(DateConstruct, DatesFromNumbers) {
    EXPECT_EQ(show_date(three(encodedate, 2007, 2, 29)), "2007-03-01");  // carried by the codec
    EXPECT_EQ(show_date(three(encodedate, 2008, 2, 29)), "2008-02-29");
    // Day 0 is the day before the first of the month, so the date steps back into December of the
    // previous year.
    EXPECT_EQ(show_date(three(encodedate, 2007, 1, 0)), "2006-12-31");
    struct Case { ISC_LONG y, m, d; const char* want; };
    // Unlike encodedate, encodedatenull gives NULL for a day or month outside the calendar instead
    // of carrying it. Year 1 is taken literally, and 29 February passes only in the leap year.
    for (Case c : {Case{2007, 2, 29, "NULL"}, {2007, 4, 31, "NULL"}, {2007, 13, 1, "NULL"}, {2007, 0, 1, "NULL"},
                   {2007, 1, 0, "NULL"}, {2007, 1, 32, "NULL"}, {2007, -1, 1, "NULL"}, {2007, 1, -5, "NULL"},
                   {2008, 2, 29, "2008-02-29"}, {2007, 12, 31, "2007-12-31"}, {1, 1, 1, "0001-01-01"},
                   {INT32_MIN, INT32_MIN, INT32_MIN, "NULL"}}) {
        EXPECT_EQ(show_date(three(encodedatenull, c.y, c.m, c.d)), c.want) << c.y << "-" << c.m << "-" << c.d;
    }
    // The order here is day, month, year, and the result is a full timestamp at midnight, not a
    // bare date.
    ISC_LONG d = 17, m = 5, y = 2007;
    EXPECT_EQ(show(call<ISC_TIMESTAMP>(r_encodedate, &d, &m, &y)), "2007-05-17 00:00:00.0000");
}

TEST(DateConstruct, TimesFromNumbers) {
    EXPECT_EQ(show_time(three(encodetime, 14, 30, 15)), "14:30:15.0000");
    // Fields past the day are reduced into it.
    EXPECT_EQ(show_time(three(encodetime, 25, 0, 1)), "01:00:01.0000");
    // One second before midnight wraps to the end of the day; a time has no date to borrow from.
    EXPECT_EQ(show_time(three(encodetime, 0, 0, -1)), "23:59:59.0000");
    EXPECT_EQ(show_time(three(encodetime, 23, 120, 0)), "01:00:00.0000");
    // INT32_MAX times 3661 is about 7.9e12 seconds, so the sum needs 64 bits. INT32_MAX leaves
    // 11647 modulo 86400; 11647 * 3661 leaves 44467 seconds, which is 12:21:07.
    EXPECT_EQ(show_time(three(encodetime, INT32_MAX, INT32_MAX, INT32_MAX)), "12:21:07.0000");
    struct Case { ISC_LONG h, m, s; const char* want; };
    // A second of -1 is borrowed from the minute, so 5:01:-1 is 05:00:59. Negative minutes are
    // refused even when the total is positive: 1:-59:00 would come to one minute past midnight,
    // but gives NULL.
    for (Case c : {Case{24, 0, 0, "NULL"}, {23, 60, 0, "NULL"}, {23, 0, 60, "NULL"}, {5, 1, -1, "05:00:59.0000"},
                   {-1, 0, 0, "NULL"}, {0, -1, 0, "NULL"}, {23, 59, 59, "23:59:59.0000"}, {0, 0, 0, "00:00:00.0000"},
                   {INT32_MIN, INT32_MIN, INT32_MIN, "NULL"}, {1, -60, 0, "NULL"}, {1, -59, 0, "NULL"}}) {
        EXPECT_EQ(show_time(three(encodetimenull, c.h, c.m, c.s)), c.want) << c.h << ":" << c.m << ":" << c.s;
    }
}

TEST(DateConstruct, TimestampsFromNumbersCarryTheClock) {
    EXPECT_EQ(six(encodetimestamp, 2007, 5, 17, 14, 30, 15), "2007-05-17 14:30:15.0000");
    EXPECT_EQ(six(r_encodedatetime, 17, 5, 2007, 14, 30, 15), "2007-05-17 14:30:15.0000");
    // Here the clock carries into the date, where encodetime would wrap: 25 hours on 31 December
    // is 01:00 on 1 January.
    EXPECT_EQ(six(encodetimestamp, 2007, 12, 31, 25, 0, 0), "2008-01-01 01:00:00.0000");
    EXPECT_EQ(six(encodetimestamp, 2007, 3, 1, -1, 0, 0), "2007-02-28 23:00:00.0000");
    // 86401 seconds are one day and one second, so the result lies two calendar days before 1
    // March.
    EXPECT_EQ(six(encodetimestamp, 2007, 3, 1, 0, 0, -86401), "2007-02-27 23:59:59.0000");
    // Two carries in one call: 29 February 2007 becomes 1 March, and 1440 minutes add another day.
    EXPECT_EQ(six(encodetimestamp, 2007, 2, 29, 0, 1440, 0), "2007-03-02 00:00:00.0000");
    // Day 0 of January is 31 December 2006, and 48 hours later it is 2 January.
    EXPECT_EQ(six(r_encodedatetime, 0, 1, 2007, 48, 0, 0), "2007-01-02 00:00:00.0000");
}

TEST(DateConstruct, FromAnotherTimestamp) {
    const ISC_TIMESTAMP may = ts(2007, 5, 17, 14, 30, 15, 4321);
    // Both month functions set the clock to midnight as well as moving the day.
    EXPECT_EQ(of_ts(firstdaymonth, may), "2007-05-01 00:00:00.0000");
    EXPECT_EQ(of_ts(lastdaymonth, may), "2007-05-31 00:00:00.0000");
    // 2000 is divisible by 400 and is a leap year; 1900 is divisible by 100 only and is not.
    EXPECT_EQ(of_ts(lastdaymonth, ts(2000, 2, 10, 23)), "2000-02-29 00:00:00.0000");
    EXPECT_EQ(of_ts(lastdaymonth, ts(1900, 2, 1)), "1900-02-28 00:00:00.0000");
    EXPECT_EQ(of_ts(striptime, may), "2007-05-17 00:00:00.0000");
    // Without its date the clock is placed on 31 December 1899. The fraction of 4321 ticks is
    // dropped along with the date.
    EXPECT_EQ(of_ts(stripdate, may), "1899-12-31 14:30:15.0000");
    EXPECT_EQ(of_ts(striptime, ts(1, 1, 1, 5)), "0001-01-01 00:00:00.0000");
}

TEST(DateConstruct, EasterSunday) {
    struct Case { ISC_LONG year; const char* want; };
    // Small years are expanded: 0 to 80 fall in 2000 to 2080, 81 to 99 in 1981 to 1999, and -5
    // gives 1995. 1818 and 2285 have the earliest possible date, 22 March; 1943 and 2038 have the
    // latest, 25 April.
    const Case cases[] = {
        {2007, "2007-04-08"}, {7, "2007-04-08"},   {2008, "2008-03-23"}, {2000, "2000-04-23"}, {0, "2000-04-23"},
        {81, "1981-04-19"},   {1981, "1981-04-19"}, {1954, "1954-04-18"}, {-5, "1995-04-16"},  {80, "2080-04-07"},
        {99, "1999-04-04"},   {1818, "1818-03-22"}, {2285, "2285-03-22"}, {2038, "2038-04-25"}, {1943, "1943-04-25"},
        {1700, "1700-04-11"}, {2299, "2299-04-16"}, {2300, "2300-04-08"}, {2400, "2400-04-16"}, {3000, "3000-04-13"},
        {1583, "1583-04-10"}, {2100, "2100-03-28"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        EXPECT_EQ(show(call<ISC_TIMESTAMP>(osterdatum, &c.year)), std::string(c.want) + " 00:00:00.0000");
    }
    // Every year agrees with the anonymous Gregorian algorithm (Meeus, Jones, Butcher).
    for (ISC_LONG y = 100; y < 10000; ++y) {
        // The loop starts at 100 because smaller years are expanded to a century, which this
        // formula does not do. For 2007: a = 12, b = 20, c = 7, d = 5, e = 0, f = 1, g = 6.
        const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
        // Continuing with 2007: h = 252 % 30 = 12, i = 1, k = 3 and l = 19 % 7 = 5.
        const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
        // For 2007 m is 0 and h + l + 114 is 131, so the month is 131 / 31 = 4 and the day 131 %
        // 31 + 1 = 8, the 8 April of the table above.
        const int m = (a + 11 * h + 22 * l) / 451, month = (h + l - 7 * m + 114) / 31;
        const int day = (h + l - 7 * m + 114) % 31 + 1;
        ASSERT_EQ(show(call<ISC_TIMESTAMP>(osterdatum, &y)), show(ts(y, month, day))) << y;
    }
    // For years far outside the calendar only a non-NULL result is required; no particular date is
    // promised.
    for (ISC_LONG y : {INT32_MIN, INT32_MAX, -100000}) EXPECT_NE(call<ISC_TIMESTAMP>(osterdatum, &y), std::nullopt);
}

TEST(DateConstruct, DayCountDoubles) {
    auto to = [](auto f, ISC_TIMESTAMP t) { return *call<double>(f, &t); };
    // Day 0 is 17 November 1858, so noon on it is 0.5. The evening before is day -1 plus 0.75,
    // which makes -0.25.
    EXPECT_EQ(to(datetodouble, ts(1858, 11, 17, 12)), 0.5);
    EXPECT_EQ(to(datetodouble, ts(1858, 11, 16, 18)), -0.25);
    // Six hours are 216000000 ticks and half a second 5000 more, divided by the 864000000 ticks of
    // a day.
    EXPECT_EQ(to(datetodouble, ts(2007, 1, 1, 6, 0, 0, 5000)), 54101 + 216005000.0 / 864000000.0);
    EXPECT_EQ(to(timetodouble, ts(2007, 5, 17, 18)), 0.75);

    auto from = [](auto f, double x) { return show(call<ISC_TIMESTAMP>(f, &x)); };
    EXPECT_EQ(from(doubletodate, 1.75), "1858-11-18 18:00:00.0000");
    // Only the fraction counts for doubletotime; the whole day is dropped and the clock is placed
    // on day 0.
    EXPECT_EQ(from(doubletotime, 1.75), "1858-11-17 18:00:00.0000");
    // A negative fraction borrows a day; a fraction that rounds to a whole day carries.
    EXPECT_EQ(from(doubletodate, -0.25), "1858-11-16 18:00:00.0000");
    // The value is split downwards, not towards zero: -1.5 is day -2 plus half a day.
    EXPECT_EQ(from(doubletodate, -1.5), "1858-11-15 12:00:00.0000");
    EXPECT_EQ(from(doubletotime, -0.25), "1858-11-17 18:00:00.0000");
    // The remainder is within 0.01 tick of a full day, so it rounds to 864000000, which is not a
    // valid time word. It has to become 0, with a day added here and without one in doubletotime.
    EXPECT_EQ(from(doubletodate, 2.0 - 1e-11), "1858-11-19 00:00:00.0000");
    EXPECT_EQ(from(doubletotime, 2.0 - 1e-11), "1858-11-17 00:00:00.0000");
    // The fraction of a second survives, rounded half away from zero.
    EXPECT_EQ(from(doubletodate, 54101 + 216005000.0 / 864000000.0), "2007-01-01 06:00:00.5000");
    // Adds half a tick to noon, which must round up to one whole tick.
    EXPECT_EQ(from(doubletodate, 0.5 + 0.5 / 864000000.0), "1858-11-17 12:00:00.0001");
    // No value that is not a number, and no day past 32 bits.
    for (double x : {std::nan(""), std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                     1e10, -1e10, 2147483648.0, -2147483648.5}) {
        // 2147483648 is one past the largest 32-bit day, and -2147483648.5 splits downwards to a
        // day one below the smallest.
        EXPECT_EQ(from(doubletodate, x), "NULL") << x;
    }
    // A double this large has no fraction, so the time is midnight. The day range does not matter,
    // because the day is not used.
    EXPECT_EQ(from(doubletotime, 1e300), "1858-11-17 00:00:00.0000");
    EXPECT_EQ(from(doubletotime, std::nan("")), "NULL");
    // The round trip keeps every tick.
    for (ISC_TIMESTAMP t : {ts(2007, 1, 1, 6, 0, 0, 1), ts(1858, 11, 16, 23, 59, 59, 9999), ts(9999, 12, 31, 23, 59, 59, 9999)}) {
        // Near the year 9999 neighbouring doubles are about 0.4 of a tick apart, so the stored
        // value can be off by a fraction of a tick. Rounding to the nearest tick restores the
        // original; cutting could lose one.
        const double x = to(datetodouble, t);
        const ISC_TIMESTAMP back = *call<ISC_TIMESTAMP>(doubletodate, &x);
        EXPECT_EQ(back.timestamp_date, t.timestamp_date);
        EXPECT_EQ(back.timestamp_time, t.timestamp_time);
    }
}

TEST(DateConstruct, GenIbDateEncodesFieldsUnchecked) {
    std::tm f{};
    // Year 107 is 2007 and month 1 is February, so the fields name 29 February 2007, which is
    // carried to 1 March and not refused.
    f.tm_year = 107;
    f.tm_mon = 1;
    f.tm_mday = 29;
    f.tm_hour = 10;
    testing_alloc::calls = 0;
    EXPECT_EQ(show(call<ISC_TIMESTAMP>(gen_ib_date, &f)), "2007-03-01 10:00:00.0000");
    EXPECT_EQ(testing_alloc::calls, 1);
}

std::string shift(Shift f, ISC_TIMESTAMP t, ISC_LONG n) { return show(call<ISC_TIMESTAMP>(f, &t, &n)); }

TEST(DateConstruct, ShiftsGiveNullForNullArguments) {
    const ISC_TIMESTAMP t = ts(2007, 1, 1);
    const ISC_LONG n = 1;
    testing_alloc::calls = 0;
    for (Shift f : {addsecond, addminute, addhour, addday, addweek, addmonth, addyear}) {
        EXPECT_EQ(f(nullptr, &n), nullptr);
        EXPECT_EQ(f(&t, nullptr), nullptr);
    }
    EXPECT_EQ(incdate(nullptr, &n, &n, &n), nullptr);
    EXPECT_EQ(incdate(&t, &n, &n, nullptr), nullptr);
    // Nulls each of the seven arguments in turn. The array holds const void* because the first is
    // a timestamp and the rest are numbers.
    for (int i = 0; i < 7; ++i) {
        const void* p[7] = {&t, &n, &n, &n, &n, &n, &n};
        p[i] = nullptr;
        EXPECT_EQ(incdatetime(static_cast<TS>(p[0]), static_cast<I>(p[1]), static_cast<I>(p[2]), static_cast<I>(p[3]),
                              static_cast<I>(p[4]), static_cast<I>(p[5]), static_cast<I>(p[6])),
                  nullptr);
    }
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(DateConstruct, ShiftByClockUnits) {
    struct Case { Shift f; ISC_TIMESTAMP t; ISC_LONG n; const char* want; };
    // Negative amounts borrow across minutes, days, months and leap days. A shift by 0 still
    // clears the fraction. The large amounts need 64-bit seconds: 30000 days are 2592000000
    // seconds and 600000 hours are 2160000000, both above the 32-bit limit of 2147483647.
    const Case cases[] = {
        {addsecond, ts(2007, 5, 17, 10, 5), -60, "2007-05-17 10:04:00.0000"},
        {addsecond, ts(2007, 5, 17, 10, 5), -61, "2007-05-17 10:03:59.0000"},
        {addsecond, ts(2007, 12, 31, 23, 59, 59), 1, "2008-01-01 00:00:00.0000"},
        {addsecond, ts(2007, 5, 17, 10, 5, 0, 1234), 0, "2007-05-17 10:05:00.0000"},  // the fraction goes
        {addminute, ts(2007, 5, 17, 23, 30), 45, "2007-05-18 00:15:00.0000"},
        {addhour, ts(2008, 3, 1, 0, 30), -1, "2008-02-29 23:30:00.0000"},
        {addhour, ts(2007, 3, 1, 0, 30), -1, "2007-02-28 23:30:00.0000"},
        {addday, ts(2006, 12, 31, 10), 1, "2007-01-01 10:00:00.0000"},
        {addday, ts(2006, 12, 31, 10), -365, "2005-12-31 10:00:00.0000"},
        {addday, ts(1900, 3, 1), -1, "1900-02-28 00:00:00.0000"},
        {addweek, ts(2007, 1, 6, 10), -1, "2006-12-30 10:00:00.0000"},
        // Amounts whose seconds leave 32 bits.
        {addday, ts(2000, 1, 1, 12), 30000, "2082-02-19 12:00:00.0000"},
        {addday, ts(2000, 1, 1, 12), -30000, "1917-11-12 12:00:00.0000"},
        {addweek, ts(2000, 1, 1), -5000, "1904-03-05 00:00:00.0000"},
        {addweek, ts(2000, 1, 1), 4000, "2076-08-29 00:00:00.0000"},
        {addhour, ts(2000, 1, 1), 600000, "2068-06-12 00:00:00.0000"},
        {addminute, ts(2000, 1, 1), -40000000, "1923-12-13 05:20:00.0000"},
        {addsecond, ts(2000, 1, 1), INT32_MAX, "2068-01-19 03:14:07.0000"},
        {addsecond, ts(2000, 1, 1), INT32_MIN, "1931-12-13 20:45:52.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.t.timestamp_date << " by " << c.n);
        EXPECT_EQ(shift(c.f, c.t, c.n), c.want);
    }
}

// Each clock unit moves the day number and the time word by exactly its seconds.
TEST(DateConstruct, ClockShiftsAgreeWithTheirSeconds) {
    const ISC_TIMESTAMP start = ts(1899, 12, 31, 13, 14, 15);
    for (auto [f, unit] : {std::pair<Shift, int64_t>{addsecond, 1}, {addminute, 60}, {addhour, 3600},
                           {addday, 86400}, {addweek, 604800}}) {
        for (ISC_LONG n : {-100000, -1441, -1, 0, 1, 59, 3601, 100000}) {
            // Puts the start and the shift on one scale of seconds since day 0. The arithmetic is
            // 64-bit because 100000 weeks are about 6e10 seconds. The start has no fraction, so
            // dividing by 10000 loses nothing.
            const int64_t s = start.timestamp_date * 86400LL + start.timestamp_time / 10000 + n * unit;
            // Floor division keeps the time word inside the day when the sum is negative: -1
            // second is day -1 at 86399 seconds. Ordinary division would give day 0 and a negative
            // time.
            ISC_TIMESTAMP want{static_cast<ISC_DATE>(vexal::date::floor_div(s, 86400)),
                               static_cast<ISC_TIME>(vexal::date::floor_mod(s, 86400) * 10000)};
            EXPECT_EQ(shift(f, start, n), show(want)) << unit << " x " << n;
        }
    }
}

TEST(DateConstruct, MonthsAndYearsClampTheDay) {
    struct Case { Shift f; ISC_TIMESTAMP t; ISC_LONG n; const char* want; };
    // The day is cut to the length of the target month and otherwise kept: 30 January plus six
    // months is 30 July, not the month's last day. With addyear it matters only for 29 February,
    // which stays in 2012 but becomes the 28th in 2009 and in 1900. The clock is kept and the
    // fraction cleared.
    const Case cases[] = {
        {addmonth, ts(2007, 1, 31, 10, 20, 30), 1, "2007-02-28 10:20:30.0000"},
        {addmonth, ts(2008, 1, 31), 1, "2008-02-29 00:00:00.0000"},
        {addmonth, ts(2007, 3, 31), 1, "2007-04-30 00:00:00.0000"},
        {addmonth, ts(2007, 3, 31), -1, "2007-02-28 00:00:00.0000"},
        {addmonth, ts(2006, 12, 15), 2, "2007-02-15 00:00:00.0000"},
        {addmonth, ts(1900, 1, 31), -1, "1899-12-31 00:00:00.0000"},
        {addmonth, ts(1900, 3, 31), -13, "1899-02-28 00:00:00.0000"},
        {addmonth, ts(2000, 5, 31), -1200, "1900-05-31 00:00:00.0000"},
        {addmonth, ts(2007, 8, 31), 1, "2007-09-30 00:00:00.0000"},
        {addmonth, ts(2007, 10, 31), 1, "2007-11-30 00:00:00.0000"},
        {addmonth, ts(2007, 5, 31), 1, "2007-06-30 00:00:00.0000"},
        {addmonth, ts(2007, 1, 30), 6, "2007-07-30 00:00:00.0000"},
        {addyear, ts(2008, 2, 29, 10), 1, "2009-02-28 10:00:00.0000"},
        {addyear, ts(2008, 2, 29), 4, "2012-02-29 00:00:00.0000"},
        {addyear, ts(2008, 2, 29), -108, "1900-02-28 00:00:00.0000"},
        {addyear, ts(2007, 5, 17, 0, 0, 0, 5000), -7, "2000-05-17 00:00:00.0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.t.timestamp_date << " by " << c.n);
        EXPECT_EQ(shift(c.f, c.t, c.n), c.want);
    }
    // Far amounts stay defined.
    for (ISC_LONG n : {INT32_MIN, INT32_MAX}) {
        const ISC_TIMESTAMP t = ts(2007, 1, 31);
        // Only a non-NULL result is asked for; the resulting date is left open, since the amount
        // leads far outside the calendar.
        EXPECT_NE(call<ISC_TIMESTAMP>(addmonth, &t, &n), std::nullopt);
        EXPECT_NE(call<ISC_TIMESTAMP>(addyear, &t, &n), std::nullopt);
    }
}

TEST(DateConstruct, CombinedShiftsApplyMonthsThenYearsThenTheClock) {
    // The amounts come in the order days, months, years, which is not the order in which they are
    // applied.
    auto inc = [](ISC_TIMESTAMP t, ISC_LONG d, ISC_LONG m, ISC_LONG y) { return show(call<ISC_TIMESTAMP>(incdate, &t, &d, &m, &y)); };
    auto inct = [](ISC_TIMESTAMP t, ISC_LONG d, ISC_LONG m, ISC_LONG y, ISC_LONG h, ISC_LONG mi, ISC_LONG s) {
        return show(call<ISC_TIMESTAMP>(incdatetime, &t, &d, &m, &y, &h, &mi, &s));
    };
    EXPECT_EQ(inc(ts(2003, 1, 31), 0, 1, 1), "2004-02-28 00:00:00.0000");  // clamped against 2003
    // Clamped twice: 31 January 2004 plus a month is 29 February 2004, and the year after that has
    // no 29 February. Adding the year first would give the same date here, so it is the case above
    // that settles the order.
    EXPECT_EQ(inc(ts(2004, 1, 31), 0, 1, 1), "2005-02-28 00:00:00.0000");
    // The day is added after the month: 31 January becomes 29 February, then 1 March. Adding the
    // day first would give 1 February and then 1 March as well.
    EXPECT_EQ(inc(ts(2004, 1, 31, 8), 1, 1, 0), "2004-03-01 08:00:00.0000");
    // Four months back is 17 January 2007, a year on is 17 January 2008, and 17 days back is 31
    // December 2007. The fraction of 99 ticks is cleared.
    EXPECT_EQ(inc(ts(2007, 5, 17, 8, 0, 0, 99), -17, -4, 1), "2007-12-31 08:00:00.0000");
    EXPECT_EQ(inc(ts(2000, 1, 1), 30000, 0, 0), "2082-02-19 00:00:00.0000");  // past 32-bit seconds
    // 31 January at noon goes to 28 February, a day later is 1 March at noon, and 12 hours and a
    // second lead into 2 March.
    EXPECT_EQ(inct(ts(2007, 1, 31, 12), 1, 1, 0, 12, 0, 1), "2007-03-02 00:00:01.0000");
    EXPECT_EQ(inct(ts(2007, 1, 1), 0, 0, 0, -1, -1, -1), "2006-12-31 22:58:59.0000");
    // 20000 days are 1728000000 seconds and 200000 hours are 720000000. Each fits in 32 bits but
    // their sum does not, so the addition itself has to be done in 64 bits.
    EXPECT_EQ(inct(ts(2000, 1, 1), 20000, 0, 0, 200000, 0, 0), "2077-07-28 08:00:00.0000");
    const ISC_LONG big = INT32_MAX, small = INT32_MIN;
    const ISC_TIMESTAMP t = ts(2007, 1, 1);
    // With all six amounts at the same extreme the partial sums cannot cancel out. As with the far
    // single shifts, only a non-NULL result is required.
    EXPECT_NE(call<ISC_TIMESTAMP>(incdatetime, &t, &big, &big, &big, &big, &big, &big), std::nullopt);
    EXPECT_NE(call<ISC_TIMESTAMP>(incdatetime, &t, &small, &small, &small, &small, &small, &small), std::nullopt);
}

}  // namespace
