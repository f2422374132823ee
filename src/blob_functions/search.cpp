// Counting, searching, comparing and cutting lines over a blob's text in working memory, which
// is as long as the blob: these have no length limit of their own.
#include "blob_functions/blob_io.h"

#include <algorithm>

namespace vexal::blob {
namespace {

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

}  // namespace
}  // namespace vexal::blob

using namespace vexal;

VEXAL_FUNCTION1(blobwordcount, blob::word_count)
VEXAL_FUNCTION1(bloblinecount, blob::line_count)
VEXAL_FUNCTION2(blobsubstr, blob::find)
VEXAL_FUNCTION2(blobcompare, blob::compare)
VEXAL_FUNCTION2(blobline, blob::line)
