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
    // The saved state, byte for byte as in the state file: timestamp, node, clock sequence.
    unsigned char st_[16] = {};
    bool st_read_ = false;
    bool saved_once_ = false;
    uint64_t next_save_ = 0;
};

// The generator of this process, on the system's clock, eth0 and kernel randomness.
Generator& process_generator() noexcept;

// A 16-bit value from the kernel's random source.
uint16_t true_random() noexcept;

void create_v4(Record& u) noexcept;

// The state file: $TMP, else $TEMP, else /tmp, then "/uuid.state". False when the path does not
// fit the buffer.
bool state_path(char* out, std::size_t size) noexcept;
// Reads up to 16 bytes of a regular file (never through a symbolic link); -1 when it cannot be
// opened or is not a regular file, else the bytes read.
long read_state(unsigned char st[16]) noexcept;
// Replaces the file's contents with the 16 bytes, creating it with mode 0600; false when it is a
// link, not a regular file, or cannot be opened.
bool write_state(const unsigned char st[16]) noexcept;

}  // namespace vexal::uuid
