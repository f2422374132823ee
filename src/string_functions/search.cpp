// The pattern search of the family, and the SQL functions of position, count, equality and order
// of texts, the byte-set membership test and the items of a quoted key list. All comparisons of
// the SQL functions here are exact, byte by byte.
#include "frame/adapter.h"
#include "string_functions/text.h"

#include <cstring>
#include <optional>

namespace vexal::str {

namespace {
bool same(char a, char b) noexcept { return upper_of(a) == upper_of(b); }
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
    const void* hit = ::memmem(text.data() + from, text.size() - from, pat_.data(), pat_.size());
    return hit == nullptr ? npos : static_cast<std::size_t>(static_cast<const char*>(hit) - text.data());
}

std::size_t Finder::find_folded(std::string_view text, std::size_t from) const noexcept {
    const std::size_t m = pat_.size();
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
