#include "blob/blob_io.h"
#include "frame/ascii.h"

#include <algorithm>
#include <cstring>

namespace vexal::blob {

namespace {

// The one read loop over a Reader: place(done) names where the next delivery goes and how much
// room it has (never 0 while done < limit); take(ptr, got) sees each delivery and says whether to
// read on.
template <class Place, class Take>
std::size_t pull(BLOBCALLBACK b, std::size_t limit, Place place, Take take) noexcept {
    Reader reader(b, limit);
    std::size_t done = 0;
    for (;;) {
        auto [dst, room] = place(done);
        const std::optional<std::size_t> got = reader.next(dst, room);
        if (!got) break;
        done += *got;
        if (!take(dst, *got)) break;
    }
    return done;
}

// Room for `more` bytes behind the first `used` of buf (capacity cap), at least doubling it when it
// must grow. False, with buf as it was, when the memory cannot be had.
bool make_room(Mem& buf, std::size_t& cap, std::size_t used, std::size_t more) noexcept {
    if (cap - used >= more) return true;
    const std::size_t size = std::max(2 * cap, used + more);
    char* grown = static_cast<char*>(std::realloc(buf.get(), size));
    if (grown == nullptr) return false;
    static_cast<void>(buf.release());
    buf.reset(grown);
    cap = size;
    return true;
}

}  // namespace

// A callback that reports more than it was offered is believed only up to the offer. Empty
// segments are real (a zero-length put makes one) but no honest blob has more of them than
// segments, which bounds a callback that answers "one more, empty" for ever.
Reader::Reader(BLOBCALLBACK b, std::size_t limit) noexcept
    : b_(readable(b) ? b : nullptr),
      limit_(b_ != nullptr ? std::min(limit, stated_length(b)) : 0),
      empties_allowed_(b_ != nullptr ? std::max<long long>(b->blob_number_segments, 0) + 1 : 0) {}

std::optional<std::size_t> Reader::next(char* dst, std::size_t room) noexcept {
    if (b_ == nullptr || done_ >= limit_ || room == 0) return std::nullopt;
    const ISC_USHORT offer = static_cast<ISC_USHORT>(std::min({room, limit_ - done_, kMaxSegment}));
    ISC_USHORT got = 0;
    if (b_->blob_get_segment(b_->blob_handle, reinterpret_cast<ISC_UCHAR*>(dst), offer, &got) == 0 ||
        (got == 0 && ++empties_ > empties_allowed_)) {
        b_ = nullptr;
        return std::nullopt;
    }
    if (got > offer) got = offer;
    done_ += got;
    return got;
}

std::size_t segment_size(BLOBCALLBACK b) noexcept {
    return std::clamp<std::size_t>(readable(b) ? stated_length(b) : 0, 1, kMaxSegment);
}

Window::Window(BLOBCALLBACK b) noexcept
    : reader_(b, stated_length(b)), segment_(segment_size(b)), cap_(segment_ + kKeptAtFirst),
      buf_(static_cast<char*>(std::malloc(cap_))) {
    failed_ = buf_ == nullptr;
}

bool Window::fill() noexcept {
    if (failed_ || ended_) return false;
    // At least as many new bytes as are kept, and a segment's worth: then searching the whole
    // window again costs at most twice its new bytes. Short deliveries behind a long kept tail (a
    // long pattern) would otherwise make the search quadratic.
    const std::size_t want = std::max(size_, segment_);
    if (!make_room(buf_, cap_, size_, want)) {
        failed_ = true;
        return false;
    }
    bool more = false;
    for (std::size_t added = 0; added < want;) {
        char* fresh = buf_.get() + size_;
        const std::optional<std::size_t> got = reader_.next(fresh, cap_ - size_);
        if (!got) {
            ended_ = true;
            break;
        }
        if (const void* nul = std::memchr(fresh, '\0', *got)) {
            size_ += static_cast<std::size_t>(static_cast<const char*>(nul) - fresh);
            settled_ = size_;
            ended_ = nul_ = more = true;
            break;
        }
        const std::size_t n = trimmed(fresh, *got);
        if (n > 0) settled_ = size_ + n;
        size_ += *got;
        added += *got;
        more = more || *got > 0;
    }
    return more;
}

void Window::drop(std::size_t n) noexcept {
    n = std::min(n, size_);
    std::memmove(buf_.get(), buf_.get() + n, size_ - n);
    size_ -= n;
    settled_ = settled_ > n ? settled_ - n : 0;
}

Output::Output(BLOBCALLBACK out) noexcept
    : out_(out), cap_(4 * kMaxSegment), buf_(static_cast<char*>(std::malloc(cap_))) {
    failed_ = buf_ == nullptr;
}

void Output::put(std::string_view s) noexcept {
    if (failed_ || s.empty()) return;
    if (cap_ - tail_ < s.size()) {
        std::memmove(buf_.get(), buf_.get() + head_, tail_ - head_);
        tail_ -= head_, settled_ -= head_, head_ = 0;
    }
    if (!make_room(buf_, cap_, tail_, s.size())) {
        failed_ = true;
        return;
    }
    std::memcpy(buf_.get() + tail_, s.data(), s.size());
    const std::size_t n = trimmed(s.data(), s.size());
    if (n > 0) settled_ = tail_ + n;
    tail_ += s.size();
    while (settled_ - head_ >= kMaxSegment) {
        blob::put(out_, buf_.get() + head_, kMaxSegment);
        head_ += kMaxSegment;
        wrote_ = true;
    }
}

void Output::finish() noexcept {
    if (failed_) return;
    const std::size_t n = settled_ - head_;
    if (n > 0 || !wrote_) blob::put(out_, buf_.get() + head_, n);
}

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
        [](char*, std::size_t) { return true; });
}

