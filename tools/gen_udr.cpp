// The UDR module's function table (udr/thunks.inc) and its CREATE FUNCTION scripts
// (sql/create_udr.sql, sql/create_udr_compact.sql), from the catalog's SQL types.
#include "tools/gen_common.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace vexal::catalog {

// The functions the UDR module serves: every declared one.
bool udr_covered(const Row& r) { return declared(r); }

namespace {

// A VARCHAR holds at most 32765 bytes: the longest text a routine can declare.
constexpr long kUdrText = 32765;
// The bytes all texts of one routine may declare together. The engine clears and copies a
// routine's messages whole on every call, so its cost grows with the declared bytes, about 25 ns
// a row per KiB on Firebird 3 (docs/performance.md, UDR texts). Within this budget a routine costs
// less on Firebird 3 than the function as a UDF under the default configuration: one with up to
// three texts declares each as long as a VARCHAR goes, one with more shares the budget among them.
constexpr long kUdrTextBudget = 98304;

// A routine's parameters: the SQL arguments less the output blob, which it returns instead.
std::vector<std::string> udr_args(const Row& r) {
    std::vector<std::string> args = split_args(r.args);
    if (r.shape == Shape::BlobResult) args.pop_back();
    return args;
}

// The declared length of a CSTRING type in bytes (0 for another type).
long text_bytes(const std::string& sql) {
    if (base_type(sql) != "CSTRING") return 0;
    const long n = std::stol(sql.substr(8));
    return std::min(kUdrText, sql.find("UTF8") != std::string::npos ? 4 * n : n);
}

// The most bytes each text of the routine declares: the budget shared among its texts, a text
// declared shorter than its share leaving the rest to the others. `most` (not 0) holds them to
// that many bytes as well.
long udr_text_bytes(const Row& r, long most) {
    std::vector<long> texts;
    for (const std::string& a : udr_args(r)) {
        if (const long n = text_bytes(a)) texts.push_back(n);
    }
    if (r.shape != Shape::BlobResult) {
        if (const long n = text_bytes(r.result)) texts.push_back(n);
    }
    std::sort(texts.begin(), texts.end());
    long budget = kUdrTextBudget, cap = kUdrText;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        cap = std::min(kUdrText, budget / static_cast<long>(texts.size() - i));
        if (texts[i] > cap) break;
        budget -= texts[i];
    }
    return most != 0 ? std::min(cap, most) : cap;
}

// CSTRING(n) CHARACTER SET x becomes VARCHAR(n) CHARACTER SET x, held to `bytes` bytes.
std::string udr_type(const std::string& sql, long bytes) {
    if (base_type(sql) != "CSTRING") return sql;
    const std::size_t close = sql.find(')');
    const long n = std::stol(sql.substr(8, close - 8));
    const long chars = sql.find("UTF8") != std::string::npos ? bytes / 4 : bytes;
    return "VARCHAR(" + std::to_string(std::min(n, chars)) + sql.substr(close);
}

struct UdrTypes {
    std::vector<std::string> args;
    std::string result;
};

UdrTypes udr_types(const Row& r, long most) {
    const long bytes = udr_text_bytes(r, most);
    UdrTypes t;
    for (const std::string& a : udr_args(r)) t.args.push_back(udr_type(a, bytes));
    t.result = r.shape == Shape::BlobResult ? "BLOB" : udr_type(r.result, bytes);
    return t;
}

std::string joined(const std::vector<std::string>& v) {
    std::string out;
    for (const std::string& x : v) out += (out.empty() ? "" : ", ") + x;
    return out;
}

// The CREATE FUNCTION statement of a row's routine.
std::string udr_statement(const Section& s, const Row& r, long most) {
    const UdrTypes t = udr_types(r, most);
    const std::vector<std::string> names = param_names(s, r);
    const Params* p = params_of(s, r);
    std::ostringstream o;
    o << "CREATE OR ALTER FUNCTION " << sql_name(r) << " (";
    for (std::size_t i = 0; i < t.args.size(); ++i) o << (i ? ", " : "") << names.at(i) << " " << t.args[i];
    o << ")\n  RETURNS " << t.result << (p->deterministic ? " DETERMINISTIC" : "") << "\n  EXTERNAL NAME 'vexal_udr!"
      << r.entry << "' ENGINE UDR;\n";
    return o.str();
}

