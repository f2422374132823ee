// Phonetic codes: soundex, a letter and four digits, and gsoundex, a letter code for German
// spelling (umlauts, and pairs such as EI, EU, PF and TZ).
#include "frame/adapter.h"
#include "frame/ascii.h"
#include "str/text.h"

#include <array>
#include <iterator>

namespace vexal::str {
namespace {

// Soundex digit of a letter, A to Z in either case; 0 for the uncoded ones and everything else.
char soundex_digit(char c) noexcept {
    static constexpr char kDigits[] = "01230120022455012623010202";  // A..Z
    const unsigned char u = byte(c) | 0x20;
    return u >= 'a' && u <= 'z' ? kDigits[u - 'a'] - '0' : 0;
}

// The first character, a to z upper-cased (blank for the empty text), then the digits of the letters
// after it; a digit equal to the last one written is left out, even across uncoded letters.
void soundex(Writer& out, std::string_view name) noexcept {
    char code[5] = {' ', '0', '0', '0', '0'};
    if (!name.empty()) {
        code[0] = static_cast<char>(ascii::to_upper(byte(name[0])));
        int written = 0;
        char last = 0;
        for (std::size_t i = 1; i < name.size() && written < 4; ++i) {
            const char d = soundex_digit(name[i]);
            if (d == 0 || d == last) continue;
            code[1 + written++] = static_cast<char>('0' + d);
            last = d;
        }
    }
    out.put(std::string_view(code, 5));
}

constexpr char kAe = '\xC4', kOe = '\xD6', kUe = '\xDC';

bool gsoundex_letter(char c) noexcept { return (c >= 'A' && c <= 'Z') || c == kAe || c == kOe || c == kUe; }

// Letter pairs and what they become; '@' is a U still to come (so that AU -> A@ -> AU does not
// meet the pair rules again).
struct Pair {
    char a, b, to_a, to_b;
};
constexpr Pair kPairs[] = {
    {'S', 'C', 'C', ' '}, {'S', 'Z', 'C', ' '}, {'C', 'Z', 'C', ' '}, {'T', 'Z', 'C', ' '}, {'T', 'S', 'C', ' '},
    {'D', 'S', 'C', ' '}, {'K', 'S', 'X', ' '}, {'Q', 'U', 'K', 'V'}, {'P', 'F', 'V', ' '}, {'P', 'H', 'V', ' '},
    {'U', 'E', 'Y', ' '}, {'A', 'E', 'E', ' '}, {'O', 'E', kOe, ' '}, {'E', 'I', 'A', 'Y'}, {'E', 'Y', 'A', 'Y'},
    {'E', 'U', 'O', 'Y'}, {'A', 'U', 'A', '@'}, {'O', 'U', '@', ' '},
};

// The pairs that start with each byte, as bits of their places in kPairs: most letters start
// none, and no letter starts more than four.
constexpr auto kPairsFrom = [] {
    std::array<uint32_t, 256> from{};
    for (std::size_t i = 0; i < std::size(kPairs); ++i) from[static_cast<unsigned char>(kPairs[i].a)] |= uint32_t{1} << i;
    return from;
}();

constexpr char single(char c) noexcept {
    switch (c) {
    case 'Z': case 'K': case 'G': case 'Q': return 'C';
    case kAe: return 'E';
    case kUe: case 'I': case 'J': return 'Y';
    case 'F': case 'W': return 'V';
    case 'P': return 'B';
    case 'T': return 'D';
    case '@': return 'U';
    default: return c;
    }
}

constexpr bool coded(char c) noexcept {
    switch (c) {
    case 'A': case 'B': case 'C': case 'D': case 'L': case 'M': case 'N': case 'O': case 'R': case 'S': case 'U':
    case 'V': case 'X': case 'Y': case kOe: return true;
    default: return false;
    }
}

// single() of each byte where the result is coded, else NUL: one load a letter instead of two
// switches.
constexpr auto kSingle = [] {
    std::array<char, 256> to{};
    for (int b = 0; b < 256; ++b) {
        const char c = single(static_cast<char>(b));
        if (coded(c)) to[static_cast<std::size_t>(b)] = c;
    }
    return to;
}();

// Built in place in the result buffer: the letters, then the pairs, then single letters, then
// only the coded letters with runs collapsed. The code is never longer than the text.
void gsoundex(Writer& out, std::string_view name) noexcept {
    for (char c : name) {
        const char u = upper_of(c);
        if (gsoundex_letter(u)) out.put(u);
    }
    char* s = out.data();
    const std::size_t n = out.size();
    for (std::size_t i = 0; i + 1 < n;) {
        const Pair* hit = nullptr;
        for (uint32_t m = kPairsFrom[byte(s[i])]; m != 0 && hit == nullptr; m &= m - 1) {
            const Pair& p = kPairs[__builtin_ctz(m)];
            if (s[i + 1] == p.b) hit = &p;
        }
        if (hit == nullptr) {
            ++i;
            continue;
        }
        s[i] = hit->to_a;
        s[i + 1] = hit->to_b;
        i += 2;
    }
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = kSingle[byte(s[i])];
        if (c != '\0' && (k == 0 || s[k - 1] != c)) s[k++] = c;
    }
    out.truncate(k);
}

}  // namespace
}  // namespace vexal::str

using namespace vexal;

VEXAL_FUNCTION1(soundex, str::soundex)
VEXAL_FUNCTION1(gsoundex, str::gsoundex)
