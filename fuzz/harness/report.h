// How the harness reports a broken rule: the function, its arguments and the rule on stderr,
// then abort(), which libFuzzer turns into a saved reproducer.
#pragma once

#include <cstddef>
#include <string>

namespace vexal::fuzz {

// What the failure message names: set before each call.
void set_context(const std::string& function, const std::string* arguments);

[[noreturn]] void fatal(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// True where AddressSanitizer can tell whether memory belongs to some live allocation.
bool addressable(const void* p, std::size_t n);

}  // namespace vexal::fuzz
