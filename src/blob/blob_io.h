// Reading and writing blobs through the server's callback record.
//
// A blob is what its read callback delivers until it says there is no more. The record's counts
// are 32-bit and wrap for blobs of 2 GiB and more, so they are hints only: they size working
// buffers, and no read stops at them. The callbacks take 16-bit sizes. Every read offers the
// callback at most the room left in its destination, so a blob that delivers more than it
// announced, or more than a result buffer holds, cannot overrun anything. Writes go out in
// segments of at most 65535 bytes, the most one put call can carry.
//
// Every function here works in a few segments of memory whatever the blob's length: a blob is
// never held whole, and white space whose fate is not known yet (text, or the trailing white
// space a text drops) is held as a run (white_run.h) or within a buffer of fixed size, never
// byte for byte as it grows.
#pragma once

#include "frame/adapter.h"
#include "frame/ascii.h"

#include <cstddef>
#include <cstdint>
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

// The white space a text drops at its end: the C locale's set, whatever locale the server runs in.
inline bool is_space(char c) noexcept { return ascii::is_space(static_cast<unsigned char>(c)); }

// True when the record is there, has a handle and can be read.
bool readable(BLOBCALLBACK b) noexcept;

// A blob read delivery by delivery, to its end.
class Reader {
public:
    explicit Reader(BLOBCALLBACK b) noexcept;
    // The next delivery into dst, at most room bytes (and one segment): its length, or nullopt
    // once the blob has no more (or room is 0).
    std::optional<std::size_t> next(char* dst, std::size_t room) noexcept;
    // The blob said it has no more.
    bool ended() const noexcept { return b_ == nullptr; }

private:
    BLOBCALLBACK b_;
    long long empties_allowed_;
    long long empties_ = 0;
};

// The room one delivery of this blob needs, from the record's hints: at most a segment, at
// least 1; a segment when the stated length is not a plausible count.
std::size_t segment_size(BLOBCALLBACK b) noexcept;

// Reads the blob's segments one after the other into dst, at most cap bytes; stops early when
// the callback says there is no more. Returns the bytes delivered.
std::size_t read_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept;

// The end of p[0, n) less its trailing white space.
std::size_t trimmed(const char* p, std::size_t n) noexcept;

// The bytes at stored offsets [start, start + len) of the blob, read into dst (which holds at
// least `size` bytes, size > len): their number, less those at or behind the text's end when
// the piece reaches it (the blob's trailing white space; bytes of it the piece starts behind
// the text's end are shown). Bytes behind the returned length are left as read.
std::size_t read_piece(BLOBCALLBACK b, char* dst, std::size_t size, uint64_t start, std::size_t len) noexcept;
// The last n bytes of the blob as stored (n at most kMaxText), into dst, cut at the text's end
// as read_piece cuts: their number.
std::size_t read_tail(BLOBCALLBACK b, char* dst, std::size_t n) noexcept;

// Reads the blob into dst (capacity cap + 1), drops its trailing white space and writes the NUL
// there; the white space stays behind the NUL. Returns the length in front of the NUL.
std::size_t read_text_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept;

// A blob's text in working memory: the bytes up to the first NUL of the trimmed blob.
struct Text {
    Mem mem;
    std::string_view view;
};
// The whole text of a blob in working memory that grows as the blob is read; a NULL blob gives
// "". nullopt only when the memory cannot be had. The one reader that holds a blob whole, for
// the C callers that ask for it.
std::optional<Text> read_text(BLOBCALLBACK b) noexcept;

// Streams b's text (read_text's view, never held whole) through buf of `size` bytes (at least
// 1). text(p, n) gets bytes that are text, and with them every byte handed to white() before;
// white(p, n) gets white space that is text only if text() is called again: what white() got
// since the last text() call is, at the end, the trailing white space the text drops. A NUL ends
// the text (text() is called once more, with the bytes in front of it, perhaps none). stop(),
// asked after each delivery, ends the streaming when the caller has what it needs.
template <class Text, class White, class Stop>
void stream_text(BLOBCALLBACK b, char* buf, std::size_t size, Text text, White white, Stop stop) noexcept {
    Reader reader(b);
    while (const std::optional<std::size_t> got = reader.next(buf, size)) {
        if (const void* nul = std::memchr(buf, '\0', *got)) {
            text(buf, static_cast<std::size_t>(static_cast<const char*>(nul) - buf));
            return;
        }
        const std::size_t n = trimmed(buf, *got);
        if (n > 0) text(buf, n);
        if (n < *got) white(buf + n, *got - n);
        if (stop()) return;
    }
}

// A state fed with the text as stream_text hands it over: the state `now` sees every byte, and
// `certain` is `now` as it was where every byte fed was text. At the end `certain` is the state
// of the text.
template <class State>
struct Certain {
    State now, certain;
    template <class Feed>
    auto text(Feed feed) noexcept {
        return [this, feed](const char* p, std::size_t n) {
            feed(now, p, n);
            certain = now;
        };
    }
    template <class Feed>
    auto white(Feed feed) noexcept {
        return [this, feed](const char* p, std::size_t n) { feed(now, p, n); };
    }
};

// b's text (read_text's view) read through a window that keeps, in front of each new delivery,
// the bytes its reader is not done with: searching runs over any length in the memory of a
// segment and what it keeps.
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

// True when the texts of a and b (read_text's views) are equal. Both are read at once, through a
// segment of memory each, and compared as they arrive. nullopt only when that memory cannot be
// had.
std::optional<bool> texts_equal(BLOBCALLBACK a, BLOBCALLBACK b) noexcept;

// Hands n bytes to the output blob, in segments of at most kMaxSegment bytes; n == 0 is passed
// on as one empty segment.
void put(BLOBCALLBACK out, const char* p, std::size_t n) noexcept;
// Writes s less its trailing white space.
void put_trimmed(BLOBCALLBACK out, std::string_view s) noexcept;

// Copies the input's segments one for one to the output through buf (bufsize bytes), to the
// input's end. A missing or NULL input copies nothing.
void copy(BLOBCALLBACK in, BLOBCALLBACK out, char* buf, std::size_t bufsize) noexcept;
// The working buffer copy() needs for these inputs (either may be missing): the larger of their
// segment sizes, 0 when neither can be read.
std::size_t copy_buffer_size(BLOBCALLBACK a, BLOBCALLBACK b) noexcept;

}  // namespace vexal::blob
