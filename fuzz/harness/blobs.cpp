/*
 * Plays the server's side of a blob: the make_ methods fill in the callback record, and the static
 * callbacks find their FakeBlob again through the handle stored there. Reads walk data segment by
 * segment, with pos and segment as the cursor, while writes are checked and counted but not kept.
 * Misuse by the function under test is reported through fatal().
 */
#include "blobs.h"

#include "report.h"

#include <algorithm>
#include <cstring>

namespace vexal::fuzz {

namespace {

FakeBlob* self(void* hnd, bool output) {
    auto* b = static_cast<FakeBlob*>(hnd);
    if (b == nullptr) fatal("a blob callback called with a null handle");
    if (b->output != output)
        fatal(output ? "put_segment called on an input blob" : "get_segment called on the output blob");
    return b;
}

// An output blob reads as already ended. The direction check in self() therefore fires when an
// input blob's read callback is given the output blob's handle.
short no_read(void*, ISC_UCHAR*, ISC_USHORT, ISC_USHORT* length) {
    if (length) *length = 0;
    return 0;
}

}  // namespace

// Expects ends to be ascending and to finish at data.size(). Ends of 3, 10 and 12 give a longest
// segment of 7.
void FakeBlob::make_input() {
    output = false;
    rec->blob_get_segment = &FakeBlob::get_segment;
    rec->blob_put_segment = &FakeBlob::put_segment;
    rec->blob_lseek = &FakeBlob::seek;
    rec->blob_handle = this;
    std::size_t longest = 0, start = 0;
    for (std::size_t e : ends) {
        longest = std::max(longest, e - start);
        start = e;
    }
    rec->blob_number_segments = static_cast<ISC_LONG>(ends.size());
    rec->blob_max_segment = static_cast<ISC_LONG>(longest);
    rec->blob_total_length = static_cast<ISC_LONG>(data.size());
}

void FakeBlob::make_null() {
    output = false;
    *rec = blobcallback{};
}

void FakeBlob::make_output() {
    output = true;
    *rec = blobcallback{};
    rec->blob_get_segment = &no_read;
    rec->blob_put_segment = &FakeBlob::put_segment;
    rec->blob_lseek = &FakeBlob::seek;
    rec->blob_handle = this;
}

short FakeBlob::get_segment(void* hnd, ISC_UCHAR* buffer, ISC_USHORT size, ISC_USHORT* length) {
    FakeBlob* b = self(hnd, false);
    if (length == nullptr) fatal("get_segment called without a length word");
    // Counted before any early return, so a loop that ignores the end or a failure is caught too.
    // Even one-byte reads of the whole blob stay under the limit.
    if (++b->reads > b->read_limit())
        fatal("the blob is read %zu times for %zu bytes in %zu segments: the read loop does not stop",
              b->reads, b->data.size(), b->ends.size());
    *length = 0;
    if (size > 0 && !addressable(buffer, size))
        fatal("get_segment given a buffer of fewer than the %u bytes it is told", unsigned(size));
    if (b->behaviour == Behaviour::FailAtOnce || b->segment >= b->ends.size()) return 0;
    // A buffer of no bytes receives nothing; the real server would answer "more to come" for
    // ever, so the fake ends the blob rather than hang the harness.
    if (size == 0) return 0;
    // A segment longer than the buffer arrives over several calls: 5 bytes into a buffer of 3 come
    // as 3, then 2.
    std::size_t n = std::min<std::size_t>(size, b->ends[b->segment] - b->pos);
    if (b->behaviour == Behaviour::ShortReads) n = std::min<std::size_t>(n, b->short_cap);
    std::memcpy(buffer, b->data.data() + b->pos, n);
    b->pos += n;
    // An empty segment is passed over here too, and the call still returns 1 with length 0; only a
    // return of 0 means the end.
    if (b->pos == b->ends[b->segment]) ++b->segment;
    *length = static_cast<ISC_USHORT>(n);
    return 1;
}

void FakeBlob::put_segment(void* hnd, const ISC_UCHAR* buffer, ISC_USHORT size) {
    FakeBlob* b = self(hnd, true);
    if (size > 0 && buffer == nullptr) fatal("put_segment given a null buffer and %u bytes", unsigned(size));
    if (!addressable(buffer, size)) fatal("put_segment given fewer than the %u bytes it is told", unsigned(size));
    // Touch every byte, as the server copies them (and so that an uninitialised or freed
    // buffer is read here, under the sanitizers).
    unsigned sum = 0;
    for (ISC_USHORT i = 0; i < size; ++i) sum += buffer[i];
    // The empty assembly uses the sum, which keeps the optimiser from dropping the loop that reads
    // the buffer.
    asm volatile("" : : "r"(sum));
    ++b->writes;
    b->written += size;
}

// Seeking fails on input and output blobs alike, so a function can only read from front to back.
ISC_LONG FakeBlob::seek(void* hnd, ISC_USHORT, ISC_LONG) {
    if (hnd == nullptr) fatal("blob_lseek called with a null handle");
    return -1;
}

}  // namespace vexal::fuzz
