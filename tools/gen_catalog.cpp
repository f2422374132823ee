// Writes everything that lists the library's functions from the catalog:
//   src/vexal.map        the linker's export list
//   sql/declare.sql      one DECLARE EXTERNAL FUNCTION per SQL function
//   sql/declare_compact.sql  the same with texts of at most 255 characters
//   sql/drop.sql         drops what is ours, reports the rest
//   sql/upgrade.sql      declares what a database lacks, re-points what is ours, reports the rest
//   sql/examples.sql     every catalog example as a query (run by the tests)
//   docs/functions.md    the function reference
//   docs/overview.md     one page of names by family
//   src/frame/entries.h  the C prototype of every entry point, checked against its definition
//   udr/thunks.inc       the UDR module's table of the functions it serves
//   sql/create_udr.sql   CREATE FUNCTION ... ENGINE UDR for each of them
// Usage: gen_catalog <output root>
#include "frame/catalog.h"
#include "tools/gen_common.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

using namespace vexal::catalog;

namespace {

// What SQL NULL does, from the result shape; the summary tells any further NULL answers.
const char* null_rule(const Row& r) {
    switch (r.shape) {
    case Shape::ByValue: return "never NULL";
    case Shape::NoFree: return "NULL exactly when its argument is";
    case Shape::BlobResult: return "NULL blob in gives NULL";
    default: return r.args[0] ? "NULL in gives NULL" : "never NULL";
    }
}

std::string escape_md(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '|') out += "\\|";
        else out += c;
    }
    return out;
}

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

    std::ostringstream map, ex, ex_udr, doc, overview;
    map << "/* Generated from the catalog by tools/gen_catalog; do not edit. */\n{\n  global:\n";
    ex << banner << "-- Every catalog example, one query a line, with the result it must give.\n"
       << "SET LIST ON;\n";
    ex_udr << banner << "-- The catalog examples of the functions the UDR module serves.\n"
           << "SET LIST ON;\n";
    doc << "# vexal function reference\n\n"
        << "Generated from the catalog by `tools/gen_catalog`; do not edit.\n\n"
        << "Every argument is declared with the `NULL` keyword: SQL NULL in gives SQL NULL out "
           "unless the summary says otherwise.\n";

    overview << "# vexal functions by family\n\n"
             << "Generated from the catalog by `tools/gen_catalog`; do not edit. Each function with its\n"
             << "declaration, NULL behaviour and an example is in [functions.md](functions.md).\n";
    int count = 0;
    for (const Section& s : sections()) {
        bool heading = false;
        int in_family = 0;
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
            if (!heading) {
                doc << "\n## " << s.family << "\n\n"
                    << "| SQL name | arguments | result | SQL NULL | what it does | example | gives |\n"
                    << "|---|---|---|---|---|---|---|\n";
                overview << "\n## " << s.family << "\n\n";
                heading = true;
            }
            doc << "| `" << sql_name(r) << "` | " << escape_md(r.args) << " | "
                << escape_md(r.shape == Shape::BlobResult ? "BLOB" : r.result) << " | " << null_rule(r) << " | "
                << escape_md(r.summary) << " | `" << escape_md(r.example ? r.example : "")
                << "` | `" << escape_md(r.example_result ? r.example_result : "") << "` |\n";
            overview << (in_family++ ? ", " : "") << "`" << sql_name(r) << "`";
        }
        if (heading) overview << " (" << in_family << ")\n";
    }
    map << "  local:\n    *;\n};\n";

    bool ok = write(root + "/src/vexal.map", map.str()) && write(root + "/sql/declare.sql", declare_script(0)) &&
              write(root + "/sql/declare_compact.sql", declare_script(kCompactText)) &&
              write(root + "/sql/drop.sql", drop_script()) && write(root + "/sql/upgrade.sql", upgrade_script()) && write(root + "/sql/examples.sql", ex.str()) &&
              write(root + "/sql/examples_udr.sql", ex_udr.str()) &&
              write(root + "/docs/functions.md", doc.str()) &&
              write(root + "/docs/overview.md", overview.str()) &&
              write(root + "/src/frame/entries.h", c_prototypes()) &&
              write(root + "/udr/thunks.inc", udr_thunks()) && write(root + "/sql/create_udr.sql", udr_create());
    if (ok) std::printf("%d SQL functions\n", count);
    return ok ? 0 : 1;
}
