#include "frame/catalog.h"

namespace vexal::catalog {

Section string_section() { return {"strings", {}}; }

}  // namespace vexal::catalog
