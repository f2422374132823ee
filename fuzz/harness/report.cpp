/*
 * Remembers which call is in progress so that fatal() can name it when a rule breaks.
 * set_context() has to run before the call, because fatal() takes the function and its arguments
 * from there and then aborts.
 */
#include "report.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VEXAL_HAVE_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VEXAL_HAVE_ASAN 1
#endif
#ifdef VEXAL_HAVE_ASAN
#include <sanitizer/asan_interface.h>
#endif

namespace vexal::fuzz {

namespace {
std::string current_function;
// Borrowed from the caller, so run_input() resets it before its local string goes away.
const std::string* current_arguments = nullptr;
}  // namespace

void set_context(const std::string& function, const std::string* arguments) {
    current_function = function;
    current_arguments = arguments;
}

void fatal(const char* fmt, ...) {
    std::fprintf(stderr, "\n==== vexal: broken rule in %s\n==== ", current_function.c_str());
    va_list ap;
    va_start(ap, fmt);
    std::vfprintf(stderr, fmt, ap);
    va_end(ap);
    std::fprintf(stderr, "\n");
    if (current_arguments) std::fprintf(stderr, "==== arguments:\n%s", current_arguments->c_str());
    std::fflush(stderr);
    std::abort();
}

bool addressable(const void* p, std::size_t n) {
#ifdef VEXAL_HAVE_ASAN
    // An empty range touches no byte, so it passes whatever the pointer.
    return n == 0 || __asan_region_is_poisoned(const_cast<void*>(p), n) == nullptr;
#else
    (void)p;
    (void)n;
    return true;
#endif
}

}  // namespace vexal::fuzz
