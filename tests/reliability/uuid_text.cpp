/*
 * Turns the text of a UUID into its 16 key bytes and picks out the targets that generate such
 * text. uuid_key tries the dashed form first and the 22-digit form second, both writing to the
 * same array, then checks version and variant on the bytes. A rejected text can leave bytes behind
 * in the array, so its content counts only after a true result.
 */
#include "uuid_text.h"

#include <cstring>
#include <string>

namespace vexal::fuzz {

namespace {

int hex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

int digit64(char c) {
    static const char kUrlChars[] = "!*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // strchr also finds the terminating NUL, which would make a zero byte digit 64.
    const char* p = c ? std::strchr(kUrlChars, c) : nullptr;
    return p ? static_cast<int>(p - kUrlChars) : -1;
}

bool standard(const char* s, UuidKey* out) {
    std::size_t k = 0;
    for (int i = 0; i < 36; ++i) {
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        if (dash) {
            if (s[i] != '-') return false;
            continue;
        }
        const int h = hex(s[i]), l = hex(s[i + 1]);
        if (h < 0 || l < 0) return false;
        (*out)[k++] = static_cast<uint8_t>(h << 4 | l);
        ++i;
    }
    return s[36] == '\0';
}

bool compressed(const char* s, UuidKey* out) {
    if (std::strlen(s) != 22) return false;
    unsigned __int128 n = 0;
    for (int i = 0; i < 22; ++i) {
        const int d = digit64(s[i]);
        // 22 digits of 6 bits carry 132 bits; a first digit of at most 3 leaves 2 + 21 * 6 = 128.
        if (d < 0 || (i == 0 && d > 3)) return false;
        n = n << 6 | static_cast<unsigned>(d);
    }
    uint8_t b[16];  // most significant first: node 0-5, clock_seq_low, clock_seq_hi, version, mid, low
    for (int i = 15; i >= 0; --i, n >>= 8) b[i] = static_cast<uint8_t>(n);
    // Entry i names the source of output byte i: out[0] takes b[12], the first byte of low, and
    // out[10] takes b[0], the first node byte.
    const int order[16] = {12, 13, 14, 15, 10, 11, 8, 9, 7, 6, 0, 1, 2, 3, 4, 5};
    for (int i = 0; i < 16; ++i) (*out)[i] = b[order[i]];
    return true;
}

}  // namespace

bool uuid_key(const char* text, UuidKey* out) {
    if (text == nullptr) return false;
    if (!standard(text, out) && !compressed(text, out)) return false;
    const int version = (*out)[6] >> 4;
    return (version == 1 || version == 4) && ((*out)[8] & 0xC0) == 0x80;
}

bool is_generator(const Target& t) {
    return t.args.empty() && t.result.type == Type::Cstring && t.family.find("UUID") != std::string::npos;
}

}  // namespace vexal::fuzz
