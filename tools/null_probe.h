// The reference's "SQL NULL" column of every declared function, found by calling it.
#pragma once

#include <map>
#include <string>

namespace vexal::catalog {

// Entry point -> what SQL NULL arguments do to it. Calls every declared function of this
// program (which links the library's objects and exports them with -rdynamic); a function it
// cannot find or call is reported in *error.
std::map<std::string, std::string> null_rules(std::string* error);

}  // namespace vexal::catalog
