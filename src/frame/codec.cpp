/*
 * Turns the client library's date routines, which write through pointers, into functions that
 * return plain values. Tm has no field for fractions of a second, so decoding a timestamp and
 * encoding it again drops them.
 */
#include "frame/codec.h"

#include "frame/entries.h"

namespace vexal::codec {

Tm decode(const Timestamp& ts) noexcept {
    Tm tm{};
    // The routine is declared for ISC_QUAD, a pair of 32-bit words like ISC_TIMESTAMP, hence the
    // cast.
    isc_decode_date(reinterpret_cast<const ISC_QUAD*>(&ts), &tm);
    return tm;
}

Timestamp encode(const Tm& tm) noexcept {
    Timestamp ts{};
    isc_encode_date(&tm, reinterpret_cast<ISC_QUAD*>(&ts));
    return ts;
}

Tm decode_date(ISC_DATE day) noexcept {
    Tm tm{};
    isc_decode_sql_date(&day, &tm);
    return tm;
}

ISC_DATE encode_date(const Tm& tm) noexcept {
    ISC_DATE day = 0;
    isc_encode_sql_date(&tm, &day);
    return day;
}

Tm decode_time(ISC_TIME ticks) noexcept {
    Tm tm{};
    isc_decode_sql_time(&ticks, &tm);
    return tm;
}

ISC_TIME encode_time(const Tm& tm) noexcept {
    ISC_TIME ticks = 0;
    isc_encode_sql_time(&tm, &ticks);
    return ticks;
}

}  // namespace vexal::codec

// Exported data: ten-thousandths of a second in a day.
extern "C" __attribute__((visibility("default"), used)) const double msec_in_day = vexal::kTicksPerDay;
