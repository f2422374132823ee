// The functions over a blob's text.
//
// Each streams the blob through a segment's worth of memory or through its result buffer, to the
// blob's end or to where its answer is known, so none has a length limit of its own and none
// holds more than a few segments. Pieces by byte position count positions in the blob as stored,
// for blobs of any length: the trailing white space that the text drops is cut from a piece that
// reaches it, and a piece that starts inside it shows it. A result holds at most 32767 bytes. A
// count or offset that does not fit an INTEGER is SQL NULL.
#include "blob/blob_io.h"
#include "str/text.h"
#include "str/intern.h"

#include <algorithm>
#include <cstring>

namespace vexal {

// A result buffer some other routine has filled already (null for SQL NULL).
struct FilledBuffer {
    char* p;
};
template <>
struct frame::Ret<FilledBuffer> {
    using type = char*;
    static type put(FilledBuffer b) noexcept { return b.p; }
};

namespace blob {
namespace {

void as_text(Writer& w, BlobIn b) noexcept { w.commit(read_text_into(b.rec, w.data(), kMaxText)); }

// len bytes from offset start of the blob as stored.
void mid(Writer& w, BlobIn b, int64_t start, int32_t len) noexcept {
    const std::size_t n = static_cast<std::size_t>(std::clamp<int64_t>(len, 0, kMaxText));
    w.commit(read_piece(b.rec, w.data(), kResultSize, static_cast<uint64_t>(std::max<int64_t>(start, 0)), n));
}

void mid_from0(Writer& w, BlobIn b, int32_t start, int32_t len) noexcept { mid(w, b, start, len); }
void mid_from1(Writer& w, BlobIn b, int32_t start, int32_t len) noexcept { mid(w, b, int64_t{start} - 1, len); }
void left(Writer& w, BlobIn b, int32_t n) noexcept { mid(w, b, 0, n); }
// The last n bytes, or the last 32767 of them when n is larger: those are what a ring of the
// result buffer's size keeps of a blob read once.
void right(Writer& w, BlobIn b, int32_t n) noexcept {
    w.commit(read_tail(b.rec, w.data(), static_cast<std::size_t>(std::clamp<int64_t>(n, 0, kMaxText))));
}

// A count or offset as an INTEGER: SQL NULL when it does not fit.
std::optional<int32_t> integer(uint64_t v) noexcept {
    if (v > static_cast<uint64_t>(INT32_MAX)) return std::nullopt;
    return static_cast<int32_t>(v);
}

// Counting runs over the text 16 bytes at a time, in GCC's vector types (one compare tests
// 16 bytes): a byte loop with a branch per byte managed about 0.5 GB/s, several times slower
// than reading the blob.
using Block = unsigned char __attribute__((vector_size(16)));

Block load(const char* p) noexcept {
    Block b;
    std::memcpy(&b, p, sizeof b);
    return b;
}

// The sum of lanes(p) (0xFF or 0 in each of 16 lanes) over the blocks of v from offset from
// on, and of one(i) over the bytes left behind the last whole block.
template <class Lanes, class One>
uint32_t count_in_blocks(std::string_view v, std::size_t from, Lanes lanes, One one) noexcept {
    uint32_t total = 0;
    std::size_t i = from;
    while (v.size() - i >= sizeof(Block)) {
        Block sums{};
        // A lane holds 255 before it would wrap.
        for (int k = 0; k < 255 && v.size() - i >= sizeof(Block); ++k, i += sizeof(Block))
            sums -= lanes(v.data() + i);
        for (std::size_t k = 0; k < sizeof(Block); ++k) total += sums[k];
    }
    for (; i < v.size(); ++i) total += one(i);
    return total;
}

bool separates_words(char c) noexcept { return c == ' ' || c == '\t' || c == '\n'; }
Block separators(Block b) noexcept { return (Block)((b == ' ') | (b == '\t') | (b == '\n')); }

// Every byte but space, TAB and LF is a word byte: a lone CR between spaces is a word. A word
// starts at a word byte that opens the text or follows a separator.
struct Words {
    uint64_t count = 0;
    bool after_separator = true;  // the text's start counts as one

