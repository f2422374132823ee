// Words by count, by number and by position, and lines of limited width. What separates words
// differs by function: whitespace (wordcount, linewrap), the caller's delimiters (r_wordcount,
// wordnum), the blank alone (findword, findnthword), or the start of a letter, digit or
// apostrophe (findwordindex).
#include "frame/adapter.h"
#include "frame/ascii.h"
#include "str/text.h"

#include <optional>

namespace vexal::str {
namespace {

bool space(char c) noexcept { return ascii::is_space(byte(c)); }

// Maximal runs of characters that are not separators.
template <class Sep>
int32_t runs(std::string_view text, Sep separator) noexcept {
    int32_t count = 0;
    bool in_word = false;
    for (char c : text) {
        const bool sep = separator(c);
        if (!sep && !in_word) ++count;
        in_word = !sep;
    }
    return count;
}

int32_t wordcount(std::string_view text) noexcept { return runs(text, space); }

// Mode 0: words between delimiters; any other mode: fields, each delimiter ending one.
int32_t r_wordcount(std::string_view text, std::string_view delimiters, int32_t mode) noexcept {
    const ByteSet set(delimiters);
    const auto is_delimiter = [&set](char c) { return set.has(c); };
    if (mode == 0) return runs(text, is_delimiter);
    int32_t fields = 1;
    for (char c : text) fields += is_delimiter(c) ? 1 : 0;
    return fields;
}

// Word or field number k from 1; empty when there is none.
std::string_view wordnum(std::string_view text, int32_t number, std::string_view delimiters, int32_t mode) noexcept {
    const ByteSet set(delimiters);
    if (number <= 0) return text.substr(0, 0);
    int64_t k = number;
    std::size_t i = 0;
    const std::size_t n = text.size();
    if (mode != 0) {
        // Field k lies between delimiter k - 1 and delimiter k.
        for (; k > 1 && i < n; ++i) k -= set.has(text[i]) ? 1 : 0;
        if (k > 1) return text.substr(0, 0);
        std::size_t e = i;
        while (e < n && !set.has(text[e])) ++e;
        return text.substr(i, e - i);
    }
    while (true) {
        while (i < n && set.has(text[i])) ++i;
        if (i == n) return text.substr(0, 0);
        std::size_t e = i;
        while (e < n && !set.has(text[e])) ++e;
        if (--k == 0) return text.substr(i, e - i);
        i = e;
    }
}

bool blank(char c) noexcept { return c == ' '; }
std::size_t skip_blanks(std::string_view text, std::size_t i) noexcept {
    while (i < text.size() && blank(text[i])) ++i;
    return i;
}
std::size_t word_end(std::string_view text, std::size_t i) noexcept {
    while (i < text.size() && !blank(text[i])) ++i;
    return i;
}

// From the start on, past blanks, up to the next blank.
std::optional<std::string_view> findword(std::string_view text, int32_t start) noexcept {
    if (start < 0 || static_cast<std::size_t>(start) >= text.size()) return std::nullopt;
    const std::size_t b = skip_blanks(text, static_cast<std::size_t>(start));
    return text.substr(b, word_end(text, b) - b);
}

// Word k counted from 0. A negative k takes what stands before the first blank, without
// skipping leading blanks.
std::optional<std::string_view> findnthword(std::string_view text, int32_t number) noexcept {
    if (text.empty()) return std::nullopt;
    std::size_t b = 0;
    if (number >= 0) {
        b = skip_blanks(text, 0);
        for (int32_t k = 0; k < number && b < text.size(); ++k) b = skip_blanks(text, word_end(text, b));
    }
    const std::size_t e = word_end(text, b);
    if (e == b) return std::nullopt;
    return text.substr(b, e - b);
}

// A word starts at a letter or digit, or at an apostrophe that is not at the start position and
// follows a non-whitespace character. A start before the text finds nothing.
std::optional<int32_t> word_start(std::string_view text, int32_t start) noexcept {
    if (start < 0) return std::nullopt;
    for (std::size_t i = static_cast<std::size_t>(start); i < text.size(); ++i) {
        const char c = text[i];
        if (ascii::is_alnum(byte(c))) return static_cast<int32_t>(i);
        if (c == '\'' && i != static_cast<std::size_t>(start) && !space(text[i - 1])) return static_cast<int32_t>(i);
    }
    return std::nullopt;
}
int32_t findwordindex(std::string_view text, int32_t start) noexcept { return word_start(text, start).value_or(-1); }
std::optional<int32_t> findwordindexnull(std::string_view text, int32_t start) noexcept {
    return word_start(text, start);
}

// The next line of at most `width` characters from `start`, broken after the last whitespace
// character past the start where the rest does not fit, else hard at the width. A start before
// the text is SQL NULL.
std::optional<std::string_view> linewrap(std::string_view text, int32_t start, int32_t width) noexcept {
    if (start < 0) return std::nullopt;
    const auto s = static_cast<std::size_t>(start);
    if (width <= 0 || s > text.size()) return text.substr(0, 0);
    const std::string_view rest = text.substr(s);
    const auto w = static_cast<std::size_t>(width);
    if (rest.size() <= w) return rest;
    for (std::size_t i = w - 1; i >= 1; --i) {
        if (space(rest[i])) return rest.substr(0, i + 1);
    }
    return rest.substr(0, w);
}

}  // namespace
}  // namespace vexal::str

using namespace vexal;

VEXAL_FUNCTION1(wordcount, str::wordcount)
VEXAL_FUNCTION3(r_wordcount, str::r_wordcount)
VEXAL_FUNCTION4(wordnum, str::wordnum)
VEXAL_FUNCTION2(findword, str::findword)
VEXAL_FUNCTION2(findnthword, str::findnthword)
VEXAL_FUNCTION2(findwordindex, str::findwordindex)
VEXAL_FUNCTION2(findwordindexnull, str::findwordindexnull)
VEXAL_FUNCTION3(linewrap, str::linewrap)
