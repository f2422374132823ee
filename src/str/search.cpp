// The pattern search of the family, and the SQL functions of position, count, equality and order
// of texts, the byte-set membership test and the items of a quoted key list. All comparisons of
// the SQL functions here are exact, byte by byte.
#include "frame/adapter.h"
#include "str/text.h"

#include <cstring>
#include <emmintrin.h>
#include <optional>

namespace vexal::str {

namespace {

bool same(char a, char b) noexcept { return upper_of(a) == upper_of(b); }

// The first byte in [p, end) that is a or b, or null: sixteen bytes a step.
const char* first_of(const char* p, const char* end, char a, char b) noexcept {
    const __m128i va = _mm_set1_epi8(a), vb = _mm_set1_epi8(b);
    for (; end - p >= 16; p += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(v, va), _mm_cmpeq_epi8(v, vb)));
        if (hits != 0) return p + __builtin_ctz(static_cast<unsigned>(hits));
    }
    for (; p < end; ++p) {
        if (*p == a || *p == b) return p;
    }
    return nullptr;
}

}  // namespace

Finder::Finder(std::string_view pattern, bool ignore_case) noexcept
    : pat_(pattern), fold_(ignore_case), fail_(ignore_case ? pattern.size() : 0) {
    uint32_t* fail = fail_.data();
    if (!fold_ || pat_.empty() || fail == nullptr) return;
    fail[0] = 0;
    uint32_t k = 0;
    for (std::size_t i = 1; i < pat_.size(); ++i) {
        while (k > 0 && !same(pat_[i], pat_[k])) k = fail[k - 1];
        if (same(pat_[i], pat_[k])) ++k;
        fail[i] = k;
    }
}

std::size_t Finder::find(std::string_view text, std::size_t from) const noexcept {
    if (from > text.size()) return npos;
    if (pat_.empty()) return from;
    if (pat_.size() > text.size() - from) return npos;
    if (fold_) return find_folded(text, from);
    const char* const base = text.data();
    const std::size_t m = pat_.size();
    // Candidates by memchr on the pattern's first byte, each checked with memcmp: memchr speed on
    // ordinary text, and none of memmem's set-up per call, which dominates when matches lie close
    // together (a replacement of every 'ab'). Near misses could make that quadratic, so the
    // checks get a budget of a few times the text's length; once it is spent, memmem takes over,
    // which is linear.
    if (!budgeted_) {
        budget_ = 4 * text.size() + 256;
        budgeted_ = true;
    }
    const char* at = base + from;
    const char* const last = base + text.size() - m;  // the last place a match can start
    while (budget_ >= m) {
        at = static_cast<const char*>(std::memchr(at, pat_[0], static_cast<std::size_t>(last - at) + 1));
        if (at == nullptr) return npos;
        budget_ -= m;
        if (std::memcmp(at + 1, pat_.data() + 1, m - 1) == 0) return static_cast<std::size_t>(at - base);
        if (at == last) return npos;
        ++at;
    }
    const void* hit = ::memmem(at, static_cast<std::size_t>(last - at) + m, pat_.data(), m);
    return hit == nullptr ? npos : static_cast<std::size_t>(static_cast<const char*>(hit) - base);
}

std::size_t Finder::find_folded(std::string_view text, std::size_t from) const noexcept {
    const std::size_t m = pat_.size();
    // As the exact search: candidates where a byte folds to the pattern's first (at most two
    // bytes do, a letter in either case), checked by folding, on a budget; then the
    // Knuth-Morris-Pratt scan below, linear whatever the text.
    if (!budgeted_) {
        budget_ = 4 * text.size() + 256;
        budgeted_ = true;
        const unsigned char first = byte(upper_of(pat_[0]));
        unsigned n = 0;
        for (unsigned b = 0; b < 256; ++b) {
            if (byte(upper_of(static_cast<char>(b))) != first) continue;
            if (n < 2) firsts_[n] = static_cast<char>(b);
            ++n;
        }
        if (n == 1) firsts_[1] = firsts_[0];
        if (n > 2) budget_ = 0;  // no cheap candidate scan: straight to the table
    }
    const char* const base = text.data();
    const char* const last = base + text.size() - m;
    while (budget_ >= m) {
        const char* at = first_of(base + from, last + 1, firsts_[0], firsts_[1]);
        if (at == nullptr) return npos;
        budget_ -= m;
        std::size_t j = 1;
        while (j < m && same(at[j], pat_[j])) ++j;
        if (j == m) return static_cast<std::size_t>(at - base);
        from = static_cast<std::size_t>(at - base) + 1;
        if (from > text.size() - m) return npos;
    }
    const uint32_t* fail = fail_.data();
    if (fail == nullptr) {
        // No table: try each position.
        for (std::size_t i = from; i + m <= text.size(); ++i) {
            std::size_t j = 0;
            while (j < m && same(text[i + j], pat_[j])) ++j;
            if (j == m) return i;
        }
        return npos;
    }
    std::size_t j = 0;
    for (std::size_t i = from; i < text.size(); ++i) {
        while (j > 0 && !same(text[i], pat_[j])) j = fail[j - 1];
        if (same(text[i], pat_[j])) ++j;
        if (j == m) return i + 1 - m;
    }
    return npos;
}