    void feed(std::string_view v) noexcept {
        if (v.empty()) return;
        if (after_separator && !separates_words(v[0])) ++count;
        count += count_in_blocks(
            v, 1, [](const char* p) { return Block(~separators(load(p)) & separators(load(p - 1))); },
            [&](std::size_t i) { return separates_words(v[i - 1]) && !separates_words(v[i]) ? 1u : 0u; });
        after_separator = separates_words(v.back());
    }
    uint64_t result() const noexcept { return count; }
};

uint32_t count_lf(std::string_view v) noexcept {
    return count_in_blocks(
        v, 0, [](const char* p) { return Block(load(p) == '\n'); },
        [&](std::size_t i) { return v[i] == '\n' ? 1u : 0u; });
}

// LF bytes, plus one for a last line without one.
struct Lines {
    uint64_t lfs = 0;
    char last = '\n';  // an empty text has no last line

    void feed(std::string_view v) noexcept {
        if (v.empty()) return;
        lfs += count_lf(v);
        last = v.back();
    }
    uint64_t result() const noexcept { return lfs + (last != '\n' ? 1 : 0); }
};

// Runs a counter over the text as it streams by; the count at the text's end is the one taken
// where every byte fed was certainly text.
template <class Counter>
std::optional<int32_t> count(BlobIn b) noexcept {
    const std::size_t size = segment_size(b.rec);
    Mem buf(static_cast<char*>(std::malloc(size)));
    if (!buf) return std::nullopt;
    Certain<Counter> c;
    const auto feed = [](Counter& k, const char* p, std::size_t n) { k.feed({p, n}); };
    stream_text(b.rec, buf.get(), size, c.text(feed), c.white(feed), [] { return false; });
    return integer(c.certain.result());
}

// Zero-based byte offset of the first occurrence, -1 for none; "" is found at 0. The text goes
// through a window that keeps the last pattern length - 1 bytes of each delivery in front of the
// next, where an occurrence may begin. The search is linear (Finder).
std::optional<int32_t> find(BlobIn b, std::string_view pattern) noexcept {
    if (pattern.empty()) return 0;
    Window w(b.rec);
    const str::Finder finder(pattern, false);
    const std::size_t m = pattern.size();
    uint64_t base = 0;     // the text's offset of the window's first byte
    uint64_t certain = 0;  // the text's bytes before this offset are text for certain
    std::optional<uint64_t> hit;
    while (w.fill()) {
        if (w.settled() > 0 || w.at_nul()) certain = base + w.settled();
        if (!hit) {
            const std::size_t at = finder.find(w.bytes(), 0);
            if (at != str::Finder::npos) hit = base + at;
        }
        // An occurrence whose end lies in white space at the window's end is in the text only
        // if more text follows; none further on can end sooner.
        if (hit && certain >= *hit + m) return integer(*hit);
        const std::size_t keep = hit ? 0 : std::min(w.bytes().size(), m - 1);
        base += w.bytes().size() - keep;
        w.drop(w.bytes().size() - keep);
    }
    if (w.failed()) return std::nullopt;
    return -1;
}

// 1 when the texts are equal: trailing white space and anything behind a NUL do not count.
std::optional<int32_t> compare(BlobIn a, BlobIn b) noexcept {
    const std::optional<bool> equal = texts_equal(a.rec, b.rec);
    if (!equal) return std::nullopt;
    return *equal ? 1 : 0;
}

// Line n of the text as it streams by: the LFs in front of it are counted, its bytes kept in
// the result buffer (the first 32767 of them), and its end noted.
struct LineCut {
    uint64_t skip = 0;    // LFs still to pass
    uint64_t length = 0;  // the line's bytes so far
    char last = '\0';     // its last byte
    bool ended = false;   // its LF has come

