// The MD5 digest against RFC 1321's test suite, fed whole and in pieces, and encryptmd5.
#include "entry.h"
#include "frame/entries.h"
#include "shared/md5c.h"

#include <cstring>
#include <string>
#include <vector>


using namespace vexal_test;

namespace {

struct Vector {
    const char* text;
    const char* digest;
};

// RFC 1321, appendix A.5.
constexpr Vector kSuite[] = {
    {"", "d41d8cd98f00b204e9800998ecf8427e"},
    {"a", "0cc175b9c0f1b6a831c399e269772661"},
    {"abc", "900150983cd24fb0d6963f7d28e17f72"},
    {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
    {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
    {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
    {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
     "57edf4a22be3c955ac49da2e2107b67a"},
};

std::string hex(const unsigned char d[16]) {
    static const char* digits = "0123456789abcdef";
    std::string s;
    for (int i = 0; i < 16; ++i) {
        s += digits[d[i] >> 4];
        s += digits[d[i] & 15];
    }
    return s;
}

// The digest of the bytes, handed to MD5Update in pieces of `piece` bytes (0: all at once).
std::string digest(const std::string& bytes, std::size_t piece = 0) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    if (piece == 0) piece = bytes.size() + 1;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t n = std::min(piece, bytes.size() - at);
        MD5Update(&ctx, p + at, static_cast<unsigned int>(n));
    }
    unsigned char d[16];
    MD5Final(d, &ctx);
    return hex(d);
}

TEST(Md5, Rfc1321SuiteWholeAndInPieces) {
    for (const Vector& v : kSuite) {
        for (std::size_t piece : {0, 1, 3, 7, 63, 64, 65}) {
            EXPECT_EQ(digest(v.text, piece), v.digest) << '"' << v.text << "\" in pieces of " << piece;
        }
        EXPECT_EQ(call_text(encryptmd5, v.text), v.digest) << v.text;
    }
}

TEST(Md5, AMillionAs) {
    const std::string m(1000000, 'a');
    EXPECT_EQ(digest(m), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_EQ(digest(m, 4093), "7707d6ae4e027c70eea2a935c2296f21");
}

// Lengths around the padding's turning points (56 bytes modulo 64) and the block size, each
// split at every point into two pieces: the buffer's partial-block path against the direct one.
TEST(Md5, EverySplitAroundBlockBoundaries) {
    for (std::size_t len : {55, 56, 57, 63, 64, 65, 119, 120, 127, 128, 129}) {
        std::string m;
        for (std::size_t i = 0; i < len; ++i) m += static_cast<char>(i * 37 + 11);
        const std::string whole = digest(m);
        for (std::size_t cut = 0; cut <= len; ++cut) {
            MD5_CTX ctx;
            MD5Init(&ctx);
            const auto* p = reinterpret_cast<const unsigned char*>(m.data());
            MD5Update(&ctx, p, static_cast<unsigned int>(cut));
            MD5Update(&ctx, p + cut, static_cast<unsigned int>(len - cut));
            unsigned char d[16];
            MD5Final(d, &ctx);
            ASSERT_EQ(hex(d), whole) << "length " << len << " cut at " << cut;
        }
    }
}

TEST(Md5, FinalWipesTheContext) {
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, reinterpret_cast<const unsigned char*>("abc"), 3);
    unsigned char d[16];
    MD5Final(d, &ctx);
    const std::vector<unsigned char> zeros(sizeof ctx, 0);
    EXPECT_EQ(std::memcmp(&ctx, zeros.data(), sizeof ctx), 0);
}

TEST(Md5, EncryptMd5NullAndLongInput) {
    testing_alloc::calls = 0;
    EXPECT_EQ(encryptmd5(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);

    // The longest argument the declaration lets through; bytes above 0x7f digest as they are.
    std::string big(32767, '\xe9');
    const auto r = call_text(encryptmd5, big.c_str());
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, digest(big));
    EXPECT_EQ(r->size(), 32u);
    EXPECT_EQ(testing_alloc::calls, 1);
    EXPECT_EQ(testing_alloc::last_size, 32768);

    testing_alloc::fail = true;
    EXPECT_EQ(encryptmd5("abc"), nullptr);
    testing_alloc::fail = false;
}

}  // namespace
