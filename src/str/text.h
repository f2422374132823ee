// Latin-1 text as the string family sees it: one byte, one character, case through two fixed
// tables (never through the process locale), byte sets, working memory for one call, and the
// pattern search that every search, count and replacement goes through.
#pragma once

#include "frame/entries.h"

#include <ibase.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" {
// Indexed by the byte value 0 to 255, never by a signed char.
extern const unsigned char StringUpTab[256];
extern const unsigned char StringLoTab[256];
}
// findchar (frame/entries.h): -1 when c is one of the characters of the NUL-terminated set, else
// 0. The NUL character is never a member; a null set has no members.

namespace vexal::str {

inline unsigned char byte(char c) noexcept { return static_cast<unsigned char>(c); }
inline char upper_of(char c) noexcept { return static_cast<char>(StringUpTab[byte(c)]); }
inline char lower_of(char c) noexcept { return static_cast<char>(StringLoTab[byte(c)]); }

// The set of bytes of a string, built once per call so that a membership test costs one load
// instead of a walk over the set (the same answers as findchar).
class ByteSet {
public:
    explicit ByteSet(std::string_view chars) noexcept {
        for (char c : chars) bits_[byte(c) >> 6] |= uint64_t{1} << (byte(c) & 63);
        bits_[0] &= ~uint64_t{1};  // NUL is never a member
    }
    bool has(char c) const noexcept { return (bits_[byte(c) >> 6] >> (byte(c) & 63)) & 1; }

private:
    uint64_t bits_[4] = {};
};

// Working memory for one call: on the stack up to N elements, from malloc beyond, released when
// the scope ends. A failed allocation leaves data() null; callers take another road then.
template <class T, std::size_t N>
class Scratch {
public:
    explicit Scratch(std::size_t count) noexcept
        : data_(count <= N ? small_ : static_cast<T*>(std::malloc(count * sizeof(T)))) {}
    ~Scratch() {
        if (data_ != small_) std::free(data_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    T* data() const noexcept { return data_; }

private:
    T small_[N];
    T* data_;
};

// Leftmost occurrence of a pattern in a text, exact or through StringUpTab, in linear time: the
// exact search is the C library's memmem (Two-Way for long patterns), the case-blind one a
// Knuth-Morris-Pratt scan over folded bytes, so no text is ever rescanned from each position.
class Finder {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    // The pattern must outlive the finder. The case-blind search needs a table of one entry per
    // pattern byte: on the stack for short patterns, otherwise in working memory; should that
    // allocation fail, it falls back to trying each position (slower, same answers).
    Finder(std::string_view pattern, bool ignore_case) noexcept;
    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    // Position of the first occurrence at or after `from`, or npos. The empty pattern occurs at
    // `from` (when from is within or at the end of the text).
    std::size_t find(std::string_view text, std::size_t from) const noexcept;

private:
    std::size_t find_folded(std::string_view text, std::size_t from) const noexcept;

    std::string_view pat_;
    bool fold_;
    Scratch<uint32_t, 256> fail_;  // KMP failure function, case-blind search only
    // Bytes the exact search may still compare candidate by candidate before it hands over to
    // memmem; set at the first search.
    mutable std::size_t budget_ = 0;
    mutable bool budgeted_ = false;
    mutable char firsts_[2] = {};  // the bytes that fold to the pattern's first (case-blind)
};

}  // namespace vexal::str
