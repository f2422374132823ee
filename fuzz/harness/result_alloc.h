// The fuzzer's stand-in for the server's ib_util_malloc. It records every buffer a call asks
// for (and its size), can fail on demand, and hands out buffers that free() rejects: inside the
// server a result buffer lives in the engine's pool, so a function that frees one with free()
// corrupts the server, and here AddressSanitizer reports it as a bad free.
#pragma once

#include <cstddef>
#include <vector>

namespace vexal::fuzz::results {

struct Buffer {
    void* p;
    long size;
};

// Starts a call: forgets the buffers of the last one; `fail` makes every request return null.
void begin(bool fail);
const std::vector<Buffer>& made();
// Frees every buffer made since begin().
void release_all();

}  // namespace vexal::fuzz::results
