// libFuzzer harness over every SQL function of the catalog.
//
// An input names a function (a 32-bit key; the nearest function by name hash takes it), a flag
// byte (the allocator fails when its low four bits are all set) and then its arguments, each
// decoded by its SQL type (see harness/args.cpp and harness/checks.h). The call runs as the server
// makes it, and the rules of harness/checks.h are checked after it.
//
// Environment:
//   VEXAL_FUZZ_ONLY=a,b,family     call only these functions or families
//   VEXAL_FUZZ_WRITE_SEEDS=dir     write the seed inputs of every function there and exit
//   VEXAL_FUZZ_LIST=1              list the functions with their argument types and exit
//   VEXAL_FUZZ_STATS=file          at exit, write "calls name" per function there
//   VEXAL_FUZZ_VERBOSE=1           print every call with its arguments (for replaying a crash)
//   VEXAL_FUZZ_CHARSET=0           skip the result character-set rules
//   VEXAL_FUZZ_LOCALE=name         run in that locale (setlocale), as a server process may
// Functions listed in fuzz/excluded.txt are not called (each line says why).
#include "harness/checks.h"
#include "harness/seeds.h"
#include "harness/targets.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

using namespace vexal::fuzz;

namespace {

std::vector<Target> targets;
std::vector<unsigned long> calls;
bool verbose = false;

const char* env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

void write_stats() {
    const char* path = std::getenv("VEXAL_FUZZ_STATS");
    unsigned long total = 0, reached = 0;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        total += calls[i];
        reached += calls[i] != 0;
    }
    std::fprintf(stderr, "vexal: %lu calls; %lu of %zu functions called\n", total, reached, targets.size());
    if (path == nullptr) return;
    std::ofstream f(path);
    for (std::size_t i = 0; i < targets.size(); ++i) f << calls[i] << ' ' << targets[i].name << '\n';
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string error;
    std::vector<Target> all = load_targets(&error);
    if (!error.empty()) {
        std::fprintf(stderr, "vexal: the catalog and this program disagree:\n%s", error.c_str());
        std::exit(1);
    }
    targets = select_targets(std::move(all), env("VEXAL_FUZZ_ONLY"), VEXAL_FUZZ_EXCLUDED, &error);
    if (!error.empty()) {
        std::fprintf(stderr, "vexal: %s", error.c_str());
        std::exit(1);
    }
    calls.assign(targets.size(), 0);
    if (*env("VEXAL_FUZZ_LOCALE") && !std::setlocale(LC_ALL, env("VEXAL_FUZZ_LOCALE"))) {
        std::fprintf(stderr, "vexal: no locale %s\n", env("VEXAL_FUZZ_LOCALE"));
        std::exit(1);
    }
    verbose = std::strcmp(env("VEXAL_FUZZ_VERBOSE"), "1") == 0;
    set_charset_checks(std::strcmp(env("VEXAL_FUZZ_CHARSET"), "0") != 0);
    if (*env("VEXAL_FUZZ_LIST")) {
        for (const Target& t : targets) std::printf("%-28s %-8s (%s) -> %s\n", t.name.c_str(), t.family.c_str(), t.row->args, t.row->result);
        std::exit(0);
    }
    if (*env("VEXAL_FUZZ_WRITE_SEEDS")) {
        bool ok = write_seeds(targets, env("VEXAL_FUZZ_WRITE_SEEDS"));
        if (!ok) std::fprintf(stderr, "vexal: cannot write the seeds\n");
        std::exit(ok ? 0 : 1);
    }
    std::atexit(write_stats);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    ++calls[run_input(targets, data, size, verbose)];
    return 0;
}
