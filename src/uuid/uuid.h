// The UUID record of RFC 4122 and the generator of version 1 and version 4 UUIDs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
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

// What the generator reads from the system; tests give it a clock and an interface of their own.
struct Sources {
    uint64_t (*clock)() noexcept;             // the UUID timestamp now
    int (*mac)(unsigned char node[6]) noexcept;  // 0 and the hardware address, or -1
    void (*random_info)(unsigned char seed[16]) noexcept;
    uint16_t (*random16)() noexcept;
};

// The version 1 generator: clock, per-tick counter, nodes, clock sequence and the state file,
// all behind one mutex, so that concurrent requests behave as one request at a time.
class Generator {
public:
    constexpr explicit Generator(const Sources& sources) noexcept : src_(sources) {}
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;

    void create_v1(Record& u, bool random_node) noexcept;
    void node(unsigned char out[6], bool random_node) noexcept;

    // Around fork(): the state is copied whole, and the child claims clock sequences of its own
    // (with its parent's it would make its parent's UUIDs).
    void before_fork() noexcept { pthread_mutex_lock(&mutex_); }
    void after_fork_in_parent() noexcept { pthread_mutex_unlock(&mutex_); }
    void after_fork_in_child() noexcept {
        claimed_[0] = claimed_[1] = drawn_[0] = drawn_[1] = false;
        pthread_mutex_unlock(&mutex_);
    }

private:
    class Lock;
    uint64_t next_timestamp() noexcept;
    void node_locked(unsigned char out[6], bool random_node) noexcept;
    const unsigned char* random_node() noexcept;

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
    // The clock sequence of the real node [0] and of the random node [1]: claimed from the state
    // file, or drawn at random while no claim has succeeded.
    uint16_t sequence_[2] = {};
    bool claimed_[2] = {};
    bool drawn_[2] = {};
    // The last UUID's state, byte for byte as in the state file: timestamp, node, clock sequence.
    unsigned char st_[16] = {};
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
// Claims a clock sequence for a process's node, under the file's lock: the one after the sequence
// the file holds, or fresh() where it holds no whole record; then records `mine` (timestamp and
// node) with the claimed sequence in it. nullopt when the file cannot be opened as a regular file
// of one name (nothing claimed, nothing written).
std::optional<uint16_t> claim_sequence(const unsigned char mine[16], uint16_t (*fresh)() noexcept) noexcept;
// Records the timestamp and node of `mine` under the lock, keeping the sequence the file holds
// (another process may have claimed past it); all 16 bytes where the file holds no whole record.
// The file is created with mode 0600; false when it cannot be opened or written.
bool save_state(const unsigned char mine[16]) noexcept;

}  // namespace vexal::uuid
