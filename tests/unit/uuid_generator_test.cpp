// The UUID generator: the clock and its per-tick count, the nodes, the clock sequence and the
// state file, with a clock and an interface of the test's own.
#include "entry.h"
#include "uuid/uuid.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using vexal::uuid::Claim;
using vexal::uuid::Generator;
using vexal::uuid::Record;
using vexal::uuid::Sources;
using vexal::uuid::timestamp_of;

namespace {

// Every UUID this test program makes keeps its state file in a folder of its own, never in the
// machine's temporary folder: TMP is set before main, for whichever test runs, and the folder is
// removed at exit.
// The claims of this test program go to a registry of its own, so that tests running at the same
// time in other processes (with the same made-up node) neither see them nor change theirs.
char g_registry[40];

struct TestTmp {
    fs::path path;
    TestTmp() {
        std::snprintf(g_registry, sizeof g_registry, "vexal-uuid1-test-%ld", static_cast<long>(getpid()));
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

constexpr Sources kFake{fake_clock, fake_mac, fake_info, fake_random, g_registry};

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

// A new process takes the sequence after the one the file holds, whatever timestamp and node it
// names: the process that wrote it may still be making UUIDs with that sequence.
TEST_F(Gen, ClockSequenceContinuesFromTheStateFile) {
    const unsigned char other[6] = {9, 9, 9, 9, 9, 9};
    struct Case {
        const char* what;
        uint64_t saved_ts;
        const unsigned char* saved_node;
    } cases[] = {
        {"earlier, same node", kT - 5, kMac},
        {"in the future, same node", kT + 5, kMac},
        {"other node", kT - 5, other},
    };
    for (const Case& c : cases) {
        write_state(c.saved_ts, c.saved_node, 0x2345);
        Generator g(kFake);
        EXPECT_EQ(sequence_of(make(g)), 0x2346) << c.what;
        g_now = kT;
    }
    // A wrapping sequence stays within its 16 bits.
    write_state(kT + 5, kMac, 0xFFFF);
    Generator g(kFake);
    make(g);
    const std::string s = read_state();
    EXPECT_EQ(static_cast<unsigned char>(s[14]) | (static_cast<unsigned char>(s[15]) << 8), 0);
}

// Processes started together read one state file, and their clocks meet: with one node and one
// sequence they would make the same UUIDs. Each takes the sequence after the one the file holds
// and records its own there at once, under the file's lock, so no two live processes share one,
// whichever node the file last named and however the periodic saves fall.
TEST_F(Gen, ProcessesSharingTheStateFileNeverShareASequence) {
    write_state(kT - 5, kMac, 0x2345);
    Generator a(kFake), b(kFake);
    const Record ua = make(a);
    g_now = kT;
    const Record ub = make(b);
    EXPECT_EQ(timestamp_of(ua), timestamp_of(ub)) << "the same instant";
    EXPECT_NE(sequence_of(ua), sequence_of(ub));
    std::set<uint16_t> live{sequence_of(ua), sequence_of(ub)};

    make(a, true);  // the file now names a's random node
    Generator c(kFake);
    g_now = kT;
    live.insert(sequence_of(make(c)));

    g_now = kT + 100000000;  // ten seconds on: a saves its state
    EXPECT_EQ(sequence_of(make(a)), sequence_of(ua)) << "a keeps its sequence";
    Generator d(kFake);
    live.insert(sequence_of(make(d)));
    EXPECT_EQ(live.size(), 4u);
}

// One process keeps one sequence per node: switching between the nodes neither reads the file
// again nor starts a new sequence.
TEST_F(Gen, EachNodeKeepsItsSequenceWithinAProcess) {
    Generator g(kFake);
    const uint16_t mac = sequence_of(make(g));
    const uint16_t rnd = sequence_of(make(g, true));
    write_state(kT + 1000, kMac, 0x0999);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(sequence_of(make(g)), mac);
        EXPECT_EQ(sequence_of(make(g, true)), rnd);
    }
}

TEST_F(Gen, ShortStateFileFillsOnlyItsBytes) {
    // Eight bytes: a timestamp in the future but no node, so the node (zeros) differs.
    write_state(kT + 5, kMac, 0x2345, 8);
    Generator g(kFake);
    EXPECT_EQ(sequence_of(make(g)), 0x1234);
}

// Without a state file every process starts from a random sequence, and two may draw the same:
// the registry of live claims keeps them apart all the same. The file is not needed again once
// a sequence is claimed.
TEST_F(Gen, WithoutAStateFileTwoProcessesDrawingTheSameSequenceStillDiffer) {
    setenv("TMP", (dir_ / "missing").c_str(), 1);  // neither read nor written
    Generator a(kFake), b(kFake);
    g_random = 0x1234;
    EXPECT_EQ(sequence_of(make(a)), 0x1234);
    g_random = 0x1234;
    EXPECT_EQ(sequence_of(make(b)), 0x1235) << "0x1234 is held by a";
    EXPECT_EQ(sequence_of(make(a)), 0x1234) << "one sequence per node and process";
    setenv("TMP", dir_.c_str(), 1);
    write_state(kT - 5, kMac, 0x0777);
    EXPECT_EQ(sequence_of(make(a)), 0x1234) << "claimed once, then the sequence in memory holds";
}

// A connection pool: one process lives on while 16383 others come and go, each taking the
// sequence after the last. The next one would come back to the live one's sequence: it takes the
// one after. A sequence given up is free again.
TEST_F(Gen, ALiveClaimIsSkippedHoweverManyClaimsCameAfter) {
    write_state(kT - 5, kMac, 0x2345);
    std::optional<Generator> live;
    live.emplace(kFake);
    const uint16_t held = sequence_of(make(*live));
    EXPECT_EQ(held, 0x2346);
    for (int i = 0; i < 16383; ++i) {
        Generator g(kFake);
        make(g);
    }
    Generator next(kFake);
    EXPECT_EQ(sequence_of(make(next)), (held + 1) & 0x3FFF);
    EXPECT_EQ(sequence_of(make(*live)), held);

    write_state(kT - 5, kMac, static_cast<uint16_t>(held - 1));
    {
        Generator again(kFake);
        EXPECT_NE(sequence_of(make(again)), held);
    }
    live.reset();  // the process ends
    write_state(kT - 5, kMac, static_cast<uint16_t>(held - 1));
    Generator after(kFake);
    EXPECT_EQ(sequence_of(make(after)), held) << "free once its holder is gone";
}

// Processes forked together, the state file broken and every one drawing the same start: each
// reports its sequence and stays alive until all have, so that all the claims are live at once.
TEST_F(Gen, ProcessesStartedTogetherWithABrokenStateFileClaimDistinctSequences) {
    constexpr int kProcesses = 8;
    fs::create_directory(state());  // no state file can be had
    int back[2], hold[2];
    ASSERT_EQ(pipe(back), 0);
    ASSERT_EQ(pipe(hold), 0);
    std::vector<pid_t> kids;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(back[0]);
            close(hold[1]);
            Generator g(kFake);
            const Record u[2] = {make(g, false), make(g, true)};
            const uint16_t seqs[2] = {sequence_of(u[0]), sequence_of(u[1])};
            if (write(back[1], seqs, sizeof seqs) != sizeof seqs) _exit(1);
            char c;
            (void)!read(hold[0], &c, 1);  // until the parent closes it
            _exit(0);
        }
        kids.push_back(pid);
    }
    close(back[1]);
    close(hold[0]);
    std::set<uint16_t> real, random;
    uint16_t seqs[2];
    for (int p = 0; p < kProcesses; ++p) {
        ASSERT_EQ(read(back[0], seqs, sizeof seqs), static_cast<ssize_t>(sizeof seqs));
        real.insert(seqs[0]);
        random.insert(seqs[1]);
    }
    close(hold[1]);
    close(back[0]);
    for (pid_t pid : kids) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_EQ(status, 0);
    }
    EXPECT_EQ(real.size(), std::size_t{kProcesses});
    EXPECT_EQ(random.size(), std::size_t{kProcesses});
}

