// The five languages of the name tables and number words, shared by dates and numbers.
#pragma once

#include <cstdint>

namespace vexal::lang {

enum Language : int32_t { English = 0, German = 1, French = 2, Italian = 3, Spanish = 4 };

// The two-letter codes in row order: "uk", "de", "fr", "it", "es".
inline constexpr char kIndex[] = "ukdefrites";

// The row of a language code (only its first two letters count, in either case; "us" is
// English), or -1 when the code is not one of them.
int32_t decode(const char* code) noexcept;

}  // namespace vexal::lang
