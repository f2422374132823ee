// Date parts: one field of a timestamp, the leap-year and month-length rules, week numbers.
#include "date/calendar.h"
#include "frame/adapter.h"

namespace vexal::date {
namespace {

int32_t second_of(const Tm& t) noexcept { return t.tm_sec; }
int32_t minute_of(const Tm& t) noexcept { return t.tm_min; }
int32_t hour_of(const Tm& t) noexcept { return t.tm_hour; }
int32_t day_of_month(const Tm& t) noexcept { return t.tm_mday; }
// The decoded month counts from 0, so December (11) gives 12.
int32_t month_of(const Tm& t) noexcept { return t.tm_mon + 1; }
// Integer division groups the zero-based months by three: March (2) gives 1, April (3) gives 2.
int32_t quarter_of(const Tm& t) noexcept { return t.tm_mon / 3 + 1; }
int32_t year_of(const Tm& t) noexcept { return t.tm_year + 1900; }
int32_t day_of_year(const Tm& t) noexcept { return t.tm_yday + 1; }
int32_t yearday(const Tm& t) noexcept { return t.tm_yday; }
int32_t day_of_week(const Tm& t) noexcept { return t.tm_wday + 1; }
int32_t weekday(const Tm& t) noexcept { return t.tm_wday; }
// Only Sunday moves, from 0 to 7; Monday to Saturday are already 1 to 6.
int32_t dow_monday_first(const Tm& t) noexcept { return t.tm_wday == 0 ? 7 : t.tm_wday; }
// The century rule needs the full year: 1900 is no leap year, yet its tm_year of 0 would pass as
// one.
int32_t leap_of(const Tm& t) noexcept { return is_leap(t.tm_year + 1900) ? 1 : 0; }
int32_t leap_year(int32_t year) noexcept { return is_leap(year) ? 1 : 0; }
int32_t month_length(int32_t month, int32_t year) noexcept { return days_of_month(month, year); }
// Takes the year first, the reverse of month_length; swapped arguments would still compile.
int32_t last_day(int32_t year, int32_t month) noexcept { return days_of_month(month, year); }

// Week 1 holds 1 January; the count never passes into another year.
int32_t simple_week(const Tm& t) noexcept {
    // Weekday of 1 January, Sunday being 0; the + 7 keeps the dividend positive. Wednesday 10
    // January (3, 9) gives 1, a Monday.
    const int32_t j = (t.tm_wday - (t.tm_yday % 7) + 7) % 7;
    // The quotient counts the Sundays up to the date; a year not starting on Sunday adds its
    // partial first week. 10 January above gives 13 / 7 + 1 = 2.
    return (t.tm_yday + 7 - t.tm_wday) / 7 + (j != 0 ? 1 : 0);
}
int32_t week_number(const Tm& t) noexcept { return week_of_year(t).week; }
// Pair this year with week_number, not year_of: Friday 1 January 2021 lies in week 53 of 2020.
int32_t week_year(const Tm& t) noexcept { return week_of_year(t).year; }
void year_and_week(Writer& out, const Tm& t) noexcept {
    const YearWeek w = week_of_year(t);
    out.put_int(w.year);
    // Width 2 keeps the week at two digits, so week 5 of 2021 reads 202105.
    out.put_int(w.week, 2);
}
int32_t days_since_1900(const Tm& t) noexcept { return dtime(t); }
// The fraction of the second in ten-thousandths, read from the time word (the codec drops it).
int32_t fraction_of_second(Timestamp ts) noexcept {
    // A day's 864,000,000 ticks fit the signed cast; half a second gives 5000.
    return static_cast<int32_t>(ts.timestamp_time) % 10000;
}

}  // namespace
}  // namespace vexal::date

using namespace vexal;

// The digit in the macro name counts the SQL arguments; the Writer of year_and_week is not one.
VEXAL_FUNCTION1(second, date::second_of)
VEXAL_FUNCTION1(minute, date::minute_of)
VEXAL_FUNCTION1(hour, date::hour_of)
VEXAL_FUNCTION1(dayofmonth, date::day_of_month)
VEXAL_FUNCTION1(month, date::month_of)
VEXAL_FUNCTION1(quarter, date::quarter_of)
VEXAL_FUNCTION1(year, date::year_of)
VEXAL_FUNCTION1(dayofyear, date::day_of_year)
VEXAL_FUNCTION1(r_yearday, date::yearday)
VEXAL_FUNCTION1(dayofweek, date::day_of_week)
VEXAL_FUNCTION1(r_weekday, date::weekday)
VEXAL_FUNCTION1(r_dow, date::dow_monday_first)
VEXAL_FUNCTION1(isleapyear, date::leap_of)
VEXAL_FUNCTION1(r_isleapyear, date::leap_year)
VEXAL_FUNCTION2(daysofmonth, date::month_length)
VEXAL_FUNCTION2(lastday, date::last_day)
VEXAL_FUNCTION1(week, date::simple_week)
VEXAL_FUNCTION1(weekofyear, date::week_number)
VEXAL_FUNCTION1(yearofyear, date::week_year)
VEXAL_FUNCTION1(woy, date::year_and_week)
VEXAL_FUNCTION1(dtime, date::days_since_1900)
VEXAL_FUNCTION1(millisecond, date::fraction_of_second)
