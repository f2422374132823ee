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
#include <cstring>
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

// A blob read delivery by delivery, at most `limit` bytes and at most its stated length.
class Reader {
public:
    Reader(BLOBCALLBACK b, std::size_t limit) noexcept;
    // The next delivery into dst, at most room bytes (and one segment): its length, or nullopt
    // once the blob has no more (or the limit is reached, or room is 0).
    std::optional<std::size_t> next(char* dst, std::size_t room) noexcept;

private:
    BLOBCALLBACK b_;
    std::size_t limit_;
    std::size_t done_ = 0;
    long long empties_allowed_;
    long long empties_ = 0;
};

// The room one delivery of this blob needs: its stated length, at most a segment, at least 1.
std::size_t segment_size(BLOBCALLBACK b) noexcept;

// Reads the blob's segments one after the other into dst, at most min(cap, stated length)
// bytes; stops early when the callback says there is no more. Returns the bytes delivered.
std::size_t read_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept;

// The end of p[0, n) less its trailing white space (ASCII white space).
std::size_t trimmed(const char* p, std::size_t n) noexcept;

// The end of the blob's text among its first got bytes, read into p by read_into with room cap:
// got less its trailing white space, or got itself when the blob is longer than cap and goes on
// with more than white space (then the white space at the cut is text, not trailing).
std::size_t text_end(BLOBCALLBACK b, const char* p, std::size_t got, std::size_t cap) noexcept;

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

// Streams b's text (read_text's view, never held whole) through buf of `size` bytes (at least
// 1): feed(p, n) sees its bytes in order, and mark() is called wherever every byte fed so far is
// certainly text. The bytes fed after the last mark are white space, text only if a NUL follows
// them: returns true when a NUL ended the text (every byte fed counts), false when the blob ended
// (only the bytes fed up to the last mark count).
template <class Feed, class Mark>
bool stream_text(BLOBCALLBACK b, char* buf, std::size_t size, Feed feed, Mark mark) noexcept {
    Reader reader(b, stated_length(b));
    while (const std::optional<std::size_t> got = reader.next(buf, size)) {
        if (const void* nul = std::memchr(buf, '\0', *got)) {
            feed(buf, static_cast<std::size_t>(static_cast<const char*>(nul) - buf));
            return true;
        }
        const std::size_t n = trimmed(buf, *got);
        if (n > 0) {
            feed(buf, n);
            mark();
        }
        feed(buf + n, *got - n);
    }
    return false;
}

// b's text (read_text's view) read through a window that keeps, in front of each new delivery,
// the bytes its reader is not done with: searching and replacing run over any length in the
// memory of a segment and what they keep.
class Window {
public:
    explicit Window(BLOBCALLBACK b) noexcept;
    // Appends the next deliveries behind the kept bytes, at least as many bytes as are kept and
    // a segment's worth unless the text ends first (a NUL ends it, and the window is cut there).
    // False once the text has no more bytes, or when memory for them cannot be had (failed()).
    bool fill() noexcept;
    bool failed() const noexcept { return failed_; }
    std::string_view bytes() const noexcept { return {buf_.get(), size_}; }
    // How many leading bytes of the window are text for certain: up to its last byte that is
    // not white space, or all once a NUL has ended the text. The white space behind is text only
    // if more text follows it; at the end of the blob it is not.
    std::size_t settled() const noexcept { return settled_; }
    // A NUL has ended the text: every byte streamed so far is text, those dropped included.
    bool at_nul() const noexcept { return nul_; }
    // Drops the window's first n bytes; the rest is kept in front of the next delivery.
    void drop(std::size_t n) noexcept;

private:
    static constexpr std::size_t kKeptAtFirst = 4096;
    Reader reader_;
    std::size_t segment_;
    std::size_t cap_;
    Mem buf_;
    std::size_t size_ = 0, settled_ = 0;
    bool ended_ = false, nul_ = false, failed_ = false;
};

// An output blob written as put_trimmed would write its whole text: segments of kMaxSegment
// bytes, the last shorter (one empty segment for an empty text), no trailing white space. Bytes
// are held until a later byte that is not white space shows they are text, so only a run of
// white space is ever held at length.
class Output {
public:
    explicit Output(BLOBCALLBACK out) noexcept;
    void put(std::string_view s) noexcept;
    // Writes what is held, less its trailing white space.
    void finish() noexcept;
    // Memory could not be had (at the start or for a long run of white space).
    bool failed() const noexcept { return failed_; }

private:
    BLOBCALLBACK out_;
    std::size_t cap_;
    Mem buf_;
    std::size_t head_ = 0, tail_ = 0, settled_ = 0;
    bool wrote_ = false, failed_ = false;
};

// True when b's text equals a, a text without NUL bytes (read_text's view). b is read once,
// through one buffer of a segment, and compared as it arrives: comparing two blobs holds only
// one of them whole. nullopt only when that buffer cannot be had.
std::optional<bool> text_equals(std::string_view a, BLOBCALLBACK b) noexcept;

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
