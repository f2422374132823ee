#include "blob/blob_io.h"

#include <algorithm>
#include <cstring>

namespace vexal::blob {

namespace {

// Room for reading on past what a function keeps, only to learn whether more text follows.
constexpr std::size_t kScratch = 8192;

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

// Reads on to the blob's end or its first byte that is not white space: true for the latter.
bool text_follows(Reader& reader) noexcept {
    char rest[kScratch];
    while (const std::optional<std::size_t> got = reader.next(rest, sizeof rest))
        if (trimmed(rest, *got) != 0) return true;
    return false;
}

// Where the text ends among the stored offsets read so far.
struct TextEnd {
    uint64_t done = 0;  // bytes read
    uint64_t end = 0;   // the offset behind the last byte that is not white space
    void saw(const char* p, std::size_t n) noexcept {
        const std::size_t t = trimmed(p, n);
        if (t > 0) end = done + t;
        done += n;
    }
    // How many of the `have` bytes from offset start are shown, the blob read to its end: up to
    // the text's end; all of them when they lie wholly behind it.
    std::size_t shown(uint64_t start, std::size_t have) const noexcept {
        if (end >= start + have) return have;
        if (end > start) return static_cast<std::size_t>(end - start);
        return end == start ? 0 : have;
    }
};

}  // namespace

// A callback that reports more than it was offered is believed only up to the offer. Empty
// segments are real (a zero-length put makes one) but no honest blob has more of them than
// segments, which bounds a callback that answers "one more, empty" for ever.
Reader::Reader(BLOBCALLBACK b) noexcept
    : b_(readable(b) ? b : nullptr),
      empties_allowed_(b_ != nullptr ? std::max<long long>(b->blob_number_segments, 0) + 1 : 0) {}

std::optional<std::size_t> Reader::next(char* dst, std::size_t room) noexcept {
    if (b_ == nullptr || room == 0) return std::nullopt;
    const ISC_USHORT offer = static_cast<ISC_USHORT>(std::min(room, kMaxSegment));
    ISC_USHORT got = 0;
    if (b_->blob_get_segment(b_->blob_handle, reinterpret_cast<ISC_UCHAR*>(dst), offer, &got) == 0 ||
        (got == 0 && ++empties_ > empties_allowed_)) {
        b_ = nullptr;
        return std::nullopt;
    }
    if (got > offer) got = offer;
    return got;
}

// A stated length that wrapped (negative) says nothing; one that wrapped to a small positive
// number only makes the deliveries small, and the longest segment, when the record has it, is
// a second opinion.
std::size_t segment_size(BLOBCALLBACK b) noexcept {
    if (!readable(b)) return 1;
    if (b->blob_total_length < 0) return kMaxSegment;
    const long long hint = std::max<long long>(b->blob_total_length, b->blob_max_segment);
    return std::clamp<std::size_t>(static_cast<std::size_t>(hint), 1, kMaxSegment);
}

Window::Window(BLOBCALLBACK b) noexcept
    : reader_(b), segment_(segment_size(b)), cap_(segment_ + kKeptAtFirst),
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

bool readable(BLOBCALLBACK b) noexcept {
    return b != nullptr && b->blob_handle != nullptr && b->blob_get_segment != nullptr;
}

std::size_t read_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept {
    Reader reader(b);
    std::size_t done = 0;
    while (const std::optional<std::size_t> got = reader.next(dst + done, cap - done)) done += *got;
    return done;
}

// Most white space at an end is a few bytes, looked at one by one; past them a long run is
// stepped over a block at a time (a loop without an exit inside, which vectorizes). Out of line:
// inlined into the streaming counters it made the compiler lay out their loops differently, and
// the word count a fifth slower.
std::size_t trimmed(const char* p, std::size_t n) noexcept {
    constexpr std::size_t kNear = 16, kBlock = 32;
    for (const std::size_t near = n > kNear ? n - kNear : 0; n > near; --n)
        if (!is_space(p[n - 1])) return n;
    while (n >= kBlock) {
        unsigned text = 0;
        for (std::size_t k = n - kBlock; k < n; ++k) text |= !is_space(p[k]);
        if (text != 0) break;
        n -= kBlock;
    }
    while (n > 0 && is_space(p[n - 1])) --n;
    return n;
}

// The bytes in front of the piece go through dst too, as much of it as there is room; the piece
// is then read straight into place.
std::size_t read_piece(BLOBCALLBACK b, char* dst, std::size_t size, uint64_t start, std::size_t len) noexcept {
    if (len == 0) return 0;
    Reader reader(b);
    TextEnd t;
    while (t.done < start) {
        const std::optional<std::size_t> got = reader.next(dst, static_cast<std::size_t>(std::min<uint64_t>(size, start - t.done)));
        if (!got) return 0;
        t.saw(dst, *got);
    }
    std::size_t have = 0;
    while (have < len) {
        const std::optional<std::size_t> got = reader.next(dst + have, len - have);
        if (!got) break;
        t.saw(dst + have, *got);
        have += *got;
    }
    // White space at the piece's end is text when text follows it.
    if (t.end < t.done && !reader.ended() && text_follows(reader)) return have;
    return t.shown(start, have);
}

// The last n bytes go round a ring in dst while the blob streams by, and are put in order at
// its end.
std::size_t read_tail(BLOBCALLBACK b, char* dst, std::size_t n) noexcept {
    if (n == 0) return 0;
    Reader reader(b);
    TextEnd t;
    char seg[kScratch];
    while (const std::optional<std::size_t> got = reader.next(seg, sizeof seg)) {
        const std::size_t k = std::min(*got, n);
        const char* src = seg + *got - k;
        const std::size_t at = static_cast<std::size_t>((t.done + *got - k) % n);
        const std::size_t first = std::min(k, n - at);
        std::memcpy(dst + at, src, first);
        std::memcpy(dst, src + first, k - first);
        t.saw(seg, *got);
    }
    if (t.done > n) std::rotate(dst, dst + t.done % n, dst + n);
    const std::size_t have = static_cast<std::size_t>(std::min<uint64_t>(t.done, n));
    return t.shown(t.done - have, have);
}

std::size_t read_text_into(BLOBCALLBACK b, char* dst, std::size_t cap) noexcept {
    const std::size_t n = read_piece(b, dst, cap + 1, 0, cap);
    dst[n] = '\0';
    return n;
}

std::optional<Text> read_text(BLOBCALLBACK b) noexcept {
    std::size_t cap = std::min<std::size_t>(segment_size(b), 1 << 20) + 1, size = 0;
    Mem mem(static_cast<char*>(std::malloc(cap)));
    if (!mem) return std::nullopt;
    Reader reader(b);
    for (;;) {
        // Room for a segment and the terminator.
        if (!make_room(mem, cap, size, kMaxSegment + 1)) return std::nullopt;
        const std::optional<std::size_t> got = reader.next(mem.get() + size, kMaxSegment);
        if (!got) break;
        size += *got;
    }
    size = trimmed(mem.get(), size);
    mem[size] = '\0';
    const std::string_view view(mem.get());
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
    Reader reader(in);
    while (const std::optional<std::size_t> got = reader.next(buf, bufsize)) put(out, buf, *got);
}

std::size_t copy_buffer_size(BLOBCALLBACK a, BLOBCALLBACK b) noexcept {
    return std::max(readable(a) ? segment_size(a) : 0, readable(b) ? segment_size(b) : 0);
}

namespace {

// One blob of a comparison: its current delivery, [at, got) of buf.
struct Side {
    Reader reader;
    char* buf;
    std::size_t size, at = 0, got = 0;

