// MD5 as RFC 1321 publishes it: the same routines, rounds, constants and byte order.
#include "shared/md5c.h"

#include <cstring>
#include <string.h>

#define VEXAL_ROUTINE extern "C" __attribute__((visibility("default"), used))

namespace {

// The padding that MD5Final appends: one 1 bit, then zeros.
constexpr unsigned char PADDING[64] = {0x80};

constexpr uint32_t rotl(uint32_t x, unsigned n) noexcept { return (x << n) | (x >> (32 - n)); }

// RFC 1321's F and G in forms that schedule better: F is (x & y) | (~x & z) with one operation
// fewer, and G is (x & z) | (y & ~z), whose two halves never share a bit, so + may stand for |
// and folds into the step's other additions.
constexpr uint32_t F(uint32_t x, uint32_t y, uint32_t z) noexcept { return z ^ (x & (y ^ z)); }
constexpr uint32_t G(uint32_t x, uint32_t y, uint32_t z) noexcept { return (x & z) + (y & ~z); }
constexpr uint32_t H(uint32_t x, uint32_t y, uint32_t z) noexcept { return x ^ y ^ z; }
constexpr uint32_t I(uint32_t x, uint32_t y, uint32_t z) noexcept { return y ^ (x | ~z); }

// One step of a round: a = b + ((a + f(b, c, d) + x + t) <<< s), the sum ordered so that
// a + x + t need not wait for f.
template <uint32_t (*f)(uint32_t, uint32_t, uint32_t)>
inline void step(uint32_t& a, uint32_t b, uint32_t c, uint32_t d, uint32_t x, unsigned s, uint32_t t) noexcept {
    a = b + rotl((a + x + t) + f(b, c, d), s);
}

// Bytes to little-endian words (the inverse of Encode). On a little-endian machine that is a copy,
// which the compiler otherwise turns into a slow shuffle of the block's bytes.
void Decode(uint32_t* output, const unsigned char* input, unsigned int len) noexcept {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(output, input, len);
#else
    for (unsigned int i = 0, j = 0; j < len; ++i, j += 4) {
        output[i] = uint32_t{input[j]} | (uint32_t{input[j + 1]} << 8) | (uint32_t{input[j + 2]} << 16) |
                    (uint32_t{input[j + 3]} << 24);
    }
#endif
}

// Words to bytes, least significant byte first: again a copy on a little-endian machine.
void Encode(unsigned char* output, const uint32_t* input, unsigned int len) noexcept {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    std::memcpy(output, input, len);
#else
    for (unsigned int i = 0, j = 0; j < len; ++i, j += 4) {
        output[j] = static_cast<unsigned char>(input[i]);
        output[j + 1] = static_cast<unsigned char>(input[i] >> 8);
        output[j + 2] = static_cast<unsigned char>(input[i] >> 16);
        output[j + 3] = static_cast<unsigned char>(input[i] >> 24);
    }
#endif
}

void MD5_memcpy(unsigned char* output, const unsigned char* input, unsigned int len) noexcept {
    if (len != 0) std::memcpy(output, input, len);
}

void MD5_memset(void* output, int value, unsigned int len) noexcept {
    // A wiped context is not read again, so a plain memset could be dropped by the compiler.
    if (value == 0) explicit_bzero(output, len);
    else std::memset(output, value, len);
}

// The four rounds of sixteen steps over one 64-byte block.
void MD5Transform(uint32_t state[4], const unsigned char block[64]) noexcept {
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3], x[16];
    Decode(x, block, 64);

    step<F>(a, b, c, d, x[0], 7, 0xd76aa478);
    step<F>(d, a, b, c, x[1], 12, 0xe8c7b756);
    step<F>(c, d, a, b, x[2], 17, 0x242070db);
    step<F>(b, c, d, a, x[3], 22, 0xc1bdceee);
    step<F>(a, b, c, d, x[4], 7, 0xf57c0faf);
    step<F>(d, a, b, c, x[5], 12, 0x4787c62a);
    step<F>(c, d, a, b, x[6], 17, 0xa8304613);
    step<F>(b, c, d, a, x[7], 22, 0xfd469501);
    step<F>(a, b, c, d, x[8], 7, 0x698098d8);
    step<F>(d, a, b, c, x[9], 12, 0x8b44f7af);
    step<F>(c, d, a, b, x[10], 17, 0xffff5bb1);
    step<F>(b, c, d, a, x[11], 22, 0x895cd7be);
    step<F>(a, b, c, d, x[12], 7, 0x6b901122);
    step<F>(d, a, b, c, x[13], 12, 0xfd987193);
    step<F>(c, d, a, b, x[14], 17, 0xa679438e);
    step<F>(b, c, d, a, x[15], 22, 0x49b40821);

