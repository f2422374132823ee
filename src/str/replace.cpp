// Replacement and text conversion: replace, replacestring and CSV quoting with the exported
// routines behind them that the blob functions call on texts of any length; one-for-one
// translation of characters, stripping or keeping a set, telephone numbers with a masked tail,
// and amounts with a currency sign.
#include "frame/adapter.h"
#include "frame/fixed.h"
#include "str/intern.h"
#include "str/shapes.h"
#include "str/text.h"

#include <cstdlib>
#include <cstring>
#include <limits>

namespace vexal::str {
namespace {

// Where a result goes: measured first (mode 0 sizes its buffer exactly), then written into
// working memory, or into a bounded result buffer.
struct Measure {
    std::size_t n = 0;
    void put(char) noexcept { add(1); }
    void put(std::string_view s) noexcept { add(s.size()); }
    static constexpr std::size_t room() noexcept { return std::numeric_limits<std::size_t>::max(); }
    void add(std::size_t k) noexcept { n = k > room() - n ? room() : n + k; }
};
struct Unbounded {
    char* p;
    void put(char c) noexcept { *p++ = c; }
    void put(std::string_view s) noexcept {
        std::memcpy(p, s.data(), s.size());
        p += s.size();
    }
    static constexpr std::size_t room() noexcept { return std::numeric_limits<std::size_t>::max(); }
};

template <class Out>
void replace_into(Out& out, const Finder& finder, std::string_view text, std::size_t search_len,
                  std::string_view replacement, bool all) noexcept {
    std::size_t pos = 0;
    // An empty search string would match everywhere: the text stays as it is.
    if (search_len != 0) {
        while (out.room() != 0) {
            const std::size_t hit = finder.find(text, pos);
            if (hit == Finder::npos) break;
            out.put(text.substr(pos, hit - pos));
            out.put(replacement);
            pos = hit + search_len;
            if (!all) break;
        }
    }
    out.put(text.substr(pos));
}

// Characters between the quotes of a CSV field, so that the field and its terminator always
// fit one result buffer.
constexpr std::size_t kFieldLimit = 32758;

template <class Out>
void quote_into(Out& out, const char* text) noexcept {
    out.put('"');
    std::size_t written = 0;
    for (const char* p = text; *p != '\0' && written < kFieldLimit; ++p) {
        if (*p == '\r') continue;
        // A quote goes in doubled or not at all: half of a doubled one at the limit would end
        // the field on an escaped quote and leave it open for whatever a reader takes next.
        if (*p == '"') {
            if (written + 2 > kFieldLimit) break;
            out.put('"');
            ++written;
        }
        out.put(*p);
        ++written;
    }
    out.put('"');
}

// Mode 0 takes the characters of the text with its quotes doubled, carriage returns included,
// counted up to the same limit, plus the two quotes and the terminator.
std::size_t quoted_size(const char* text) noexcept {
    std::size_t n = 0;
    for (const char* p = text; *p != '\0' && n < kFieldLimit; ++p) {
        if (*p == '"' && n + 2 > kFieldLimit) break;
        n += *p == '"' ? 2 : 1;
    }
    return (n < kFieldLimit ? n : kFieldLimit) + 3;
}

// The exact replacement in a text as it arrives, NUL-terminated (ExactMatches: where strstr
// serves, the text is never measured before the search; only the rest after the last match is).
void replace_exact(Writer& out, const char* text, const char* search, std::string_view replacement,
                   bool all) noexcept {
    const ExactMatches matches(text, search);
    const char* at = text;
    if (matches.length() != 0) {
        while (out.room() != 0) {
            const char* hit = matches.next(at);
            if (hit == nullptr) break;
            out.put(std::string_view(at, static_cast<std::size_t>(hit - at)));
            out.put(replacement);
            at = hit + matches.length();
            if (!all) break;
        }
    }
    out.put(matches.rest(at));
}

void replace(Writer& out, const char* text, const char* search, std::string_view replacement) noexcept {
    replace_exact(out, text, search, replacement, true);
}

void replacestring(Writer& out, const char* text, const char* search, std::string_view replacement,
                   int32_t all, int32_t ignore_case) noexcept {
    if (ignore_case == 0) {
        replace_exact(out, text, search, replacement, all != 0);
        return;
    }
    const std::string_view s(search);
    const Finder finder(s, true);
    replace_into(out, finder, std::string_view(text), s.size(), replacement, all != 0);
}

void excelstring(Writer& out, const char* text) noexcept { quote_into(out, text); }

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

void euroval(Writer& out, double amount) noexcept {
    put_fixed(out, amount, 2);
    out.put(" EUR");
}
void dollarval(Writer& out, double amount) noexcept {
    out.put('$');
    put_fixed(out, amount, 2);
}

}  // namespace
}  // namespace vexal::str

using namespace vexal;

VEXAL_FUNCTION3(replace, str::replace)
VEXAL_FUNCTION5(replacestring, str::replacestring)
VEXAL_FUNCTION1(excelstring, str::excelstring)
VEXAL_FUNCTION3(convertsymbols, str::convertsymbols)
VEXAL_FUNCTION2(stripstring, str::stripstring)
VEXAL_FUNCTION2(stripstringhold, str::stripstringhold)
VEXAL_FUNCTION1(digits, str::digits)
VEXAL_FUNCTION2(telefonnr, str::telefonnr)
VEXAL_FUNCTION1(euroval, str::euroval)
VEXAL_FUNCTION1(dollarval, str::dollarval)

VEXAL_EXPORT char* intern_replacestring(const char* text, const char* search, const char* replacement,
                                        const ISC_LONG* all, const ISC_LONG* ignore_case, int mode) {
    const std::string_view t(text), s(search), r(replacement);
    const str::Finder finder(s, *ignore_case != 0);
    if (mode != 0) {
        char* b = frame::allocate<char>();
        if (b == nullptr) return nullptr;
        Writer w(b);
        str::replace_into(w, finder, t, s.size(), r, *all != 0);
        w.finish();
        return b;
    }
    // Only a replacement longer than the search string can make the result longer than the text;
    // then, and only then, the result is measured first, at the cost of a second search.
    std::size_t size = t.size();
    if (r.size() > s.size() && !s.empty()) {
        str::Measure m;
        str::replace_into(m, finder, t, s.size(), r, *all != 0);
        if (m.n == m.room()) return nullptr;
        size = m.n;
    }
    char* b = static_cast<char*>(std::malloc(size + 1));
    if (b == nullptr) return nullptr;
    str::Unbounded u{b};
    str::replace_into(u, finder, t, s.size(), r, *all != 0);
    *u.p = '\0';
    return b;
}

VEXAL_EXPORT char* intern_excelstring(const char* text, int mode) {
    if (text == nullptr) return nullptr;
    char* b = mode != 0 ? frame::allocate<char>() : static_cast<char*>(std::malloc(str::quoted_size(text)));
    if (b == nullptr) return nullptr;
    if (mode != 0) {
        Writer w(b);
        str::quote_into(w, text);
        w.finish();
    } else {
        str::Unbounded u{b};
        str::quote_into(u, text);
        *u.p = '\0';
    }
    return b;
}
