// Numbers as "%.*f" text, as printf writes them, without printf's multi-precision path for the
// values that need none.
#pragma once

#include "frame/writer.h"

#include <cstddef>

namespace vexal {

// Writes the "%.*f" text of v with `places` decimals (0 or more) into buf, cap bytes with the
// terminator, and returns its whole length, as snprintf does. The text is the exact decimal
// rounding of the binary value, ties to even, byte for byte what snprintf writes. Values below
// 2^64 in magnitude with at most 19 places are written here; the rest (NaN, infinities, more
// places, larger magnitudes, a rounding mode other than the default) by snprintf itself, in the
// C locale: the decimal point is always '.'.
int format_fixed(char* buf, std::size_t cap, double v, int places) noexcept;

// The same written at the writer's end, cut at its limit.
void put_fixed(Writer& out, double v, int places) noexcept;

}  // namespace vexal
