// The system services of the UUID generator.
#include "uuid/sysdep.h"

#include "shared/md5c.h"

#include <fcntl.h>
#include <net/if.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#define VEXAL_ROUTINE extern "C" __attribute__((visibility("default"), used))

namespace vexal::uuid {
namespace {

// Reads exactly n bytes unless the source fails; returns what it got.
template <class Read>
std::size_t fill(unsigned char* p, std::size_t n, Read read) noexcept {
    std::size_t got = 0;
    while (got < n) {
        const long r = read(p + got, n - got);
        if (r > 0) got += static_cast<std::size_t>(r);
        else if (r < 0 && errno == EINTR) continue;
        else break;
    }
    return got;
}

// Where neither the system call nor the device is available (a locked-down sandbox): a digest of
// the clock, a process-wide counter and the system information. Never the same twice in a
// process, and differing between processes through the pid and the clock.
void last_resort(unsigned char* p, std::size_t n) noexcept {
    static std::atomic<uint64_t> counter{0};
    while (n > 0) {
        struct {
            unsigned char info[16];
            uint64_t count;
            long pid;
        } seed{};
        get_random_info(seed.info);
        seed.count = counter.fetch_add(1, std::memory_order_relaxed);
        seed.pid = static_cast<long>(getpid());
        unsigned char digest[16];
        shared::md5(&seed, sizeof seed, digest);
        const std::size_t k = n < sizeof digest ? n : sizeof digest;
        std::memcpy(p, digest, k);
        p += k;
        n -= k;
    }
}

}  // namespace

void kernel_random(void* out, std::size_t n) noexcept {
    auto* p = static_cast<unsigned char*>(out);
    std::size_t got = fill(p, n, [](unsigned char* q, std::size_t k) {
        return syscall(SYS_getrandom, q, k, 0u);
    });
    if (got < n) {
        const int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            got += fill(p + got, n - got, [fd](unsigned char* q, std::size_t k) {
                return static_cast<long>(read(fd, q, k));
            });
            close(fd);
        }
    }
    if (got < n) last_resort(p + got, n - got);
}

}  // namespace vexal::uuid

VEXAL_ROUTINE void get_system_time(uint64_t* uuid_time) {
    timeval tp{};
    gettimeofday(&tp, nullptr);
    *uuid_time = static_cast<uint64_t>(tp.tv_sec) * 10000000u + static_cast<uint64_t>(tp.tv_usec) * 10u +
                 vexal::uuid::kGregorianOffset;
}

VEXAL_ROUTINE void get_random_info(unsigned char seed[16]) {
    // Zeroed first, so that padding and the unused tail of the host name digest as zeros.
    struct {
        struct sysinfo s;
        timeval t;
        char hostname[257];
    } r{};
    sysinfo(&r.s);
    gettimeofday(&r.t, nullptr);
    gethostname(r.hostname, 256);
    vexal::shared::md5(&r, sizeof r, seed);
}

VEXAL_ROUTINE int get_mac_address(unsigned char node[6]) {
    const int sd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (sd < 0) return -1;
    ifreq ifr{};
    std::memcpy(ifr.ifr_name, "eth0", 5);
    if (ioctl(sd, SIOCGIFHWADDR, &ifr) < 0) {
        close(sd);
        return -1;
    }
    std::memcpy(node, ifr.ifr_hwaddr.sa_data, 6);
    close(sd);
    return 0;
}
