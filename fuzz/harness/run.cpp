/*
 * Turns one fuzz input into one checked call, with the failure context set before the call and
 * cleared after its buffers are freed.
 */
#include "run.h"

#include "args.h"
#include "checks.h"
#include "report.h"
#include "result_alloc.h"

#include <cstdio>
#include <string>

namespace vexal::fuzz {

std::size_t run_input(const std::vector<Target>& targets, const uint8_t* data, std::size_t size, bool verbose) {
    Input in(data, size);
    const Target& t = pick(targets, in.u32());
    const bool fail = (in.u8() & 0x0F) == 0x0F;
    Args args;
    args.decode(in, t);
    const std::string described = args.describe();
    set_context(t.name, &described);
    if (verbose)
        std::fprintf(stderr, "vexal: %s%s\n%s", t.name.c_str(), fail ? " (allocator fails)" : "", described.c_str());
    results::begin(fail);
    const Outcome out = invoke(t, args);
    // The result may point into a recorded buffer, so this comes before release_all().
    check_call(t, args, out, fail);
    results::release_all();
    set_context("", nullptr);
    // pick() returns a reference into targets, so this difference is the index.
    return static_cast<std::size_t>(&t - targets.data());
}

}  // namespace vexal::fuzz
