// Ages from a first timestamp to a second one, in seven units, each with the same four variants
// (negative is NULL, limited, limited with negative NULL, without sign); a general difference in
// a unit chosen by letter; equality of dates; the earlier and the later of two timestamps.
#include "date/calendar.h"
#include "frame/adapter.h"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vexal::date {
namespace {

// Whole days and seconds of day from q to p; the fraction of a second plays no part.
struct Span {
    int64_t days;
    int64_t seconds;
    int64_t total() const noexcept { return days * 86400 + seconds; }
};
Span span(const Tm& p, const Tm& q) noexcept {
    return {int64_t{dtime(p)} - dtime(q), seconds_of_day(p) - seconds_of_day(q)};
}

// ---- one age per unit, from a to b, exact in 64 bits ----------------------------------------

int64_t days(const Tm& a, const Tm& b) noexcept { return span(b, a).days; }
// Each term is the day count of the Sunday that begins the date's week, so the quotient is exact.
int64_t weeks(const Tm& a, const Tm& b) noexcept {
    return ((int64_t{dtime(b)} - b.tm_wday) - (int64_t{dtime(a)} - a.tm_wday)) / 7;
}
int64_t months(const Tm& a, const Tm& b) noexcept {
    return 12 * (int64_t{b.tm_year} - a.tm_year) + (int64_t{b.tm_mon} - a.tm_mon);
}
int64_t years(const Tm& a, const Tm& b) noexcept { return int64_t{b.tm_year} - a.tm_year; }
// The hour, minute and second ages are the difference of the two timestamps in that unit, cut
// towards zero; integer division of the seconds gives the same value as the double.
int64_t hours(const Tm& a, const Tm& b) noexcept { return span(b, a).total() / 3600; }
int64_t minutes(const Tm& a, const Tm& b) noexcept { return span(b, a).total() / 60; }
int64_t seconds(const Tm& a, const Tm& b) noexcept { return span(b, a).total(); }

// ---- the variants, generated from a unit ----------------------------------------------------

using Unit = int64_t (*)(const Tm&, const Tm&) noexcept;

// An age past the 32-bit range (seconds over some 68 years) stays at the range's end.
constexpr int32_t saturate(int64_t v) noexcept {
    return v > INT32_MAX ? INT32_MAX : v < INT32_MIN ? INT32_MIN : static_cast<int32_t>(v);
}

// A limit counts only when its switch is exactly 1; the lower one is looked at first.
constexpr int32_t limit(int32_t v, int32_t lower, int32_t lower_on, int32_t upper, int32_t upper_on) noexcept {
    if (lower_on == 1 && v < lower) return lower;
    if (upper_on == 1 && v > upper) return upper;
    return v;
}

constexpr std::optional<int32_t> unless_negative(int32_t v) noexcept {
    if (v < 0) return std::nullopt;
    return v;
}

template <Unit U>
int32_t age(const Tm& a, const Tm& b) noexcept {
    return saturate(U(a, b));
}
template <Unit U>
std::optional<int32_t> age_or_null(const Tm& a, const Tm& b) noexcept {
    return unless_negative(age<U>(a, b));
}
template <Unit U>
int32_t age_limited(const Tm& a, const Tm& b, int32_t lower, int32_t lower_on, int32_t upper,
                    int32_t upper_on) noexcept {
    return limit(age<U>(a, b), lower, lower_on, upper, upper_on);
}
template <Unit U>
std::optional<int32_t> age_limited_or_null(const Tm& a, const Tm& b, int32_t lower, int32_t lower_on,
                                           int32_t upper, int32_t upper_on) noexcept {
    return unless_negative(age_limited<U>(a, b, lower, lower_on, upper, upper_on));
}
template <Unit U>
int32_t distance(const Tm& a, const Tm& b) noexcept {
    const int64_t v = U(a, b);
    return saturate(v < 0 ? -v : v);
}

// ---- difference, equality, order ------------------------------------------------------------

// p - q in the unit of a one-letter text (small letters only); anything else gives 0.0. Each
// unit keeps its own order of operations, since the doubles round differently.
double time_difference(const Tm& p, const Tm& q, std::string_view unit) noexcept {
    if (unit.size() != 1) return 0.0;
    const Span s = span(p, q);
    const double t = static_cast<double>(s.seconds);
    switch (unit[0]) {
    case 'h': return static_cast<double>(s.days * 24) + t / 3600.0;
    case 'm': return static_cast<double>(s.days) * 1440.0 + t / 60.0;
    case 's': return static_cast<double>(s.days) * 86400.0 + t;
    case 't': return static_cast<double>(s.days) + t / 86400.0;
    default: return 0.0;
    }
}

bool same_day(const Tm& a, const Tm& b) noexcept {
    return a.tm_year == b.tm_year && a.tm_mon == b.tm_mon && a.tm_mday == b.tm_mday;
}
int32_t equal_date(const Tm& a, const Tm& b) noexcept { return same_day(a, b) ? 1 : 0; }
int32_t equal_date_time(const Tm& a, const Tm& b) noexcept {
    return same_day(a, b) && a.tm_hour == b.tm_hour && a.tm_min == b.tm_min && a.tm_sec == b.tm_sec ? 1 : 0;
}

// The day word compares signed, the time word unsigned; of two equal timestamps the second wins.
bool before(const Timestamp& a, const Timestamp& b) noexcept {
    return a.timestamp_date < b.timestamp_date ||
           (a.timestamp_date == b.timestamp_date && a.timestamp_time < b.timestamp_time);
}
Timestamp earlier(Timestamp a, Timestamp b) noexcept { return before(a, b) ? a : b; }
Timestamp later(Timestamp a, Timestamp b) noexcept { return before(b, a) ? a : b; }

}  // namespace
}  // namespace vexal::date

using namespace vexal;

// The five members of one unit's family; `unit` names the SQL functions and the age function.
#define VEXAL_AGES(unit)                                                           \
    VEXAL_FUNCTION2(agein##unit, date::age<date::unit>)                            \
    VEXAL_FUNCTION2(agein##unit##null, date::age_or_null<date::unit>)              \
    VEXAL_FUNCTION6(agein##unit##threshold, date::age_limited<date::unit>)         \
    VEXAL_FUNCTION6(agein##unit##thresholdnull, date::age_limited_or_null<date::unit>) \
    VEXAL_FUNCTION2(unit##between, date::distance<date::unit>)

VEXAL_AGES(days)
VEXAL_AGES(weeks)
VEXAL_AGES(months)
VEXAL_AGES(years)
VEXAL_AGES(hours)
VEXAL_AGES(minutes)
VEXAL_AGES(seconds)

VEXAL_FUNCTION3(zeitdifferenz, date::time_difference)
VEXAL_FUNCTION2(equaldate, date::equal_date)
VEXAL_FUNCTION2(equaldatetime, date::equal_date_time)
VEXAL_FUNCTION2(mindate, date::earlier)
VEXAL_FUNCTION2(maxdate, date::later)