// Where no sequence can be claimed, a node of the process's own, random, marked random (0x80)
// and multicast (0x01), never a network card's; the claim is tried again after a UUID made ten
// seconds on.
TEST_F(Gen, NoClaimMeansAFallbackNodeUntilAClaimSucceeds) {
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    std::vector<Claim> held;
    if (saved.rlim_max < 16384 + 256) GTEST_SKIP() << "cannot hold every sequence with " << saved.rlim_max << " files";
    rlimit raised = saved;
    raised.rlim_cur = saved.rlim_max;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &raised), 0);
    for (unsigned i = 0; i < 16384; ++i) {
        held.push_back(vexal::uuid::claim_free(g_registry, kMac, static_cast<uint16_t>(i)));
        ASSERT_EQ(held.back().sequence, i);
    }

    Generator g(kFake);
    const Record u = make(g), v = make(g);
    EXPECT_EQ(u.node[0] & 0x81, 0x81);
    EXPECT_NE(std::memcmp(u.node, kMac, 6), 0);
    EXPECT_EQ(std::memcmp(u.node, v.node, 6), 0) << "one fallback node for the process";
    EXPECT_EQ(sequence_of(u), sequence_of(v));

    vexal::uuid::release(held[77]);
    g_now = kT + 50000000;
    EXPECT_NE(std::memcmp(make(g).node, kMac, 6), 0) << "not tried again before ten seconds";
    g_now = kT + 100000000;
    make(g);  // the first UUID ten seconds on, and then
    const Record w = make(g);
    EXPECT_EQ(std::memcmp(w.node, kMac, 6), 0);
    EXPECT_EQ(sequence_of(w), 77) << "the one sequence given up";
    for (Claim& c : held) vexal::uuid::release(c);

    // No registry at all (no socket can be had): the same fallback.
    Generator h(kFake);
    rlimit none = saved;
    none.rlim_cur = 0;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &none), 0);
    const Record x = make(h);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(x.node[0] & 0x81, 0x81);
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

    // Nor a hard link: it is the other file itself, so it is neither read nor truncated.
    fs::remove(state());
    fs::create_hard_link(victim, state());
    {
        Generator g(kFake);
        const uint16_t fresh = g_random;
        EXPECT_EQ(sequence_of(make(g)), fresh) << "nothing read through a hard link";
    }
    f = std::ifstream(victim);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), "keep me") << "hard link";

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

