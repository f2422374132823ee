#include "shared/lang.h"

#include "frame/entries.h"

namespace vexal::lang {

int32_t decode(const char* code) noexcept {
    if (code[0] == '\0' || code[1] == '\0') return -1;
    // Bit 0x20 makes capitals small, as the codes are compared.
    const char a = static_cast<char>(code[0] | 0x20);
    const char b = static_cast<char>(code[1] | 0x20);
    if (a == 'u' && b == 's') return English;
    for (int32_t row = 0; row < 5; ++row) {
        if (kIndex[2 * row] == a && kIndex[2 * row + 1] == b) return row;
    }
    return -1;
}

}  // namespace vexal::lang

#define VEXAL_EXPORT_C extern "C" __attribute__((visibility("default"), used))

// Exported data: the language codes, one pair per row.
VEXAL_EXPORT_C const char* const LANG_INDEX = vexal::lang::kIndex;

// Exported routine; callers pass a text, the pointer is not tested.
VEXAL_EXPORT_C int decode_language(const char* code) { return vexal::lang::decode(code); }
