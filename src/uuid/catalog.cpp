#include "frame/catalog.h"

namespace vexal::catalog {

Section uuid_section() { return {"digests and UUIDs", {}}; }

}  // namespace vexal::catalog
