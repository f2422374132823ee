// The functions over a blob's text.
//
// Words, line counts and search stream the text through a segment's worth of memory; lines and
// comparison hold a text in working memory as long as the blob. None has a length limit of its
// own. The text and its pieces by byte position are read straight into the result buffer, which
// holds 32767 bytes of text, so there a longer blob is handled as its first 32767 bytes. The
// pieces count positions in the blob as stored: the trailing white space that the text drops
// stays in the buffer behind its NUL, and a piece that starts inside it shows it.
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

// len bytes from offset start of the blob as stored, both limited to the blob's stated size.
void mid(Writer& w, BlobIn b, int64_t start, int64_t len) noexcept {
    char* buf = w.data();
    // The stated size's low 32 bits, as a signed count, bounded by what the buffer holds.
    const int64_t size = std::clamp<int64_t>(static_cast<int32_t>(b.rec->blob_total_length), 0, kMaxText);
    const std::size_t got = read_into(b.rec, buf, static_cast<std::size_t>(size));
    // What the blob did not deliver reads as NUL bytes.
    std::memset(buf + got, 0, static_cast<std::size_t>(size) + 1 - got);
    buf[text_end(b.rec, buf, got, static_cast<std::size_t>(size))] = '\0';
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
    uint32_t count = 0;
    bool after_separator = true;  // the text's start counts as one

    void feed(std::string_view v) noexcept {
        if (v.empty()) return;
        if (after_separator && !separates_words(v[0])) ++count;
        count += count_in_blocks(
            v, 1, [](const char* p) { return Block(~separators(load(p)) & separators(load(p - 1))); },
            [&](std::size_t i) { return separates_words(v[i - 1]) && !separates_words(v[i]) ? 1u : 0u; });
        after_separator = separates_words(v.back());
    }
    int32_t result() const noexcept { return static_cast<int32_t>(count); }
};

uint32_t count_lf(std::string_view v) noexcept {
    return count_in_blocks(
        v, 0, [](const char* p) { return Block(load(p) == '\n'); },
        [&](std::size_t i) { return v[i] == '\n' ? 1u : 0u; });
}

// LF bytes, plus one for a last line without one.
struct Lines {
    uint32_t lfs = 0;
    char last = '\n';  // an empty text has no last line

    void feed(std::string_view v) noexcept {
        if (v.empty()) return;
        lfs += count_lf(v);
        last = v.back();
    }
    int32_t result() const noexcept { return static_cast<int32_t>(lfs + (last != '\n' ? 1 : 0)); }
};

// Runs a counter over the text as it streams by; the count at the text's end is the one taken
// where every byte fed was certainly text.
template <class Counter>
std::optional<int32_t> count(BlobIn b) noexcept {
    const std::size_t size = segment_size(b.rec);
    Mem buf(static_cast<char*>(std::malloc(size)));
    if (!buf) return std::nullopt;
    Counter now, certain;
    const bool to_nul = stream_text(
        b.rec, buf.get(), size, [&](const char* p, std::size_t n) { now.feed({p, n}); }, [&] { certain = now; });
    return (to_nul ? now : certain).result();
}

// Zero-based byte offset of the first occurrence, -1 for none; "" is found at 0. The text goes
// through a window that keeps the last pattern length - 1 bytes of each delivery in front of the
// next, where an occurrence may begin. The search is linear (Finder).
std::optional<int32_t> find(BlobIn b, std::string_view pattern) noexcept {
    if (pattern.empty()) return 0;
    Window w(b.rec);
    const str::Finder finder(pattern, false);
    const std::size_t m = pattern.size();
    std::size_t base = 0;     // the text's offset of the window's first byte
    std::size_t certain = 0;  // the text's bytes before this offset are text for certain
    std::optional<std::size_t> hit;
    while (w.fill()) {
        if (w.settled() > 0 || w.at_nul()) certain = base + w.settled();
        if (!hit) {
            const std::size_t at = finder.find(w.bytes(), 0);
            if (at != str::Finder::npos) hit = base + at;
        }
        // An occurrence whose end lies in white space at the window's end is in the text only
        // if more text follows; none further on can end sooner.
        if (hit && certain >= *hit + m) return static_cast<int32_t>(*hit);
        const std::size_t keep = hit ? 0 : std::min(w.bytes().size(), m - 1);
        base += w.bytes().size() - keep;
        w.drop(w.bytes().size() - keep);
    }
    if (w.failed()) return std::nullopt;
    return -1;
}

// 1 when the texts are equal: trailing white space and anything behind a NUL do not count.
// a's text is held whole, b's compared with it as it is read.
std::optional<int32_t> compare(BlobIn a, BlobIn b) noexcept {
    std::optional<Text> ta = read_text(a.rec);
    if (!ta) return std::nullopt;
    const std::optional<bool> equal = text_equals(ta->view, b.rec);
    if (!equal) return std::nullopt;
    return *equal ? 1 : 0;
}

// Line n, counted from 1 (n <= 1 is line 1), without its LF and a CR directly in front of it.
// A line the text does not reach is "".
std::optional<HeldText> line(BlobIn b, int32_t n) noexcept {
    std::optional<Text> t = read_text(b.rec);
    if (!t) return std::nullopt;
    std::string_view rest = t->view;
    uint32_t skip = n > 1 ? static_cast<uint32_t>(n) - 1 : 0;
    // Pieces whose LFs all lie before the wanted line are counted, not stepped through line by
    // line: short lines would cost a memchr call each.
    constexpr std::size_t kPiece = 4096;
    while (skip > 0 && rest.size() > kPiece) {
        const uint32_t lfs = count_lf(rest.substr(0, kPiece));
        if (lfs >= skip) break;
        skip -= lfs;
        rest.remove_prefix(kPiece);
    }
    // Each step needs an LF, so the loop runs at most once per line of the text.
    for (; skip > 0; --skip) {
        const std::size_t lf = rest.find('\n');
        if (lf == std::string_view::npos) return HeldText{std::move(t->mem), rest.substr(rest.size())};
        rest.remove_prefix(lf + 1);
    }
    const std::size_t lf = rest.find('\n');
    if (lf != std::string_view::npos) {
        rest = rest.substr(0, lf);
        if (!rest.empty() && rest.back() == '\r') rest.remove_suffix(1);
    }
    return HeldText{std::move(t->mem), rest};
}

// The text as one double-quoted field, at most 32758 characters between the quotes.
FilledBuffer quote(BlobIn b) noexcept {
    std::optional<Text> text = read_text(b.rec);
    if (!text) return {nullptr};
    return {intern_excelstring(text->mem.get(), 1)};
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
// non-zero, else in working memory of the blob's stated length + 1 that the caller frees. A NULL
// blob gives "". A null pointer only when the memory cannot be had.
VEXAL_EXPORT char* intern_blobaspchar(BLOBCALLBACK b, int in_buffer) {
    if (in_buffer != 0) {
        char* buf = frame::allocate<char>();
        if (buf != nullptr) blob::read_text_into(b, buf, kMaxText);
        return buf;
    }
    std::optional<blob::Text> t = blob::read_text(b);
    return t ? t->mem.release() : nullptr;
}