std::size_t trimmed(const char* p, std::size_t n) noexcept {
    while (n > 0 && ascii::is_space(static_cast<unsigned char>(p[n - 1]))) --n;
    return n;
}

std::size_t text_end(BLOBCALLBACK b, const char* p, std::size_t got, std::size_t cap) noexcept {
    const std::size_t n = trimmed(p, got);
    const std::size_t size = stated_length(b);
    if (n == got || got < cap || size <= cap) return n;
    // The white space at the cut is trailing only if nothing but white space follows it. The
    // rest goes through a small buffer, and only until its first other byte.
    char rest[4096];
    bool text = false;
    pull(
        b, size - got, [&](std::size_t) { return std::pair{rest, sizeof rest}; },
        [&](char* q, std::size_t k) { return !(text = trimmed(q, k) != 0); });
    return text ? got : n;
}

std::size_t read_text_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept {
    const std::size_t n = text_end(b, dst, read_into(b, dst, cap), cap);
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
        [&](char* p, std::size_t got) {
            put(out, p, got);
            return true;
        });
}

std::optional<bool> text_equals(std::string_view a, BLOBCALLBACK b) noexcept {
    const std::size_t size = readable(b) ? stated_length(b) : 0;
    const std::size_t bufsize = std::min(size, kMaxSegment);
    Mem buf(bufsize > 0 ? static_cast<char*>(std::malloc(bufsize)) : nullptr);
    if (bufsize > 0 && !buf) return std::nullopt;
    // Behind a's bytes, b's text ends at once if a NUL follows them, or if nothing but white
    // space follows (and a itself does not end in white space, which b would drop too).
    enum class Seen { Same, Other, Nul, Text } seen = Seen::Same;
    std::size_t done = 0;
    pull(
        b, size, [&](std::size_t) { return std::pair{buf.get(), bufsize}; },
        [&](char* p, std::size_t n) {
            std::size_t i = 0;
            if (done < a.size()) {
                i = std::min(n, a.size() - done);
                if (std::memcmp(p, a.data() + done, i) != 0) seen = Seen::Other;
            }
            if (seen == Seen::Same && i < n && done + i == a.size() && p[i] == '\0') seen = Seen::Nul;
            if (seen == Seen::Same && trimmed(p + i, n - i) != 0) seen = Seen::Text;
            done += n;
            return seen == Seen::Same;
        });
    if (seen != Seen::Same) return seen == Seen::Nul;
    return done >= a.size() && trimmed(a.data(), a.size()) == a.size();
}

std::size_t copy_buffer_size(BLOBCALLBACK a, BLOBCALLBACK b) noexcept {
    std::size_t n = 0;
    if (readable(a)) n = stated_length(a);
    if (readable(b)) n = std::max(n, stated_length(b));
    return std::min(n, kMaxSegment);
}

}  // namespace vexal::blob
