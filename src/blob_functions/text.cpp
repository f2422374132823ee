// The blob's text in a result buffer: whole, or a piece by byte position.
//
// A result buffer holds 32767 bytes of text, so a longer blob is handled as its first 32767
// bytes. The pieces count positions in the blob as stored: the trailing white space that the
// text drops stays in the buffer behind its NUL, and a piece that starts inside it shows it.
#include "blob_functions/blob_io.h"

#include <algorithm>
#include <cstring>

namespace vexal::blob {
namespace {

void as_text(Writer& w, BlobIn b) noexcept { w.commit(read_text_into(b.rec, w.data(), kMaxText)); }

// len bytes from offset start of the blob as stored, both limited to the blob's stated size.
void mid(Writer& w, BlobIn b, int64_t start, int64_t len) noexcept {
    char* buf = w.data();
    // The stated size's low 32 bits, as a signed count, bounded by what the buffer holds.
    const int64_t size = std::clamp<int64_t>(static_cast<int32_t>(b.rec->blob_total_length), 0, kMaxText);
    const std::size_t got = read_into(b.rec, buf, static_cast<std::size_t>(size));
    // What the blob did not deliver reads as NUL bytes.
    std::memset(buf + got, 0, static_cast<std::size_t>(size) + 1 - got);
    buf[trimmed(buf, got)] = '\0';
    const int64_t pos = std::clamp<int64_t>(start, 0, size);
    const int64_t n = std::min(std::max<int64_t>(len, 0), size - pos);
    std::memmove(buf, buf + pos, static_cast<std::size_t>(n));
    w.commit(static_cast<std::size_t>(n));
}

void mid_from0(Writer& w, BlobIn b, int32_t start, int32_t len) noexcept { mid(w, b, start, len); }
void mid_from1(Writer& w, BlobIn b, int32_t start, int32_t len) noexcept { mid(w, b, int64_t{start} - 1, len); }
void left(Writer& w, BlobIn b, int32_t n) noexcept { mid(w, b, 0, n); }
void right(Writer& w, BlobIn b, int32_t n) noexcept {
    const int64_t size = static_cast<int32_t>(b.rec->blob_total_length);
    mid(w, b, size - n, n);
}

}  // namespace
}  // namespace vexal::blob

using namespace vexal;

VEXAL_FUNCTION1(blobaspchar, blob::as_text)
VEXAL_FUNCTION3(blobmid, blob::mid_from0)
VEXAL_FUNCTION3(r_blobmid, blob::mid_from1)
VEXAL_FUNCTION2(blobleft, blob::left)
VEXAL_FUNCTION2(blobright, blob::right)

// The text of a blob for C callers: in a result buffer (at most 32767 bytes) when in_buffer is
// non-zero, else in working memory of the blob's stated length + 1 that the caller frees. A NULL
// blob gives "". A null pointer only when the memory cannot be had.
VEXAL_EXPORT char* intern_blobaspchar(BLOBCALLBACK b, int in_buffer) noexcept {
    if (in_buffer != 0) {
        char* buf = frame::allocate<char>();
        if (buf != nullptr) blob::read_text_into(b, buf, kMaxText);
        return buf;
    }
    std::optional<blob::Text> t = blob::read_text(b);
    return t ? t->mem.release() : nullptr;
}
