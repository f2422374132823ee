// Latin-1 text as the string family sees it: one byte, one character, case through two fixed
// tables (never through the process locale), and the byte-set membership test.
#pragma once

#include <ibase.h>

#include <cstdint>
#include <string_view>

extern "C" {
// Indexed by the byte value 0 to 255, never by a signed char.
extern const unsigned char StringUpTab[256];
extern const unsigned char StringLoTab[256];

// -1 when c is one of the characters of the NUL-terminated set, else 0. The NUL character is
// never a member; a null set has no members.
ISC_LONG findchar(char c, const char* set);
}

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

}  // namespace vexal::str
