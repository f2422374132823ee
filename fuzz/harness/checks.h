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

namespace vexal::fuzz {

// Checks the rules above; reports a broken one through fatal().
void check_call(const Target& t, const Args& args, const Outcome& out, bool allocator_failed);

// Whether the character-set rules apply (on by default; VEXAL_FUZZ_CHARSET=0 turns them off).
void set_charset_checks(bool on);

}  // namespace vexal::fuzz
