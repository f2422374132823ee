// Writes everything that lists the library's functions from the catalog:
//   src/vexal.map        the linker's export list
//   sql/declare.sql      one DECLARE EXTERNAL FUNCTION per SQL function
//   sql/declare_compact.sql  the same with texts of at most 255 characters
//   sql/drop.sql         drops what is ours, reports the rest
//   sql/upgrade.sql      declares what a database lacks, re-points what is ours, reports the rest
//   sql/examples.sql     every catalog example as a query (run by the tests)
//   sql/nulls.sql        every function called with NULL arguments, and what the reference says of it
//   docs/functions.md    the function reference
//   docs/overview.md     one page of names by family
//   src/frame/entries.h  the C prototype of every entry point, checked against its definition
//   udr/thunks.inc       the UDR module's table of the functions it serves
//   sql/create_udr.sql   CREATE FUNCTION ... ENGINE UDR for each of them (and the compact variant)
// Usage: gen_catalog <output root>
#include "frame/catalog.h"
#include "tools/gen_common.h"
#include "tools/null_probe.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vexal::catalog;

namespace {

bool write(const std::string& path, const std::string& text) {
    std::ofstream f(path, std::ios::binary);
    f << text;
    if (!f) {
        std::cerr << "cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: gen_catalog <output root>\n";
        return 2;
    }
    const std::string root = argv[1];
    const char* banner = "-- Generated from the catalog by tools/gen_catalog; do not edit.\n";

    std::ostringstream map, ex, ex_udr;
    map << "/* Generated from the catalog by tools/gen_catalog; do not edit. */\n{\n  global:\n";
    ex << banner << "-- Every catalog example, one query a line, with the result it must give.\n"
       << "SET LIST ON;\n";
    ex_udr << banner << "-- The catalog examples of the functions the UDR module serves.\n"
           << "SET LIST ON;\n";
    std::string error;
    const std::map<std::string, std::string> nulls = null_rules(&error);
    std::ostringstream null_calls;
    null_calls << banner << "-- Every function with NULL arguments, and whether the reference says the result is NULL.\n"
               << "SET LIST ON;\n";
    int count = 0;
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            map << "    " << r.entry << ";\n";
            if (!declared(r)) continue;
            ++count;
            if (r.example && *r.example) {
                std::ostringstream one;
                one << "-- expect: " << r.example_result << "\n"
                    << "SELECT " << r.example << " AS r FROM rdb$database;\n";
                ex << one.str();
                if (udr_covered(r)) ex_udr << one.str();
            }
            const std::size_t n = split_args(r.args).size() - (r.shape == Shape::BlobResult ? 1 : 0);
            const auto rule = nulls.find(r.entry);
            if (n > 0 && rule != nulls.end()) {
                const bool null = rule->second.find("NULL in gives NULL") != std::string::npos;
                std::string args;
                for (std::size_t i = 0; i < n; ++i) args += i ? ", NULL" : "NULL";
                null_calls << "-- expect: " << (null ? "is NULL" : "a value") << "\n"
                           << "SELECT IIF(" << sql_name(r) << "(" << args << ") IS NULL, 'is NULL', 'a value') AS r "
                           << "FROM rdb$database;\n";
            }
        }
    }
    map << "  local:\n    *;\n};\n";

    std::string doc, overview;
    if (!write_reference(nulls, &doc, &overview, &error)) {
        std::cerr << error;
        return 1;
    }
    bool ok = write(root + "/src/vexal.map", map.str()) && write(root + "/sql/declare.sql", declare_script(0)) &&
              write(root + "/sql/declare_compact.sql", declare_script(kCompactText)) &&
              write(root + "/sql/drop.sql", drop_script()) && write(root + "/sql/upgrade.sql", upgrade_script()) && write(root + "/sql/examples.sql", ex.str()) &&
              write(root + "/sql/examples_udr.sql", ex_udr.str()) &&
              write(root + "/sql/nulls.sql", null_calls.str()) &&
              write(root + "/docs/functions.md", doc) &&
              write(root + "/docs/overview.md", overview) &&
              write(root + "/src/frame/entries.h", c_prototypes()) &&
              write(root + "/udr/thunks.inc", udr_thunks()) && write(root + "/sql/create_udr.sql", udr_create(0)) &&
              write(root + "/sql/create_udr_compact.sql", udr_create(kUdrCompactText));
    if (ok) std::printf("%d SQL functions\n", count);
    return ok ? 0 : 1;
}
