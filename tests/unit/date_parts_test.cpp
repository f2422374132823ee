// Date parts, leap years, month lengths, week numbers and the day count since 1900.
#include "date/calendar.h"
#include "entry.h"
#include "frame/entries.h"

#include <cstdint>


using namespace vexal_test;
namespace date = vexal::date;

namespace {

using TsFn = ISC_LONG* (*)(const ISC_TIMESTAMP*);

// Dereferences the optional, so a result must exist; null timestamps are tested by direct calls
// instead.
int part(TsFn f, ISC_TIMESTAMP t) { return *call<ISC_LONG>(f, &t); }
int part(TsFn f, int y, int m, int d, int h = 0, int mi = 0, int s = 0) { return part(f, ts(y, m, d, h, mi, s)); }
// Passes a and b on in the order given, which matters because daysofmonth takes the month first
// and lastday the year first.
int two(ISC_LONG* (*f)(const ISC_LONG*, const ISC_LONG*), ISC_LONG a, ISC_LONG b) { return *call<ISC_LONG>(f, &a, &b); }

TEST(DateParts, NullTimestampGivesNullForEveryFunction) {
    testing_alloc::calls = 0;
    for (TsFn f : {second, minute, hour, dayofmonth, month, quarter, year, dayofyear, r_yearday, dayofweek,
                   r_weekday, r_dow, isleapyear, week, weekofyear, yearofyear, dtime, millisecond}) {
        EXPECT_EQ(f(nullptr), nullptr);
    }
    // woy returns text, so it does not fit the TsFn list above and is checked on its own.
    EXPECT_EQ(woy(nullptr), nullptr);
    // A valid value for the other argument, so that each call below has exactly one null.
    const ISC_LONG y = 2000;
    EXPECT_EQ(r_isleapyear(nullptr), nullptr);
    EXPECT_EQ(daysofmonth(nullptr, &y), nullptr);
    EXPECT_EQ(daysofmonth(&y, nullptr), nullptr);
    EXPECT_EQ(lastday(nullptr, &y), nullptr);
    EXPECT_EQ(lastday(&y, nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(DateParts, FieldsOfOneTimestamp) {
    const ISC_TIMESTAMP t = ts(2007, 1, 6, 12, 34, 56, 1234);  // a Saturday
    EXPECT_EQ(part(second, t), 56);
    EXPECT_EQ(part(minute, t), 34);
    EXPECT_EQ(part(hour, t), 12);
    EXPECT_EQ(part(dayofmonth, t), 6);
    EXPECT_EQ(part(month, t), 1);
    EXPECT_EQ(part(year, t), 2007);
    EXPECT_EQ(part(dayofweek, t), 7);
    EXPECT_EQ(part(r_weekday, t), 6);
    EXPECT_EQ(part(r_dow, t), 6);
    // Despite its name, millisecond returns the fraction in ten-thousandths of a second, from 0 to
    // 9999.
    EXPECT_EQ(part(millisecond, t), 1234);
}

TEST(DateParts, WeekdayNumberings) {
    // Sunday 7 January 2007.
    EXPECT_EQ(part(r_dow, 2007, 1, 7), 7);
    EXPECT_EQ(part(dayofweek, 2007, 1, 7), 1);
    EXPECT_EQ(part(r_weekday, 2007, 1, 7), 0);
    EXPECT_EQ(part(r_dow, 2007, 1, 8), 1);
}

TEST(DateParts, YeardayQuarterAndLeapYears) {
    EXPECT_EQ(part(dayofyear, 2004, 12, 31), 366);
    // r_yearday counts from 0 and dayofyear from 1, so the last day of a leap year is 365 here and
    // 366 above.
    EXPECT_EQ(part(r_yearday, 2004, 12, 31), 365);
    EXPECT_EQ(part(dayofyear, 2005, 1, 1), 1);
    EXPECT_EQ(part(quarter, 2007, 3, 31), 1);
    EXPECT_EQ(part(quarter, 2007, 4, 1), 2);
    EXPECT_EQ(part(quarter, 2007, 12, 31), 4);
    EXPECT_EQ(part(isleapyear, 2000, 6, 1), 1);
    EXPECT_EQ(part(isleapyear, 1900, 6, 1), 0);
    // r_isleapyear takes a bare year number, not a timestamp, so zero and negative years can be
    // tested. The Gregorian rule carries on below zero: -4 is a leap year, -100 is not.
    for (auto [y, leap] : {std::pair{0, 1}, {2000, 1}, {1900, 0}, {2100, 0}, {2004, 1}, {-4, 1}, {-100, 0}}) {
        ISC_LONG v = y;
        EXPECT_EQ(*call<ISC_LONG>(r_isleapyear, &v), leap) << y;
    }
}

TEST(DateParts, MonthLengths) {
    struct Case { int month, year, days; };
    // Months outside 1 to 12 give 31 days rather than null or an error.
    for (Case c : {Case{2, 1900, 28}, {2, 2000, 29}, {2, 2004, 29}, {2, 2005, 28}, {13, 2004, 31}, {0, 2004, 31},
                   {-1, 2004, 31}, {4, 2004, 30}, {11, 2004, 30}, {12, 2004, 31}}) {
        EXPECT_EQ(two(daysofmonth, c.month, c.year), c.days) << c.month << "/" << c.year;
        EXPECT_EQ(two(lastday, c.year, c.month), c.days) << c.year << "/" << c.month;
    }
}

TEST(DateParts, WeekNumbers) {
    struct Case { int y, m, d, week, week_year, simple; const char* woy; };
    // Weeks start on Sunday. In week and week_year, the week holding 1 January belongs to the new
    // year only if at least four of its days do: 1 January 2009, a Thursday, leaves three days and
    // stays in week 53 of 2008. The simple number ignores this and starts at 1 on every 1 January.
    // In 2000 that day was a Saturday and formed week 1 alone, so 31 December reaches week 54.
    const Case cases[] = {
        {2007, 1, 6, 1, 2007, 1, "200701"},    // Saturday
        {2007, 1, 7, 2, 2007, 2, "200702"},    // Sunday
        {2004, 12, 31, 52, 2004, 53, "200452"},
        {2005, 1, 1, 52, 2004, 1, "200452"},
        {2000, 12, 31, 1, 2001, 54, "200101"},  // leap year that began on a Saturday
        {2000, 1, 1, 52, 1999, 1, "199952"},
        {1998, 12, 31, 52, 1998, 53, "199852"},  // 1 January a Thursday
        {2003, 12, 31, 53, 2003, 53, "200353"},  // 1 January a Wednesday
        {2009, 1, 1, 53, 2008, 1, "200853"},   // 1 January a Thursday
        {2009, 12, 31, 52, 2009, 53, "200952"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.y << "-" << c.m << "-" << c.d);
        ISC_TIMESTAMP t = ts(c.y, c.m, c.d);
        EXPECT_EQ(part(weekofyear, t), c.week);
        EXPECT_EQ(part(yearofyear, t), c.week_year);
        EXPECT_EQ(part(week, t), c.simple);
        EXPECT_EQ(call_text(woy, &t), c.woy);
    }
}

TEST(DateParts, WeeksOfEveryDayAreConsistent) {
    // Across 400 years: the week number goes up one each Sunday, or restarts at 1.
    ISC_TIMESTAMP t = ts(1899, 12, 31);
    int prev_week = part(weekofyear, t), prev_year = part(yearofyear, t);
    // 146097 days are 400 Gregorian years, 400 * 365 + 97 leap days, after which the calendar
    // repeats. The walk starts on a Sunday.
    for (int i = 1; i < 146097; ++i) {
        // The date word counts days, so adding one moves to the next day without encoding it
        // again.
        t.timestamp_date += 1;
        const int w = part(weekofyear, t), y = part(yearofyear, t);
        if (part(r_weekday, t) == 0) {
            // Restarting at 1 is accepted only together with a step of one in the week year, so
            // the two functions must change over on the same Sunday.
            const bool next = (w == prev_week + 1 && y == prev_year) || (w == 1 && y == prev_year + 1);
            ASSERT_TRUE(next) << t.timestamp_date << ": " << prev_year << "/" << prev_week << " -> " << y << "/" << w;
        } else {
            // Between Sundays nothing may change, not even when 1 January falls in midweek.
            ASSERT_EQ(w, prev_week);
            ASSERT_EQ(y, prev_year);
        }
        prev_week = w;
        prev_year = y;
    }
}

TEST(DateParts, DayCountSince1900) {
    EXPECT_EQ(part(dtime, 1900, 1, 1), 0);
    // January's 31 days and February's 28 make 59, as 1900 is not a leap year.
    EXPECT_EQ(part(dtime, 1900, 3, 1), 59);
    EXPECT_EQ(part(dtime, 1900, 12, 31), 364);
    // 100 * 365 days plus 24 leap days.
    EXPECT_EQ(part(dtime, 2000, 1, 1), 36524);
    EXPECT_EQ(part(dtime, 1899, 12, 31), -1);
    EXPECT_EQ(part(dtime, 1899, 1, 1), -365);
    EXPECT_EQ(part(dtime, 1, 1, 1), -693595);
    // From 1900 on: the sum of year lengths, month lengths and days.
    for (int y : {1900, 1901, 1999, 2000, 2024, 9999}) {
        int sum = 0;
        for (int k = 1900; k < y; ++k) sum += date::is_leap(k) ? 366 : 365;
        for (int m = 1; m < 3; ++m) sum += date::days_of_month(m, y);
        // 1 January 1900 is day 0, so the 5th adds 4 to the full months before it: 5 March 1900 is
        // 31 + 28 + 4 = 63.
        EXPECT_EQ(part(dtime, y, 3, 5), sum + 4) << y;
    }
    // One a day, across 1900.
    ISC_TIMESTAMP t = ts(1890, 1, 1, 23, 59, 59);
    int prev = part(dtime, t);
    for (int i = 0; i < 7000; ++i) {
        t.timestamp_date += 1;
        const int now = part(dtime, t);
        ASSERT_EQ(now, prev + 1);
        prev = now;
    }
}

TEST(DateParts, FractionReadFromTheTimeWord) {
    ISC_TIMESTAMP t{};
    // Set directly, without the codec: the fraction is the time word modulo 10000, here 1234. The
    // next value, 863999999, is the last unit of a day.
    t.timestamp_time = 456781234;
    EXPECT_EQ(part(millisecond, t), 1234);
    t.timestamp_time = 863999999;
    EXPECT_EQ(part(millisecond, t), 9999);
    EXPECT_EQ(part(millisecond, 2007, 1, 1), 0);
}

}  // namespace
