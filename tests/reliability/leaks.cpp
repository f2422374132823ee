// No leaks: every family's functions called a million times in one process, with the real
// ib_util_malloc and each result freed as the server frees it; the resident set size must not
// grow after the warm-up. Run under valgrind with a smaller count, it must be clean.
//   leaks [calls per family (default 1000000)] [memcheck]
// With "memcheck" (under valgrind, whose own allocator makes the RSS meaningless) the RSS is
// not judged; valgrind's leak check at exit is the judge then.
// VEXAL_ONLY=a,b,family limits the functions.
#include "harness/args.h"
#include "harness/seeds.h"
#include "harness/targets.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

using namespace vexal::fuzz;

namespace {

long rss_kb() {
    long pages = 0, resident = 0;
    FILE* f = std::fopen("/proc/self/statm", "r");
    if (f == nullptr) return 0;
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Call {
    const Target* t;
    std::string seed;
};

void once(const Call& c) {
    Input in(reinterpret_cast<const uint8_t*>(c.seed.data()), c.seed.size());
    in.u32();
    in.u8();
    Args args;
    args.decode(in, *c.t);
    Outcome o = invoke(*c.t, args);
    if (c.t->shape == vexal::catalog::Shape::FreeIt) std::free(o.ptr);  // ib_util_malloc is malloc here
}

}  // namespace

int main(int argc, char** argv) {
    const unsigned long per_family = argc > 1 ? std::strtoul(argv[1], nullptr, 10) : 1000000;
    const bool judge_rss = !(argc > 2 && std::string(argv[2]) == "memcheck");
    std::string error;
    std::vector<Target> targets =
        select_targets(load_targets(&error), std::getenv("VEXAL_ONLY") ? std::getenv("VEXAL_ONLY") : "", "", &error);
    if (!error.empty()) {
        std::fprintf(stderr, "%s", error.c_str());
        return 2;
    }
    // The seeds of 40000-byte strings and 64 KB blob segments cost a thousand times the others:
    // they take one call in 256, so that a million calls stay a matter of seconds.
    std::map<std::string, std::vector<Call>> families, heavy;
    for (const Target& t : targets) {
        for (const Seed& s : seeds_for(t)) {
            if (s.name.find("-nomem") != std::string::npos) continue;
            const bool big = s.name.find("-low") != std::string::npos || s.name.find("-long") != std::string::npos;
            (big ? heavy : families)[t.family].push_back({&t, s.bytes});
        }
    }

    int failures = 0;
    for (const auto& [family, calls] : families) {
        const unsigned long warm = per_family / 10;
        long before = 0;
        const std::vector<Call>& big = heavy[family];
        for (unsigned long i = 0; i < per_family; ++i) {
            if (i == warm) before = rss_kb();
            if (i % 256 == 255 && !big.empty()) once(big[(i / 256) % big.size()]);
            else once(calls[i % calls.size()]);
        }
        const long after = rss_kb();
        // A leak of even 16 bytes a call grows by megabytes over a million calls; the allocator's
        // own caching stays well under this.
        const bool grew = judge_rss && after - before > 2048;
        std::size_t functions = 0;
        for (std::size_t i = 0; i < calls.size(); ++i) functions += i == 0 || calls[i].t != calls[i - 1].t;
        std::printf("%-26s %lu calls of %zu functions: RSS %ld kB after warm-up, %ld kB at the end%s\n",
                    family.c_str(), per_family, functions, before, after, grew ? "  GREW" : "");
        failures += grew;
    }
    return failures ? 1 : 0;
}
