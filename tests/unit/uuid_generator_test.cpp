// The UUID generator: the clock and its per-tick count, the nodes, the clock sequence and the
// state file, with a clock and an interface of the test's own.
#include "entry.h"
#include "uuid/uuid.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;
using vexal::uuid::Generator;
using vexal::uuid::Record;
using vexal::uuid::Sources;
using vexal::uuid::timestamp_of;

namespace {

// Every UUID this test program makes keeps its state file in a folder of its own, never in the
// machine's temporary folder: TMP is set before main, for whichever test runs, and the folder is
// removed at exit.
struct TestTmp {
    fs::path path;
    TestTmp() {
        char dir[] = "/tmp/vexal-uuid-test-XXXXXX";
        const char* made = mkdtemp(dir);
        path = made != nullptr ? made : "/nonexistent-vexal-uuid-test";
        setenv("TMP", path.c_str(), 1);
    }
    ~TestTmp() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, ec);
        fs::remove_all(path, ec);
    }
};
const TestTmp g_tmp;
const fs::path& kTmp = g_tmp.path;

// ---- a generator on a clock and an interface of the test's own ------------------------------

constexpr uint64_t kT = 0x01d1234567890000ull;
constexpr unsigned char kMac[6] = {0x02, 0x11, 0x22, 0x33, 0x44, 0x55};

uint64_t g_now;
int g_clock_reads;
int g_stuck_reads;  // this many more reads return g_now; then the clock moves ten units per read
int g_mac_calls;
bool g_mac_works;
uint16_t g_random;

uint64_t fake_clock() noexcept {
    ++g_clock_reads;
    if (g_stuck_reads > 0) --g_stuck_reads;
    else if (g_stuck_reads == 0) g_now += 10;
    return g_now;
}
int fake_mac(unsigned char node[6]) noexcept {
    ++g_mac_calls;
    if (!g_mac_works) return -1;
    std::memcpy(node, kMac, 6);
    return 0;
}
void fake_info(unsigned char seed[16]) noexcept { std::memset(seed, 0x21, 16); }
uint16_t fake_random() noexcept { return g_random++; }

constexpr Sources kFake{fake_clock, fake_mac, fake_info, fake_random};

uint16_t sequence_of(const Record& u) { return vexal::uuid::clock_sequence_of(u); }

