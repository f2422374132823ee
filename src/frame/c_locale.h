// Numbers read and written as in the C locale, whatever locale the server process runs in: the
// decimal point is '.', white space is ASCII's. (A server that called setlocale(LC_ALL, "") in
// de_DE would otherwise read "2.5" as 2 and write 2.5 as "2,5".)
#pragma once

#include <locale.h>  // newlocale, uselocale (POSIX)
#include <stdlib.h>  // strtod_l, strtol_l (glibc)

namespace vexal {

// glibc hands out its built-in C locale for "C" with no allocation, and never fails for it.
inline locale_t c_locale() noexcept {
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

inline double c_strtod(const char* s, char** end) noexcept { return strtod_l(s, end, c_locale()); }
inline long c_strtol(const char* s, char** end, int base) noexcept { return strtol_l(s, end, base, c_locale()); }

// For printf and its kin within a scope: the calling thread's locale is the C locale.
class CLocaleScope {
public:
    CLocaleScope() noexcept : previous_(uselocale(c_locale())) {}
    ~CLocaleScope() { uselocale(previous_); }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t previous_;
};

}  // namespace vexal
