// Pieces of a text by count and position, removal of one character, reversal and length.
// mid, strcopy and strrm count positions from 0, mid1 from 1.
#include "frame/adapter.h"
#include "string_functions/shapes.h"

#include <algorithm>

namespace vexal::str {
namespace {

// A count clamped to 0..n.
std::size_t clamp_count(int32_t count, std::size_t n) noexcept {
    if (count <= 0) return 0;
    return std::min(static_cast<std::size_t>(count), n);
}

std::string_view left(std::string_view text, int32_t count) noexcept {
    return text.substr(0, clamp_count(count, text.size()));
}
std::string_view right(std::string_view text, int32_t count) noexcept {
    return text.substr(text.size() - clamp_count(count, text.size()));
}

// At most `count` characters from `start`; empty for a start before or past the text. Empty
// results stay slices of the text: the frame copies from their data pointer.
std::string_view from_position(std::string_view text, int64_t start, int32_t count) noexcept {
    if (start < 0 || count <= 0 || static_cast<uint64_t>(start) >= text.size()) return text.substr(0, 0);
    return text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(count));
}

std::string_view mid(std::string_view text, int32_t start, int32_t count) noexcept {
    return from_position(text, start, count);
}
std::string_view mid1(std::string_view text, int32_t start, int32_t count) noexcept {
    return from_position(text, int64_t{start} - 1, count);
}
// Within the text the same as mid; a negative start gives the empty string, as mid does.
std::string_view strcopy(std::string_view text, int32_t start, int32_t count) noexcept {
    return from_position(text, start, count);
}

// The empty text gives SQL NULL; a position outside the text removes nothing.
auto strrm(std::string_view text, int32_t position) noexcept {
    return when(!text.empty(), [text, position](Writer& out) noexcept {
        if (position < 0 || static_cast<std::size_t>(position) >= text.size()) {
            out.put(text);
            return;
        }
        const auto p = static_cast<std::size_t>(position);
        out.put(text.substr(0, p));
        out.put(text.substr(p + 1));
    });
}

void reverse(Writer& out, std::string_view text) noexcept {
    for (std::size_t i = text.size(); i > 0; --i) out.put(text[i - 1]);
}

int32_t stringlength(std::string_view text) noexcept { return static_cast<int32_t>(text.size()); }

}  // namespace
}  // namespace vexal::str

using namespace vexal;

VEXAL_FUNCTION2(left, str::left)
VEXAL_FUNCTION2(right, str::right)
VEXAL_FUNCTION3(mid, str::mid)
VEXAL_FUNCTION3(mid1, str::mid1)
VEXAL_FUNCTION3(strcopy, str::strcopy)
VEXAL_FUNCTION2(strrm, str::strrm)
VEXAL_FUNCTION1(reverse, str::reverse)
VEXAL_FUNCTION1(stringlength, str::stringlength)
