// encryptmd5: the MD5 digest of a string's bytes as 32 lower-case hexadecimal digits. The bytes
// are the ones the server hands over (the argument is declared OCTETS, so nothing is
// transliterated on the way).
#include "frame/adapter.h"
#include "shared/md5c.h"

namespace vexal::str {
namespace {

void md5_hex(Writer& out, std::string_view s) noexcept {
    static constexpr char kHex[] = "0123456789abcdef";
    unsigned char digest[16];
    // The server hands at most 32767 bytes, well inside MD5Update's 32-bit count.
    shared::md5(s.data(), static_cast<unsigned int>(s.size()), digest);
    char* p = out.end();
    for (unsigned char b : digest) {
        *p++ = kHex[b >> 4];
        *p++ = kHex[b & 0xF];
    }
    out.commit(32);
}

}  // namespace
}  // namespace vexal::str

VEXAL_FUNCTION1(encryptmd5, vexal::str::md5_hex)
