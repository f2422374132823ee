// src/frame/entries.h: the C declaration of every exported symbol, from the catalog.
#include "tools/gen_common.h"

#include <sstream>

namespace vexal::catalog {

std::string c_prototypes() {
    std::ostringstream o;
    o << "// Generated from the catalog by tools/gen_catalog; do not edit.\n"
      << "// The C declaration of every exported symbol: each SQL function's entry point from its SQL\n"
      << "// declaration, then the helper routines and the data. The code that defines them and every\n"
      << "// caller include it, so a definition whose types differ does not compile. (getrandom is also a\n"
      << "// C library function of <sys/random.h>: a file that includes both does not compile either,\n"
      << "// which keeps the two apart.)\n"
      << "#pragma once\n\n#include <ibase.h>\n\n#include <cstdint>\n\n"
      << "struct tm;\nnamespace vexal::uuid {\nstruct Record;\n}\n\nextern \"C\" {\n"
      << "struct MD5_CTX;\n\n";
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (!declared(r)) continue;
            o << c_result(r) << " " << r.entry << "(";
            const std::vector<std::string> args = split_args(r.args);
            // A function that hands its argument back takes it whatever its type.
            for (std::size_t i = 0; i < args.size(); ++i)
                o << (i ? ", " : "") << (r.shape == Shape::NoFree ? "void*" : c_arg(args[i]));
            o << ");\n";
        }
    }
    o << "\n// Helper routines\n";
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (r.shape == Shape::Routine) o << r.result << " " << r.entry << "(" << r.args << ");\n";
        }
    }
    o << "\n// Data\n";
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (r.shape == Shape::Data) o << "extern " << r.result << " " << r.entry << ";\n";
        }
    }
    o << "}\n";
    return o.str();
}

}  // namespace vexal::catalog
