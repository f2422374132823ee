// Padding to a length on the left, the right or both sides, trimming whitespace, pieces of a
// text by count and position, removal of one character, reversal and length. mid, strcopy and
// strrm count positions from 0, mid1 from 1.
#include "frame/adapter.h"
#include "frame/ascii.h"
#include "str/shapes.h"
#include "str/text.h"

#include <algorithm>

namespace vexal::str {
namespace {

// `count` characters of the padding repeated, the first one being padding[phase]. Stops where
// the result buffer is full, so a length of two billion costs no more than one of 32767.
void repeat(Writer& out, std::string_view padding, std::size_t count, std::size_t phase) noexcept {
    const std::size_t m = padding.size();
    for (std::size_t i = 0; i < count && out.room() != 0; ++i) {
        out.put(padding[phase]);
        if (++phase == m) phase = 0;
    }
}

// Characters to add to reach the length; 0 where padding never applies: a text already as long,
// a length of 0 or less, or an empty padding (nothing to pad with: the text is kept).
std::size_t missing(std::string_view text, std::string_view padding, int32_t length) noexcept {
    if (padding.empty() || length <= 0 || static_cast<std::size_t>(length) <= text.size()) return 0;
    return static_cast<std::size_t>(length) - text.size();
}

// Whole copies of the padding end right at the text; a cut copy at the outer edge shows the
// padding's last characters: padleft('abc', 'xyz', 7) = 'zxyzabc'.
void padleft(Writer& out, std::string_view text, std::string_view padding, int32_t length) noexcept {
    const std::size_t p = missing(text, padding, length);
    if (p != 0) repeat(out, padding, p, padding.size() - 1 - (p - 1) % padding.size());
    out.put(text);
}
void r_padleft(Writer& out, std::string_view text, int32_t length, std::string_view padding) noexcept {
    padleft(out, text, padding, length);
}

void padright(Writer& out, std::string_view text, std::string_view padding, int32_t length) noexcept {
    out.put(text);
    repeat(out, padding, missing(text, padding, length), 0);
}
void r_padright(Writer& out, std::string_view text, int32_t length, std::string_view padding) noexcept {
    padright(out, text, padding, length);
}

// For an odd number of characters to add, the extra one goes to the left.
void padcenter(Writer& out, std::string_view text, std::string_view padding, int32_t length) noexcept {
    const std::size_t d = missing(text, padding, length);
    repeat(out, padding, d - d / 2, 0);
    out.put(text);
    repeat(out, padding, d / 2, 0);
}

bool space(char c) noexcept { return ascii::is_space(byte(c)); }

std::string_view ltrim(std::string_view text) noexcept {
    std::size_t b = 0;
    while (b < text.size() && space(text[b])) ++b;
    return text.substr(b);
}
std::string_view rtrim(std::string_view text) noexcept {
    std::size_t e = text.size();
    while (e > 0 && space(text[e - 1])) --e;
    return text.substr(0, e);
}
std::string_view lrtrim(std::string_view text) noexcept { return rtrim(ltrim(text)); }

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

VEXAL_FUNCTION3(padleft, str::padleft)
VEXAL_FUNCTION3(r_padleft, str::r_padleft)
VEXAL_FUNCTION3(padright, str::padright)
VEXAL_FUNCTION3(r_padright, str::r_padright)
VEXAL_FUNCTION3(padcenter, str::padcenter)
VEXAL_FUNCTION1(ltrim, str::ltrim)
VEXAL_FUNCTION1(rtrim, str::rtrim)
VEXAL_FUNCTION1(lrtrim, str::lrtrim)
VEXAL_FUNCTION2(left, str::left)
VEXAL_FUNCTION2(right, str::right)
VEXAL_FUNCTION3(mid, str::mid)
VEXAL_FUNCTION3(mid1, str::mid1)
VEXAL_FUNCTION3(strcopy, str::strcopy)
VEXAL_FUNCTION2(strrm, str::strrm)
VEXAL_FUNCTION1(reverse, str::reverse)
VEXAL_FUNCTION1(stringlength, str::stringlength)