    step<G>(a, b, c, d, x[1], 5, 0xf61e2562);
    step<G>(d, a, b, c, x[6], 9, 0xc040b340);
    step<G>(c, d, a, b, x[11], 14, 0x265e5a51);
    step<G>(b, c, d, a, x[0], 20, 0xe9b6c7aa);
    step<G>(a, b, c, d, x[5], 5, 0xd62f105d);
    step<G>(d, a, b, c, x[10], 9, 0x02441453);
    step<G>(c, d, a, b, x[15], 14, 0xd8a1e681);
    step<G>(b, c, d, a, x[4], 20, 0xe7d3fbc8);
    step<G>(a, b, c, d, x[9], 5, 0x21e1cde6);
    step<G>(d, a, b, c, x[14], 9, 0xc33707d6);
    step<G>(c, d, a, b, x[3], 14, 0xf4d50d87);
    step<G>(b, c, d, a, x[8], 20, 0x455a14ed);
    step<G>(a, b, c, d, x[13], 5, 0xa9e3e905);
    step<G>(d, a, b, c, x[2], 9, 0xfcefa3f8);
    step<G>(c, d, a, b, x[7], 14, 0x676f02d9);
    step<G>(b, c, d, a, x[12], 20, 0x8d2a4c8a);

    step<H>(a, b, c, d, x[5], 4, 0xfffa3942);
    step<H>(d, a, b, c, x[8], 11, 0x8771f681);
    step<H>(c, d, a, b, x[11], 16, 0x6d9d6122);
    step<H>(b, c, d, a, x[14], 23, 0xfde5380c);
    step<H>(a, b, c, d, x[1], 4, 0xa4beea44);
    step<H>(d, a, b, c, x[4], 11, 0x4bdecfa9);
    step<H>(c, d, a, b, x[7], 16, 0xf6bb4b60);
    step<H>(b, c, d, a, x[10], 23, 0xbebfbc70);
    step<H>(a, b, c, d, x[13], 4, 0x289b7ec6);
    step<H>(d, a, b, c, x[0], 11, 0xeaa127fa);
    step<H>(c, d, a, b, x[3], 16, 0xd4ef3085);
    step<H>(b, c, d, a, x[6], 23, 0x04881d05);
    step<H>(a, b, c, d, x[9], 4, 0xd9d4d039);
    step<H>(d, a, b, c, x[12], 11, 0xe6db99e5);
    step<H>(c, d, a, b, x[15], 16, 0x1fa27cf8);
    step<H>(b, c, d, a, x[2], 23, 0xc4ac5665);

    step<I>(a, b, c, d, x[0], 6, 0xf4292244);
    step<I>(d, a, b, c, x[7], 10, 0x432aff97);
    step<I>(c, d, a, b, x[14], 15, 0xab9423a7);
    step<I>(b, c, d, a, x[5], 21, 0xfc93a039);
    step<I>(a, b, c, d, x[12], 6, 0x655b59c3);
    step<I>(d, a, b, c, x[3], 10, 0x8f0ccc92);
    step<I>(c, d, a, b, x[10], 15, 0xffeff47d);
    step<I>(b, c, d, a, x[1], 21, 0x85845dd1);
    step<I>(a, b, c, d, x[8], 6, 0x6fa87e4f);
    step<I>(d, a, b, c, x[15], 10, 0xfe2ce6e0);
    step<I>(c, d, a, b, x[6], 15, 0xa3014314);
    step<I>(b, c, d, a, x[13], 21, 0x4e0811a1);
    step<I>(a, b, c, d, x[4], 6, 0xf7537e82);
    step<I>(d, a, b, c, x[11], 10, 0xbd3af235);
    step<I>(c, d, a, b, x[2], 15, 0x2ad7d2bb);
    step<I>(b, c, d, a, x[9], 21, 0xeb86d391);

    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

VEXAL_ROUTINE void MD5Init(MD5_CTX* context) {
    context->count[0] = context->count[1] = 0;
    context->state[0] = 0x67452301;
    context->state[1] = 0xefcdab89;
    context->state[2] = 0x98badcfe;
    context->state[3] = 0x10325476;
}

VEXAL_ROUTINE void MD5Update(MD5_CTX* context, const unsigned char* input, unsigned int input_len) {
    // Bytes already waiting in the buffer, from the bit count.
    unsigned int index = (context->count[0] >> 3) & 0x3F;
    const uint32_t bits = input_len << 3;
    context->count[0] += bits;
    if (context->count[0] < bits) ++context->count[1];
    context->count[1] += input_len >> 29;

    const unsigned int part_len = 64 - index;
    unsigned int i = 0;
    if (input_len >= part_len) {
        if (index != 0) {
            MD5_memcpy(&context->buffer[index], input, part_len);
            MD5Transform(context->state, context->buffer);
            i = part_len;
        }
        // Whole blocks straight from the caller's bytes.
        for (; input_len - i >= 64; i += 64) MD5Transform(context->state, &input[i]);
        index = 0;
    }
    MD5_memcpy(&context->buffer[index], &input[i], input_len - i);
}

VEXAL_ROUTINE void MD5Final(unsigned char digest[16], MD5_CTX* context) {
    // Pad to 56 bytes modulo 64 (a 1 bit, then zeros), then append the length in bits: written
    // into the block buffer in place, as appending PADDING and the count through MD5Update would.
    unsigned int index = (context->count[0] >> 3) & 0x3f;
    unsigned char* block = context->buffer;
    block[index++] = PADDING[0];
    if (index > 56) {
        std::memset(block + index, 0, 64 - index);
        MD5Transform(context->state, block);
        index = 0;
    }
    std::memset(block + index, 0, 56 - index);
    Encode(block + 56, context->count, 8);
    MD5Transform(context->state, block);
    Encode(digest, context->state, 16);
    MD5_memset(context, 0, sizeof(*context));
}
