// Text results are written straight into the result buffer through this writer, which holds the
// one rule every text result obeys: at most kMaxText bytes, then the terminator. Writes past the
// limit are dropped, never stored.
#pragma once

#include "frame/types.h"

#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace vexal {

class Writer {
public:
    explicit Writer(char* buffer) noexcept : buf_(buffer) {}
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void put(char c) noexcept {
        if (len_ < kMaxText) buf_[len_++] = c;
        else cut_ = true;
    }
    // Inline: a replacement puts two pieces a match.
    void put(std::string_view s) noexcept {
        std::size_t n = s.size();
        if (n > room()) {
            n = room();
            cut_ = true;
        }
        if (n != 0) std::memcpy(buf_ + len_, s.data(), n);  // an empty view may hold no pointer
        len_ += n;
    }
    // `count` copies of c.
    void fill(char c, std::size_t count) noexcept;
    // Decimal, with a leading '-' for negatives; at least `min_digits` digits, zero-padded.
    void put_int(int64_t v, int min_digits = 1) noexcept;
    // printf-style into the room that is left, as in the C locale (the decimal point is '.').
    void format(const char* fmt, ...) noexcept __attribute__((format(printf, 2, 3)));
    void vformat(const char* fmt, va_list ap) noexcept;

    // Direct access for functions that build text in place: write at most room() bytes at end(),
    // then commit() how many were written.
    char* data() noexcept { return buf_; }
    char* end() noexcept { return buf_ + len_; }
    std::size_t room() const noexcept { return kMaxText - len_; }
    void commit(std::size_t n) noexcept { len_ += n <= room() ? n : room(); }
    // Drops everything after the first n bytes.
    void truncate(std::size_t n) noexcept {
        if (n < len_) len_ = n;
    }

    std::size_t size() const noexcept { return len_; }
    std::string_view view() const noexcept { return {buf_, len_}; }
    // True once a write was dropped because the buffer was full.
    bool cut() const noexcept { return cut_; }

    // Writes the terminator; called by the frame after the function returns.
    void finish() noexcept { buf_[len_] = '\0'; }

private:
    char* buf_;
    std::size_t len_ = 0;
    bool cut_ = false;
};

}  // namespace vexal
