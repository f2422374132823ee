// What the UUID generator takes from the system: the clock, system information for the random
// node, the hardware address of eth0, and the kernel's random bytes.
#pragma once

#include "frame/entries.h"

#include <cstddef>
#include <cstdint>

namespace vexal::uuid {

// 100-ns intervals from 1582-10-15 (the Gregorian reform) to 1970-01-01.
inline constexpr uint64_t kGregorianOffset = 0x01B21DD213814000ull;

// Fills n bytes from the kernel's random source: the getrandom system call, /dev/urandom where
// the call is missing. Called by its number, never through a C library wrapper: the library
// exports an SQL function of the same name.
void kernel_random(void* out, std::size_t n) noexcept;

}  // namespace vexal::uuid
