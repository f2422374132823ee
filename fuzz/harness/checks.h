// The rules every call of an entry point must keep, whatever its arguments:
//  - result buffers: only ib_util_malloc(32768), at most one per call, and that one returned;
//    nothing allocated when the result is SQL NULL; SQL NULL when the allocator fails;
//  - a text result ends with its NUL inside the buffer; when the string arguments keep to their
//    declared lengths (the server sends no longer ones), it is no longer than declared and
//    holds only what its declared character set allows;
//  - a result by value, an argument handed back or a blob result allocates no buffer, and hands
//    back only the pointer it may (an argument, the output blob);
//  - the arguments are left as they were.
#pragma once

#include "args.h"
#include "targets.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexal::fuzz {

// Checks the rules above; reports a broken one through fatal().
void check_call(const Target& t, const Args& args, const Outcome& out, bool allocator_failed);

// One fuzz input, start to end: pick the function, decode the arguments, make the call as the
// server would, check the rules above and free what the call made. The input's first four bytes
// pick the function (see pick()); the fifth is a flag byte, whose low four bits all set make the
// allocator fail; the arguments follow. Returns the index of the function called. With
// `verbose` the call is printed first.
std::size_t run_input(const std::vector<Target>& targets, const uint8_t* data, std::size_t size, bool verbose);

// Whether the character-set rules apply (on by default; VEXAL_FUZZ_CHARSET=0 turns them off).
void set_charset_checks(bool on);

}  // namespace vexal::fuzz
