// Writes everything that lists the library's functions from the catalog:
//   src/vexal.map        the linker's export list
//   sql/declare.sql      one DECLARE EXTERNAL FUNCTION per SQL function
//   sql/declare_compact.sql  the same with texts of at most 255 characters
//   sql/drop.sql         the matching DROP EXTERNAL FUNCTION statements
//   sql/upgrade.sql      declares what an existing database lacks, re-points the rest
//   sql/examples.sql     every catalog example as a query (run by the tests)
//   sql/nulls.sql        every function called with NULL arguments, and what the reference says of it
//   docs/functions.md    the function reference
//   docs/overview.md     one page of names by family
//   src/frame/entries.h  the C prototype of every entry point, checked against its definition
//   udr/thunks.inc       the UDR module's table of the functions it serves
//   sql/create_udr.sql   CREATE FUNCTION ... ENGINE UDR for each of them
// Usage: gen_catalog <output root>
#include "frame/catalog.h"
#include "tools/gen_common.h"
#include "tools/null_probe.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace vexal::catalog;

namespace {

// An SQL string literal's body: quotes doubled.
std::string quoted(const std::string& s) {
    std::string out;
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out;
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Declares the function when the database lacks it, else points it at this module's entry point.
std::string upgrade_step(const Row& r) {
    std::string decl = declaration(r, 0, sql_name(r), r.entry, "vexal");
    decl.resize(decl.size() - 2);  // the semicolon and the newline
    const std::string alter = "ALTER EXTERNAL FUNCTION " + sql_name(r) + " ENTRY_POINT '" + r.entry +
                              "' MODULE_NAME 'vexal'";
    std::ostringstream o;
    o << "EXECUTE BLOCK AS BEGIN\n"
      << "  IF (EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = '" << upper(sql_name(r))
      << "')) THEN\n"
      << "    EXECUTE STATEMENT '" << quoted(alter) << "';\n"
      << "  ELSE\n"
      << "    EXECUTE STATEMENT '" << quoted(decl) << "';\n"
      << "END^\n";
    return o.str();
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

    std::ostringstream map, decl, compact, drop, ex, ex_udr, upgrade;
    map << "/* Generated from the catalog by tools/gen_catalog; do not edit. */\n{\n  global:\n";
    decl << banner << "-- Declares every vexal function. The library must sit in a folder that\n"
         << "-- UdfAccess in firebird.conf allows.\n\n";
    compact << banner << "-- The compact variant: every text argument and result declared at most " << kCompactText
            << " characters.\n"
            << "-- A row costs less (the engine moves every declared byte), a longer text is an error.\n\n";
    drop << banner << "\n";
    upgrade << banner << "-- Brings a database that holds an earlier vexal up to this one: declares the functions\n"
            << "-- it lacks and points the existing ones at this module. Safe to run more than once.\n"
            << "SET TERM ^;\n";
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
            decl << declaration(r, 0, sql_name(r), r.entry, "vexal") << "\n";
            compact << declaration(r, kCompactText, sql_name(r), r.entry, "vexal") << "\n";
            drop << "DROP EXTERNAL FUNCTION " << sql_name(r) << ";\n";
            upgrade << upgrade_step(r);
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
    decl << "COMMIT;\n";
    compact << "COMMIT;\n";
    upgrade << "SET TERM ;^\nCOMMIT;\n";
    drop << "COMMIT;\n";

    std::string doc, overview;
    if (!write_reference(nulls, &doc, &overview, &error)) {
        std::cerr << error;
        return 1;
    }
    bool ok = write(root + "/src/vexal.map", map.str()) && write(root + "/sql/declare.sql", decl.str()) &&
              write(root + "/sql/declare_compact.sql", compact.str()) &&
              write(root + "/sql/drop.sql", drop.str()) &&
              write(root + "/sql/upgrade.sql", upgrade.str()) && write(root + "/sql/examples.sql", ex.str()) &&
              write(root + "/sql/examples_udr.sql", ex_udr.str()) &&
              write(root + "/sql/nulls.sql", null_calls.str()) &&
              write(root + "/docs/functions.md", doc) &&
              write(root + "/docs/overview.md", overview) &&
              write(root + "/src/frame/entries.h", c_prototypes()) &&
              write(root + "/udr/thunks.inc", udr_thunks()) && write(root + "/sql/create_udr.sql", udr_create());
    if (ok) std::printf("%d SQL functions\n", count);
    return ok ? 0 : 1;
}
