// Dates, times and timestamps built from numbers or from another timestamp, the date of Easter
// Sunday, the conversions between timestamps and day-count doubles, and timestamps shifted by
// seconds, minutes, hours, days and weeks (one shift in seconds behind all of them), by calendar
// months and years, and by all of these at once.
#include "date/calendar.h"
#include "frame/adapter.h"
#include "num/rounding.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace vexal::date {
namespace {

// Year, month and day for the codec, unchecked; the offsets wrap rather than overflow.
Tm date_fields(int32_t year, int32_t month, int32_t day) noexcept {
    Tm t{};
    t.tm_year = static_cast<int32_t>(static_cast<uint32_t>(year) - 1900u);
    t.tm_mon = static_cast<int32_t>(static_cast<uint32_t>(month) - 1u);
    t.tm_mday = day;
    return t;
}

int64_t clock_seconds(int32_t hour, int32_t minute, int32_t second) noexcept {
    return hour * 3600LL + minute * 60LL + second;
}

// ---- from numbers ---------------------------------------------------------------------------

SqlDate encode_date(int32_t year, int32_t month, int32_t day) noexcept {
    return {codec::encode_date(date_fields(year, month, day))};
}

// Fields that the codec would carry into a neighbouring month are no date.
std::optional<SqlDate> encode_date_or_null(int32_t year, int32_t month, int32_t day) noexcept {
    if (month > 12 || day > 31) return std::nullopt;
    const Tm fields = date_fields(year, month, day);
    const ISC_DATE d = codec::encode_date(fields);
    if (codec::decode_date(d).tm_mon != fields.tm_mon) return std::nullopt;
    return SqlDate{d};
}

// A time of day: fields past either end of the day are reduced into it.
SqlTime encode_time(int32_t hour, int32_t minute, int32_t second) noexcept {
    return {static_cast<ISC_TIME>(floor_mod(clock_seconds(hour, minute, second), 86400)) * kTicksPerSecond};
}

// Only the upper bounds are tested; a field below zero passes when the codec's time still falls
// in the hour given ((5, 1, -1) is 05:00:59). The ticks wrap as the codec's 32 bits do.
std::optional<SqlTime> encode_time_or_null(int32_t hour, int32_t minute, int32_t second) noexcept {
    if (hour > 23 || minute > 59 || second > 59) return std::nullopt;
    const uint32_t secs = (static_cast<uint32_t>(hour) * 60u + static_cast<uint32_t>(minute)) * 60u +
                          static_cast<uint32_t>(second);
    const ISC_TIME ticks = secs * kTicksPerSecond;
    if (codec::decode_time(ticks).tm_hour != hour) return std::nullopt;
    return SqlTime{ticks};
}

// The date through the codec, the time of day carried into it (hour 25 is 01:00 the next day).
Timestamp encode_timestamp(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                           int32_t second) noexcept {
    return make_timestamp(codec::encode_date(date_fields(year, month, day)), clock_seconds(hour, minute, second));
}
Timestamp encode_timestamp_dmy(int32_t day, int32_t month, int32_t year, int32_t hour, int32_t minute,
                               int32_t second) noexcept {
    return encode_timestamp(year, month, day, hour, minute, second);
}
Timestamp encode_date_dmy(int32_t day, int32_t month, int32_t year) noexcept {
    return encode_timestamp(year, month, day, 0, 0, 0);
}

// ---- from another timestamp -----------------------------------------------------------------

Timestamp midnight_of(const Tm& t, int32_t day) noexcept {
    return make_timestamp(day_number(t.tm_year + 1900LL, t.tm_mon + 1LL, day), 0);
}
Timestamp first_day_of_month(const Tm& t) noexcept { return midnight_of(t, 1); }
Timestamp last_day_of_month(const Tm& t) noexcept { return midnight_of(t, days_of_tm_month(t)); }
Timestamp strip_time(const Tm& t) noexcept { return midnight_of(t, t.tm_mday); }
// Day 0 of January 1900, as the codec reads it: 31 December 1899.
Timestamp strip_date(const Tm& t) noexcept { return make_timestamp(day_number(1899, 12, 31), seconds_of_day(t)); }

// Gauss's rule for the Gregorian Easter, with the century terms computed, so it holds for every
// year. Two-digit years are taken as 1981 to 2080 (and anything below 81 as the year + 2000).
Timestamp easter_sunday(int32_t year) noexcept {
    int64_t y = year;
    if (y <= 99) y += y > 80 ? 1900 : 2000;
    const int64_t k = floor_div(y, 100);
    const int64_t m = floor_mod(15 + k - floor_div(13 + 8 * k, 25) - floor_div(k, 4), 30);
    const int64_t n = floor_mod(4 + k - floor_div(k, 4), 7);
    const int64_t a = floor_mod(y, 19), b = floor_mod(y, 4), c = floor_mod(y, 7);
    const int64_t d = (19 * a + m) % 30;
    const int64_t e = (2 * b + 4 * c + 6 * d + n) % 7;
    int64_t month = 3, day = d + e + 22;
    if (d + e > 9) {
        month = 4;
        day = d + e - 9;
        if (day == 26) day = 19;
        else if (day == 25 && d == 28 && e == 6 && a > 10) day = 18;
    }
    return make_timestamp(day_number(y, month, day), 0);
}

// ---- day-count doubles ----------------------------------------------------------------------

double to_day_count(Timestamp t) noexcept {
    return static_cast<double>(t.timestamp_date) + static_cast<double>(t.timestamp_time) / kTicksPerDay;
}
double time_to_day_fraction(Timestamp t) noexcept { return static_cast<double>(t.timestamp_time) / kTicksPerDay; }

// The whole part is the day, the fraction rounded to ten-thousandths of a second is the time;
// a negative fraction borrows from the day and a fraction that rounds to a whole day carries
// into the next. No timestamp holds a value that is not a number or whose day leaves 32 bits.
struct DayAndTicks {
    double day;
    int64_t ticks;
};
std::optional<DayAndTicks> split_day_count(double x) noexcept {
    if (!std::isfinite(x)) return std::nullopt;
    const double day = std::trunc(x);
    const int64_t ticks = static_cast<int64_t>(num::round_half_away((x - day) * kTicksPerDay, 0));
    return DayAndTicks{day, ticks};
}
std::optional<Timestamp> from_day_count(double x) noexcept {
    const auto s = split_day_count(x);
    if (!s || s->day < INT32_MIN || s->day > INT32_MAX) return std::nullopt;
    const int64_t day = static_cast<int64_t>(s->day) + floor_div(s->ticks, kTicksPerDayU);
    if (day < INT32_MIN || day > INT32_MAX) return std::nullopt;
    return Timestamp{static_cast<ISC_DATE>(day), static_cast<ISC_TIME>(floor_mod(s->ticks, kTicksPerDayU))};
}
// The time of day alone, on day 0.
std::optional<Timestamp> from_day_fraction(double x) noexcept {
    const auto s = split_day_count(x);
    if (!s) return std::nullopt;
    return Timestamp{0, static_cast<ISC_TIME>(floor_mod(s->ticks, kTicksPerDayU))};
}

// ---- shifts ---------------------------------------------------------------------------------

// The one shift by seconds. Amounts are 64-bit, so no product of an SQL integer overflows; the
// fraction of a second is dropped, as for every timestamp built from fields.
Timestamp shift_seconds(const Timestamp& t, int64_t amount) noexcept {
    return make_timestamp(t.timestamp_date, static_cast<int64_t>(t.timestamp_time / kTicksPerSecond) + amount);
}

template <int64_t Seconds>
Timestamp shift_by(Timestamp t, int32_t n) noexcept {
    return shift_seconds(t, n * Seconds);
}

// Calendar months, then years; the day is clamped to the month reached, first by the months
// (against the year they reach), then by the years (only 29 February can become 28).
Timestamp step_months_years(const Tm& t, int32_t months, int32_t years) noexcept {
    const int64_t total = 12 * (t.tm_year + 1900LL) + t.tm_mon + months;
    int64_t year = floor_div(total, 12);
    const int64_t month = floor_mod(total, 12) + 1;
    int64_t day = t.tm_mday;
    if (month == 2 && day > 28) day = is_leap(year) ? 29 : 28;
    else if ((month == 4 || month == 6 || month == 9 || month == 11) && day > 30) day = 30;
    year += years;
    if (month == 2 && day > 28 && !is_leap(year)) day = 28;
    return make_timestamp(day_number(year, month, day), seconds_of_day(t));
}

Timestamp add_months(const Tm& t, int32_t n) noexcept { return step_months_years(t, n, 0); }
Timestamp add_years(const Tm& t, int32_t n) noexcept { return step_months_years(t, 0, n); }

Timestamp increment_date(const Tm& t, int32_t days, int32_t months, int32_t years) noexcept {
    return shift_seconds(step_months_years(t, months, years), days * 86400LL);
}
Timestamp increment_date_time(const Tm& t, int32_t days, int32_t months, int32_t years, int32_t hours,
                              int32_t minutes, int32_t seconds) noexcept {
    return shift_seconds(step_months_years(t, months, years),
                         days * 86400LL + hours * 3600LL + minutes * 60LL + seconds);
}

}  // namespace
}  // namespace vexal::date

