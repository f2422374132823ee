// Text conversion: one-for-one translation of characters, stripping or keeping a set, telephone
// numbers with a masked tail, and amounts with a currency sign.
#include "frame/adapter.h"
#include "string_functions/latin1.h"
#include "string_functions/shapes.h"

#include <cstring>

namespace vexal::str {
namespace {

// Each character found in `from` becomes the character at the same place in `to` (the first
// place decides); SQL NULL when `from` is longer than `to`.
auto convertsymbols(std::string_view text, std::string_view from, std::string_view to) noexcept {
    return when(from.size() <= to.size(), [text, from, to](Writer& out) noexcept {
        // Built from the last place of `from` to the first, so that the first place wins.
        char map[256];
        bool mapped[256] = {};
        for (std::size_t i = from.size(); i > 0; --i) {
            map[byte(from[i - 1])] = to[i - 1];
            mapped[byte(from[i - 1])] = true;
        }
        for (char c : text) out.put(mapped[byte(c)] ? map[byte(c)] : c);
    });
}

void keep(Writer& out, std::string_view text, std::string_view set, bool members) noexcept {
    const ByteSet s(set);
    for (char c : text) {
        if (s.has(c) == members) out.put(c);
    }
}
void stripstring(Writer& out, std::string_view text, std::string_view set) noexcept { keep(out, text, set, false); }
void stripstringhold(Writer& out, std::string_view text, std::string_view set) noexcept { keep(out, text, set, true); }
void digits(Writer& out, std::string_view text) noexcept { keep(out, text, "0123456789", true); }

// The digits and a leading plus, the last `masked` places then set to '*' (more places than
// digits give only asterisks). A count of 0 or less masks nothing.
void telefonnr(Writer& out, std::string_view text, int32_t masked) noexcept {
    for (char c : text) {
        if ((c >= '0' && c <= '9') || (c == '+' && out.size() == 0)) out.put(c);
    }
    if (masked <= 0) return;
    const auto m = static_cast<std::size_t>(masked);
    if (m >= out.size()) {
        out.truncate(0);
        out.fill('*', m);
    } else {
        std::memset(out.data() + out.size() - m, '*', m);
    }
}

void euroval(Writer& out, double amount) noexcept { out.format("%.2f EUR", amount); }
void dollarval(Writer& out, double amount) noexcept { out.format("$%.2f", amount); }

}  // namespace
}  // namespace vexal::str

using namespace vexal;

VEXAL_FUNCTION3(convertsymbols, str::convertsymbols)
VEXAL_FUNCTION2(stripstring, str::stripstring)
VEXAL_FUNCTION2(stripstringhold, str::stripstringhold)
VEXAL_FUNCTION1(digits, str::digits)
VEXAL_FUNCTION2(telefonnr, str::telefonnr)
VEXAL_FUNCTION1(euroval, str::euroval)
VEXAL_FUNCTION1(dollarval, str::dollarval)
