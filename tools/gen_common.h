// What the generators share: the catalog's sections and the reading of its SQL type texts.
#pragma once

#include "frame/catalog.h"

#include <map>
#include <string>
#include <vector>

namespace vexal::catalog {

// The version the generated scripts declare, from the build (CMake's project version).
inline constexpr const char* kVersion = VEXAL_VERSION;

// An SQL string literal's body: quotes doubled.
inline std::string quoted(const std::string& s) {
    std::string out;
    for (char c : s) {
        out += c;
        if (c == '\'') out += '\'';
    }
    return out;
}

// What a declared function's description (COMMENT ON) says: its summary and the vexal version
// that declared it, so SQL can tell which vexal a database holds.
inline std::string description(const Row& r) { return std::string(r.summary) + " [vexal " + kVersion + "]"; }

// A CSTRING type held to `most` characters (0: as declared); other types as they are.
std::string held(const std::string& sql, long most);
// The SQL type's leading word(s): "CSTRING(16) CHARACTER SET ASCII" -> "CSTRING".
std::string base_type(const std::string& sql);
// The pointer an argument of this SQL type arrives as ("const ISC_LONG*"), and what a row's entry
// point returns ("ISC_LONG*", "BLOBCALLBACK", "double" by value).
std::string c_arg(const std::string& sql);
std::string c_result(const Row& r);
// docs/functions.md and docs/overview.md, with the SQL NULL column of each entry point given;
// false (and the reasons in *error) when the reference's own tables name what is not there.
bool write_reference(const std::map<std::string, std::string>& null_rules, std::string* doc,
                     std::string* overview, std::string* error);

// The C prototype of a row's entry point, from its SQL types.
std::string c_prototypes();
// The longest text of the compact declarations, as ib_udf declares its strings.
inline constexpr long kCompactText = 255;

// The DECLARE EXTERNAL FUNCTION statement of a row under the given SQL name, entry point and
// module; with `most` (not 0), every text argument and result is declared at most that long.
std::string declaration(const Row& r, long most, const std::string& name, const std::string& entry,
                        const std::string& module);
// The functions the UDR module serves: every declared one.
bool udr_covered(const Row& r);
// The UDR module's function table and its CREATE FUNCTION script.
std::string udr_thunks();
// The longest text of the compact routines (create_udr_compact.sql), in bytes: held to it, every
// routine costs less than its UDF on Firebird 3 and on Firebird 4 (docs/performance.md).
inline constexpr long kUdrCompactText = 8191;
// With `most` (not 0), every text declared at most that many bytes (create_udr_compact.sql).
std::string udr_create(long most);

// declare.sql (declare_compact.sql with `most`), upgrade.sql and drop.sql.
std::string declare_script(long most);
std::string upgrade_script();
std::string drop_script();

}  // namespace vexal::catalog