// Each test gets a fresh folder for the state file and a clock that starts stuck at kT (-1: it
// never moves by itself).
class Gen : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = kTmp / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(dir_);
        fs::remove(dir_ / "uuid.state");
        setenv("TMP", dir_.c_str(), 1);
        g_now = kT;
        g_clock_reads = 0;
        g_stuck_reads = -1;
        g_mac_calls = 0;
        g_mac_works = true;
        g_random = 0x1234;
    }
    void TearDown() override { setenv("TMP", kTmp.c_str(), 1); }

    Record make(Generator& g, bool random = false) {
        Record u{};
        g.create_v1(u, random);
        return u;
    }
    fs::path state() const { return dir_ / "uuid.state"; }
    std::string read_state() const {
        std::ifstream f(state(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    void write_state(uint64_t ts, const unsigned char node[6], uint16_t cs, std::size_t bytes = 16) const {
        unsigned char b[16];
        for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(ts >> (8 * i));
        std::memcpy(b + 8, node, 6);
        b[14] = static_cast<unsigned char>(cs);
        b[15] = static_cast<unsigned char>(cs >> 8);
        std::ofstream(state(), std::ios::binary).write(reinterpret_cast<const char*>(b), static_cast<long>(bytes));
    }

    fs::path dir_;
};

TEST_F(Gen, SameReadingCountsUpAndANewReadingStartsAtZero) {
    Generator g(kFake);
    EXPECT_EQ(timestamp_of(make(g)), kT);
    EXPECT_EQ(timestamp_of(make(g)), kT + 1);
    EXPECT_EQ(timestamp_of(make(g)), kT + 2);
    g_now = kT + 100;
    EXPECT_EQ(timestamp_of(make(g)), kT + 100);
    EXPECT_EQ(timestamp_of(make(g)), kT + 101);
}

// gettimeofday moves ten units per microsecond: after twelve UUIDs on one reading, the next
// reading plus 0 would repeat a timestamp already given out.
TEST_F(Gen, NoTimestampRepeatsWhenMoreThanTenShareAMicrosecond) {
    Generator g(kFake);
    for (int i = 0; i < 12; ++i) EXPECT_EQ(timestamp_of(make(g)), kT + i);
    g_now = kT + 10;
    EXPECT_EQ(timestamp_of(make(g)), kT + 12);
    // The clock stepping back (a clock set by hand) does not repeat them either.
    g_now = kT - 1000;
    EXPECT_EQ(timestamp_of(make(g)), kT + 13);
}

TEST_F(Gen, After1024OnOneReadingItWaitsForTheClock) {
    Generator g(kFake);
    for (int i = 0; i <= 1024; ++i) ASSERT_EQ(timestamp_of(make(g)), kT + i);
    const int reads = g_clock_reads;
    g_stuck_reads = 3;  // three more reads of kT, then it moves
    EXPECT_EQ(timestamp_of(make(g)), kT + 1025);
    EXPECT_EQ(g_clock_reads - reads, 4);
}

TEST_F(Gen, VersionVariantAndFieldLayout) {
    Generator g(kFake);
    g_now = 0x0abcdef012345678ull;
    const Record u = make(g);
    EXPECT_EQ(u.time_low, 0x12345678u);
    EXPECT_EQ(u.time_mid, 0xdef0u);
    EXPECT_EQ(u.time_hi_and_version, 0x1abcu);
    EXPECT_EQ(u.clock_seq_hi_and_reserved & 0xC0, 0x80);
    EXPECT_EQ(sequence_of(u), 0x1234);  // no state file: a fresh sequence
    EXPECT_EQ(std::memcmp(u.node, kMac, 6), 0);
}

TEST_F(Gen, RandomNodeHasTheTopBitAndTheRealNodeFallsBackToIt) {
    Generator g(kFake);
    const Record r = make(g, true);
    EXPECT_EQ(r.node[0], 0x21 | 0x80);
    EXPECT_EQ(r.node[1], 0x21);

    g_mac_works = false;
    Generator h(kFake);
    for (int i = 0; i < 3; ++i) {
        const Record u = make(h, false);
        EXPECT_EQ(std::memcmp(u.node, r.node, 6), 0) << "no eth0: the random node";
    }
    EXPECT_EQ(g_mac_calls, 1) << "a failed interface is not asked again";
    g_mac_works = true;
    EXPECT_EQ(make(h, false).node[0], 0xa1) << "nor noticed when it appears later";
}

TEST_F(Gen, StateFileHoldsTheLastUuidLittleEndian) {
    Generator g(kFake);
    const Record u = make(g);
    const std::string s = read_state();
    ASSERT_EQ(s.size(), 16u);
    uint64_t ts = 0;
    for (int i = 7; i >= 0; --i) ts = (ts << 8) | static_cast<unsigned char>(s[i]);
    EXPECT_EQ(ts, kT);
    EXPECT_EQ(std::memcmp(s.data() + 8, kMac, 6), 0);
    EXPECT_EQ(static_cast<unsigned char>(s[14]) | (static_cast<unsigned char>(s[15]) << 8), 0x1234);
    EXPECT_EQ(sequence_of(u), 0x1234);
    EXPECT_EQ(fs::status(state()).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
}

TEST_F(Gen, SavedAtMostOnceInTenSeconds) {
    Generator g(kFake);
    make(g);
    fs::remove(state());
    g_now = kT + 99999990;
    make(g);
    EXPECT_FALSE(fs::exists(state()));
    g_now = kT + 100000000;
    make(g);
    EXPECT_TRUE(fs::exists(state()));
}

TEST_F(Gen, ClockSequenceContinuesFromTheStateFile) {
    const unsigned char other[6] = {9, 9, 9, 9, 9, 9};
    struct Case {
        const char* what;
        uint64_t saved_ts;
        const unsigned char* saved_node;
        uint16_t expect;
    } cases[] = {
        {"earlier, same node: unchanged", kT - 5, kMac, 0x2345},
        {"in the future, same node: one more", kT + 5, kMac, 0x2346},
        {"other node: a fresh sequence", kT - 5, other, 0x1234},
    };
    for (const Case& c : cases) {
        write_state(c.saved_ts, c.saved_node, 0x2345);
        Generator g(kFake);
        EXPECT_EQ(sequence_of(make(g)), c.expect & 0x3FFF) << c.what;
        g_now = kT;
    }
    // A wrapping sequence stays within its 16 bits.
    write_state(kT + 5, kMac, 0xFFFF);
    Generator g(kFake);
    make(g);
    const std::string s = read_state();
    EXPECT_EQ(static_cast<unsigned char>(s[14]) | (static_cast<unsigned char>(s[15]) << 8), 0);
}

TEST_F(Gen, ShortStateFileFillsOnlyItsBytes) {
    // Eight bytes: a timestamp in the future but no node, so the node (zeros) differs.
    write_state(kT + 5, kMac, 0x2345, 8);
    Generator g(kFake);
    EXPECT_EQ(sequence_of(make(g)), 0x1234);
}

TEST_F(Gen, MissingStateFileIsTriedAgainUntilOneIsRead) {
    setenv("TMP", (dir_ / "missing").c_str(), 1);  // neither read nor written
    Generator g(kFake);
    EXPECT_EQ(sequence_of(make(g)), 0x1234);
    EXPECT_EQ(sequence_of(make(g)), 0x1235) << "no saved state: a fresh sequence each time";
    setenv("TMP", dir_.c_str(), 1);
    write_state(kT - 5, kMac, 0x0777);
    EXPECT_EQ(sequence_of(make(g)), 0x0777);
    write_state(kT - 5, kMac, 0x0999);
    EXPECT_EQ(sequence_of(make(g)), 0x0777) << "read once, then the state in memory holds";
}

// The folder may be world-writable: what another user plants under the name is neither
// followed, nor waited on, nor read, nor overwritten.
TEST_F(Gen, StateFileIsNeverALinkOrAnythingButARegularFile) {
    const fs::path victim = dir_ / "victim";
    std::ofstream(victim) << "keep me";
    fs::create_symlink(victim, state());
    {
        Generator g(kFake);
        make(g);
        make(g);
    }
    EXPECT_TRUE(fs::is_symlink(state()));
    std::ifstream f(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "keep me");

    // A dangling link is not created through either.
    fs::remove(state());
    fs::create_symlink(dir_ / "created-through-link", state());
    {
        Generator g(kFake);
        make(g);
    }
    EXPECT_FALSE(fs::exists(dir_ / "created-through-link"));

    // A FIFO would block a plain open until someone writes to it.
    fs::remove(state());
    ASSERT_EQ(mkfifo(state().c_str(), 0666), 0);
    {
        Generator g(kFake);
        const uint16_t fresh = g_random;
        EXPECT_EQ(sequence_of(make(g)), fresh) << "nothing read from a FIFO";
    }
    fs::remove(state());
    fs::create_directory(state());
    Generator g(kFake);
    const uint16_t fresh = g_random;
    EXPECT_EQ(sequence_of(make(g)), fresh) << "nor from a folder";
}

TEST_F(Gen, StatePathRules) {
    char path[256];
    const std::string tmp = dir_.string();
    setenv("TEMP", "/somewhere/else", 1);
    ASSERT_TRUE(vexal::uuid::state_path(path, sizeof path));
    EXPECT_EQ(std::string(path), tmp + "/uuid.state") << "TMP wins over TEMP";
    unsetenv("TMP");
    ASSERT_TRUE(vexal::uuid::state_path(path, sizeof path));
    EXPECT_EQ(std::string(path), "/somewhere/else/uuid.state");
    unsetenv("TEMP");
    ASSERT_TRUE(vexal::uuid::state_path(path, sizeof path));
    EXPECT_EQ(std::string(path), "/tmp/uuid.state");
    setenv("TMP", "", 1);
    ASSERT_TRUE(vexal::uuid::state_path(path, sizeof path));
    EXPECT_EQ(std::string(path), "/uuid.state") << "set but empty counts as set";
    setenv("TMP", std::string(300, 'x').c_str(), 1);
    EXPECT_FALSE(vexal::uuid::state_path(path, sizeof path)) << "a path that does not fit";
}

}  // namespace
