// The process's UUID generator through the exported routines: from many threads at once, from two
// processes, and on this machine's clock and interface. (Its state file goes where
// uuid_generator_test.cpp points TMP.)
#include "entry.h"
#include "frame/entries.h"
#include "uuid/sysdep.h"
#include "uuid/uuid.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>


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
// processes started together; the kernel's source does not. The parent has made a UUID first, so
// the children start from a copy of its random reserve, which they must not use.
TEST(UuidProcess, TwoProcessesStartedTogetherDiffer) {
    Record parent[2];
    uuid_create_v4(&parent[0]);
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
    uuid_create_v4(&parent[1]);
    const std::set<std::string> distinct{key(got[0]), key(got[1]), key(got[2]), key(got[3]), key(parent[0]),
                                         key(parent[1])};
    EXPECT_EQ(distinct.size(), 6u);
}

// Processes started in the same instant, sharing the state file and the hardware address, each
// on its own generator (as a freshly started server process has): none of their UUIDs repeat.
TEST(UuidProcess, ProcessesStartedTogetherSharingTheStateFileMakeNoDuplicates) {
    constexpr int kProcesses = 4, kEach = 20000;
    ASSERT_NE(std::getenv("TMP"), nullptr) << "set by uuid_generator_test.cpp";
    const std::string saved_tmp = std::getenv("TMP");
    const std::string dir = saved_tmp + "/processes";
    ASSERT_EQ(mkdir(dir.c_str(), 0700), 0);
    setenv("TMP", dir.c_str(), 1);
    {
        // An earlier process's state, with this node: every process continues from it.
        unsigned char st[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0x02, 0x11, 0x22, 0x33, 0x44, 0x55, 0x45, 0x23};
        FILE* f = std::fopen((dir + "/uuid.state").c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fwrite(st, 1, sizeof st, f);
        std::fclose(f);
    }
    int go[2];
    ASSERT_EQ(pipe(go), 0);
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(go[1]);
            char c;
            if (read(go[0], &c, 1) != 1) _exit(2);
            const vexal::uuid::Sources sources{
                +[]() noexcept {
                    uint64_t t;
                    get_system_time(&t);
                    return t;
                },
                +[](unsigned char node[6]) noexcept {
                    std::memcpy(node, "\x02\x11\x22\x33\x44\x55", 6);
                    return 0;
                },
                +[](unsigned char seed[16]) noexcept { std::memset(seed, 0x21, 16); },
                vexal::uuid::true_random};
            vexal::uuid::Generator g(sources);
            std::vector<Record> made(kEach);
            for (Record& u : made) g.create_v1(u, false);
            FILE* f = std::fopen((dir + "/made" + std::to_string(p)).c_str(), "wb");
            const bool ok = f != nullptr && std::fwrite(made.data(), sizeof(Record), kEach, f) == kEach;
            _exit(f != nullptr && std::fclose(f) == 0 && ok ? 0 : 1);
        }
        children.push_back(pid);
    }
    close(go[0]);
    const std::string release(kProcesses, 'x');
    ASSERT_EQ(write(go[1], release.data(), release.size()), static_cast<ssize_t>(release.size()));
    close(go[1]);
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_EQ(status, 0);
    }
    std::set<std::string> all;
    for (int p = 0; p < kProcesses; ++p) {
        std::vector<Record> made(kEach);
        FILE* f = std::fopen((dir + "/made" + std::to_string(p)).c_str(), "rb");
        ASSERT_NE(f, nullptr);
        ASSERT_EQ(std::fread(made.data(), sizeof(Record), kEach, f), std::size_t{kEach});
        std::fclose(f);
        for (const Record& u : made) all.insert(key(u));
    }
    setenv("TMP", saved_tmp.c_str(), 1);
    EXPECT_EQ(all.size(), std::size_t{kProcesses} * kEach);
}

// A child forked from a process that has made version 1 UUIDs inherits its node, its clock
// sequence and its clock; it claims a sequence of its own, so parent and child still differ.
TEST(UuidProcess, ForkedChildMakesNoneOfItsParentsUuids) {
    constexpr int kEach = 50000;
    Record first{};
    uuid_create_v1(&first, 0);
    uuid_create_v1(&first, 1);
    int fds[2], go[2];
    ASSERT_EQ(pipe(fds), 0);
    ASSERT_EQ(pipe(go), 0);
    std::vector<Record> made(kEach);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    // Both start at once, so that their clocks meet.
    char c = 'x';
    if (pid == 0 ? read(go[0], &c, 1) != 1 : write(go[1], &c, 1) != 1) _exit(2);
    for (int i = 0; i < kEach; ++i) uuid_create_v1(&made[i], i % 2);
    if (pid == 0) {
        const char* p = reinterpret_cast<const char*>(made.data());
        std::size_t left = made.size() * sizeof(Record);
        while (left > 0) {
            const ssize_t w = write(fds[1], p, left);
            if (w <= 0) _exit(1);
            p += w;
            left -= static_cast<std::size_t>(w);
        }
        _exit(0);
    }
    close(fds[1]);
    close(go[0]);
    close(go[1]);
    std::vector<Record> child(kEach);
    char* p = reinterpret_cast<char*>(child.data());
    std::size_t have = 0;
    for (ssize_t r; have < child.size() * sizeof(Record) && (r = read(fds[0], p + have, child.size() * sizeof(Record) - have)) > 0;)
        have += static_cast<std::size_t>(r);
    close(fds[0]);
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_EQ(status, 0);
    ASSERT_EQ(have, child.size() * sizeof(Record));
    std::set<std::string> all;
    for (const Record& u : made) all.insert(key(u));
    for (const Record& u : child) all.insert(key(u));
    EXPECT_EQ(all.size(), 2u * kEach);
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
