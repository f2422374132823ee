// Leftmost occurrence of a pattern in a text, exact or through StringUpTab, in linear time: the
// exact search is the C library's memmem (Two-Way for long patterns), the case-blind one a
// Knuth-Morris-Pratt scan over folded bytes, so no text is ever rescanned from each position.
#pragma once

#include "string_functions/latin1.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vexal::str {

class Finder {
public:
    static constexpr std::size_t npos = std::string_view::npos;

    // The pattern must outlive the finder. The case-blind search needs a table of one entry per
    // pattern byte: on the stack for short patterns, otherwise in working memory; should that
    // allocation fail, it falls back to trying each position (slower, same answers).
    Finder(std::string_view pattern, bool ignore_case) noexcept;
    ~Finder();
    Finder(const Finder&) = delete;
    Finder& operator=(const Finder&) = delete;

    // Position of the first occurrence at or after `from`, or npos. The empty pattern occurs at
    // `from` (when from is within or at the end of the text).
    std::size_t find(std::string_view text, std::size_t from) const noexcept;

private:
    std::size_t find_folded(std::string_view text, std::size_t from) const noexcept;

    std::string_view pat_;
    bool fold_;
    uint32_t* fail_ = nullptr;  // KMP failure function, folded case only
    bool heap_ = false;
    uint32_t small_[256];
};

}  // namespace vexal::str
