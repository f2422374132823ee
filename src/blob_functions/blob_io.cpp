#include "blob_functions/blob_io.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace vexal::blob {

namespace {

// The one read loop. place(done) names where the next segment goes and how much room it has
// (never 0 while done < limit); take(ptr, got) sees each delivery. A callback that reports more
// than it was offered is believed only up to the offer. Empty segments are real (a zero-length
// put makes one) but no honest blob has more of them than segments, which bounds a callback that
// answers "one more, empty" for ever.
template <class Place, class Take>
std::size_t pull(BLOBCALLBACK b, std::size_t limit, Place place, Take take) noexcept {
    if (!readable(b)) return 0;
    const long long empties_allowed = std::max<long long>(b->blob_number_segments, 0) + 1;
    long long empties = 0;
    std::size_t done = 0;
    while (done < limit) {
        auto [dst, room] = place(done);
        const ISC_USHORT offer = static_cast<ISC_USHORT>(std::min({room, limit - done, kMaxSegment}));
        ISC_USHORT got = 0;
        if (b->blob_get_segment(b->blob_handle, reinterpret_cast<ISC_UCHAR*>(dst), offer, &got) == 0) break;
        if (got > offer) got = offer;
        if (got == 0 && ++empties > empties_allowed) break;
        take(dst, got);
        done += got;
    }
    return done;
}

}  // namespace

bool readable(BLOBCALLBACK b) noexcept {
    return b != nullptr && b->blob_handle != nullptr && b->blob_get_segment != nullptr;
}

std::size_t stated_length(BLOBCALLBACK b) noexcept {
    if (b == nullptr || b->blob_total_length <= 0) return 0;
    return static_cast<std::size_t>(b->blob_total_length);
}

std::size_t read_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept {
    const std::size_t limit = std::min(cap, stated_length(b));
    return pull(
        b, limit, [&](std::size_t done) { return std::pair{dst + done, limit - done}; },
        [](char*, std::size_t) {});
}

std::size_t trimmed(const char* p, std::size_t n) noexcept {
    while (n > 0 && std::isspace(static_cast<unsigned char>(p[n - 1]))) --n;
    return n;
}

std::size_t read_text_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept {
    const std::size_t n = trimmed(dst, read_into(b, dst, cap));
    dst[n] = '\0';
    return n;
}

std::optional<Text> read_text(BLOBCALLBACK b) noexcept {
    const std::size_t size = readable(b) ? stated_length(b) : 0;
    Mem mem(static_cast<char*>(std::malloc(size + 1)));
    if (!mem) return std::nullopt;
    const std::size_t n = read_text_into(b, mem.get(), size);
    const char* nul = static_cast<const char*>(std::memchr(mem.get(), '\0', n));
    const std::string_view view(mem.get(), nul != nullptr ? static_cast<std::size_t>(nul - mem.get()) : n);
    return Text{std::move(mem), view};
}

void put(BLOBCALLBACK out, const char* p, std::size_t n) noexcept {
    if (out == nullptr || out->blob_put_segment == nullptr) return;
    auto* bytes = reinterpret_cast<const ISC_UCHAR*>(p != nullptr ? p : "");
    do {
        const std::size_t k = std::min(n, kMaxSegment);
        out->blob_put_segment(out->blob_handle, bytes, static_cast<ISC_USHORT>(k));
        bytes += k;
        n -= k;
    } while (n > 0);
}

void put_trimmed(BLOBCALLBACK out, std::string_view s) noexcept { put(out, s.data(), trimmed(s.data(), s.size())); }

void copy(BLOBCALLBACK in, BLOBCALLBACK out, char* buf, std::size_t bufsize) noexcept {
    if (bufsize == 0) return;
    pull(
        in, stated_length(in), [&](std::size_t) { return std::pair{buf, bufsize}; },
        [&](char* p, std::size_t got) { put(out, p, got); });
}

std::size_t copy_buffer_size(BLOBCALLBACK a, BLOBCALLBACK b) noexcept {
    std::size_t n = 0;
    if (readable(a)) n = stated_length(a);
    if (readable(b)) n = std::max(n, stated_length(b));
    return std::min(n, kMaxSegment);
}

}  // namespace vexal::blob
