// Helpers of the string family's tests: Latin-1 text written readably as UTF-8 in the source.
#pragma once

#include "entry.h"

#include <optional>
#include <string>

namespace str_test {

// "straße" (UTF-8 in this file) -> the six Latin-1 bytes the functions see.
inline std::string latin1(const std::string& utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        if ((c == 0xC2 || c == 0xC3) && i + 1 < utf8.size()) {
            out += static_cast<char>(((c & 0x03) << 6) | (static_cast<unsigned char>(utf8[++i]) & 0x3F));
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

// An optional text result in Latin-1, compared with a UTF-8 expectation.
inline std::optional<std::string> L(const char* utf8) { return latin1(utf8); }

}  // namespace str_test
