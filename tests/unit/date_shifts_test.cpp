// Timestamps shifted by clock units, calendar months and years, and all at once.
#include "date_functions/calendar.h"
#include "entry.h"

#include <cstdint>
#include <cstdio>
#include <string>

using I = const ISC_LONG*;
using TS = const ISC_TIMESTAMP*;
using Shift = ISC_TIMESTAMP* (*)(TS, I);

extern "C" {
// Declared by hand with C linkage, where the linker does not compare parameter types. A change to
// an entry point's parameters must be repeated here, or the calls go wrong without an error.
ISC_TIMESTAMP* addsecond(TS, I);
ISC_TIMESTAMP* addminute(TS, I);
ISC_TIMESTAMP* addhour(TS, I);
ISC_TIMESTAMP* addday(TS, I);
ISC_TIMESTAMP* addweek(TS, I);
ISC_TIMESTAMP* addmonth(TS, I);
ISC_TIMESTAMP* addyear(TS, I);
// The amounts are days, months, years, in that order, and incdatetime adds hours, minutes and
// seconds after them.
ISC_TIMESTAMP* incdate(TS, I, I, I);
ISC_TIMESTAMP* incdatetime(TS, I, I, I, I, I, I);
}

using namespace vexal_test;

namespace {

// Turns a result into text so that a mismatch reads as dates and NULL compares like a value. The
// fraction is taken from the time word because the decoded calendar fields stop at whole seconds.
std::string show(const std::optional<ISC_TIMESTAMP>& t) {
    if (!t) return "NULL";
    std::tm f{};
    isc_decode_date(reinterpret_cast<const ISC_QUAD*>(&*t), &f);
    char s[64];
    std::snprintf(s, sizeof s, "%04d-%02d-%02d %02d:%02d:%02d.%04u", f.tm_year + 1900, f.tm_mon + 1, f.tm_mday,
                  f.tm_hour, f.tm_min, f.tm_sec, t->timestamp_time % 10000);
    return s;
}
// The two addresses point at this function's own parameters, which live until the call has
// returned.
std::string shift(Shift f, ISC_TIMESTAMP t, ISC_LONG n) { return show(call<ISC_TIMESTAMP>(f, &t, &n)); }

TEST(DateShifts, NullArgumentsGiveNullAndAllocateNothing) {
    const ISC_TIMESTAMP t = ts(2007, 1, 1);
    const ISC_LONG n = 1;
    testing_alloc::calls = 0;
    // These seven share one signature, so a single loop covers both null positions for each.
    for (Shift f : {addsecond, addminute, addhour, addday, addweek, addmonth, addyear}) {
        EXPECT_EQ(f(nullptr, &n), nullptr);
        EXPECT_EQ(f(&t, nullptr), nullptr);
    }
    EXPECT_EQ(incdate(nullptr, &n, &n, &n), nullptr);
    EXPECT_EQ(incdate(&t, &n, &n, nullptr), nullptr);
    for (int i = 0; i < 7; ++i) {
        // The array is rebuilt on each pass, so exactly one pointer is null at a time and each of
        // the seven positions is tried alone.
        const void* p[7] = {&t, &n, &n, &n, &n, &n, &n};
        p[i] = nullptr;
        EXPECT_EQ(incdatetime(static_cast<TS>(p[0]), static_cast<I>(p[1]), static_cast<I>(p[2]), static_cast<I>(p[3]),
                              static_cast<I>(p[4]), static_cast<I>(p[5]), static_cast<I>(p[6])),
                  nullptr);
    }
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(DateShifts, ClockUnits) {
    // Each row starts at t, moves by n units and expects the full text. The shifts carry across
    // minutes, midnight, month ends and 29 February, and the fraction is dropped even when n is 0.
    // The large amounts overflow if multiplied in 32 bits: 30000 days are 2592000000 seconds,
    // above 2147483647.
    struct Case { Shift f; ISC_TIMESTAMP t; ISC_LONG n; const char* want; };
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
        // Names the start day and the amount, since the compared texts show only where the shift
        // ended.
        SCOPED_TRACE(::testing::Message() << c.t.timestamp_date << " by " << c.n);
        EXPECT_EQ(shift(c.f, c.t, c.n), c.want);
    }
}

// Each clock unit moves the day number and the time word by exactly its seconds.
TEST(DateShifts, ClockUnitsAgreeWithTheirSeconds) {
    // The date is close enough to day 0 of the server's calendar, 17 November 1858, that 100000
    // days back gives a negative day number.
    const ISC_TIMESTAMP start = ts(1899, 12, 31, 13, 14, 15);
    for (auto [f, unit] : {std::pair<Shift, int64_t>{addsecond, 1}, {addminute, 60}, {addhour, 3600},
                           {addday, 86400}, {addweek, 604800}}) {
        // Amounts just past a boundary: 1441 minutes are a day and a minute, 3601 seconds an hour
        // and a second.
        for (ISC_LONG n : {-100000, -1441, -1, 0, 1, 59, 3601, 100000}) {
            // Works in 64 bits, as 100000 weeks are 60480000000 seconds. The division by 10000
            // turns the time word into whole seconds.
            const int64_t s = start.timestamp_date * 86400LL + start.timestamp_time / 10000 + n * unit;
            // Flooring keeps the time word between midnight and midnight when s is negative. For s
            // = -1 it gives day -1 at 23:59:59, where plain division would give day 0 and a
            // negative time.
            ISC_TIMESTAMP want{static_cast<ISC_DATE>(vexal::date::floor_div(s, 86400)),
                               static_cast<ISC_TIME>(vexal::date::floor_mod(s, 86400) * 10000)};
            EXPECT_EQ(shift(f, start, n), show(want)) << unit << " x " << n;
        }
    }
}

// The day is kept where the target month has it and otherwise becomes that month's last day: 31
// January 2007 plus one month is 28 February, while 30 January plus six stays the 30th. The time
// of day is kept, but a half-second fraction is dropped and not rounded up.
TEST(DateShifts, MonthsAndYearsClampTheDay) {
    struct Case { Shift f; ISC_TIMESTAMP t; ISC_LONG n; const char* want; };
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
        EXPECT_NE(call<ISC_TIMESTAMP>(addmonth, &t, &n), std::nullopt);
        EXPECT_NE(call<ISC_TIMESTAMP>(addyear, &t, &n), std::nullopt);
    }
}

