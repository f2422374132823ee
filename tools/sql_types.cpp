// The catalog's SQL type texts read for the generators: a CSTRING held to a length, a type's
// leading word, and the C types an entry point takes and returns.
#include "tools/gen_common.h"

#include <string>

namespace vexal::catalog {

// A CSTRING type held to `most` characters (0: as declared).
std::string held(const std::string& sql, long most) {
    if (most == 0 || sql.rfind("CSTRING(", 0) != 0) return sql;
    const std::size_t close = sql.find(')');
    const long n = std::stol(sql.substr(8, close - 8));
    return n <= most ? sql : "CSTRING(" + std::to_string(most) + sql.substr(close);
}

// The SQL type's leading word(s): "CSTRING(16) CHARACTER SET ASCII" -> "CSTRING".
std::string base_type(const std::string& sql) {
    for (const char* t : {"DOUBLE PRECISION", "CSTRING", "INTEGER", "SMALLINT", "TIMESTAMP", "DATE", "TIME", "BLOB"}) {
        if (sql.rfind(t, 0) == 0) return t;
    }
    return "";
}

// The pointer an argument of this SQL type arrives as.
std::string c_arg(const std::string& sql) {
    const std::string t = base_type(sql);
    if (t == "INTEGER") return "const ISC_LONG*";
    if (t == "SMALLINT") return "const ISC_SHORT*";
    if (t == "DOUBLE PRECISION") return "const double*";
    if (t == "CSTRING") return "const char*";
    if (t == "TIMESTAMP") return "const ISC_TIMESTAMP*";
    if (t == "DATE") return "const ISC_DATE*";
    if (t == "TIME") return "const ISC_TIME*";
    if (t == "BLOB") return "BLOBCALLBACK";
    return "";
}

// The result type of the entry point.
std::string c_result(const Row& r) {
    if (r.shape == Shape::BlobResult) return "BLOBCALLBACK";
    const std::string t = base_type(r.result);
    if (r.shape == Shape::ByValue) return t == "DOUBLE PRECISION" ? "double" : "ISC_LONG";
    if (r.shape == Shape::NoFree) return "void*";
    if (t == "INTEGER") return "ISC_LONG*";
    if (t == "SMALLINT") return "short*";
    if (t == "DOUBLE PRECISION") return "double*";
    if (t == "CSTRING") return "char*";
    if (t == "TIMESTAMP") return "ISC_TIMESTAMP*";
    if (t == "DATE") return "ISC_DATE*";
    if (t == "TIME") return "ISC_TIME*";
    return "";
}

}  // namespace vexal::catalog