    // The current delivery has bytes left, or the next one is fetched: false at the blob's end.
    bool more() noexcept {
        while (at == got) {
            const std::optional<std::size_t> n = reader.next(buf, size);
            if (!n) return false;
            at = 0;
            got = *n;
        }
        return true;
    }
    const char* p() const noexcept { return buf + at; }
    std::size_t left() const noexcept { return got - at; }
    // Behind the bytes compared so far, this text ends there (true), or goes on.
    bool ends_here(bool& at_nul) noexcept {
        at_nul = false;
        if (!more()) return true;
        if (*p() == '\0') return at_nul = true;
        // Only white space up to the blob's end (no NUL) is trailing.
        do {
            const char* q = p();
            std::size_t i = 0;
            while (i < left() && is_space(q[i])) ++i;
            if (i < left()) return false;
            at = got;
        } while (more());
        return true;
    }
};

}  // namespace

// The two are compared up to their first difference, NUL or end; the common bytes are text of
// both or of neither. Behind them each text ends at once (a NUL: at that offset; the blob's end
// or white space to it: behind the common bytes' last byte that is not white space) or goes on,
// and the texts are equal when both end at the same offset.
std::optional<bool> texts_equal(BLOBCALLBACK a, BLOBCALLBACK b) noexcept {
    const std::size_t sa = segment_size(a), sb = segment_size(b);
    Mem mem(static_cast<char*>(std::malloc(sa + sb)));
    if (!mem) return std::nullopt;
    Side x{Reader(a), mem.get(), sa}, y{Reader(b), mem.get() + sa, sb};
    TextEnd t;
    while (x.more() && y.more()) {
        const std::size_t k = std::min(x.left(), y.left());
        std::size_t i = k;
        if (std::memcmp(x.p(), y.p(), k) != 0) i = static_cast<std::size_t>(std::mismatch(x.p(), x.p() + k, y.p()).first - x.p());
        if (const void* nul = std::memchr(x.p(), '\0', i)) i = static_cast<std::size_t>(static_cast<const char*>(nul) - x.p());
        t.saw(x.p(), i);
        x.at += i;
        y.at += i;
        if (i < k) break;
    }
    bool nul_x = false, nul_y = false;
    if (!x.ends_here(nul_x) || !y.ends_here(nul_y)) return false;
    return (nul_x ? t.done : t.end) == (nul_y ? t.done : t.end);
}

}  // namespace vexal::blob
