// Arguments for one call, decoded from the fuzz input, and the encoder that writes inputs the
// decoder reads back (the seed corpus is made with it).
//
// Every value sits at the very end of an allocation of its own, so that a read of one byte past
// it (past a string's terminator, eight bytes of a four-byte DATE) is a heap overflow that
// AddressSanitizer reports at the faulty read.
#pragma once

#include "blobs.h"
#include "targets.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vexal::fuzz {

// Reads the input front to back; yields zeros once it is used up.
class Input {
public:
    Input(const uint8_t* data, std::size_t size) : p_(data), end_(data + size) {}
    uint8_t u8() { return p_ < end_ ? *p_++ : 0; }
    uint16_t u16();
    uint32_t u32();
    uint64_t u64();
    std::size_t left() const { return static_cast<std::size_t>(end_ - p_); }

private:
    const uint8_t* p_;
    const uint8_t* end_;
};

// One argument as passed, with a copy of its bytes to prove afterwards that the call left it
// alone.
struct Arg {
    Type type = Type::Integer;
    void* ptr = nullptr;       // what the entry point receives
    std::size_t size = 0;      // bytes at ptr that belong to the argument (string: with its NUL)
    std::string before;        // those bytes before the call
    std::unique_ptr<FakeBlob> blob;
    bool output_blob = false;
};

// The arguments of one call; owns their storage.
class Args {
public:
    Args() = default;
    Args(const Args&) = delete;
    Args& operator=(const Args&) = delete;
    ~Args();

    void decode(Input& in, const Target& t);
    std::size_t count() const { return args_.size(); }
    void* const* pointers() const { return ptrs_; }
    const Arg& operator[](std::size_t i) const { return args_[i]; }
    // The index of the first argument that the call changed, or -1.
    int changed() const;
    // True when every string fits its declared length: only then can the server send it, and
    // only then must the result keep to its own declaration.
    bool within_declared() const { return within_declared_; }
    std::string describe() const;

private:
    void* place(const void* bytes, std::size_t n, Arg& a);
    void decode_one(Input& in, const SqlType& st, bool nullable, Arg& a);

    std::vector<Arg> args_;
    std::vector<void*> blocks_;
    void* ptrs_[kMaxArgs] = {};
    bool within_declared_ = true;
};

// What an entry point returned: a pointer, or a value by value (read from the registers).
struct Outcome {
    void* ptr = nullptr;
    bool by_value = false;
    double value = 0;  // a by-value result
};

// Calls the entry point as the server would for its shape.
Outcome invoke(const Target& t, const Args& args);

// Writes inputs in the decoder's format.
class Encoder {
public:
    explicit Encoder(const Target& t, uint8_t flags = 0);
    void null() { out_ += '\0'; }
    void integer(int64_t v);
    void dbl(double v);
    void day_time(int32_t day, uint32_t time);  // TIMESTAMP
    void day(int32_t day);                       // DATE
    void time(uint32_t time);                    // TIME
    void text(std::string_view bytes);           // CSTRING, taken byte for byte
    void repeated(std::string_view pattern, uint16_t length);
    // `tail` follows the segments: the byte of lies and its values, then the read behaviour
    // (see Args::decode_one); the default tells the truth and reads normally.
    void blob(const std::vector<std::string>& segments, std::string_view tail = std::string_view("\0\0", 2));
    const std::string& bytes() const { return out_; }

private:
    void raw(uint64_t v, int n);
    std::string out_;
};

// Timestamp words of calendar fields, through the client library's codec.
void encode_timestamp(int y, int mo, int d, int h, int mi, int s, int32_t* day, uint32_t* time);

}  // namespace vexal::fuzz
