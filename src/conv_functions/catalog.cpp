/*
 * Builds one catalog section from a fixed title and an empty second member.
 */
#include "frame/catalog.h"

namespace vexal::catalog {

Section conv_section() { return {"constants and conversions", {}}; }

}  // namespace vexal::catalog
