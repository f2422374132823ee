// Reading and writing blobs through the server's callback record.
//
// The record's counts are the server's own word (32-bit, and possibly wrong); the callbacks take
// 16-bit sizes. Every read offers the callback at most the room left in its destination and at
// most the blob's stated total length, so a blob that delivers more than it announced, or more
// than a result buffer holds, cannot overrun anything. Writes go out in segments of at most
// 65535 bytes, the most one put call can carry.
#pragma once

#include "frame/adapter.h"

#include <cstddef>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>

namespace vexal::blob {

// The most one callback call can move.
inline constexpr std::size_t kMaxSegment = 65535;

struct Free {
    void operator()(void* p) const noexcept { std::free(p); }
};
// Working memory from malloc, released when it goes out of scope.
using Mem = std::unique_ptr<char[], Free>;

// True when the record is there, has a handle and can be read.
bool readable(BLOBCALLBACK b) noexcept;
// The record's total length, as a byte count (a negative one counts as 0).
std::size_t stated_length(BLOBCALLBACK b) noexcept;

// Reads the blob's segments one after the other into dst, at most min(cap, stated length)
// bytes; stops early when the callback says there is no more. Returns the bytes delivered.
std::size_t read_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept;

// The end of p[0, n) less its trailing white space (isspace, in the process locale).
std::size_t trimmed(const char* p, std::size_t n) noexcept;

// Reads the blob into dst (capacity cap + 1), drops its trailing white space and writes the NUL
// there; the white space stays behind the NUL. Returns the length in front of the NUL.
std::size_t read_text_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept;

// A blob's text in working memory: the bytes up to the first NUL of the trimmed blob.
struct Text {
    Mem mem;
    std::string_view view;
};
// The text of a blob in working memory of stated length + 1 bytes; a NULL blob gives "".
// nullopt only when the memory cannot be had.
std::optional<Text> read_text(BLOBCALLBACK b) noexcept;

// Hands n bytes to the output blob, in segments of at most kMaxSegment bytes; n == 0 is passed
// on as one empty segment.
void put(BLOBCALLBACK out, const char* p, std::size_t n) noexcept;
// Writes s less its trailing white space.
void put_trimmed(BLOBCALLBACK out, std::string_view s) noexcept;

// Copies the input's segments one for one to the output through buf (bufsize bytes), at most the
// input's stated length. A missing or NULL input copies nothing.
void copy(BLOBCALLBACK in, BLOBCALLBACK out, char* buf, std::size_t bufsize) noexcept;
// The working buffer copy() needs for these inputs: their longest stated length, capped at the
// largest segment.
std::size_t copy_buffer_size(BLOBCALLBACK a, BLOBCALLBACK b) noexcept;

}  // namespace vexal::blob

namespace vexal {

// A text result held in working memory: the frame copies it into the result buffer (at most
// kMaxText bytes) and the memory goes when the value does.
struct HeldText {
    blob::Mem mem;
    std::string_view view;
};

namespace frame {
template <>
struct Ret<HeldText> {
    using type = char*;
    static type put(const HeldText& t) noexcept { return Ret<std::string_view>::put(t.view); }
};
}  // namespace frame

}  // namespace vexal
