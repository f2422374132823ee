#include "frame/writer.h"

#include "frame/c_locale.h"

#include <cstdio>
#include <cstring>

namespace vexal {

void Writer::fill(char c, std::size_t count) noexcept {
    if (count > room()) {
        count = room();
        cut_ = true;
    }
    std::memset(buf_ + len_, c, count);
    len_ += count;
}

void Writer::put_int(int64_t v, int min_digits) noexcept {
    char digits[24];
    int n = 0;
    // Work on the magnitude as unsigned so INT64_MIN needs no special case.
    uint64_t m = v < 0 ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
    // Digits are stored lowest first and sent out in reverse: -7 with min_digits 3 stores 7, 0, 0
    // and writes -007.
    do {
        digits[n++] = static_cast<char>('0' + m % 10);
        m /= 10;
    } while (m != 0);
    // Keeps the zero padding inside digits[24]; a 64-bit magnitude itself needs at most 20.
    if (min_digits > 20) min_digits = 20;
    while (n < min_digits) digits[n++] = '0';
    if (v < 0) put('-');
    while (n > 0) put(digits[--n]);
}

void Writer::format(const char* fmt, ...) noexcept {
    va_list ap;
    va_start(ap, fmt);
    vformat(fmt, ap);
    va_end(ap);
}

void Writer::vformat(const char* fmt, va_list ap) noexcept {
    // room() + 1: vsnprintf counts the terminator, which finish() overwrites or keeps.
    const CLocaleScope in_c;
    const int n = std::vsnprintf(buf_ + len_, room() + 1, fmt, ap);
    if (n < 0) return;
    if (static_cast<std::size_t>(n) > room()) cut_ = true;
    commit(static_cast<std::size_t>(n));
}

}  // namespace vexal
