/* The benchmark's reference UDFs, in a module of their own (never part of vexal.so): the least a
 * function can do under each declaration, so that per-row costs can be read against them.
 *   bench_noop        INTEGER BY VALUE: the engine's own floor
 *   bench_floor       INTEGER in a 32768-byte ib_util_malloc buffer, FREE_IT: the library's floor
 *   bench_floor_text  the same, reading one CSTRING (declared CSTRING(64) and CSTRING(32767))
 *   bench_copy_text   a CSTRING copied into a result buffer (declared 64 and 32767 in and out)
 *   bench_same        a zeroed result buffer whatever the arguments: declared with the very
 *                     arguments and result of one of our functions (floors.sql), it is the least
 *                     any function of that declaration can cost, the engine's part of the call
 */
#include <ibase.h>
#include <ib_util.h>
#include <string.h>

#define EXPORT __attribute__((visibility("default")))

EXPORT ISC_LONG bench_noop(const ISC_LONG* x) { return x ? *x : 0; }

EXPORT ISC_LONG* bench_floor(const ISC_LONG* x) {
    if (!x) return 0;
    ISC_LONG* r = (ISC_LONG*)ib_util_malloc(32768);
    if (r) *r = *x;
    return r;
}

EXPORT ISC_LONG* bench_floor_text(const char* s) {
    if (!s) return 0;
    ISC_LONG* r = (ISC_LONG*)ib_util_malloc(32768);
    if (r) *r = (unsigned char)s[0];
    return r;
}

EXPORT char* bench_copy_text(const char* s) {
    if (!s) return 0;
    size_t n = strnlen(s, 32767);
    char* r = (char*)ib_util_malloc(32768);
    if (!r) return 0;
    memcpy(r, s, n);
    r[n] = 0;
    return r;
}

/* Declared with any arguments (all passed by reference, none read) and any result held in a
 * buffer: 0, 0.0, the day word 0 or "" at its start. */
EXPORT void* bench_same() {
    char* r = (char*)ib_util_malloc(32768);
    if (r) memset(r, 0, 8);
    return r;
}
