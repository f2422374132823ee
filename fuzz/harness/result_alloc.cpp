#include "result_alloc.h"

#include <cstdlib>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#include <sanitizer/asan_interface.h>
#define VEXAL_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define VEXAL_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#endif
#endif
#ifndef VEXAL_POISON
#define VEXAL_POISON(p, n) ((void)(p), (void)(n))
#define VEXAL_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace vexal::fuzz::results {

namespace {
// In front of every buffer: its start is not the start of a malloc block, and these bytes are
// poisoned, so a write in front of the buffer is caught too.
constexpr std::size_t kFront = 64;
std::vector<Buffer> buffers;
bool failing = false;
}  // namespace

void begin(bool fail) {
    release_all();
    failing = fail;
}

const std::vector<Buffer>& made() { return buffers; }

void release_all() {
    for (const Buffer& b : buffers) {
        if (b.p == nullptr) continue;  // a request that was made to fail
        char* block = static_cast<char*>(b.p) - kFront;
        VEXAL_UNPOISON(block, kFront);
        std::free(block);
    }
    buffers.clear();
}

}  // namespace vexal::fuzz::results

extern "C" void* ib_util_malloc(long size) {
    using namespace vexal::fuzz::results;
    if (failing || size < 0) {
        buffers.push_back({nullptr, size});
        return nullptr;
    }
    char* block = static_cast<char*>(std::malloc(kFront + static_cast<std::size_t>(size)));
    if (block == nullptr) return nullptr;
    VEXAL_POISON(block, kFront);
    buffers.push_back({block + kFront, size});
    return block + kFront;
}