using namespace vexal;

VEXAL_FUNCTION3(encodedate, date::encode_date)
VEXAL_FUNCTION3(encodedatenull, date::encode_date_or_null)
VEXAL_FUNCTION3(encodetime, date::encode_time)
VEXAL_FUNCTION3(encodetimenull, date::encode_time_or_null)
VEXAL_FUNCTION6(encodetimestamp, date::encode_timestamp)
VEXAL_FUNCTION3(r_encodedate, date::encode_date_dmy)
VEXAL_FUNCTION6(r_encodedatetime, date::encode_timestamp_dmy)
VEXAL_FUNCTION1(firstdaymonth, date::first_day_of_month)
VEXAL_FUNCTION1(lastdaymonth, date::last_day_of_month)
VEXAL_FUNCTION1(striptime, date::strip_time)
VEXAL_FUNCTION1(stripdate, date::strip_date)
VEXAL_FUNCTION1(osterdatum, date::easter_sunday)
VEXAL_FUNCTION1(datetodouble, date::to_day_count)
VEXAL_FUNCTION1(timetodouble, date::time_to_day_fraction)
VEXAL_FUNCTION1(doubletodate, date::from_day_count)
VEXAL_FUNCTION1(doubletotime, date::from_day_fraction)

VEXAL_FUNCTION2(addsecond, date::shift_by<1>)
VEXAL_FUNCTION2(addminute, date::shift_by<60>)
VEXAL_FUNCTION2(addhour, date::shift_by<3600>)
VEXAL_FUNCTION2(addday, date::shift_by<86400>)
VEXAL_FUNCTION2(addweek, date::shift_by<604800>)
VEXAL_FUNCTION2(addmonth, date::add_months)
VEXAL_FUNCTION2(addyear, date::add_years)
VEXAL_FUNCTION4(incdate, date::increment_date)
VEXAL_FUNCTION7(incdatetime, date::increment_date_time)
