// The pattern search of the family, and the SQL functions of position, count, equality and order
// of texts, the byte-set membership test and the items of a quoted key list. All comparisons of
// the SQL functions here are exact, byte by byte.
#include "frame/adapter.h"
#include "str/text.h"

#include <cstdint>
#include <cstring>
#include <immintrin.h>
#include <optional>

namespace vexal::str {

namespace {

bool same(char a, char b) noexcept { return upper_of(a) == upper_of(b); }

// The first place p in [p, last] where p[0] is first[0] or first[1] and p[span] is last[0] or
// last[1] (one byte each unless Two), or null; bytes up to last + span are read. The widest
// vectors the processor has: AVX-512 (64 places a step), AVX2 (64 in two halves), else SSE2 (32).
// A wide scan leaves the last places, fewer than a step, to the narrow one.
template <bool Two>
__attribute__((target("avx512bw"))) const char* candidate_avx512(const char* p, const char* last, std::size_t span,
                                                                  const char* first, const char* end_byte) noexcept {
    const __m512i f0 = _mm512_set1_epi8(first[0]), f1 = _mm512_set1_epi8(first[1]);
    const __m512i l0 = _mm512_set1_epi8(end_byte[0]), l1 = _mm512_set1_epi8(end_byte[1]);
    for (; last - p >= 63; p += 64) {
        const __m512i a = _mm512_loadu_si512(p), b = _mm512_loadu_si512(p + span);
        __mmask64 fa = _mm512_cmpeq_epi8_mask(a, f0), lb = _mm512_cmpeq_epi8_mask(b, l0);
        if (Two) {
            fa |= _mm512_cmpeq_epi8_mask(a, f1);
            lb |= _mm512_cmpeq_epi8_mask(b, l1);
        }
        const uint64_t h = fa & lb;
        if (h != 0) return p + __builtin_ctzll(h);
    }
    return p;
}

// One 32-byte step of the AVX2 scan: bit i set where q[i] may start the pattern and q[i + span]
// may end it.
template <bool Two>
__attribute__((target("avx2"))) inline uint32_t hits_avx2(const char* q, std::size_t span, __m256i f0, __m256i f1,
                                                          __m256i l0, __m256i l1) noexcept {
    const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q));
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(q + span));
    __m256i fa = _mm256_cmpeq_epi8(a, f0), lb = _mm256_cmpeq_epi8(b, l0);
    if (Two) {
        fa = _mm256_or_si256(fa, _mm256_cmpeq_epi8(a, f1));
        lb = _mm256_or_si256(lb, _mm256_cmpeq_epi8(b, l1));
    }
    return static_cast<uint32_t>(_mm256_movemask_epi8(_mm256_and_si256(fa, lb)));
}

template <bool Two>
__attribute__((target("avx2"))) const char* candidate_avx2(const char* p, const char* last, std::size_t span,
                                                            const char* first, const char* end_byte) noexcept {
    const __m256i f0 = _mm256_set1_epi8(first[0]), f1 = _mm256_set1_epi8(first[1]);
    const __m256i l0 = _mm256_set1_epi8(end_byte[0]), l1 = _mm256_set1_epi8(end_byte[1]);
    for (; last - p >= 63; p += 64) {
        const uint64_t h = hits_avx2<Two>(p, span, f0, f1, l0, l1) |
                           uint64_t{hits_avx2<Two>(p + 32, span, f0, f1, l0, l1)} << 32;
        if (h != 0) return p + __builtin_ctzll(h);
    }
    return p;
}

enum class Vectors { sse2, avx2, avx512 };

Vectors widest() noexcept {
    static const Vectors v = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512bw") ? Vectors::avx512
               : __builtin_cpu_supports("avx2")   ? Vectors::avx2
                                                  : Vectors::sse2;
    }();
    return v;
}

