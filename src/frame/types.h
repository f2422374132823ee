// The values the server hands us and takes back, as the pure functions see them.
#pragma once

#include <ibase.h>

#include <cstdint>
#include <ctime>

namespace vexal {

// One result buffer per call, this size, whatever the result type.
inline constexpr long kResultSize = 32768;
// The longest text a result buffer holds in front of its terminator.
inline constexpr std::size_t kMaxText = kResultSize - 1;

// Ten-thousandths of a second in a day.
inline constexpr double kTicksPerDay = 864000000.0;
inline constexpr uint32_t kTicksPerDayU = 864000000u;
inline constexpr uint32_t kTicksPerSecond = 10000u;

using Timestamp = ISC_TIMESTAMP;

// ISC_DATE and ISC_TIME are plain integers in <ibase.h>; these wrappers let a signature say which
// SQL type it means, so the frame can tell a DATE from an INTEGER.
struct SqlDate {
    ISC_DATE day;
};
struct SqlTime {
    ISC_TIME ticks;
};

// Calendar fields of a timestamp, as the client library's codec fills them.
using Tm = std::tm;

// A SMALLINT result.
struct Small {
    int16_t value;
};

}  // namespace vexal
