// The UUID text forms and the conversion routines exported with them.
#include "uuid/uuid_text.h"

#include "uuid/sysdep.h"

#include <cstdlib>
#include <cstring>

#define VEXAL_ROUTINE extern "C" __attribute__((visibility("default"), used))

namespace vexal::uuid {
namespace {

constexpr char kUrlChars[] = "!*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr char kHex[] = "0123456789abcdef";

int hex_value(char c) noexcept {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool hyphen_at(std::size_t i) noexcept { return i == 8 || i == 13 || i == 18 || i == 23; }

}  // namespace

bool is_hex_digit(char c) noexcept { return hex_value(c) >= 0; }

namespace {

// The field at [pos, pos + width) as hexadecimal, ending at the first other character.
uint32_t hex_field(std::string_view s, std::size_t pos, std::size_t width) noexcept {
    uint32_t v = 0;
    for (std::size_t i = pos; i < pos + width && i < s.size(); ++i) {
        const int d = hex_value(s[i]);
        if (d < 0) break;
        v = (v << 4) | static_cast<uint32_t>(d);
    }
    return v;
}

char* put_hex(char* out, uint32_t v, int digits) noexcept {
    for (int i = digits - 1; i >= 0; --i) *out++ = kHex[(v >> (4 * i)) & 0xF];
    return out;
}

// The 128-bit number of the compressed form: node, clock sequence low then high byte,
// time_hi_and_version, time_mid, time_low, most significant first.
using U128 = unsigned __int128;

U128 to_number(const Record& u) noexcept {
    U128 n = 0;
    for (uint8_t b : u.node) n = (n << 8) | b;
    n = (n << 8) | u.clock_seq_low;
    n = (n << 8) | u.clock_seq_hi_and_reserved;
    n = (n << 16) | u.time_hi_and_version;
    n = (n << 16) | u.time_mid;
    n = (n << 32) | u.time_low;
    return n;
}

}  // namespace

int alphabet_value(char c) noexcept {
    if (c == '!') return 0;
    if (c == '*') return 1;
    if (c >= '0' && c <= '9') return c - 46;
    if (c >= 'A' && c <= 'Z') return c - 53;
    if (c >= 'a' && c <= 'z') return c - 59;
    return -1;
}

bool is_standard(std::string_view s) noexcept {
    if (s.size() < kStandardLen) return false;
    for (std::size_t i = 0; i < kStandardLen; ++i) {
        if (hyphen_at(i) ? s[i] != '-' : hex_value(s[i]) < 0) return false;
    }
    return s.size() == kStandardLen || (s[kStandardLen] != '-' && hex_value(s[kStandardLen]) < 0);
}

bool is_compressed(std::string_view s) noexcept {
    if (s.size() < kCompressedLen || alphabet_value(s[0]) < 0 || alphabet_value(s[0]) > 3) return false;
    for (std::size_t i = 1; i < kCompressedLen; ++i) {
        if (alphabet_value(s[i]) < 0) return false;
    }
    return s.size() == kCompressedLen || alphabet_value(s[kCompressedLen]) < 0;
}

Record parse_standard(std::string_view s) noexcept {
    Record u{};
    u.time_low = hex_field(s, 0, 8);
    u.time_mid = static_cast<uint16_t>(hex_field(s, 9, 4));
    u.time_hi_and_version = static_cast<uint16_t>(hex_field(s, 14, 4));
    u.clock_seq_hi_and_reserved = static_cast<uint8_t>(hex_field(s, 19, 2));
    u.clock_seq_low = static_cast<uint8_t>(hex_field(s, 21, 2));
    for (std::size_t i = 0; i < 6; ++i) u.node[i] = static_cast<uint8_t>(hex_field(s, 24 + 2 * i, 2));
    return u;
}

void format_standard(const Record& u, char out[kStandardLen]) noexcept {
    char* p = put_hex(out, u.time_low, 8);
    *p++ = '-';
    p = put_hex(p, u.time_mid, 4);
    *p++ = '-';
    p = put_hex(p, u.time_hi_and_version, 4);
    *p++ = '-';
    p = put_hex(p, u.clock_seq_hi_and_reserved, 2);
    p = put_hex(p, u.clock_seq_low, 2);
    *p++ = '-';
    for (uint8_t b : u.node) p = put_hex(p, b, 2);
}

void format_compressed(const Record& u, char out[kCompressedLen]) noexcept {
    U128 n = to_number(u);
    for (std::size_t i = kCompressedLen; i-- > 0;) {
        out[i] = kUrlChars[static_cast<unsigned>(n & 63)];
        n >>= 6;
    }
}

Record parse_compressed(std::string_view s) noexcept {
    // 22 digits of 6 bits make 132: the high bits of the first digit fall off the top.
    U128 n = 0;
    for (std::size_t i = 0; i < kCompressedLen; ++i) {
        const int d = i < s.size() ? alphabet_value(s[i]) : 0;
        n = (n << 6) | static_cast<unsigned>(d < 0 ? 0 : d);
    }
    Record u{};
    u.time_low = static_cast<uint32_t>(n);
    u.time_mid = static_cast<uint16_t>(n >> 32);
    u.time_hi_and_version = static_cast<uint16_t>(n >> 48);
    u.clock_seq_hi_and_reserved = static_cast<uint8_t>(n >> 64);
    u.clock_seq_low = static_cast<uint8_t>(n >> 72);
    for (int i = 5; i >= 0; --i) u.node[i] = static_cast<uint8_t>(n >> (80 + 8 * (5 - i)));
    return u;
}

std::optional<std::tm> local_time(const Record& u) noexcept {
    // The XOR clears the version 1 bit and keeps the rest of the top nibble; a time before 1970
    // wraps around to a far future, as the unsigned arithmetic gives.
    const uint64_t t = uint64_t{u.time_low} | (uint64_t{u.time_mid} << 32) |
                       (uint64_t{static_cast<uint16_t>(u.time_hi_and_version ^ 0x1000)} << 48);
    const time_t secs = static_cast<time_t>((t - kGregorianOffset) / 10000000u);
    std::tm tm{};
    if (localtime_r(&secs, &tm) == nullptr) return std::nullopt;
    return tm;
}

}  // namespace vexal::uuid

namespace uuid = vexal::uuid;
using uuid::Record;

// The C routines take NUL-terminated text and never read past its terminator.

VEXAL_ROUTINE char* _uuid_to_guid(const Record* u, char* out) {
    uuid::format_standard(*u, out);
    out[uuid::kStandardLen] = '\0';
    return out;
}

VEXAL_ROUTINE Record* guid_to__uuid(const char* s, Record* u) {
    *u = uuid::parse_standard(std::string_view(s, strnlen(s, uuid::kStandardLen)));
    return u;
}

VEXAL_ROUTINE char* _uuid_to_uuid(const Record* u, char* out) {
    uuid::format_compressed(*u, out);
    out[uuid::kCompressedLen] = '\0';
    return out;
}

VEXAL_ROUTINE Record* uuid_to__uuid(const char* s, Record* u) {
    *u = uuid::parse_compressed(std::string_view(s, strnlen(s, uuid::kCompressedLen)));
    return u;
}

VEXAL_ROUTINE int sq_to_int(char c) { return uuid::alphabet_value(c); }

// A struct tm from malloc, which the caller frees; null when the time cannot be represented or
// the allocation fails.
VEXAL_ROUTINE std::tm* get__uuid_timestamp(const Record* u) {
    const std::optional<std::tm> t = uuid::local_time(*u);
    if (!t) return nullptr;
    auto* out = static_cast<std::tm*>(std::malloc(sizeof(std::tm)));
    if (out != nullptr) *out = *t;
    return out;
}
