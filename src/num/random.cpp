// Pseudo-random numbers from the C library's rand(), the one generator of the process.
//
// The SQL function getrandom is exported under that name, which the C library also uses for
// its system call wrapper: this file declares nothing of <sys/random.h>, and nothing here
// calls the C library's function (the pure function has a name of its own).
#include "num/random.h"

#include "frame/adapter.h"
#include "num/rounding.h"

#include <cmath>
#include <cstdlib>
#include <unistd.h>

namespace vexal::num {

void SeedOnce::ensure() noexcept {
    if (time_.load(std::memory_order_acquire) != 0) return;
    const std::time_t now = std::time(nullptr);
    std::time_t unseeded = 0;
    // 0 means "not seeded"; a clock that says 0 is stored as 1.
    if (!time_.compare_exchange_strong(unseeded, now != 0 ? now : 1, std::memory_order_acq_rel)) return;
    std::srand(static_cast<uint32_t>(now) + static_cast<uint32_t>(getpid()));
}

namespace {

constinit SeedOnce g_seeds[4];

// 2^-31: a draw times it lies in [0, 1).
constexpr double kScale = 4.656612873077393e-10;

double draw(RandomFunction f) noexcept {
    g_seeds[static_cast<int>(f)].ensure();
    return std::rand();
}

// high - low + 1, as a double. Taken in 64 bits: in 32 a span of 2^31 or more would wrap and
// send the draws out of their range (getrandom(2147483647) would give negative numbers,
// intrandom(-2147483648, 2147483647) always -2147483648). Where it fits, the two agree.
double span(int32_t low, int32_t high) noexcept {
    return static_cast<double>(int64_t{high} - int64_t{low} + 1);
}

// [0, 1], both ends possible.
double unit_draw() noexcept { return draw(RandomFunction::Unit) / 2147483647.0; }

// [low, high + 1) for ordered ends.
double double_draw(int32_t low, int32_t high) noexcept {
    return rounded(draw(RandomFunction::Double) * span(low, high) * kScale) + low;
}

// [0, bound] for bound >= 0; 0 for -1.
int32_t bounded_draw(int32_t bound) noexcept {
    return truncate_to_int32(draw(RandomFunction::Bound) * span(0, bound) * kScale);
}

// [low, high] for ordered ends; reversed ends follow the same formula (10, 5 gives 7 to 10).
// The offset lies strictly between 0 and the span (below 2^32 in magnitude), so low plus the
// offset lands between low and high + 1 either way and fits 32 bits.
int32_t int_draw(int32_t low, int32_t high) noexcept {
    const double offset = std::trunc(draw(RandomFunction::Int) * span(low, high) * kScale);
    return static_cast<int32_t>(int64_t{low} + static_cast<int64_t>(offset));
}

}  // namespace

const SeedOnce& seeding(RandomFunction f) noexcept { return g_seeds[static_cast<int>(f)]; }

}  // namespace vexal::num

using namespace vexal;

VEXAL_FUNCTION0(f_rand, num::unit_draw)
VEXAL_FUNCTION2(doublerandom, num::double_draw)
VEXAL_FUNCTION1(getrandom, num::bounded_draw)
VEXAL_FUNCTION2(intrandom, num::int_draw)
