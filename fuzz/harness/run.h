// One fuzz input, start to end: pick the function, decode the arguments, make the call as the
// server would, check the rules (harness/checks.h) and free what the call made.
#pragma once

#include "targets.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vexal::fuzz {

// The input's first four bytes pick the function (see pick()); the fifth is a flag byte, whose
// low four bits all set make the allocator fail; the arguments follow. Returns the index of the
// function called. With `verbose` the call is printed first.
std::size_t run_input(const std::vector<Target>& targets, const uint8_t* data, std::size_t size, bool verbose);

}  // namespace vexal::fuzz