// Anyone who can open the file can take its lock and keep it: the generator does not wait for
// it, and does without the file.
TEST_F(Gen, ALockNeverLetGoDoesNotStopTheGenerator) {
    write_state(kT - 5, kMac, 0x2345);
    const std::string before = read_state();
    const int fd = open(state().c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    Generator g(kFake);
    EXPECT_EQ(sequence_of(make(g)), 0x1234) << "a fresh start, the file unread";
    g_now = kT + 100000000;
    make(g);
    EXPECT_EQ(read_state(), before) << "nor written";
    close(fd);
    g_now = kT + 200000000;
    make(g);
    EXPECT_NE(read_state(), before) << "once the lock is let go";
}

// A file that someone else may have written chooses nothing: not read, not written.
TEST_F(Gen, AStateFileNotOursAloneIsNotUsed) {
    struct Case {
        const char* what;
        fs::perms mode;
        bool foreign;
    } cases[] = {
        {"group may write", fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_write, false},
        {"others may write", fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_write, false},
        {"another owner", fs::perms::owner_read | fs::perms::owner_write, true},
    };
    for (const Case& c : cases) {
        fs::remove(state());
        write_state(kT - 5, kMac, 0x2345);
        fs::permissions(state(), c.mode);
        if (c.foreign) {
            if (geteuid() != 0) {
                std::printf("not root: the case '%s' is left out\n", c.what);
                continue;
            }
            ASSERT_EQ(chown(state().c_str(), 65534, 65534), 0);
        }
        const std::string before = read_state();
        g_random = 0x1234;
        Generator g(kFake);
        EXPECT_EQ(sequence_of(make(g)), 0x1234) << c.what;
        EXPECT_EQ(read_state(), before) << c.what;
    }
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
