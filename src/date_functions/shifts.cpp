// Timestamps shifted by seconds, minutes, hours, days and weeks (one shift in seconds behind all
// of them), by calendar months and years, and by all of these at once.
#include "date_functions/calendar.h"
#include "frame/adapter.h"

#include <cstdint>

namespace vexal::date {
namespace {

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

VEXAL_FUNCTION2(addsecond, date::shift_by<1>)
VEXAL_FUNCTION2(addminute, date::shift_by<60>)
VEXAL_FUNCTION2(addhour, date::shift_by<3600>)
VEXAL_FUNCTION2(addday, date::shift_by<86400>)
VEXAL_FUNCTION2(addweek, date::shift_by<604800>)
VEXAL_FUNCTION2(addmonth, date::add_months)
VEXAL_FUNCTION2(addyear, date::add_years)
VEXAL_FUNCTION4(incdate, date::increment_date)
VEXAL_FUNCTION7(incdatetime, date::increment_date_time)
