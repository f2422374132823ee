// Every SQL function of the catalog called from many threads at once, and the UUID generators'
// uniqueness across threads and processes. Built twice: with ThreadSanitizer (threads_tsan),
// where any unguarded shared state a function keeps is a reported race, and plain
// (threads_plain) for the big uniqueness runs.
//
//   threads_xxx all [threads] [rounds]          every function, its seed arguments, `rounds` times
//                                               per thread (default 16 threads, 2 rounds)
//   threads_xxx unique N [threads] [processes]  N UUIDs of each generator made by `threads`
//                                               threads in each of `processes` processes started
//                                               together; none may repeat and each is well formed
// VEXAL_ONLY=a,b,family limits the functions; VEXAL_LOCALE=name makes the process run in that
// locale (setlocale), as a server may. The generators are the functions of the UUID
// family without arguments that return text; the UUID state file goes to TMP, which the caller
// sets.
#include "harness/args.h"
#include "harness/seeds.h"
#include "harness/targets.h"
#include "uuid_text.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

using namespace vexal::fuzz;

// The server's allocator, as this test stands in for it: thread-safe plain malloc; each result
// is freed as the server frees it.
extern "C" void* ib_util_malloc(long size) { return std::malloc(static_cast<std::size_t>(size)); }

namespace {

std::vector<Target> targets;

// One call from seed bytes (the five bytes in front name the function and the flags).
Outcome call(const Target& t, const std::string& seed) {
    Input in(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
    in.u32();
    in.u8();
    Args args;
    args.decode(in, t);
    return invoke(t, args);
}

void release(const Target& t, const Outcome& o) {
    if (t.shape == vexal::catalog::Shape::FreeIt) std::free(o.ptr);
}

int run_all(unsigned threads, unsigned rounds) {
    // The seeds of 40000-byte strings and 64 KB blob segments run in the first round only.
    std::vector<std::vector<std::string>> seeds, heavy;
    for (const Target& t : targets) {
        seeds.emplace_back();
        heavy.emplace_back();
        for (const Seed& s : seeds_for(t)) {
            if (s.name.find("-nomem") != std::string::npos) continue;
            const bool big = s.name.find("-low") != std::string::npos || s.name.find("-long") != std::string::npos;
            (big ? heavy : seeds).back().push_back(s.bytes);
        }
    }
    std::atomic<bool> go{false};
    std::atomic<unsigned long> made{0};
    std::vector<std::thread> pool;
    for (unsigned k = 0; k < threads; ++k) {
        pool.emplace_back([&, k] {
            while (!go.load()) std::this_thread::yield();
            unsigned long n = 0;
            for (unsigned r = 0; r < rounds; ++r) {
                for (std::size_t j = 0; j < targets.size(); ++j) {
                    const std::size_t i = (j + k * 7) % targets.size();  // threads meet in different places
                    for (const std::string& s : seeds[i]) {
                        release(targets[i], call(targets[i], s));
                        ++n;
                    }
                    for (const std::string& s : heavy[i]) {
                        if (r > 0) break;
                        release(targets[i], call(targets[i], s));
                        ++n;
                    }
                }
            }
            made += n;
        });
    }
    go = true;
    for (std::thread& t : pool) t.join();
    std::printf("%lu calls of %zu functions from %u threads\n", made.load(), targets.size(), threads);
    return 0;
}

// N UUIDs of one generator from `threads` threads, as fixed-size records.
std::vector<UuidKey> generate(const Target& t, unsigned long n, unsigned threads, unsigned long* bad) {
    std::vector<std::vector<UuidKey>> parts(threads);
    std::atomic<unsigned long> wrong{0};
    std::atomic<bool> go{false};
    std::vector<std::thread> pool;
    const std::string seed = seeds_for(t).front().bytes;
    for (unsigned k = 0; k < threads; ++k) {
        pool.emplace_back([&, k] {
            const unsigned long mine = n / threads + (k < n % threads ? 1 : 0);
            parts[k].reserve(mine);
            while (!go.load()) std::this_thread::yield();
            for (unsigned long i = 0; i < mine; ++i) {
                Outcome o = call(t, seed);
                UuidKey key;
                if (o.ptr == nullptr || !uuid_key(static_cast<const char*>(o.ptr), &key)) {
                    if (wrong++ < 5) std::fprintf(stderr, "%s gave a malformed UUID: %s\n", t.name.c_str(),
                                                  o.ptr ? static_cast<const char*>(o.ptr) : "<null>");
                } else {
                    parts[k].push_back(key);
                }
                release(t, o);
            }
        });
    }
    go = true;
    for (std::thread& th : pool) th.join();
    std::vector<UuidKey> all;
    all.reserve(n);
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    *bad += wrong;
    return all;
}

int run_unique(unsigned long n, unsigned threads, unsigned processes) {
    int failures = 0, generators = 0;
    for (const Target& t : targets) {
        if (!is_generator(t)) continue;
        // Children start together: each waits on a pipe that the parent closes. Each sends its
        // UUIDs back through a pipe of its own (TMP may be a folder nobody can write).
        int gate[2];
        if (pipe(gate) != 0) return 2;
        std::fflush(stdout);  // a child must not print the parent's buffered lines again
        std::vector<std::pair<pid_t, int>> kids;
        for (unsigned p = 0; p < processes; ++p) {
            int back[2];
            if (pipe(back) != 0) return 2;
            pid_t pid = fork();
            if (pid == 0) {
                close(gate[1]);
                close(back[0]);
                char c;
                (void)!read(gate[0], &c, 1);
                unsigned long bad = 0;
                std::vector<UuidKey> keys = generate(t, n / processes + (p < n % processes), threads, &bad);
                const char* q = reinterpret_cast<const char*>(keys.data());
                std::size_t left = keys.size() * sizeof(UuidKey);
                while (left > 0) {
                    const ssize_t w = write(back[1], q, left);
                    if (w <= 0) _exit(3);
                    q += w;
                    left -= static_cast<std::size_t>(w);
                }
                _exit(bad ? 1 : 0);
            }
            close(back[1]);
            kids.emplace_back(pid, back[0]);
        }
        close(gate[0]);
        close(gate[1]);
        std::vector<UuidKey> all;
        bool ok = true;
        for (auto& [pid, fd] : kids) {
            std::vector<char> bytes;
            char buf[65536];
            for (ssize_t r; (r = read(fd, buf, sizeof buf)) > 0;) bytes.insert(bytes.end(), buf, buf + r);
            close(fd);
            for (std::size_t i = 0; i + sizeof(UuidKey) <= bytes.size(); i += sizeof(UuidKey)) {
                UuidKey k;
                std::memcpy(k.data(), bytes.data() + i, sizeof k);
                all.push_back(k);
            }
            int status = 0;
            waitpid(pid, &status, 0);
            ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        std::sort(all.begin(), all.end());
        const std::size_t dups = all.size() - (std::unique(all.begin(), all.end()) - all.begin());
        std::printf("%-16s %zu UUIDs from %u processes x %u threads: %zu repeated%s\n", t.name.c_str(), all.size(),
                    processes, threads, dups, ok ? "" : ", malformed ones or a failed process");
        if (dups != 0 || !ok || all.size() != n) ++failures;
        ++generators;
    }
    if (generators == 0) {
        std::printf("no UUID generator in the catalog\n");
        return 77;
    }
    return failures ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (const char* loc = std::getenv("VEXAL_LOCALE"); loc && !std::setlocale(LC_ALL, loc)) {
        std::fprintf(stderr, "no locale %s\n", loc);
        return 2;
    }
    std::string error;
    targets = select_targets(load_targets(&error), std::getenv("VEXAL_ONLY") ? std::getenv("VEXAL_ONLY") : "", "", &error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s", error.c_str());
        return 2;
    }
    const std::string mode = argc > 1 ? argv[1] : "all";
    auto arg = [&](int i, unsigned long d) { return argc > i ? std::strtoul(argv[i], nullptr, 10) : d; };
    if (mode == "all") return run_all(arg(2, 16), arg(3, 2));
    if (mode == "unique") return run_unique(arg(2, 100000), arg(3, 16), arg(4, 1));
    std::fprintf(stderr, "usage: %s all [threads] [rounds] | unique N [threads] [processes]\n", argv[0]);
    return 2;
}
