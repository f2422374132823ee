// Version 1 and version 4 UUIDs, as RFC 4122 and its sample generator make them, with the
// randomness drawn from the kernel and the version 1 state behind one process-wide mutex.
#include "uuid/uuid.h"

#include "uuid/sysdep.h"

#include <cstring>

#define VEXAL_ROUTINE extern "C" __attribute__((visibility("default"), used))

namespace vexal::uuid {
namespace {

// At most this many UUIDs share one clock reading; the next request waits for the clock to move.
constexpr uint16_t kUuidsPerTick = 1024;
// The state file is rewritten at most once in this many timestamp units (ten seconds).
constexpr uint64_t kSaveInterval = 100000000;

uint64_t load64(const unsigned char* p) noexcept {
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}
void store64(unsigned char* p, uint64_t v) noexcept {
    for (int i = 0; i < 8; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

uint64_t system_clock() noexcept {
    uint64_t t;
    get_system_time(&t);
    return t;
}
int system_mac(unsigned char node[6]) noexcept { return get_mac_address(node); }
void system_info(unsigned char seed[16]) noexcept { get_random_info(seed); }

constinit Generator g_process{Sources{system_clock, system_mac, system_info, true_random}};

}  // namespace

class Generator::Lock {
public:
    explicit Lock(pthread_mutex_t& m) noexcept : m_(m) { pthread_mutex_lock(&m_); }
    ~Lock() { pthread_mutex_unlock(&m_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

private:
    pthread_mutex_t& m_;
};

Generator& process_generator() noexcept { return g_process; }

uint16_t true_random() noexcept {
    uint16_t v;
    kernel_random(&v, sizeof v);
    return v;
}

void create_v4(Record& u) noexcept {
    unsigned char r[16];
    kernel_random(r, sizeof r);
    std::memcpy(&u, r, sizeof r);
    u.time_hi_and_version = static_cast<uint16_t>((u.time_hi_and_version & 0x0FFF) | 0x4000);
    u.clock_seq_hi_and_reserved = static_cast<uint8_t>((u.clock_seq_hi_and_reserved & 0x3F) | 0x80);
}

// The random node: a digest of system information with the top bit of its first byte set, which
// tells it from a hardware address. Made once.
const unsigned char* Generator::random_node() noexcept {
    if (!rand_inited_) {
        unsigned char seed[16];
        src_.random_info(seed);
        seed[0] |= 0x80;
        std::memcpy(rand_node_, seed, 6);
        rand_inited_ = true;
    }
    return rand_node_;
}

// The real node is eth0's address, or the random node where that cannot be had; the attempt is
// made once per process.
void Generator::node_locked(unsigned char out[6], bool random) noexcept {
    if (random) {
        std::memcpy(out, random_node(), 6);
        return;
    }
    if (!real_inited_) {
        if (src_.mac(real_node_) != 0) std::memcpy(real_node_, random_node(), 6);
        real_inited_ = true;
    }
    std::memcpy(out, real_node_, 6);
}

void Generator::node(unsigned char out[6], bool random) noexcept {
    Lock lock(mutex_);
    node_locked(out, random);
}

// Up to 1024 UUIDs count up from one clock reading. The clock moves in steps of ten units, so
// more than ten in one microsecond would reach values the next reading gives again: every
// timestamp is also kept above the one before it.
uint64_t Generator::next_timestamp() noexcept {
    if (!clock_inited_) {
        (void)src_.clock();
        uuids_this_tick_ = kUuidsPerTick;
        clock_inited_ = true;
    }
    uint64_t now;
    for (;;) {
        now = src_.clock();
        if (now != time_last_) {
            uuids_this_tick_ = 0;
            time_last_ = now;
            break;
        }
        if (uuids_this_tick_ < kUuidsPerTick) {
            ++uuids_this_tick_;
            break;
        }
    }
    uint64_t ts = now + uuids_this_tick_;
    if (made_any_ && ts <= last_made_) ts = last_made_ + 1;
    last_made_ = ts;
    made_any_ = true;
    return ts;
}

void Generator::create_v1(Record& u, bool random) noexcept {
    Lock lock(mutex_);
    const uint64_t ts = next_timestamp();
    unsigned char node[6];
    node_locked(node, random);

    // The saved state is read once; until a read succeeds every UUID starts a fresh sequence.
    if (!st_read_ && read_state(st_) >= 0) st_read_ = true;
    uint16_t cs;
    if (!st_read_ || std::memcmp(node, st_ + 8, 6) != 0) cs = src_.random16();
    else if (ts < load64(st_)) cs = static_cast<uint16_t>((st_[14] | (st_[15] << 8)) + 1);
    else cs = static_cast<uint16_t>(st_[14] | (st_[15] << 8));

    u.time_low = static_cast<uint32_t>(ts);
    u.time_mid = static_cast<uint16_t>(ts >> 32);
    u.time_hi_and_version = static_cast<uint16_t>(((ts >> 48) & 0x0FFF) | 0x1000);
    u.clock_seq_low = static_cast<uint8_t>(cs);
    u.clock_seq_hi_and_reserved = static_cast<uint8_t>(((cs & 0x3F00) >> 8) | 0x80);
    std::memcpy(u.node, node, 6);

    if (!saved_once_) {
        next_save_ = ts;
        saved_once_ = true;
    }
    store64(st_, ts);
    std::memcpy(st_ + 8, node, 6);
    st_[14] = static_cast<unsigned char>(cs);
    st_[15] = static_cast<unsigned char>(cs >> 8);
    if (ts >= next_save_) {
        (void)write_state(st_);
        next_save_ = ts + kSaveInterval;
    }
}

}  // namespace vexal::uuid

using vexal::uuid::Record;

VEXAL_ROUTINE void get_ieee_node_identifier(unsigned char node[6], int random) {
    vexal::uuid::process_generator().node(node, random != 0);
}

VEXAL_ROUTINE int uuid_create_v4(Record* u) {
    vexal::uuid::create_v4(*u);
    return 1;
}

VEXAL_ROUTINE int uuid_create_v1(Record* u, int random) {
    vexal::uuid::process_generator().create_v1(*u, random != 0);
    return 1;
}
