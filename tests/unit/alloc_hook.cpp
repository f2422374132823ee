#include "alloc_hook.h"

#include <cstdlib>

namespace testing_alloc {
long calls = 0;
long last_size = 0;
bool fail = false;
void release(void* p) { std::free(p); }
}  // namespace testing_alloc

// Defined in the test program, this wins over libib_util's.
extern "C" void* ib_util_malloc(long size) {
    ++testing_alloc::calls;
    testing_alloc::last_size = size;
    if (testing_alloc::fail) return nullptr;
    return std::malloc(static_cast<std::size_t>(size));
}
