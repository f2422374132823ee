// Helpers for calling entry points the way the server does.
#pragma once

#include "alloc_hook.h"

#include <gtest/gtest.h>
#include <ibase.h>

#include <ctime>
#include <optional>
#include <string>

namespace vexal_test {

// A timestamp from calendar fields through the real codec, plus a fraction in ten-thousandths.
inline ISC_TIMESTAMP ts(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, unsigned frac = 0) {
    std::tm t{};
    t.tm_year = y - 1900;
    t.tm_mon = mo - 1;
    t.tm_mday = d;
    t.tm_hour = h;
    t.tm_min = mi;
    t.tm_sec = s;
    ISC_TIMESTAMP r{};
    isc_encode_date(&t, reinterpret_cast<ISC_QUAD*>(&r));
    r.timestamp_time += frac;
    return r;
}

// Calls an entry point and takes back its result: nullopt for SQL NULL.
template <class T, class Fn, class... A>
std::optional<T> call(Fn fn, A... a) {
    auto* p = fn(a...);
    if (p == nullptr) return std::nullopt;
    T v = *reinterpret_cast<const T*>(p);
    testing_alloc::release(p);
    return v;
}

template <class Fn, class... A>
std::optional<std::string> call_text(Fn fn, A... a) {
    char* p = fn(a...);
    if (p == nullptr) return std::nullopt;
    std::string v(p);
    testing_alloc::release(p);
    return v;
}

}  // namespace vexal_test
