// The stand-in for the server's allocator of the threaded and leak tests: thread-safe, plain
// malloc (the tests free each result as the server does).
#include <cstdlib>

extern "C" void* ib_util_malloc(long size) { return std::malloc(static_cast<std::size_t>(size)); }
