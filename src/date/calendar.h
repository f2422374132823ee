// Calendar rules the whole date family rests on: Gregorian for every year, no cut-over.
#pragma once

#include "frame/types.h"

#include <cstdint>

namespace vexal::date {

constexpr bool is_leap(int64_t year) noexcept {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// Length of a month, 1 to 12; any other month counts 31 days.
constexpr int32_t days_of_month(int32_t month, int32_t year) noexcept {
    switch (month) {
    case 2: return is_leap(year) ? 29 : 28;
    case 4: case 6: case 9: case 11: return 30;
    default: return 31;
    }
}

// Length of the month a decoded timestamp lies in.
constexpr int32_t days_of_tm_month(const Tm& t) noexcept {
    return days_of_month(t.tm_mon + 1, t.tm_year + 1900);
}

// Days from 1 January 1970 to a proleptic Gregorian date (month 1 to 12).
constexpr int64_t days_from_civil(int64_t y, int64_t m, int64_t d) noexcept {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Floor division and its remainder (0 to d - 1) for d > 0: carries that borrow below zero.
constexpr int64_t floor_div(int64_t n, int64_t d) noexcept { return n / d - (n % d < 0 ? 1 : 0); }
constexpr int64_t floor_mod(int64_t n, int64_t d) noexcept { return n - floor_div(n, d) * d; }

// The server's day number (0 = 17 November 1858) of a valid proleptic Gregorian date; the same
// value the codec gives for fields in range, without its 32-bit arithmetic.
constexpr int64_t day_number(int64_t y, int64_t m, int64_t d) noexcept {
    return days_from_civil(y, m, d) - days_from_civil(1858, 11, 17);
}

// A timestamp of whole seconds: the day number (narrowed to the day word as the server stores
// it) plus the seconds since midnight, which may run past either end of the day and carry.
constexpr Timestamp make_timestamp(int64_t day, int64_t seconds) noexcept {
    day += floor_div(seconds, 86400);
    return Timestamp{static_cast<ISC_DATE>(static_cast<uint32_t>(day)),
                     static_cast<ISC_TIME>(floor_mod(seconds, 86400)) * kTicksPerSecond};
}

// Seconds since midnight of decoded fields.
constexpr int64_t seconds_of_day(const Tm& t) noexcept {
    return t.tm_hour * 3600LL + t.tm_min * 60LL + t.tm_sec;
}

// Days since 1 January 1900 (day 0); dates before it count below zero.
int32_t dtime(const Tm& t) noexcept;

struct YearWeek {
    int32_t week;
    int32_t year;
};
// Week of the year: weeks run Sunday to Saturday, week 1 holds the year's first Wednesday.
YearWeek week_of_year(const Tm& t) noexcept;

}  // namespace vexal::date