namespace {

std::size_t first(std::string_view text, std::string_view pattern) noexcept {
    return Finder(pattern, false).find(text, 0);
}

// Positions from 0, -1 when the pattern does not occur; the empty pattern is at 0.
int32_t substr(std::string_view text, std::string_view pattern) noexcept {
    const std::size_t at = first(text, pattern);
    return at == Finder::npos ? -1 : static_cast<int32_t>(at);
}
std::optional<int32_t> substrnull(std::string_view text, std::string_view pattern) noexcept {
    const std::size_t at = first(text, pattern);
    if (at == Finder::npos) return std::nullopt;
    return static_cast<int32_t>(at);
}
int32_t strsub(std::string_view pattern, std::string_view text) noexcept { return substr(text, pattern); }
std::optional<int32_t> strsubnull(std::string_view pattern, std::string_view text) noexcept {
    return substrnull(text, pattern);
}
// From 1, 0 when absent.
int32_t strpos(std::string_view pattern, std::string_view text) noexcept { return substr(text, pattern) + 1; }

// Occurrences without overlap: aaaa holds aa twice. An empty text or pattern is SQL NULL.
std::optional<int32_t> stringcount(std::string_view text, std::string_view pattern) noexcept {
    if (text.empty() || pattern.empty()) return std::nullopt;
    const Finder finder(pattern, false);
    int32_t count = 0;
    for (std::size_t at = finder.find(text, 0); at != Finder::npos; at = finder.find(text, at + pattern.size())) ++count;
    return count;
}
std::optional<int32_t> r_stringcount(std::string_view pattern, std::string_view text) noexcept {
    return stringcount(text, pattern);
}

int32_t equalstring(std::string_view a, std::string_view b) noexcept { return a == b ? 1 : 0; }
// The sign of the order by unsigned bytes, a prefix first: -1, 0 or 1.
int32_t r_strcmp(std::string_view a, std::string_view b) noexcept {
    const int c = a.compare(b);
    return c < 0 ? -1 : c > 0 ? 1 : 0;
}

// The item "key=value" of a list of items in double quotes: the key must follow a double quote
// and precede the equals sign. The result runs to the next double quote or the end of the list.
std::optional<std::string_view> stringlistitem(std::string_view list, std::string_view key) noexcept {
    const std::size_t n = key.size() + 2;
    const Scratch<char, 256> needle(n);
    if (needle.data() == nullptr) return std::nullopt;
    needle.data()[0] = '"';
    std::memcpy(needle.data() + 1, key.data(), key.size());
    needle.data()[n - 1] = '=';
    const std::size_t at = first(list, {needle.data(), n});
    if (at == Finder::npos) return std::nullopt;
    const std::string_view item = list.substr(at + 1);
    return item.substr(0, item.find('"'));
}

}  // namespace
}  // namespace vexal::str

using namespace vexal;

VEXAL_FUNCTION2(substr, str::substr)
VEXAL_FUNCTION2(substrnull, str::substrnull)
VEXAL_FUNCTION2(strsub, str::strsub)
VEXAL_FUNCTION2(strsubnull, str::strsubnull)
VEXAL_FUNCTION2(strpos, str::strpos)
VEXAL_FUNCTION2(stringcount, str::stringcount)
VEXAL_FUNCTION2(r_stringcount, str::r_stringcount)
VEXAL_FUNCTION2(equalstring, str::equalstring)
VEXAL_FUNCTION2(r_strcmp, str::r_strcmp)
VEXAL_FUNCTION2(stringlistitem, str::stringlistitem)

VEXAL_EXPORT ISC_LONG findchar(char c, const char* set) {
    return c != '\0' && set != nullptr && std::strchr(set, c) != nullptr ? -1 : 0;
}
