// The seeding of the shared C generator by the four random functions.
#pragma once

#include <atomic>
#include <cstdint>
#include <ctime>

namespace vexal::num {

// Each random function seeds the process's one rand() generator on its first call, with the
// time plus the process id, and never again; the first call of another random function seeds
// it anew. The time of that seeding is kept (0 until then). Concurrent first calls race on an
// atomic exchange, so exactly one of them seeds; rand() itself is locked inside glibc.
class SeedOnce {
public:
    constexpr SeedOnce() noexcept = default;
    SeedOnce(const SeedOnce&) = delete;
    SeedOnce& operator=(const SeedOnce&) = delete;

    void ensure() noexcept;
    std::time_t seeded_at() const noexcept { return time_.load(std::memory_order_relaxed); }

private:
    std::atomic<std::time_t> time_{0};
};

enum class RandomFunction { Unit, Double, Bound, Int };

// The seeding record of one function, for inspection.
const SeedOnce& seeding(RandomFunction f) noexcept;

}  // namespace vexal::num