// The order shows in the results, because the day is clamped after the months and again after the
// years.
TEST(DateShifts, CombinedShiftsApplyMonthsThenYearsThenTheClock) {
    auto inc = [](ISC_TIMESTAMP t, ISC_LONG d, ISC_LONG m, ISC_LONG y) { return show(call<ISC_TIMESTAMP>(incdate, &t, &d, &m, &y)); };
    auto inct = [](ISC_TIMESTAMP t, ISC_LONG d, ISC_LONG m, ISC_LONG y, ISC_LONG h, ISC_LONG mi, ISC_LONG s) {
        return show(call<ISC_TIMESTAMP>(incdatetime, &t, &d, &m, &y, &h, &mi, &s));
    };
    EXPECT_EQ(inc(ts(2003, 1, 31), 0, 1, 1), "2004-02-28 00:00:00.0000");  // clamped against 2003
    // 31 January 2004 becomes 29 February by the month, then 28 February 2005 by the year.
    EXPECT_EQ(inc(ts(2004, 1, 31), 0, 1, 1), "2005-02-28 00:00:00.0000");
    EXPECT_EQ(inc(ts(2004, 1, 31, 8), 1, 1, 0), "2004-03-01 08:00:00.0000");
    // Four months back is 17 January 2007, a year on is 17 January 2008, and 17 days back is 31
    // December 2007. Taking the days first would end on 30 December.
    EXPECT_EQ(inc(ts(2007, 5, 17, 8, 0, 0, 99), -17, -4, 1), "2007-12-31 08:00:00.0000");
    EXPECT_EQ(inc(ts(2000, 1, 1), 30000, 0, 0), "2082-02-19 00:00:00.0000");  // past 32-bit seconds
    // The month gives 28 February at noon; one day, twelve hours and one second then lead to 2
    // March.
    EXPECT_EQ(inct(ts(2007, 1, 31, 12), 1, 1, 0, 12, 0, 1), "2007-03-02 00:00:01.0000");
    EXPECT_EQ(inct(ts(2007, 1, 1), 0, 0, 0, -1, -1, -1), "2006-12-31 22:58:59.0000");
    // 20000 days and 200000 hours each fit 32 bits as seconds, 1728000000 and 720000000, but their
    // sum does not.
    EXPECT_EQ(inct(ts(2000, 1, 1), 20000, 0, 0, 200000, 0, 0), "2077-07-28 08:00:00.0000");
    const ISC_LONG big = INT32_MAX, small = INT32_MIN;
    const ISC_TIMESTAMP t = ts(2007, 1, 1);
    // All six amounts at their extremes together, so the months, the years and the summed clock
    // part are each pushed to the limit. A result must still come back.
    EXPECT_NE(call<ISC_TIMESTAMP>(incdatetime, &t, &big, &big, &big, &big, &big, &big), std::nullopt);
    EXPECT_NE(call<ISC_TIMESTAMP>(incdatetime, &t, &small, &small, &small, &small, &small, &small), std::nullopt);
}

}  // namespace
