// Working memory for one call: on the stack up to N elements, from malloc beyond, released when
// the scope ends. A failed allocation leaves data() null; callers take another road then.
#pragma once

#include <cstddef>
#include <cstdlib>

namespace vexal::str {

template <class T, std::size_t N>
class Scratch {
public:
    explicit Scratch(std::size_t count) noexcept
        : data_(count <= N ? small_ : static_cast<T*>(std::malloc(count * sizeof(T)))) {}
    ~Scratch() {
        if (data_ != small_) std::free(data_);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    T* data() const noexcept { return data_; }

private:
    T small_[N];
    T* data_;
};

}  // namespace vexal::str
