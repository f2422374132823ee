#include "frame/catalog.h"

#include "frame/ascii.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace vexal::catalog {

namespace {

// Lower case, sorted. Firebird 3 reserved words, the keywords that parse as something other than
// a function call (measured: week, space, millisecond, weekday, yearday), and the built-in
// functions, aggregates and window functions.
constexpr std::string_view kTaken[] = {
    "abs", "acos", "acosh", "add", "admin", "all", "alter", "and", "any", "as", "ascii_char",
    "ascii_val", "asin", "asinh", "at", "atan", "atan2", "atanh", "avg", "begin", "between",
    "bigint", "bin_and", "bin_not", "bin_or", "bin_shl", "bin_shr", "bin_xor", "bit_length", "blob",
    "boolean", "both", "by", "case", "cast", "ceil", "ceiling", "char", "char_length",
    "char_to_uuid", "character", "character_length", "check", "close", "coalesce", "collate",
    "column", "commit", "connect", "constraint", "corr", "cos", "cosh", "cot", "count", "covar_pop",
    "covar_samp", "create", "cross", "current", "current_connection", "current_date",
    "current_role", "current_time", "current_timestamp", "current_transaction", "current_user",
    "cursor", "date", "dateadd", "datediff", "day", "dec", "decimal", "declare", "decode",
    "default", "delete", "deleting", "dense_rank", "deterministic", "disconnect", "distinct",
    "double", "drop", "else", "end", "escape", "execute", "exists", "exp", "external", "extract",
    "false", "fetch", "filter", "first_value", "float", "floor", "for", "foreign", "from", "full",
    "function", "gdscode", "gen_id", "gen_uuid", "global", "grant", "group", "hash", "having",
    "hour", "iif", "in", "index", "inner", "insensitive", "insert", "inserting", "int", "integer",
    "into", "is", "join", "lag", "last_value", "lead", "leading", "left", "like", "list", "ln",
    "log", "log10", "long", "lower", "lpad", "max", "maxvalue", "merge", "millisecond", "min",
    "minute", "minvalue", "mod", "month", "national", "natural", "nchar", "no", "not",
    "nth_value", "null", "nullif", "numeric", "octet_length", "of", "offset", "on", "only", "open",
    "or", "order", "outer", "over", "overlay", "parameter", "pi", "plan", "position", "post_event",
    "power", "precision", "primary", "procedure", "rand", "rank", "real", "record_version",
    "recreate", "recursive", "references", "regr_avgx", "regr_avgy", "regr_count",
    "regr_intercept", "regr_r2", "regr_slope", "regr_sxx", "regr_sxy", "regr_syy", "release",
    "replace", "return", "returning_values", "returns", "reverse", "revoke", "right", "rollback",
    "round", "row", "row_count", "row_number", "rows", "rpad", "savepoint", "scroll", "second",
    "select", "sensitive", "set", "sign", "similar", "sin", "sinh", "smallint", "some", "space",
    "sqlcode", "sqlstate", "sqrt", "start", "stddev_pop", "stddev_samp", "substring", "sum",
    "table", "tan", "tanh", "then", "time", "timestamp", "to", "trailing", "trigger", "trim",
    "true", "trunc", "union", "unique", "unknown", "update", "updating", "upper", "user", "using",
    "uuid_to_char", "value", "values", "var_pop", "var_samp", "varchar", "variable", "varying",
    "view", "week", "weekday", "when", "where", "while", "with", "year", "yearday",
};

}  // namespace

bool name_is_taken(const char* name) {
    std::string lower;
    for (const char* p = name; *p; ++p) lower += static_cast<char>(ascii::to_lower(static_cast<unsigned char>(*p)));
    return std::binary_search(std::begin(kTaken), std::end(kTaken), std::string_view(lower));
}

// Cuts at commas outside parentheses, so "integer, decimal(10,2)" yields "integer" and
// "decimal(10,2)". Parentheses are expected to balance, since a comma separates only at depth 0.
// Empty text gives an empty vector.
std::vector<std::string> split_args(const std::string& args) {
    std::vector<std::string> out;
    std::string cur;
    int depth = 0;
    auto flush = [&] {
        const std::size_t b = cur.find_first_not_of(" \t");
        // Trims blanks and tabs at both ends; a piece with nothing else in it is dropped, not
        // stored as an empty string.
        if (b != std::string::npos) out.push_back(cur.substr(b, cur.find_last_not_of(" \t") - b + 1));
        cur.clear();
    };
    for (char c : args) {
        if (c == '(') ++depth;
        if (c == ')') --depth;
        if (c == ',' && depth == 0) flush();
        else cur += c;
    }
    // No comma follows the last argument, so it has to be flushed here.
    flush();
    return out;
}

std::string sql_name(const Row& row) {
    // An explicit name is returned as it stands, without being checked against kTaken.
    if (row.sql_name != nullptr) return row.sql_name;
    // The entry "week" becomes "vx_week", while "dayofmonth" is not in the table and keeps its
    // name.
    if (name_is_taken(row.entry)) return std::string("vx_") + row.entry;
    return row.entry;
}

const Params* params_of(const Section& s, const Row& r) {
    for (const Params& p : s.params) {
        if (std::string_view(p.entry) == r.entry) return &p;
    }
    return nullptr;
}

std::vector<std::string> param_names(const Section& s, const Row& r) {
    const Params* p = params_of(s, r);
    return p != nullptr ? split_args(p->names) : std::vector<std::string>{};
}

std::vector<std::string> param_problems() {
    std::vector<std::string> out;
    // A parameter name is a plain lower-case identifier that is no reserved word.
    auto sound = [](const std::string& n) {
        if (n.empty() || !ascii::is_lower(static_cast<unsigned char>(n[0]))) return false;
        for (char c : n) {
            const auto u = static_cast<unsigned char>(c);
            if (!ascii::is_lower(u) && !ascii::is_digit(u) && c != '_') return false;
        }
        return !name_is_taken(n.c_str());
    };
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (!declared(r)) continue;
            int entries = 0;
            for (const Params& p : s.params) entries += std::string_view(p.entry) == r.entry;
            if (entries != 1) {
                out.push_back(std::string(r.entry) + ": " + std::to_string(entries) + " entries in the parameter table of " +
                              s.family);
                continue;
            }
            const std::vector<std::string> names = param_names(s, r);
            if (names.size() != split_args(r.args).size())
                out.push_back(std::string(r.entry) + ": " + std::to_string(names.size()) + " parameter names for " +
                              std::to_string(split_args(r.args).size()) + " arguments");
            for (std::size_t i = 0; i < names.size(); ++i) {
                if (!sound(names[i])) out.push_back(std::string(r.entry) + ": unusable parameter name '" + names[i] + "'");
                for (std::size_t j = 0; j < i; ++j) {
                    if (names[j] == names[i]) out.push_back(std::string(r.entry) + ": parameter '" + names[i] + "' twice");
                }
            }
        }
        for (const Params& p : s.params) {
            bool found = false;
            for (const Row& r : s.rows) found = found || (declared(r) && std::string_view(p.entry) == r.entry);
            if (!found) out.push_back(std::string(p.entry) + ": in the parameter table of " + s.family + " but no function");
        }
    }
    return out;
}

}  // namespace vexal::catalog
