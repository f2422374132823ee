// Periods: signed lengths of time in whole seconds, written [-][days:]hh:mm:ss. A day is always
// 86400 seconds. Values are 64-bit throughout, so sums and products never wrap.
#include "frame/adapter.h"
#include "frame/ascii.h"

#include <cstdint>
#include <optional>

namespace vexal::date {
namespace {

// Writes a period: two digits or more per field, days only when there is a whole day.
void write_period(Writer& out, int64_t value) noexcept {
    uint64_t m = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    if (value < 0) out.put('-');
    const uint64_t days = m / 86400;
    m %= 86400;
    if (days != 0) {
        out.put_int(static_cast<int64_t>(days), 2);
        out.put(':');
    }
    out.put_int(static_cast<int64_t>(m / 3600), 2);
    out.put(':');
    out.put_int(static_cast<int64_t>(m % 3600 / 60), 2);
    out.put(':');
    out.put_int(static_cast<int64_t>(m % 60), 2);
}

// One field as scanf's "%d" takes it: blanks, an optional sign, at least one digit. A field
// past the 32-bit range is no number.
std::optional<int64_t> read_field(const char*& p) noexcept {
    while (ascii::is_space(static_cast<unsigned char>(*p))) ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') negative = *p++ == '-';
    if (*p < '0' || *p > '9') return std::nullopt;
    int64_t v = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        v = v * 10 + (*p - '0');
        if (v > int64_t{INT32_MAX} + 1) return std::nullopt;
    }
    v = negative ? -v : v;
    if (v > INT32_MAX) return std::nullopt;
    return v;
}

// Three fields (hours, minutes, seconds) or four (days first), each 0 or more, with one ':'
// between them; a '-' in front of all makes the period negative. What follows the last number
// is ignored.
std::optional<int64_t> read_period(const char* text) noexcept {
    const bool negative = *text == '-';
    if (negative) ++text;
    int colons = 0;
    for (const char* c = text; *c != '\0'; ++c) colons += *c == ':';
    if (colons != 2 && colons != 3) return std::nullopt;
    constexpr int64_t kUnit[] = {86400, 3600, 60, 1};
    int64_t value = 0;
    const char* p = text;
    for (int i = 3 - colons; i < 4; ++i) {
        if (i != 3 - colons && *p++ != ':') return std::nullopt;
        const auto field = read_field(p);
        if (!field || *field < 0) return std::nullopt;
        value += *field * kUnit[i];
    }
    return negative ? -value : value;
}

// A period's value; the frame writes its text into the result buffer.
struct Period {
    int64_t seconds;
};

Period seconds_to_period(int32_t seconds) noexcept { return {seconds}; }

std::optional<int32_t> period_to_seconds(const char* text) noexcept {
    const auto v = read_period(text);
    if (!v || *v < INT32_MIN || *v > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(*v);
}

// Sum or difference of two periods, written in full; SQL NULL when either does not read.
template <int Sign>
std::optional<Period> combine(const char* a, const char* b) noexcept {
    const auto x = read_period(a), y = read_period(b);
    if (!x || !y) return std::nullopt;
    return Period{*x + Sign * *y};
}

}  // namespace
}  // namespace vexal::date

namespace vexal::frame {
template <>
struct Ret<date::Period> {
    using type = char*;
    static type put(date::Period p) noexcept {
        char* b = allocate<char>();
        if (b == nullptr) return nullptr;
        Writer w(b);
        date::write_period(w, p.seconds);
        w.finish();
        return b;
    }
};
}  // namespace vexal::frame

using namespace vexal;

VEXAL_FUNCTION1(seconds2period, date::seconds_to_period)
VEXAL_FUNCTION1(period2seconds, date::period_to_seconds)
VEXAL_FUNCTION2(addperiod, date::combine<1>)
VEXAL_FUNCTION2(subperiod, date::combine<-1>)
