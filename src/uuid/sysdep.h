// What the UUID generator takes from the system: the clock, system information for the random
// node, the hardware address of eth0, and the kernel's random bytes.
#pragma once

#include <cstddef>
#include <cstdint>

extern "C" {
// The UUID timestamp now: 100-ns intervals since 1582-10-15 00:00 UTC, in steps of one microsecond.
void get_system_time(uint64_t* uuid_time);
// An MD5 digest of sysinfo(), gettimeofday() and the host name.
void get_random_info(unsigned char seed[16]);
// 0 and the hardware address of "eth0", or -1 and nothing stored.
int get_mac_address(unsigned char node[6]);
}

namespace vexal::uuid {

// 100-ns intervals from 1582-10-15 (the Gregorian reform) to 1970-01-01.
inline constexpr uint64_t kGregorianOffset = 0x01B21DD213814000ull;

// Fills n bytes from the kernel's random source: the getrandom system call, /dev/urandom where
// the call is missing. Called by its number, never through a C library wrapper: the library
// exports an SQL function of the same name.
void kernel_random(void* out, std::size_t n) noexcept;

}  // namespace vexal::uuid
