/*
 * Construction prepares a failure table for case-blind patterns of two or more bytes; find then
 * settles the boundary cases and picks the exact or the folded search. A null fail_ with such a
 * pattern selects the position-by-position loop. Searching changes no member, so one finder serves
 * repeated calls with an advancing start.
 */
#include "string_functions/finder.h"

#include <cstdlib>
#include <cstring>

namespace vexal::str {

namespace {
bool same(char a, char b) noexcept { return upper_of(a) == upper_of(b); }
}  // namespace

Finder::Finder(std::string_view pattern, bool ignore_case) noexcept : pat_(pattern), fold_(ignore_case) {
    if (!fold_ || pat_.size() < 2) return;
    if (pat_.size() <= sizeof small_ / sizeof small_[0]) {
        fail_ = small_;
    } else {
        fail_ = static_cast<uint32_t*>(std::malloc(pat_.size() * sizeof(uint32_t)));
        heap_ = fail_ != nullptr;
        if (fail_ == nullptr) return;
    }
    fail_[0] = 0;
    uint32_t k = 0;
    // fail_[i] is the length of the longest proper prefix that also ends at i: "abab" gives 0, 0,
    // 1, 2.
    for (std::size_t i = 1; i < pat_.size(); ++i) {
        while (k > 0 && !same(pat_[i], pat_[k])) k = fail_[k - 1];
        if (same(pat_[i], pat_[k])) ++k;
        fail_[i] = k;
    }
}

Finder::~Finder() {
    if (heap_) std::free(fail_);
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
    // A one-byte pattern has no table either, but the scan below returns before j could index one.
    if (fail_ == nullptr && m > 1) {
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
        while (j > 0 && !same(text[i], pat_[j])) j = fail_[j - 1];
        if (same(text[i], pat_[j])) ++j;
        // With m = 3, a match ending at i = 6 starts at 4.
        if (j == m) return i + 1 - m;
    }
    return npos;
}

}  // namespace vexal::str
