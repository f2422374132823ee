// Latin-1 text as the string family sees it: one byte, one character, case through two fixed
// tables (never through the process locale), byte sets, working memory for one call, and the
// pattern searches that every search, count and replacement goes through.
#pragma once

#include "frame/entries.h"

#include <ibase.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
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

// The bytes that fold through StringUpTab to the same capital as a byte: the first two of them
// (the same one twice when it is alone), and whether there are no more.
struct FoldClass {
    char two[2];
    bool at_most_two;
};
const FoldClass& fold_class(char c) noexcept;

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

// Leftmost occurrence of a pattern in a text, exact or through StringUpTab, in linear time.
// Candidates are the places where the pattern's first and last bytes both stand (64 places a
// step where the processor has the vectors, as the C library's strstr looks for its first two),
// each checked whole. Near misses could make that quadratic, so failed checks are charged against
// an allowance that grows with the text the scan has passed; once a search spends it, the rest of
// that search goes to the Two-Way algorithm, linear whatever the text. The allowance is per
// search, so a text searched window by window, or match after match, is linear as a whole.
class Finder {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    // The pattern must outlive the finder.
    Finder(std::string_view pattern, bool ignore_case) noexcept;
    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    // Position of the first occurrence at or after `from`, or npos. The empty pattern occurs at
    // `from` (when from is within or at the end of the text).
    std::size_t find(std::string_view text, std::size_t from) const noexcept;

private:
    std::size_t linear(std::string_view text, std::size_t from) const noexcept;

    std::string_view pat_;
    bool fold_;
    bool cheap_ = true;  // every byte of the pattern's first and last has at most one other that folds to it
    char first_[2] = {}, last_[2] = {};  // the bytes that match the pattern's first and last
    // The widest scan for candidates the processor has (64 places a step), if any.
    const char* (*wide_)(const char*, const char*, std::size_t, const char*, const char*) noexcept = nullptr;
};

// Whether the exact search of a NUL-terminated text gives a pattern of `length` bytes to the C
// library's strstr, which scans for the pattern and the text's terminator at once, so that the
// text need not be measured first: up to 64 bytes, on a processor with AVX-512, where glibc
// (2.35 on) takes its AVX-512 strstr. That one checks a candidate of up to 64 bytes in one step,
// so it stays linear at that length; a longer pattern it compares byte by byte at every place
// that starts like it (3.7 ms for 1,000 bytes of "abab...Xb" in 32 KiB of "abab...", a Finder
// 17 us). glibc's SSE2 strstr, which other processors get, costs up to 3.4 ns a byte on
// "aaaa...ab" (measured with glibc's AVX-512 choice turned off), a Finder 0.02.
bool by_strstr(std::size_t length) noexcept;

// The exact matches of a NUL-terminated pattern in a NUL-terminated text, for the texts the SQL
// functions take as they arrive: through strstr where it serves (by_strstr), the text never
// measured; else through a Finder over the text, measured once. Both must outlive it.
class ExactMatches {
public:
    ExactMatches(const char* text, const char* pattern, std::size_t length) noexcept
        : text_(text), pattern_(pattern), length_(length) {
        if (!by_strstr(length)) {
            whole_ = std::string_view(text);
            finder_.emplace(std::string_view(pattern, length), false);
        }
    }
    ExactMatches(const char* text, const char* pattern) noexcept
        : ExactMatches(text, pattern, std::strlen(pattern)) {}

    std::size_t length() const noexcept { return length_; }
    // The first match at or after `from`, a place in the text, or null; the empty pattern is
    // at `from`.
    const char* next(const char* from) const noexcept {
        if (!finder_) return std::strstr(from, pattern_);
        const std::size_t at = finder_->find(whole_, static_cast<std::size_t>(from - text_));
        return at == Finder::npos ? nullptr : text_ + at;
    }
    // The text from `from` to its end.
    std::string_view rest(const char* from) const noexcept {
        return finder_ ? whole_.substr(static_cast<std::size_t>(from - text_)) : std::string_view(from);
    }

private:
    const char* text_;
    const char* pattern_;
    std::size_t length_;
    std::string_view whole_;
    std::optional<Finder> finder_;
};

// The first exact occurrence of a NUL-terminated pattern of `length` bytes in a NUL-terminated
// text, or null; the empty pattern is at the text's start.
inline const char* find_exact(const char* text, const char* pattern, std::size_t length) noexcept {
    return ExactMatches(text, pattern, length).next(text);
}

}  // namespace vexal::str
