// The unit tests' stand-in for the server's allocator: counts result buffers, can be made to
// fail, and frees what the tests take back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ibase.h>

namespace testing_alloc {

extern long calls;        // ib_util_malloc calls so far
extern long last_size;    // size asked for by the last call
extern bool fail;         // the next calls return null while set

// Takes a result back from an entry point and frees it (null is fine).
void release(void* p);

template <class T>
T value_and_release(T* p) {
    T v = *p;
    release(p);
    return v;
}

}  // namespace testing_alloc
