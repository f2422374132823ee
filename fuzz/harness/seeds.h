// The seed corpus: a handful of inputs per function, written in the decoder's format. One
// calls it with the values of its catalog example, where those are literals; the others with
// ordinary values, with the extremes, with every argument NULL, and with a failing allocator.
#pragma once

#include "targets.h"

#include <string>
#include <vector>

namespace vexal::fuzz {

struct Seed {
    std::string name;   // file name: entry point and a tag
    std::string bytes;
};

std::vector<Seed> seeds_for(const Target& t);

// Writes the seeds of every target into `dir`; false if a file cannot be written.
bool write_seeds(const std::vector<Target>& targets, const std::string& dir);

}  // namespace vexal::fuzz
