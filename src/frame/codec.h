// The client library's date codec, behind plain value signatures. Every conversion between
// server values and calendar fields goes through here.
#pragma once

#include "frame/types.h"

namespace vexal::codec {

Tm decode(const Timestamp& ts) noexcept;
Timestamp encode(const Tm& tm) noexcept;

Tm decode_date(ISC_DATE day) noexcept;
ISC_DATE encode_date(const Tm& tm) noexcept;

Tm decode_time(ISC_TIME ticks) noexcept;
ISC_TIME encode_time(const Tm& tm) noexcept;

}  // namespace vexal::codec
