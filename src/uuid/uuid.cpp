// Version 1 and version 4 UUIDs, as RFC 4122 and its sample generator make them, with the
// randomness drawn from the kernel and the version 1 state behind one process-wide mutex.
#include "uuid/uuid.h"

#include "uuid/sysdep.h"

#include <atomic>
#include <cstring>

#define VEXAL_ROUTINE extern "C" __attribute__((visibility("default"), used))

namespace vexal::uuid {
namespace {

// At most this many UUIDs share one clock reading; the next request waits for the clock to move.
constexpr uint16_t kUuidsPerTick = 1024;
// The state file is rewritten at most once in this many timestamp units (ten seconds).
constexpr uint64_t kSaveInterval = 100000000;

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

namespace {

// Forks this process has gone through, as its children count them: a child's copy of a thread's
// random reserve (below) belongs to its parent and must not be used again.
std::atomic<unsigned> g_forks{0};

void watch_forks() noexcept {
    static pthread_once_t once = PTHREAD_ONCE_INIT;
    // The C library forgets these handlers when the module is unloaded.
    pthread_once(&once, [] {
        pthread_atfork([] { g_process.before_fork(); }, [] { g_process.after_fork_in_parent(); },
                       [] {
                           g_forks.fetch_add(1, std::memory_order_relaxed);
                           g_process.after_fork_in_child();
                       });
    });
}

// Kernel randomness in reserve, one per thread: one system call serves 256 version 4 UUIDs
// instead of one (the call's own cost, not the bytes, is most of a small read). Bytes handed out
// are wiped from the reserve.
struct Reserve {
    unsigned char bytes[4096];
    unsigned used = sizeof bytes;
    unsigned forks = 0;
};

void reserved_random(unsigned char* out, unsigned n) noexcept {
    watch_forks();
    thread_local Reserve r;
    const unsigned forks = g_forks.load(std::memory_order_relaxed);
    if (r.used + n > sizeof r.bytes || r.forks != forks) {
        kernel_random(r.bytes, sizeof r.bytes);
        r.used = 0;
        r.forks = forks;
    }
    std::memcpy(out, r.bytes + r.used, n);
    std::memset(r.bytes + r.used, 0, n);
    r.used += n;
}

}  // namespace

Generator& process_generator() noexcept {
    watch_forks();
    return g_process;
}

uint16_t true_random() noexcept {
    uint16_t v;
    kernel_random(&v, sizeof v);
    return v;
}

void create_v4(Record& u) noexcept {
    unsigned char r[16];
    reserved_random(r, sizeof r);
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

    // Each node's sequence is claimed from the state file once per process (see uuid_state.cpp);
    // until a claim succeeds, the node keeps one random sequence of this process's own.
    const int slot = random ? 1 : 0;
    store64(st_, ts);
    std::memcpy(st_ + 8, node, 6);
    bool saved = false;
    if (!claimed_[slot]) {
        if (const std::optional<uint16_t> claim = claim_sequence(st_, src_.random16)) {
            sequence_[slot] = *claim;
            claimed_[slot] = drawn_[slot] = saved = true;
        } else if (!drawn_[slot]) {
            sequence_[slot] = src_.random16();
            drawn_[slot] = true;
        }
    }
    const uint16_t cs = sequence_[slot];

    u.time_low = static_cast<uint32_t>(ts);
    u.time_mid = static_cast<uint16_t>(ts >> 32);
    u.time_hi_and_version = static_cast<uint16_t>(((ts >> 48) & 0x0FFF) | 0x1000);
    u.clock_seq_low = static_cast<uint8_t>(cs);
    u.clock_seq_hi_and_reserved = static_cast<uint8_t>(((cs & 0x3F00) >> 8) | 0x80);
    std::memcpy(u.node, node, 6);

    st_[14] = static_cast<unsigned char>(cs);
    st_[15] = static_cast<unsigned char>(cs >> 8);
    // Saved at the first UUID of the process, then at most once in ten seconds; a claim is a save.
    const bool due = !saved_once_ || ts >= next_save_;
    if (due && !saved) (void)save_state(st_);
    if (due || saved) {
        saved_once_ = true;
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
