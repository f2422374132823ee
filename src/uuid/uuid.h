// The UUID record of RFC 4122 and the generator of version 1 and version 4 UUIDs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <pthread.h>

namespace vexal::uuid {

// RFC 4122's fields, numbers in the machine's byte order; 16 bytes without padding.
struct Record {
    uint32_t time_low;
    uint16_t time_mid;
    uint16_t time_hi_and_version;
    uint8_t clock_seq_hi_and_reserved;
    uint8_t clock_seq_low;
    uint8_t node[6];
};
static_assert(sizeof(Record) == 16);

// The 60-bit timestamp and the 14-bit clock sequence of a version 1 record.
inline uint64_t timestamp_of(const Record& u) noexcept {
    return u.time_low | (uint64_t{u.time_mid} << 32) | (uint64_t{u.time_hi_and_version & 0x0FFFu} << 48);
}
inline uint16_t clock_sequence_of(const Record& u) noexcept {
    return static_cast<uint16_t>(((u.clock_seq_hi_and_reserved & 0x3F) << 8) | u.clock_seq_low);
}

// The name under which every process of the host claims its clock sequences.
inline constexpr char kRegistry[] = "vexal-uuid1";

// What the generator reads from the system; tests give it a clock and an interface of their own.
struct Sources {
    uint64_t (*clock)() noexcept;             // the UUID timestamp now
    int (*mac)(unsigned char node[6]) noexcept;  // 0 and the hardware address, or -1
    void (*random_info)(unsigned char seed[16]) noexcept;
    uint16_t (*random16)() noexcept;
    // The host-wide registry of claimed clock sequences that this generator takes part in
    // (claim_free below); tests keep to one of their own.
    const char* registry = kRegistry;
};

// A clock sequence that this process holds for one node: the socket bound to its name in the
// registry (see uuid_claims.cpp). No claim while fd is -1.
struct Claim {
    int fd = -1;
    uint16_t sequence = 0;
};

// The version 1 generator: clock, per-tick counter, nodes and clock sequences behind one mutex,
// so that concurrent requests behave as one request at a time. The state file and the registry
// are used outside the mutex, and nothing in them is waited for.
class Generator {
public:
    constexpr explicit Generator(const Sources& sources) noexcept : src_(sources) {}
    ~Generator();
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    void create_v1(Record& u, bool random_node) noexcept;
    void node(unsigned char out[6], bool random_node) noexcept;

    // Around fork(): the state is copied whole, and the child claims clock sequences of its own
    // (with its parent's it would make its parent's UUIDs).
    void before_fork() noexcept { pthread_mutex_lock(&mutex_); }
    void after_fork_in_parent() noexcept { pthread_mutex_unlock(&mutex_); }
    void after_fork_in_child() noexcept;

private:
    class Lock;
    // The clock sequence of one node: claimed, or, where no claim could be had, the process's
    // fallback node and sequence until a claim is tried again.
    struct Slot {
        Claim claim;
        unsigned char node[6] = {};
        bool tried = false;
        uint64_t retry_at = 0;
    };
    uint64_t next_timestamp() noexcept;
    void node_locked(unsigned char out[6], bool random_node) noexcept;
    const unsigned char* random_node() noexcept;
    void claim_for(int slot, bool random_node) noexcept;
    void make_fallback() noexcept;

    // A plain pthread mutex: std::mutex would link the C++ exception runtime (and its heap pool)
    // into the module for a lock that cannot fail here.
    pthread_mutex_t mutex_ = PTHREAD_MUTEX_INITIALIZER;
    Sources src_;
    // The clock reading of the previous UUID, how many UUIDs it served, and the last timestamp
    // given out (none is ever given out twice).
    uint64_t time_last_ = 0;
    uint16_t uuids_this_tick_ = 0;
    bool clock_inited_ = false;
    uint64_t last_made_ = 0;
    bool made_any_ = false;
    unsigned char rand_node_[6] = {};
    bool rand_inited_ = false;
    unsigned char real_node_[6] = {};
    bool real_inited_ = false;
    // The real node [0] and the random node [1].
    Slot slots_[2];
    unsigned char fallback_node_[6] = {};
    uint16_t fallback_sequence_ = 0;
    bool fallback_made_ = false;
    bool saved_once_ = false;
    uint64_t next_save_ = 0;
};

// The generator of this process, on the system's clock, eth0 and kernel randomness; a child forked
// from the process starts its own clock sequences.
Generator& process_generator() noexcept;

// A 16-bit value from the kernel's random source.
uint16_t true_random() noexcept;

void create_v4(Record& u) noexcept;

// The state file: $TMP, else $TEMP, else /tmp, then "/uuid.state". False when the path does not
// fit the buffer.
bool state_path(char* out, std::size_t size) noexcept;

// Claims a clock sequence for `node` in the registry `registry`: the first of `start`, start + 1,
// ... (16-bit, wrapping) whose low 14 bits no live process holds for that node. No claim when
// the registry cannot be used or every sequence is held.
Claim claim_free(const char* registry, const unsigned char node[6], uint16_t start) noexcept;
// Gives a claim up (the kernel does so when the process ends).
void release(Claim& c) noexcept;

// Claims a clock sequence for the node of `mine` (timestamp and node, as in the state file),
// starting after the sequence the state file holds, or at fresh() where the file cannot be used
// or holds no whole record; the claim and `mine` are then recorded in the file.
Claim claim_sequence(const char* registry, const unsigned char mine[16], uint16_t (*fresh)() noexcept) noexcept;
// Records the timestamp and node of `mine`, keeping the sequence the file holds (another process
// may have claimed past it); all 16 bytes where the file holds no whole record. The file is
// created with mode 0600; false when it cannot be used or written.
bool save_state(const unsigned char mine[16]) noexcept;

}  // namespace vexal::uuid
