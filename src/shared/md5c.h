// The MD5 message digest of RFC 1321, under the reference implementation's names. The routines
// are exported: other code in the library (and callers of the module) digest through them.
#pragma once

#include "frame/entries.h"

#include <cstdint>

extern "C" {

struct MD5_CTX {
    uint32_t state[4];          // chaining words A, B, C, D
    uint32_t count[2];          // bits digested so far, low word first
    unsigned char buffer[64];   // input not yet forming a whole block
};
}

namespace vexal::shared {

// The digest of one piece of memory.
inline void md5(const void* data, unsigned int len, unsigned char digest[16]) noexcept {
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, static_cast<const unsigned char*>(data), len);
    MD5Final(digest, &ctx);
}

}  // namespace vexal::shared
