// Version 1 and version 4 UUIDs, as RFC 4122 and its sample generator make them, with the
// randomness drawn from the kernel, the version 1 state behind one process-wide mutex, and each
// node's clock sequence claimed host-wide (uuid_claims.cpp).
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

// Never destroyed: its claims stay held until the process ends, also while other threads still
// make UUIDs during exit.
union ProcessGenerator {
    Generator g;
    constexpr ProcessGenerator() : g(Sources{system_clock, system_mac, system_info, true_random}) {}
    ~ProcessGenerator() {}
};
constinit ProcessGenerator g_holder;
Generator& g_process = g_holder.g;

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

Generator::~Generator() {
    for (Slot& s : slots_) release(s.claim);
}

// The child's copies of the claims belong to its parent; its fallback node too.
void Generator::after_fork_in_child() noexcept {
    for (Slot& s : slots_) {
        release(s.claim);
        s.tried = false;
    }
    fallback_made_ = false;
    pthread_mutex_unlock(&mutex_);
}

// Where no sequence can be claimed (no registry in this sandbox, or every sequence of the node
// held), the UUIDs are kept apart by the node instead: one drawn at random for the process, with
// the top bit set as on every random node here and the multicast bit, which no network card's
// address has (RFC 4122, 4.5). Its sequence is random as well.
void Generator::make_fallback() noexcept {
    if (fallback_made_) return;
    for (int i = 0; i < 6; i += 2) {
        const uint16_t r = src_.random16();
        fallback_node_[i] = static_cast<unsigned char>(r);
        fallback_node_[i + 1] = static_cast<unsigned char>(r >> 8);
    }
    fallback_node_[0] |= 0x81;
    fallback_sequence_ = src_.random16();
    fallback_made_ = true;
}

// Claims a sequence for a node. Called with the mutex held, which it lets go while the state file
// and the registry are used (a file system may be slow; nothing else then waits for it) and holds
// again on return. Threads making their first UUID together each try and the first claim stays;
// a failed claim is tried again by one thread, after a UUID made ten seconds later, the others
// meanwhile on the fallback.
void Generator::claim_for(int s, bool random) noexcept {
    Slot& slot = slots_[s];
    const uint64_t now = made_any_ ? last_made_ : src_.clock();
    unsigned char mine[16];
    store64(mine, now);
    node_locked(mine + 8, random);
    std::memcpy(slot.node, mine + 8, 6);
    if (slot.tried) slot.retry_at = now + kSaveInterval;
    pthread_mutex_unlock(&mutex_);
    Claim c = claim_sequence(src_.registry, mine, src_.random16);
    pthread_mutex_lock(&mutex_);
    if (slot.claim.fd < 0) {
        slot.claim = c;
        if (c.fd < 0) slot.retry_at = now + kSaveInterval;
    } else {
        release(c);  // another thread's claim came first
    }
    slot.tried = true;
}

void Generator::create_v1(Record& u, bool random) noexcept {
    const int s = random ? 1 : 0;
    unsigned char st[16];
    bool save = false;
    {
        Lock lock(mutex_);
        Slot& slot = slots_[s];
        if (slot.claim.fd < 0 && (!slot.tried || last_made_ >= slot.retry_at)) claim_for(s, random);
        const uint64_t ts = next_timestamp();
        const unsigned char* node;
        uint16_t cs;
        if (slot.claim.fd >= 0) {
            node = slot.node;
            cs = slot.claim.sequence;
        } else {
            make_fallback();
            node = fallback_node_;
            cs = fallback_sequence_;
        }

        u.time_low = static_cast<uint32_t>(ts);
        u.time_mid = static_cast<uint16_t>(ts >> 32);
        u.time_hi_and_version = static_cast<uint16_t>(((ts >> 48) & 0x0FFF) | 0x1000);
        u.clock_seq_low = static_cast<uint8_t>(cs);
        u.clock_seq_hi_and_reserved = static_cast<uint8_t>(((cs & 0x3F00) >> 8) | 0x80);
        std::memcpy(u.node, node, 6);

        // Saved at the first UUID of the process, then at most once in ten seconds.
        if (!saved_once_ || ts >= next_save_) {
            store64(st, ts);
            std::memcpy(st + 8, node, 6);
            st[14] = static_cast<unsigned char>(cs);
            st[15] = static_cast<unsigned char>(cs >> 8);
            saved_once_ = save = true;
            next_save_ = ts + kSaveInterval;
        }
    }
    if (save) (void)save_state(st);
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
