/*
 * Supplies the catalog section named "blobs", with an empty second member.
 */
#include "frame/catalog.h"

namespace vexal::catalog {

Section blob_section() { return {"blobs", {}}; }

}  // namespace vexal::catalog
