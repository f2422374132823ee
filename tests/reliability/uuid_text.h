// UUID text as the generators write it, read independently of the library's own code: the
// standard form (36 characters, RFC 4122) and the compressed form (22 digits of base 64 over
// "!*0-9A-Za-z", node bytes first).
#pragma once

#include "harness/targets.h"

#include <array>
#include <cstdint>

namespace vexal::fuzz {

// The 16 bytes of a UUID in RFC 4122 order (time_low first).
using UuidKey = std::array<uint8_t, 16>;

// Reads either form; false unless it is exactly a well-formed UUID of the RFC 4122 variant
// with version 1 or 4 (lower-case digits in the standard form).
bool uuid_key(const char* text, UuidKey* out);

// A UUID generator: a function of the UUID family with no arguments and a text result.
bool is_generator(const Target& t);

}  // namespace vexal::fuzz
