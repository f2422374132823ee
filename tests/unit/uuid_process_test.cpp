// The process's UUID generator through the exported routines: from many threads at once, from two
// processes, and on this machine's clock and interface. (Its state file goes where
// uuid_generator_test.cpp points TMP.)
#include "entry.h"
#include "uuid/sysdep.h"
#include "uuid/uuid.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

extern "C" {
int uuid_create_v1(vexal::uuid::Record*, int);
int uuid_create_v4(vexal::uuid::Record*);
void get_ieee_node_identifier(unsigned char*, int);
int get_mac_address(unsigned char*);
void get_system_time(uint64_t*);
}

using vexal::uuid::clock_sequence_of;
using vexal::uuid::Record;
using vexal::uuid::timestamp_of;

namespace {

std::string key(const Record& u) { return std::string(reinterpret_cast<const char*>(&u), sizeof u); }

TEST(UuidProcess, SixteenThreadsMakeDistinctUuidsInOrder) {
    constexpr int kThreads = 16, kEach = 4000;
    std::vector<std::vector<Record>> made(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&made, t] {
            for (int i = 0; i < kEach; ++i) {
                Record u{};
                // Mixes both nodes and version 4 in every thread.
                if (i % 3 == 2) EXPECT_EQ(uuid_create_v4(&u), 1);
                else EXPECT_EQ(uuid_create_v1(&u, i % 3), 1);
                made[t].push_back(u);
            }
        });
    }
    for (auto& th : threads) th.join();

    std::set<std::string> all;
    for (int t = 0; t < kThreads; ++t) {
        // Within one thread, the version 1 timestamps of one node and sequence strictly increase.
        std::map<std::string, uint64_t> last;
        for (const Record& u : made[t]) {
            all.insert(key(u));
            if ((u.time_hi_and_version >> 12) != 1) continue;
            const std::string ns = std::string(reinterpret_cast<const char*>(u.node), 6) + char(clock_sequence_of(u) >> 8) +
                                   char(clock_sequence_of(u));
            auto it = last.find(ns);
            if (it != last.end()) {
                EXPECT_GT(timestamp_of(u), it->second);
            }
            last[ns] = timestamp_of(u);
        }
    }
    EXPECT_EQ(all.size(), std::size_t{kThreads} * kEach);
}

// A generator seeded from the clock (or inherited across fork) makes the same values in two
// processes started together; the kernel's source does not. (Version 1 UUIDs of forked children
// share the parent's node and clock sequence: only their clock readings tell them apart.)
TEST(UuidProcess, TwoProcessesStartedTogetherDiffer) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    for (int child = 0; child < 2; ++child) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Record u[2];
            uuid_create_v4(&u[0]);
            uuid_create_v4(&u[1]);
            _exit(write(fds[1], u, sizeof u) == sizeof u ? 0 : 1);
        }
    }
    close(fds[1]);
    Record got[4];
    std::size_t have = 0;
    for (ssize_t r; have < sizeof got && (r = read(fds[0], reinterpret_cast<char*>(got) + have, sizeof got - have)) > 0;)
        have += static_cast<std::size_t>(r);
    close(fds[0]);
    ASSERT_EQ(have, sizeof got);
    for (int i = 0; i < 2; ++i) {
        int status = 0;
        wait(&status);
        EXPECT_EQ(status, 0);
    }
    const std::set<std::string> distinct{key(got[0]), key(got[1]), key(got[2]), key(got[3])};
    EXPECT_EQ(distinct.size(), 4u);
}

TEST(UuidProcess, LeavesTheCLibraryGeneratorAlone) {
    std::srand(77);
    const int expected = std::rand();
    std::srand(77);
    Record u{};
    for (int i = 0; i < 10; ++i) {
        uuid_create_v4(&u);
        uuid_create_v1(&u, 0);
        uuid_create_v1(&u, 1);
    }
    EXPECT_EQ(std::rand(), expected);
}

TEST(UuidProcess, VersionFourBits) {
    std::set<std::string> seen;
    for (int i = 0; i < 2000; ++i) {
        Record u{};
        ASSERT_EQ(uuid_create_v4(&u), 1);
        ASSERT_EQ(u.time_hi_and_version >> 12, 4);
        ASSERT_EQ(u.clock_seq_hi_and_reserved & 0xC0, 0x80);
        seen.insert(key(u));
    }
    EXPECT_EQ(seen.size(), 2000u);
}

TEST(UuidProcess, NodesOfThisMachine) {
    unsigned char random_node[6], again[6], real[6], mac[6];
    get_ieee_node_identifier(random_node, 1);
    get_ieee_node_identifier(again, 1);
    EXPECT_NE(random_node[0] & 0x80, 0);
    EXPECT_EQ(std::memcmp(random_node, again, 6), 0) << "made once per process";
    get_ieee_node_identifier(real, 0);
    if (get_mac_address(mac) != 0) {
        EXPECT_EQ(std::memcmp(real, random_node, 6), 0);
        GTEST_SKIP() << "no interface eth0 here: the real node is the random one";
    }
    EXPECT_EQ(std::memcmp(real, mac, 6), 0);
    Record u{};
    uuid_create_v1(&u, 0);
    EXPECT_EQ(std::memcmp(u.node, mac, 6), 0);
}

TEST(UuidProcess, SystemTimeInMicrosecondSteps) {
    uint64_t t = 0;
    get_system_time(&t);
    const uint64_t now = static_cast<uint64_t>(std::time(nullptr)) * 10000000u + vexal::uuid::kGregorianOffset;
    EXPECT_NEAR(static_cast<double>(t), static_cast<double>(now), 2e7);
    EXPECT_EQ(t % 10, vexal::uuid::kGregorianOffset % 10);
}

}  // namespace