// The narrow scan, for the places a wide one leaves and where the processor has no wide vectors.
template <bool Two>
const char* narrow(const char* p, const char* last, std::size_t span, const char* first, const char* end_byte) noexcept {
    const __m128i f0 = _mm_set1_epi8(first[0]), f1 = _mm_set1_epi8(first[1]);
    const __m128i l0 = _mm_set1_epi8(end_byte[0]), l1 = _mm_set1_epi8(end_byte[1]);
    auto hits = [&](const char* q) noexcept {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(q + span));
        __m128i fa = _mm_cmpeq_epi8(a, f0), lb = _mm_cmpeq_epi8(b, l0);
        if (Two) {
            fa = _mm_or_si128(fa, _mm_cmpeq_epi8(a, f1));
            lb = _mm_or_si128(lb, _mm_cmpeq_epi8(b, l1));
        }
        return static_cast<unsigned>(_mm_movemask_epi8(_mm_and_si128(fa, lb)));
    };
    for (; last - p >= 31; p += 32) {
        const unsigned h = hits(p) | hits(p + 16) << 16;
        if (h != 0) return p + __builtin_ctz(h);
    }
    for (; last - p >= 15; p += 16) {
        const unsigned h = hits(p);
        if (h != 0) return p + __builtin_ctz(h);
    }
    for (; p <= last; ++p) {
        if ((*p == first[0] || *p == first[1]) && (p[span] == end_byte[0] || p[span] == end_byte[1])) return p;
    }
    return nullptr;
}

}  // namespace

Finder::Finder(std::string_view pattern, bool ignore_case) noexcept : pat_(pattern), fold_(ignore_case) {
    switch (widest()) {
    case Vectors::avx512: wide_ = fold_ ? candidate_avx512<true> : candidate_avx512<false>; break;
    case Vectors::avx2: wide_ = fold_ ? candidate_avx2<true> : candidate_avx2<false>; break;
    case Vectors::sse2: break;
    }
    if (pat_.empty()) return;
    if (fold_) {
        const FoldClass &f = fold_class(pat_.front()), &l = fold_class(pat_.back());
        std::memcpy(first_, f.two, 2);
        std::memcpy(last_, l.two, 2);
        cheap_ = f.at_most_two && l.at_most_two;
    } else {
        first_[0] = first_[1] = pat_.front();
        last_[0] = last_[1] = pat_.back();
    }
}

std::size_t Finder::find(std::string_view text, std::size_t from) const noexcept {
    if (from > text.size()) return npos;
    const std::size_t m = pat_.size();
    if (m == 0) return from;
    if (m > text.size() - from) return npos;
    const char* const base = text.data();
    const char* const start = base + from;
    const char* const last = base + text.size() - m;  // the last place a match can start
    if (!fold_ && m == 1) {
        const void* hit = std::memchr(start, pat_[0], text.size() - from);
        return hit == nullptr ? npos : static_cast<std::size_t>(static_cast<const char*>(hit) - base);
    }
    if (!cheap_) return linear(text, from);
    // Each failed check costs m; the allowance is four bytes for every byte passed, and two
    // failures to begin with.
    std::size_t spent = 0;
    for (const char* at = start;; ++at) {
        if (wide_ != nullptr && last - at >= 63) at = wide_(at, last, m - 1, first_, last_);
        if (last - at < 63) {  // else the wide scan found a candidate
            at = fold_ ? narrow<true>(at, last, m - 1, first_, last_) : narrow<false>(at, last, m - 1, first_, last_);
            if (at == nullptr) return npos;
        }
        bool match;
        if (fold_) {
            std::size_t j = 1;
            while (j + 1 < m && same(at[j], pat_[j])) ++j;
            match = j + 1 >= m;
        } else {
            match = m <= 2 || std::memcmp(at + 1, pat_.data() + 1, m - 2) == 0;
        }
        if (match) return static_cast<std::size_t>(at - base);
        if (at == last) return npos;
        spent += m;
        if (spent > 4 * static_cast<std::size_t>(at - start) + 2 * m) {
            return linear(text, static_cast<std::size_t>(at - base) + 1);
        }
    }
}

