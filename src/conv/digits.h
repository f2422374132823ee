// A short text built on the stack and copied into the result buffer only once it is known not to
// be SQL NULL: the digits of converttobase, whose NULL depends on the arguments' values.
#pragma once

#include "frame/adapter.h"

#include <cstddef>
#include <string_view>

namespace vexal::conv {

struct Digits {
    // A sign and the 32 digits of a 32-bit magnitude in base 2.
    static constexpr std::size_t kCapacity = 33;

    char text[kCapacity];
    std::size_t size = 0;

    void push(char c) noexcept {
        if (size < kCapacity) text[size++] = c;
    }
    std::string_view view() const noexcept { return {text, size}; }
};

}  // namespace vexal::conv

namespace vexal::frame {

template <>
struct Ret<conv::Digits> {
    using type = char*;
    static type put(const conv::Digits& d) noexcept { return Ret<std::string_view>::put(d.view()); }
};

}  // namespace vexal::frame
