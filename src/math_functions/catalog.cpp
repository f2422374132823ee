// Catalog rows of the number functions.
#include "frame/catalog.h"

namespace vexal::catalog {

namespace {
constexpr Row kRows[] = {
    // Exported helper routines
    {"intern_zahlrunden", "", "", Shape::Routine, "rounds a double to n places, halves away from zero", "", ""},
};
}  // namespace

// The array converts to a span that takes its length from the array type, so adding a row needs no
// count changed here. The span points at kRows without copying it; kRows has static storage
// duration, so the Section stays valid after the return. The array is local to this source file,
// and sections() reaches it through this call.
Section number_section() { return {"numbers", kRows}; }

}  // namespace vexal::catalog
