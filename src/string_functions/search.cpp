// Position, count, equality and order of texts, the byte-set membership test and the items of
// a quoted key list. All comparisons are exact, byte by byte.
#include "frame/adapter.h"
#include "string_functions/finder.h"
#include "string_functions/scratch.h"

#include <cstring>
#include <optional>

namespace vexal::str {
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
