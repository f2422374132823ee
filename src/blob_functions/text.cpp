// The functions over a blob's text.
//
// Whole texts, lines, words, search and comparison work on the text in working memory, which is
// as long as the blob: they have no length limit of their own. The text and its pieces by byte
// position are read straight into the result buffer, which holds 32767 bytes of text, so there a
// longer blob is handled as its first 32767 bytes. The pieces count positions in the blob as
// stored: the trailing white space that the text drops stays in the buffer behind its NUL, and
// a piece that starts inside it shows it.
#include "blob_functions/blob_io.h"
#include "string_functions/intern.h"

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

bool separates_words(char c) noexcept { return c == ' ' || c == '\t' || c == '\n'; }

// Every byte but space, TAB and LF is a word byte: a lone CR between spaces is a word.
std::optional<int32_t> word_count(BlobIn b) noexcept {
    std::optional<Text> t = read_text(b.rec);
    if (!t) return std::nullopt;
    uint32_t words = 0;
    bool in_word = false;
    for (char c : t->view) {
        const bool word_byte = !separates_words(c);
        if (word_byte && !in_word) ++words;
        in_word = word_byte;
    }
    return static_cast<int32_t>(words);
}

// LF bytes, plus one for a last line without one.
std::optional<int32_t> line_count(BlobIn b) noexcept {
    std::optional<Text> t = read_text(b.rec);
    if (!t) return std::nullopt;
    const std::string_view v = t->view;
    auto lines = static_cast<uint32_t>(std::count(v.begin(), v.end(), '\n'));
    if (!v.empty() && v.back() != '\n') ++lines;
    return static_cast<int32_t>(lines);
}

// Zero-based byte offset of the first occurrence, -1 for none; "" is found at 0.
std::optional<int32_t> find(BlobIn b, std::string_view pattern) noexcept {
    std::optional<Text> t = read_text(b.rec);
    if (!t) return std::nullopt;
    const std::size_t at = t->view.find(pattern);
    return at == std::string_view::npos ? -1 : static_cast<int32_t>(at);
}

// 1 when the texts are equal: trailing white space and anything behind a NUL do not count.
std::optional<int32_t> compare(BlobIn a, BlobIn b) noexcept {
    std::optional<Text> ta = read_text(a.rec);
    if (!ta) return std::nullopt;
    std::optional<Text> tb = read_text(b.rec);
    if (!tb) return std::nullopt;
    return ta->view == tb->view ? 1 : 0;
}

// Line n, counted from 1 (n <= 1 is line 1), without its LF and a CR directly in front of it.
// A line the text does not reach is "".
std::optional<HeldText> line(BlobIn b, int32_t n) noexcept {
    std::optional<Text> t = read_text(b.rec);
    if (!t) return std::nullopt;
    std::string_view rest = t->view;
    // Each step needs an LF, so the loop runs at most once per line of the text.
    for (int32_t i = 1; i < n; ++i) {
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
VEXAL_FUNCTION1(blobwordcount, blob::word_count)
VEXAL_FUNCTION1(bloblinecount, blob::line_count)
VEXAL_FUNCTION2(blobsubstr, blob::find)
VEXAL_FUNCTION2(blobcompare, blob::compare)
VEXAL_FUNCTION2(blobline, blob::line)
VEXAL_FUNCTION1(excelblob, blob::quote)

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