    void feed(char* out, const char* p, std::size_t n) noexcept {
        if (ended) return;
        // Pieces whose LFs all lie before the line are counted, not stepped through line by
        // line: short lines would cost a memchr call each.
        constexpr std::size_t kPiece = 4096;
        while (skip > 0 && n > kPiece) {
            const uint32_t lfs = count_lf({p, kPiece});
            if (lfs >= skip) break;
            skip -= lfs;
            p += kPiece;
            n -= kPiece;
        }
        for (; skip > 0; --skip) {
            const char* lf = static_cast<const char*>(std::memchr(p, '\n', n));
            if (lf == nullptr) return;
            n -= static_cast<std::size_t>(lf + 1 - p);
            p = lf + 1;
        }
        const char* lf = static_cast<const char*>(std::memchr(p, '\n', n));
        const std::size_t take = lf != nullptr ? static_cast<std::size_t>(lf - p) : n;
        if (length < kMaxText) std::memcpy(out + length, p, std::min<uint64_t>(take, kMaxText - length));
        length += take;
        if (take > 0) last = p[take - 1];
        ended = lf != nullptr;
    }
    // The line without its LF and a CR right in front of it; "" for a line the text does not
    // reach.
    std::size_t kept() const noexcept {
        if (skip > 0) return 0;
        return static_cast<std::size_t>(std::min<uint64_t>(length - (ended && last == '\r' ? 1 : 0), kMaxText));
    }
};

// Line n, counted from 1 (n <= 1 is line 1), without its LF and a CR directly in front of it.
// A line the text does not reach is "". The blob is read up to the line's LF.
FilledBuffer line(BlobIn b, int32_t n) noexcept {
    const std::size_t size = segment_size(b.rec);
    Mem buf(static_cast<char*>(std::malloc(size)));
    if (!buf) return {nullptr};
    char* out = frame::allocate<char>();
    if (out == nullptr) return {nullptr};
    Certain<LineCut> c;
    c.now.skip = n > 1 ? static_cast<uint64_t>(n) - 1 : 0;
    const auto feed = [out](LineCut& l, const char* p, std::size_t k) { l.feed(out, p, k); };
    stream_text(b.rec, buf.get(), size, c.text(feed), c.white(feed), [&] { return c.certain.ended; });
    out[c.certain.kept()] = '\0';
    return {out};
}

// The text as one double-quoted field, at most 32758 characters between the quotes. The
// quoting drops CRs and writes at least one character for every other byte, so the first 32767
// bytes of the text that are not CR are all it can use: they are gathered, and quoted.
struct Gathered {
    std::size_t length = 0;
    void feed(char* out, const char* p, std::size_t n) noexcept {
        while (n > 0 && length < kMaxText) {
            const char* cr = static_cast<const char*>(std::memchr(p, '\r', n));
            const std::size_t run = cr != nullptr ? static_cast<std::size_t>(cr - p) : n;
            const std::size_t k = std::min(run, kMaxText - length);
            std::memcpy(out + length, p, k);
            length += k;
            const std::size_t skip = std::min(n, run + 1);
            p += skip;
            n -= skip;
        }
    }
};

FilledBuffer quote(BlobIn b) noexcept {
    const std::size_t size = segment_size(b.rec);
    Mem buf(static_cast<char*>(std::malloc(size + kResultSize)));
    if (!buf) return {nullptr};
    char* text = buf.get() + size;
    Certain<Gathered> c;
    const auto feed = [text](Gathered& g, const char* p, std::size_t n) { g.feed(text, p, n); };
    stream_text(b.rec, buf.get(), size, c.text(feed), c.white(feed), [&] { return c.certain.length == kMaxText; });
    text[c.certain.length] = '\0';
    return {intern_excelstring(text, 1)};
}

}  // namespace
}  // namespace blob
}  // namespace vexal

using namespace vexal;

VEXAL_FUNCTION1(blobaspchar, blob::as_text)
VEXAL_FUNCTION3(blobmid, blob::mid_from0)
VEXAL_FUNCTION3(r_blobmid, blob::mid_from1)
VEXAL_FUNCTION2(blobleft, blob::left)
VEXAL_FUNCTION2(blobright, blob::right)
VEXAL_FUNCTION1(blobwordcount, blob::count<blob::Words>)
VEXAL_FUNCTION1(bloblinecount, blob::count<blob::Lines>)
VEXAL_FUNCTION2(blobsubstr, blob::find)
VEXAL_FUNCTION2(blobcompare, blob::compare)
VEXAL_FUNCTION2(blobline, blob::line)
VEXAL_FUNCTION1(excelblob, blob::quote)

// The text of a blob for C callers: in a result buffer (at most 32767 bytes) when in_buffer is
// non-zero, else whole, in working memory that the caller frees. A NULL blob gives "". A null
// pointer only when the memory cannot be had.
VEXAL_EXPORT char* intern_blobaspchar(BLOBCALLBACK b, int in_buffer) {
    if (in_buffer != 0) {
        char* buf = frame::allocate<char>();
        if (buf != nullptr) blob::read_text_into(b, buf, kMaxText);
        return buf;
    }
    std::optional<blob::Text> t = blob::read_text(b);
    return t ? t->mem.release() : nullptr;
}
