// The UUID text forms, their checks and the inspection functions, through the entry points.
// (The UUIDs made here keep their state file where uuid_generator_test.cpp points TMP.)
#include "entry.h"
#include "frame/entries.h"
#include "uuid/uuid_text.h"

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>


using namespace vexal_test;
using vexal::uuid::Record;

namespace {

// The namespace UUID for DNS that RFC 4122 defines, a version 1 value with node 00:c0:4f:d4:30:c8,
// so its version, address and creation time are all known in advance.
constexpr const char* kDns = "6ba7b810-9dad-11d1-80b4-00c04fd430c8";
// kDns in compressed form. The node is packed first, then the clock sequence low byte before high,
// then time_hi, time_mid and time_low: 00c04fd430c8 b4 80 11d1 9dad 6ba7b810. The 128 bits take 22
// characters, two bits in the first and six in each of the others.
constexpr const char* kDnsCompr = "!!k2zIAAWoU*5FbOpfdvUE";
// A character's index is its value: '!' is 0, '0' is 2, 'A' is 12, 'a' is 38 and 'z' is 63. The
// characters also stand in ascending ASCII order.
constexpr const char* kUrlChars = "!*0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Turns a null result into "<null>", so that one string comparison covers both SQL NULL and real
// texts in the case tables.
std::string text(char* (*f)(const char*), const char* s) { return call_text(f, s).value_or("<null>"); }

// Text and timestamp functions answer null for null, and the allocation counter must stay at zero
// while they do. The two checks answer 0 instead.
TEST(UuidText, NullArguments) {
    testing_alloc::calls = 0;
    for (auto f : {compressuuid, expanduuidcompr, uuidversion, uuid1macmac, uuid1maccomprmac}) EXPECT_EQ(f(nullptr), nullptr);
    EXPECT_EQ(uuid1timestamp(nullptr), nullptr);
    EXPECT_EQ(uuid1comprtimestamp(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
    EXPECT_EQ(check_uuid(nullptr), 0);
    EXPECT_EQ(check_uuidcompr(nullptr), 0);
}

// The check looks at 36 characters and the one after them. Other text may follow ("x" or a space),
// but a further hex digit or hyphen makes the whole input invalid. Both letter cases pass.
TEST(UuidText, CheckStandardForm) {
    const std::string dns = kDns;
    struct Case {
        std::string s;
        int valid;
    } cases[] = {
        {dns, 1},
        {"6BA7B810-9DAD-11D1-80B4-00C04FD430C8", 1},
        {dns + " and more text", 1},
        {dns + "x", 1},
        {"", 0},
        {std::string(36, '-'), 0},
        {std::string(32, 'a'), 0},
        {std::string(35, 'a'), 0},
        {std::string(36, 'a'), 0},
        {std::string(37, 'a'), 0},
        {dns.substr(0, 35), 0},
        {dns + "0", 0},
        {dns + "-", 0},
        {"6ba7b8109-dad-11d1-80b4-00c04fd430c8", 0},  // a hyphen out of place
        {"6ba7b810-9dad-11d1-80b4-00c04fd430cg", 0},
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c\xe9", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(check_uuid(c.s.c_str()), c.valid) << '"' << c.s << '"';
}

// As in the standard form, trailing text is accepted unless its first character belongs to the
// alphabet: " tail" passes, "*" does not. The largest valid first character is '1', value 3; '2'
// is 4 and needs a third bit.
TEST(UuidText, CheckCompressedForm) {
    const std::string ok = kDnsCompr;
    struct Case {
        std::string s;
        int valid;
    } cases[] = {
        {ok, 1},
        {"1zzzzzzzzzzzzzzzzzzzzz", 1},
        {ok + " tail", 1},
        {"", 0},
        {ok.substr(0, 21), 0},
        {std::string(23, 'a'), 0},
        {ok + "*", 0},
        {"!!k2zIAAWoU#5FbOpfdvUE", 0},
        {"!!k2zIAAWoU 5FbOpfdvUE", 0},
        {"!!k2zIAAWoU\xe9" "5FbOpfdvUE", 0},
        // The first character carries two bits: "2" and above would lose bits on expansion.
        {"2zzzzzzzzzzzzzzzzzzzzz", 0},
        {"azzzzzzzzzzzzzzzzzzzzz", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(check_uuidcompr(c.s.c_str()), c.valid) << '"' << c.s << '"';
}

TEST(UuidText, AlphabetValues) {
    for (int c = 0; c < 256; ++c) {
        // strchr also finds the terminating zero, which would give character 0 the value 64, so it
        // is kept out of the search and expected to be -1.
        const char* at = c == 0 ? nullptr : std::strchr(kUrlChars, c);
        EXPECT_EQ(sq_to_int(static_cast<char>(c)), at ? static_cast<int>(at - kUrlChars) : -1) << c;
    }
}

// Invalid input gives a message as the result, not null, so callers that chain these functions get
// a text that the next one has to reject. Upper-case hex digits come back in lower case after a
// round trip.
TEST(UuidText, CompressAndExpand) {
    EXPECT_EQ(text(compressuuid, "00000000-0000-0000-0000-000000000000"), std::string(22, '!'));
    EXPECT_EQ(text(compressuuid, "ffffffff-ffff-ffff-ffff-ffffffffffff"), "1" + std::string(21, 'z'));
    EXPECT_EQ(text(compressuuid, kDns), kDnsCompr);
    EXPECT_EQ(text(expanduuidcompr, kDnsCompr), kDns);
    EXPECT_EQ(text(expanduuidcompr, "1zzzzzzzzzzzzzzzzzzzzz"), "ffffffff-ffff-ffff-ffff-ffffffffffff");
    EXPECT_EQ(text(expanduuidcompr, text(compressuuid, "6BA7B810-9DAD-11D1-80B4-00C04FD430C8").c_str()), kDns);
    EXPECT_EQ(text(compressuuid, std::string(36, '-').c_str()), "Input no RFC4122 UUID");
    EXPECT_EQ(text(compressuuid, "nonsense"), "Input no RFC4122 UUID");
    EXPECT_EQ(text(expanduuidcompr, "2zzzzzzzzzzzzzzzzzzzzz"), "Input no compressed UUID");
    EXPECT_EQ(text(expanduuidcompr, ""), "Input no compressed UUID");
}

// Records of random bits survive both text forms, through the exported routines.
TEST(UuidText, RoutinesRoundTrip) {
    // A fixed seed gives the same 500 records on each run with the same C library.
    std::srand(5);
    for (int i = 0; i < 500; ++i) {
        Record u;
        auto* b = reinterpret_cast<unsigned char*>(&u);
        for (std::size_t k = 0; k < sizeof u; ++k) b[k] = static_cast<unsigned char>(std::rand());
        // Room for 36 and 22 characters plus the terminating zero.
        char guid[37], compr[23];
        ASSERT_EQ(_uuid_to_guid(&u, guid), guid);
        ASSERT_EQ(std::strlen(guid), 36u);
        ASSERT_EQ(_uuid_to_uuid(&u, compr), compr);
        ASSERT_EQ(std::strlen(compr), 22u);
        // The bits are random, version and variant included, so this also shows that the checks
        // judge only the form of the text.
        ASSERT_EQ(check_uuid(guid), 1) << guid;
        ASSERT_EQ(check_uuidcompr(compr), 1) << compr;
        Record a{}, c{};
        guid_to__uuid(guid, &a);
        uuid_to__uuid(compr, &c);
        ASSERT_EQ(std::memcmp(&a, &u, sizeof u), 0) << guid;
        ASSERT_EQ(std::memcmp(&c, &u, sizeof u), 0) << compr;
    }
}

TEST(UuidText, ParsingStopsAtTheTextsEnd) {
    // Exactly as long as the text: anything read past it is caught by the sanitizers.
    const char* pieces[] = {"6ba7", "6ba7b810-9dad-11", "6ba7b810-9dad-11d1-80b4-00c0", "!!k2zIA"};
    for (const char* p : pieces) {
        const std::size_t n = std::strlen(p);
        // The terminating zero is the last byte of the block, so reading even one byte beyond it
        // leaves the allocation.
        char* exact = static_cast<char*>(std::malloc(n + 1));
        std::memcpy(exact, p, n + 1);
        Record u;
        guid_to__uuid(exact, &u);
        uuid_to__uuid(exact, &u);
        EXPECT_EQ(check_uuid(exact), 0);
        EXPECT_EQ(check_uuidcompr(exact), 0);
        (void)call_text(uuidversion, exact);
        std::free(exact);
    }
    Record u;
    guid_to__uuid("6ba7b810-9dad-11", &u);
    // The input breaks off two digits into the third field. Those digits are not shifted into
    // place: "11" gives 0x11, not 0x1100.
    EXPECT_EQ(u.time_low, 0x6ba7b810u);
    EXPECT_EQ(u.time_mid, 0x9dadu);
    EXPECT_EQ(u.time_hi_and_version, 0x11u) << "a field ends with the text";
    // u was never initialised, so a zero here means that the parser writes even the node byte its
    // input does not reach.
    EXPECT_EQ(u.node[5], 0);
    guid_to__uuid("6b-7b810-9dad-11d1-80b4-00c04fd430c8", &u);
    EXPECT_EQ(u.time_low, 0x6bu) << "a field ends at its first other character";
}

// The version is the character at index 14, returned as it stands. For '1' the byte at index 24
// decides the suffix: its top bit clear (00) gives "V1a", set (80) gives "V1b", the mark of a
// random node.
TEST(UuidText, Version) {
    struct Case {
        const char* s;
        const char* expect;
    } cases[] = {
        {kDns, "V1a"},
        {"6ba7b810-9dad-11d1-80b4-80c04fd430c8", "V1b"},
        {"6ba7b810-9dad-11d1-80b4-8", "<null>"},                     // ends at 25
        {"6ba7b810-9dad-11d1-80b4-8-", "V1a"},                       // one digit: 0x08
        {"6ba7b810-9dad-11d1-80b4-x0c04fd430c8", "<null>"},          // no digit at 24
        {"6ba7b810-9dad-41d1-80b4-00c04fd430c8", "V4"},
        {"6ba7b810-9dad-", "<null>"},
        {"xxxxxxxxxxxxxxZ", "VZ"},                                    // nothing else is checked
        {"", "<null>"},
    };
    for (const Case& c : cases) EXPECT_EQ(text(uuidversion, c.s), c.expect) << c.s;
}

// An address comes back only for a valid version 1 UUID whose node has the top bit of its first
// byte clear. Everything else is null, since those six bytes are then no hardware address.
TEST(UuidText, HardwareAddress) {
    struct Case {
        const char* s;
        const char* expect;
    } cases[] = {
        {kDns, "00:c0:4f:d4:30:c8"},
        {"6BA7B810-9DAD-11D1-80B4-00C04FD430C8", "00:c0:4f:d4:30:c8"},
        {"6ba7b810-9dad-11d1-80b4-80c04fd430c8", "<null>"},  // random node
        {"6ba7b810-9dad-41d1-80b4-00c04fd430c8", "<null>"},  // version 4
        {"6ba7b810-9dad-31d1-80b4-00c04fd430c8", "<null>"},  // version 3
        {"6ba7b810-9dad-11d1-80b4-00c04fd430c", "<null>"},   // not a UUID
    };
    for (const Case& c : cases) {
        EXPECT_EQ(text(uuid1macmac, c.s), c.expect) << c.s;
        // The same through the compressed form, where the text is valid.
        const std::string compr = text(compressuuid, c.s);
        // For the case that is no UUID, compressuuid returns its message, which has spaces and
        // fails this check. That case is therefore tested in the standard form only.
        if (check_uuidcompr(compr.c_str())) {
            EXPECT_EQ(text(uuid1maccomprmac, compr.c_str()), c.expect) << c.s;
        }
    }
    // Versions 3 and 5 have bit 0x1000 set too, but carry no node.
    EXPECT_EQ(text(uuid1maccomprmac, text(compressuuid, "6ba7b810-9dad-51d1-80b4-00c04fd430c8").c_str()), "<null>");
    EXPECT_EQ(text(uuid1maccomprmac, "!!k2zIAAWoU#5FbOpfdvUE"), "<null>");
}

// The cast is there because the decoder takes a non-const pointer. Fields follow std::tm: years
// count from 1900 and months from 0, so February 1998 reads as 98 and 1.
std::tm decoded(const ISC_TIMESTAMP* t) {
    std::tm tm{};
    isc_decode_timestamp(const_cast<ISC_TIMESTAMP*>(t), &tm);
    return tm;
}

// Creation times are given in local time, so each test runs in UTC and the previous zone is put
// back afterwards.
class UuidTime : public ::testing::Test {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        // Copied, because setenv may invalidate the pointer from getenv. The optional keeps an
        // unset TZ apart from an empty one, so TearDown can unset it again.
        saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // Makes the C library take up the changed TZ; it is needed after each setenv.
        tzset();
    }
    void TearDown() override {
        if (saved_) setenv("TZ", saved_->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    std::optional<std::string> saved_;
};

TEST_F(UuidTime, CreationTime) {
    // The DNS namespace UUID of RFC 4122 was made at 1998-02-04 22:13:53.151 UTC.
    for (ISC_TIMESTAMP* t : {uuid1timestamp(kDns), uuid1comprtimestamp(kDnsCompr)}) {
        ASSERT_NE(t, nullptr);
        const std::tm tm = decoded(t);
        EXPECT_EQ(tm.tm_year, 98);
        EXPECT_EQ(tm.tm_mon, 1);
        EXPECT_EQ(tm.tm_mday, 4);
        EXPECT_EQ(tm.tm_hour, 22);
        EXPECT_EQ(tm.tm_min, 13);
        EXPECT_EQ(tm.tm_sec, 53);
        // timestamp_time counts units of 1/10000 second, so the .151 of the creation time must
        // have been dropped.
        EXPECT_EQ(t->timestamp_time % 10000, 0u) << "whole seconds";
        testing_alloc::release(t);
    }
    // POSIX zone offsets are counted westward: "CET-1" is one hour ahead of UTC, and 22:13 becomes
    // 23:13.
    setenv("TZ", "CET-1", 1);
    tzset();
    ISC_TIMESTAMP* t = uuid1timestamp(kDns);
    EXPECT_EQ(decoded(t).tm_hour, 23) << "local time";
    testing_alloc::release(t);

    // Made before 1970, the unsigned count wraps into a year the server cannot hold (it would
    // fail the whole statement): SQL NULL. The latest time a UUID can carry, in 5236, is kept.
    const char* before_1970 = "00000000-0000-1000-8000-000000000000";
    EXPECT_EQ(uuid1timestamp(before_1970), nullptr);
    EXPECT_EQ(uuid1comprtimestamp(text(compressuuid, before_1970).c_str()), nullptr);
    // All 60 timestamp bits are set; the 1 in "1fff" is the version. 2^60 steps of 100 ns are
    // about 3,653 years, counted from October 1582.
    t = uuid1timestamp("ffffffff-ffff-1fff-8000-000000000000");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(decoded(t).tm_year + 1900, 5236);
    testing_alloc::release(t);

    for (const char* s : {"6ba7b810-9dad-41d1-80b4-00c04fd430c8", "6ba7b810-9dad-31d1-80b4-00c04fd430c8", "nope"}) {
        EXPECT_EQ(uuid1timestamp(s), nullptr) << s;
        // For "nope" this holds the error message, which the compressed variant must turn into
        // null as well.
        const std::string compr = text(compressuuid, s);
        EXPECT_EQ(uuid1comprtimestamp(compr.c_str()), nullptr) << s;
    }
}

TEST_F(UuidTime, FreshUuidIsNow) {
    for (auto make : {uuid1mac, uuid1rand}) {
        const std::time_t before = std::time(nullptr);
        const std::string u = *call_text(make);
        ISC_TIMESTAMP* t = uuid1timestamp(u.c_str());
        ASSERT_NE(t, nullptr) << u;
        std::tm tm = decoded(t);
        testing_alloc::release(t);
        // timegm reads the fields as UTC, which matches them only because SetUp has set that zone.
        const std::time_t made = timegm(&tm);
        EXPECT_GE(made, before - 1);
        // Ticks run up to a few milliseconds ahead of the clock after a burst of UUIDs (each is
        // at least the last one plus one), which can carry into the next second.
        EXPECT_LE(made, std::time(nullptr) + 1);
    }
}

// This routine's result comes from malloc and belongs to the caller, who frees it with std::free;
// the entry points' timestamps go back through testing_alloc::release.
TEST_F(UuidTime, RoutineGivesAMallocdTm) {
    Record u;
    guid_to__uuid(kDns, &u);
    std::tm* tm = get__uuid_timestamp(&u);
    ASSERT_NE(tm, nullptr);
    EXPECT_EQ(tm->tm_year, 98);
    std::free(tm);
    // Before 1970 the unsigned count wraps into a far future rather than failing.
    guid_to__uuid("00000000-0000-1000-8000-000000000000", &u);
    tm = get__uuid_timestamp(&u);
    ASSERT_NE(tm, nullptr);
    // A 64-bit count of 100 ns steps spans some 58,000 years, so wrapping just below its top lands
    // near the year 60,000.
    EXPECT_GT(tm->tm_year + 1900, 50000);
    std::free(tm);
}

TEST(UuidText, GeneratorsTextForms) {
    using Make = char* (*)();
    struct Case {
        Make make;
        bool compressed;
        const char* version;
    } cases[] = {
        {uuid4, false, "V4"}, {uuid4compr, true, "V4"}, {uuid1rand, false, "V1b"}, {uuid1randcompr, true, "V1b"},
        {uuid1mac, false, nullptr}, {uuid1maccompr, true, nullptr},
    };
    unsigned char mac[6];
    // With no address, or one whose first byte has the top bit set, the uuid1mac forms are
    // expected to read as "V1b".
    const bool have_mac = get_mac_address(mac) == 0 && (mac[0] & 0x80) == 0;
    for (const Case& c : cases) {
        testing_alloc::calls = 0;
        const std::string u = *call_text(c.make);
        // One allocation per call: the result itself, with no temporary taken from the same
        // allocator.
        EXPECT_EQ(testing_alloc::calls, 1);
        const std::string standard = c.compressed ? text(expanduuidcompr, u.c_str()) : u;
        EXPECT_EQ(check_uuid(standard.c_str()), 1) << u;
        EXPECT_EQ(u.size(), c.compressed ? 22u : 36u);
        // Index 19 is the first digit of the clock sequence, after the 8-4-4 groups and three
        // hyphens.
        EXPECT_TRUE(std::string("89ab").find(standard[19]) != std::string::npos) << "variant bits 10: " << u;
        const char* version = c.version ? c.version : have_mac ? "V1a" : "V1b";
        EXPECT_EQ(text(uuidversion, standard.c_str()), version) << u;
    }
    testing_alloc::fail = true;
    EXPECT_EQ(uuid4(), nullptr);
    EXPECT_EQ(uuid1mac(), nullptr);
    EXPECT_EQ(uuid1timestamp(kDns), nullptr);
    // The flag is shared with the tests that run later. The checks above are EXPECTs, which do not
    // return early, so this reset is reached even when one fails.
    testing_alloc::fail = false;
}

TEST(UuidText, MacUuidShowsThisMachinesAddress) {
    unsigned char mac[6];
    if (get_mac_address(mac) != 0) GTEST_SKIP() << "no interface eth0 here";
    char expect[18];
    std::snprintf(expect, sizeof expect, "%02x:%02x:%02x:%02x:%02x:%02x", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
    const std::string u = *call_text(uuid1mac);
    const std::string c = *call_text(uuid1maccompr);
    // uuid1macmac takes such a node for a random one and returns null, so there would be no
    // address to compare.
    if (mac[0] & 0x80) GTEST_SKIP() << "eth0's address has the random-node bit";
    EXPECT_EQ(text(uuid1macmac, u.c_str()), expect);
    EXPECT_EQ(text(uuid1maccomprmac, c.c_str()), expect);
}

}  // namespace
