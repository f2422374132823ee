// A result shape of the string family that the frame lacks: text written into the result
// buffer by a function that runs only after SQL NULL has been ruled out. A pure function returns
// std::optional<Written<...>>: nullopt is SQL NULL with nothing allocated; otherwise the buffer
// is allocated and the writer runs on it.
//
//   auto strrm(std::string_view text, int32_t pos) noexcept {
//       return when(!text.empty(), [=](Writer& out) { ... });
//   }
#pragma once

#include "frame/adapter.h"

#include <optional>
#include <utility>

namespace vexal::str {

template <class Fn>
struct Written {
    Fn write;
};

// The writer when the condition holds, else SQL NULL.
template <class Fn>
std::optional<Written<Fn>> when(bool condition, Fn write) noexcept {
    if (!condition) return std::nullopt;
    return Written<Fn>{std::move(write)};
}

}  // namespace vexal::str

namespace vexal::frame {
template <class Fn>
struct Ret<str::Written<Fn>> {
    using type = char*;
    static type put(const str::Written<Fn>& v) noexcept {
        char* b = allocate<char>();
        if (b == nullptr) return nullptr;
        Writer w(b);
        v.write(w);
        w.finish();
        return b;
    }
};
}  // namespace vexal::frame