namespace {

// Crochemore and Perrin's Two-Way search: linear whatever the text, in constant space. The
// pattern splits at a critical position into a left and a right part; at each place the right
// part is compared from its start, then the left part from its end, and a mismatch shifts the
// place by as much as the split allows. Canon gives the byte compared (exact or folded).
template <class Canon>
std::size_t critical_position(std::string_view x, std::size_t& period, Canon canon) noexcept {
    const std::size_t m = x.size();
    if (m < 3) {
        period = 1;
        return m - 1;
    }
    // The start (less one) and period of the pattern's greatest suffix in one order of the bytes
    // or the other. Unsigned arithmetic throughout: the start begins at -1.
    auto greatest_suffix = [&](bool reverse, std::size_t& p) noexcept {
        std::size_t ms = SIZE_MAX, j = 0, k = 1;
        p = 1;
        while (j + k < m) {
            const unsigned char a = canon(x[j + k]), b = canon(x[ms + k]);
            if (reverse ? b < a : a < b) {
                j += k;
                k = 1;
                p = j - ms;
            } else if (a == b) {
                if (k != p) {
                    ++k;
                } else {
                    j += p;
                    k = 1;
                }
            } else {
                ms = j++;
                k = p = 1;
            }
        }
        return ms;
    };
    std::size_t forward_period, reverse_period;
    const std::size_t forward = greatest_suffix(false, forward_period);
    const std::size_t reverse = greatest_suffix(true, reverse_period);
    if (reverse + 1 < forward + 1) {
        period = forward_period;
        return forward + 1;
    }
    period = reverse_period;
    return reverse + 1;
}

template <class Canon>
std::size_t two_way(std::string_view y, std::size_t from, std::string_view x, Canon canon) noexcept {
    const std::size_t m = x.size(), n = y.size();
    std::size_t period;
    const std::size_t split = critical_position(x, period, canon);
    auto same_at = [&](std::size_t i, std::size_t at) noexcept { return canon(x[i]) == canon(y[at]); };
    bool periodic = true;  // the left part repeats with the period: then what matched is remembered
    for (std::size_t i = 0; i < split && periodic; ++i) periodic = canon(x[i]) == canon(x[i + period]);
    std::size_t j = from;
    if (periodic) {
        std::size_t memory = 0;
        while (j + m <= n) {
            std::size_t i = split > memory ? split : memory;
            while (i < m && same_at(i, i + j)) ++i;
            if (i < m) {
                j += i - split + 1;
                memory = 0;
                continue;
            }
            i = split - 1;
            while (memory < i + 1 && same_at(i, i + j)) --i;
            if (i + 1 < memory + 1) return j;
            j += period;
            memory = m - period;
        }
    } else {
        period = (split > m - split ? split : m - split) + 1;
        while (j + m <= n) {
            std::size_t i = split;
            while (i < m && same_at(i, i + j)) ++i;
            if (i < m) {
                j += i - split + 1;
                continue;
            }
            i = split - 1;
            while (i != SIZE_MAX && same_at(i, i + j)) --i;
            if (i == SIZE_MAX) return j;
            j += period;
        }
    }
    return Finder::npos;
}

// Types, not functions, so that the comparisons inline.
struct Exact {
    unsigned char operator()(char c) const noexcept { return byte(c); }
};
struct Folded {
    unsigned char operator()(char c) const noexcept { return byte(upper_of(c)); }
};

}  // namespace

// The search of last resort, linear whatever the text.
std::size_t Finder::linear(std::string_view text, std::size_t from) const noexcept {
    if (from > text.size() || pat_.size() > text.size() - from) return npos;
    return fold_ ? two_way(text, from, pat_, Folded{}) : two_way(text, from, pat_, Exact{});
}

bool by_strstr(std::size_t length) noexcept {
    // glibc's own condition for its AVX-512 strstr.
    static const bool avx512_strstr = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("avx512vl") && __builtin_cpu_supports("avx512bw") &&
               __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("bmi2");
    }();
    return length <= 64 && avx512_strstr;
}

namespace {

// Positions from 0, -1 when the pattern does not occur; the empty pattern is at 0.
int32_t substr(const char* text, const char* pattern) noexcept {
    const char* at = ExactMatches(text, pattern).next(text);
    return at == nullptr ? -1 : static_cast<int32_t>(at - text);
}
std::optional<int32_t> substrnull(const char* text, const char* pattern) noexcept {
    const int32_t at = substr(text, pattern);
    if (at < 0) return std::nullopt;
    return at;
}
int32_t strsub(const char* pattern, const char* text) noexcept { return substr(text, pattern); }
std::optional<int32_t> strsubnull(const char* pattern, const char* text) noexcept {
    return substrnull(text, pattern);
}
// From 1, 0 when absent.
int32_t strpos(const char* pattern, const char* text) noexcept { return substr(text, pattern) + 1; }

// Occurrences without overlap: aaaa holds aa twice. An empty text or pattern is SQL NULL.
std::optional<int32_t> stringcount(const char* text, const char* pattern) noexcept {
    if (*text == '\0' || *pattern == '\0') return std::nullopt;
    const ExactMatches matches(text, pattern);
    int32_t count = 0;
    for (const char* at = matches.next(text); at != nullptr; at = matches.next(at + matches.length())) ++count;
    return count;
}
std::optional<int32_t> r_stringcount(const char* pattern, const char* text) noexcept {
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
    const std::size_t at = Finder({needle.data(), n}, false).find(list, 0);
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