std::string c_string(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\n') out += "\\n";
        else if (c == '"' || c == '\\') out += std::string("\\") + c;
        else out += c;
    }
    return out + "\"";
}

// The generated files name every parameter: a table that lacks some stops the generator.
void require_params() {
    const std::vector<std::string> problems = param_problems();
    if (problems.empty()) return;
    for (const std::string& p : problems) std::cerr << "gen_catalog: " << p << "\n";
    std::exit(1);
}

const char* udr_kind(const Row& r) {
    switch (r.shape) {
    case Shape::ByValue: return "by_value";
    case Shape::NoFree: return "no_free";
    case Shape::BlobResult: return "blob";
    default: return "free_it";
    }
}

}  // namespace

std::string udr_thunks() {
    require_params();
    std::ostringstream o;
    o << "// Generated from the catalog by tools/gen_catalog; do not edit.\n"
      << "// VEXAL_UDR(entry, shape, parameter types, result type, the same in the compact declaration,\n"
      << "// CREATE FUNCTION statement, call): one line per function the UDR module serves. The types are\n"
      << "// those create_udr.sql and create_udr_compact.sql declare; a routine declared otherwise is\n"
      << "// refused with that statement.\n";
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (!udr_covered(r)) continue;
            const std::vector<std::string> args = split_args(r.args);
            const UdrTypes full = udr_types(r, 0), compact = udr_types(r, kUdrCompactText);
            o << "VEXAL_UDR(" << r.entry << ", " << udr_kind(r) << ", " << c_string(joined(full.args)) << ", "
              << c_string(full.result) << ",\n          " << c_string(joined(compact.args)) << ", "
              << c_string(compact.result) << ",\n          " << c_string(udr_statement(s, r, 0)) << ",\n          "
              << r.entry << "(";
            for (std::size_t i = 0; i < args.size(); ++i) {
                o << (i ? ", " : "");
                if (r.shape == Shape::NoFree) o << "const_cast<void*>(a[" << i << "])";
                else if (base_type(args[i]) == "BLOB") o << "static_cast<BLOBCALLBACK>(const_cast<void*>(a[" << i << "]))";
                else o << "static_cast<" << c_arg(args[i]) << ">(a[" << i << "])";
            }
            o << "))\n";
        }
    }
    return o.str();
}

std::string udr_create(long most) {
    require_params();
    std::ostringstream o;
    o << "-- Generated from the catalog by tools/gen_catalog; do not edit.\n"
      << "-- The vexal functions as UDR routines of the module libvexal_udr.so (Firebird 3, 4 and 5), each\n"
      << "-- callable by every user (GRANT ... TO PUBLIC; revoke it to allow fewer) and described.\n";
    if (most != 0) {
        o << "-- The compact variant: every text at most " << most << " bytes, a longer one an error. Each call\n"
          << "-- costs less than the UDF's on Firebird 3 and 4 (docs/performance.md, UDR texts).\n";
    } else {
        o << "-- Texts as long as a routine can take them: up to 32765 bytes, less where a routine has more\n"
          << "-- than three (docs/performance.md, UDR texts).\n";
    }
    o << "-- Not for a database that declares them as UDFs: the names are the same.\n\n";
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (!udr_covered(r)) continue;
            o << udr_statement(s, r, most) << "GRANT EXECUTE ON FUNCTION " << sql_name(r) << " TO PUBLIC;\n"
              << "COMMENT ON FUNCTION " << sql_name(r) << " IS '" << quoted(description(r)) << "';\n";
        }
    }
    o << "COMMIT;\n";
    return o.str();
}

}  // namespace vexal::catalog
