// The text forms of a UUID: the standard 36-character form of RFC 4122 and a compressed form of
// 22 characters over a URL-safe alphabet of 64, with the checks that tell valid text from other.
#pragma once

#include "uuid/uuid.h"

#include <ctime>
#include <optional>
#include <string_view>

namespace vexal::uuid {

inline constexpr std::size_t kStandardLen = 36;
inline constexpr std::size_t kCompressedLen = 22;

// Hexadecimal digits at the 32 digit positions, '-' at 8, 13, 18 and 23, and no further
// hexadecimal digit or '-' behind them.
bool is_standard(std::string_view s) noexcept;
// 22 characters of the alphabet, the first one of "!*01" (it carries two bits only), and no
// further alphabet character behind them.
bool is_compressed(std::string_view s) noexcept;

bool is_hex_digit(char c) noexcept;
// The value of a character of the alphabet, -1 for any other.
int alphabet_value(char c) noexcept;

// Each field read from its fixed positions as hexadecimal, up to its first other character;
// positions past the end of the text count as absent.
Record parse_standard(std::string_view s) noexcept;
Record parse_compressed(std::string_view s) noexcept;
// Exactly 36 (22) characters, lower-case digits, no terminator.
void format_standard(const Record& u, char out[kStandardLen]) noexcept;
void format_compressed(const Record& u, char out[kCompressedLen]) noexcept;

// The version nibble of time_hi_and_version.
inline int version_of(const Record& u) noexcept { return u.time_hi_and_version >> 12; }
// A node whose first byte has its top bit set is a random node, not a hardware address.
inline bool random_node(const Record& u) noexcept { return (u.node[0] & 0x80) != 0; }

// The creation time of a version 1 UUID as local time, whole seconds; nullopt when the C
// library cannot represent it.
std::optional<std::tm> local_time(const Record& u) noexcept;

}  // namespace vexal::uuid
