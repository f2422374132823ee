#include "date/calendar.h"

namespace vexal::date {

int32_t dtime(const Tm& t) noexcept {
    constexpr int64_t kDay0 = days_from_civil(1900, 1, 1);
    // The codec fills month and day in range; the sum over years and months that defines the
    // count from 1900 on is the civil day difference.
    return static_cast<int32_t>(days_from_civil(t.tm_year + 1900LL, t.tm_mon + 1LL, t.tm_mday) - kDay0);
}

YearWeek week_of_year(const Tm& t) noexcept {
    const int32_t y = t.tm_year + 1900;
    const int32_t wd = t.tm_wday;
    const int32_t yd = t.tm_yday;
    const int32_t j = (wd - (yd % 7) + 7) % 7;  // weekday of 1 January
    const int32_t s = yd - wd;                  // yearday of the Sunday that begins the week
    if (s < 0) {
        if (j <= 3) return {1, y};
        if (j == 4 || (j == 5 && is_leap(y - 1))) return {53, y - 1};
        return {52, y - 1};
    }
    const int32_t w = j <= 3 ? (s + j + 7) / 7 : s / 7 + 1;
    if (w <= 52) return {w, y};
    if (j == 3 || (j == 2 && is_leap(y))) return {53, y};
    return {1, y + 1};
}

}  // namespace vexal::date
