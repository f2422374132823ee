// C prototypes of the entry points, and the UDR module's function table, from the catalog's SQL
// types.
#include "tools/gen_common.h"

#include <sstream>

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

namespace {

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

// CSTRING(n) becomes VARCHAR(n), held to 8191 bytes. A routine's every call costs in proportion
// to its declared text sizes (measured in Firebird 3, right(s, 5) over 300,000 rows: 0.5 s
// declared 255, 1.8 s declared 8191, 5.0 s declared 32750, against 3 s for the UDF under the
// default configuration), and from 32760 bytes on four times more again.
std::string udr_type(const std::string& sql) {
    if (base_type(sql) != "CSTRING") return sql;
    const std::size_t close = sql.find(')');
    const long n = std::stol(sql.substr(8, close - 8));
    const long most = sql.find("UTF8") != std::string::npos ? 8191 / 4 : 8191;
    return "VARCHAR(" + std::to_string(n < most ? n : most) + sql.substr(close);
}

}  // namespace

// The UDR module covers every function over plain values: not the blob functions.
bool udr_covered(const Row& r) {
    if (!declared(r) || r.shape == Shape::BlobResult) return false;
    for (const std::string& a : split_args(r.args)) {
        if (base_type(a) == "BLOB") return false;
    }
    return true;
}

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

std::string udr_thunks() {
    std::ostringstream o;
    o << "// Generated from the catalog by tools/gen_catalog; do not edit.\n"
      << "// VEXAL_UDR(entry, arguments, result, shape, call): one line per function the UDR module serves.\n";
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (!udr_covered(r)) continue;
            const std::vector<std::string> args = split_args(r.args);
            o << "VEXAL_UDR(" << r.entry << ", \"" << r.args << "\", \"" << r.result << "\", "
              << (r.shape == Shape::ByValue ? "by_value" : r.shape == Shape::NoFree ? "no_free" : "free_it") << ", "
              << r.entry << "(";
            for (std::size_t i = 0; i < args.size(); ++i) {
                if (r.shape == Shape::NoFree) o << (i ? ", " : "") << "const_cast<void*>(a[" << i << "])";
                else o << (i ? ", " : "") << "static_cast<" << c_arg(args[i]) << ">(a[" << i << "])";
            }
            o << "))\n";
        }
    }
    return o.str();
}

std::string udr_create() {
    std::ostringstream o;
    o << "-- Generated from the catalog by tools/gen_catalog; do not edit.\n"
      << "-- The vexal functions as UDR routines of the module libvexal_udr.so (Firebird 3, 4 and 5).\n"
      << "-- Not for a database that declares them as UDFs: the names are the same.\n\n";
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (!udr_covered(r)) continue;
            const std::vector<std::string> args = split_args(r.args);
            o << "CREATE OR ALTER FUNCTION " << sql_name(r) << " (";
            for (std::size_t i = 0; i < args.size(); ++i) o << (i ? ", " : "") << "a" << i << " " << udr_type(args[i]);
            o << ")\n  RETURNS " << udr_type(r.result) << "\n  EXTERNAL NAME 'vexal_udr!" << r.entry
              << "' ENGINE UDR;\n";
        }
    }
    o << "COMMIT;\n";
    return o.str();
}

std::string declaration(const Row& r, long most, const std::string& name, const std::string& entry,
                        const std::string& module) {
    std::ostringstream o;
    std::vector<std::string> args = split_args(r.args);
    o << "DECLARE EXTERNAL FUNCTION " << name << "\n";
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A BLOB's NULL travels in its record; NULL on a BLOB argument is not allowed.
        bool blob = args[i] == "BLOB";
        o << "  " << held(args[i], most) << (r.no_null_keyword || blob ? "" : " NULL")
          << (i + 1 < args.size() ? ",\n" : "\n");
    }
    switch (r.shape) {
    case Shape::FreeIt: o << "  RETURNS " << held(r.result, most) << " FREE_IT\n"; break;
    case Shape::ByValue: o << "  RETURNS " << r.result << " BY VALUE\n"; break;
    case Shape::NoFree: o << "  RETURNS " << held(r.result, most) << "\n"; break;
    case Shape::BlobResult: o << "  RETURNS PARAMETER " << args.size() << "\n"; break;
    default: break;
    }
    o << "  ENTRY_POINT '" << entry << "' MODULE_NAME '" << module << "';\n";
    return o.str();
}

}  // namespace vexal::catalog
