// A timestamp formatted by the system's strftime, and a 12-hour clock text read into a TIME.
#include "date_functions/calendar.h"
#include "frame/adapter.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace vexal::date {
namespace {

// strftime in the process locale, given at most 255 bytes; a text that would not fit (or an
// empty one) leaves the result empty. The decoded fields carry no time zone: "%Z" writes UTC.
void format_strftime(Writer& out, const Tm& t, const char* format) noexcept {
    constexpr std::size_t kMax = 255;
    Tm fields = t;
    fields.tm_zone = "UTC";
    out.commit(std::strftime(out.end(), kMax, format, &fields));
}

// strtol's number at p, reduced modulo m (0 to m - 1) so that no later product overflows;
// `end` is where the number stopped.
int64_t number_mod(const char* p, int64_t m, long* raw = nullptr) noexcept {
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    if (raw != nullptr) *raw = v;
    return floor_mod(v % m, m);
}

// "h[:m[:s]]" with AM or PM: a text not ending in the capitals "AM" counts as an afternoon time
// (except one of a single character). 12 AM is midnight, 12 PM noon. Fields past their range
// carry, and the time is reduced into one day ('11:120 PM' is 01:00:00).
SqlTime read_clock(const char* text) noexcept {
    const std::size_t len = std::strlen(text);
    long hour_raw = 0;
    int64_t hour = number_mod(text, 24, &hour_raw);
    int64_t minute = 0, second = 0;
    if (const char* c1 = std::strchr(text, ':'); c1 != nullptr && c1[1] != '\0') {
        minute = number_mod(c1 + 1, 1440);
        if (const char* c2 = std::strchr(c1 + 1, ':'); c2 != nullptr && c2[1] != '\0') second = number_mod(c2 + 1, 86400);
    }
    const bool morning = len <= 1 || (text[len - 2] == 'A' && text[len - 1] == 'M');
    if (morning == (hour_raw == 12)) hour += 12;
    const int64_t seconds = floor_mod(hour * 3600 + minute * 60 + second, 86400);
    return {static_cast<ISC_TIME>(seconds) * kTicksPerSecond};
}

}  // namespace
}  // namespace vexal::date

using namespace vexal;

VEXAL_FUNCTION2(datetostr, date::format_strftime)
VEXAL_FUNCTION1(strtotime, date::read_clock)
