// Writes the benchmark's call lists from the catalog, so a new function is measured as soon as its
// row exists:
//   <out>/calls.inc    one Google Benchmark per SQL function, with the arguments of its example;
//                      search and text functions also on texts of 16 B to 32 KiB, blob functions
//                      also on a 10 MiB blob (the searches on 1 and 16 MiB as well), each on the
//                      four inputs of bench/inputs.h
//   <out>/engine.tsv   one in-engine variant per SQL function (short and long text for the text
//                      and blob functions): the main argument (the first, or the searched text)
//                      becomes a column of the benchmark table, the others stay as the example
//                      has them; beside each, the same call of its declaration's floor
//   <out>/floors.sql   those floors: each function's declaration again, under the name fl_<name>,
//                      for the benchmark's bench_same, which only returns a zeroed buffer, and
//                      the 1.1.0 declaration of each function of v110.sql under fv_<name> and
//                      the compact declaration of each function of compact.sql under fc_<name>
//   <out>/v110.sql     each function whose text arguments version 1.1.0 declared longer, declared
//                      as it did, under the name v110_<name>
//   <out>/compact.sql  each function with a text longer than the compact declarations allow,
//                      declared again as those declare it, under the name cx_<name>
// Usage: gen_bench <output folder>
#include "tools/gen_common.h"

#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace vexal::catalog;

namespace {

// The benchmark table's text columns: `s` holds up to kShortText characters, `sl` kLongText.
constexpr int kShortText = 24;
constexpr int kLongText = 500;

std::string base_type(const std::string& sql) {
    for (const char* t : {"DOUBLE PRECISION", "CSTRING", "INTEGER", "SMALLINT", "TIMESTAMP", "DATE", "TIME", "BLOB"}) {
        if (sql.rfind(t, 0) == 0) return t;
    }
    return "";
}

int cstring_length(const std::string& sql) {
    return base_type(sql) == "CSTRING" ? std::atoi(sql.c_str() + 8) : 0;
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The call of this function in its example (the example may wrap it: blobsize(blobcat(...))).
std::string example_call(const Row& r) {
    const std::string ex = lower(r.example), name = lower(sql_name(r)) + "(";
    for (std::size_t at = ex.find(name); at != std::string::npos; at = ex.find(name, at + 1)) {
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(ex[at - 1])) || ex[at - 1] == '_')) continue;
        int depth = 0;
        bool quoted = false;
        for (std::size_t i = at + name.size() - 1; i < ex.size(); ++i) {
            if (ex[i] == '\'') quoted = !quoted;
            if (quoted) continue;
            if (ex[i] == '(') ++depth;
            if (ex[i] == ')' && --depth == 0) return std::string(r.example).substr(at, i + 1 - at);
        }
    }
    return "";
}

// The argument texts of the example's call, split at top-level commas (quotes and parentheses
// respected); empty when the example holds no call of this function.
std::vector<std::string> example_args(const Row& r) {
    const std::string call = example_call(r), name = sql_name(r);
    std::vector<std::string> out;
    if (call.empty()) return out;
    std::string inner = call.substr(name.size() + 1, call.size() - name.size() - 2), cur;
    int depth = 0;
    bool quoted = false;
    for (char c : inner) {
        if (c == '\'') quoted = !quoted;
        if (!quoted && c == '(') ++depth;
        if (!quoted && c == ')') --depth;
        if (!quoted && depth == 0 && c == ',') {
            out.push_back(cur);
            cur.clear();
            continue;
        }
        cur += c;
    }
    if (!cur.empty()) out.push_back(cur);
    for (auto& a : out) {
        std::size_t b = a.find_first_not_of(' '), e = a.find_last_not_of(' ');
        a = b == std::string::npos ? "" : a.substr(b, e - b + 1);
    }
    return out;
}

// The text between the first pair of quotes, '' read as one quote; `ok` false if there is none.
std::string quoted_text(const std::string& a, bool& ok) {
    std::size_t b = a.find('\'');
    ok = b != std::string::npos;
    std::string out;
    for (std::size_t i = b + 1; ok && i < a.size(); ++i) {
        if (a[i] == '\'') {
            if (i + 1 < a.size() && a[i + 1] == '\'') {
                out += '\'';
                ++i;
                continue;
            }
            return out;
        }
        out += a[i];
    }
    ok = false;
    return out;
}

std::string c_literal(const std::string& s) {
    std::ostringstream o;
    o << '"';
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') o << '\\' << c;
        else if (c < 32 || c > 126) o << "\\" << std::oct << (c >> 6) << ((c >> 3) & 7) << (c & 7) << std::dec << "\"\"";
        else o << c;
    }
    o << '"';
    return o.str();
}

bool numeric(const std::string& a) {
    if (a.empty()) return false;
    char* end = nullptr;
    std::strtod(a.c_str(), &end);
    return *end == '\0';
}

// A C++ declaration of argument `i` of SQL type `type` holding the example's value `a` (or a
// plain default), and the expression passed to the entry point.
std::pair<std::string, std::string> c_argument(const std::string& type, const std::string& a, int i) {
    const std::string t = base_type(type), v = "a" + std::to_string(i);
    bool ok = false;
    std::string text = quoted_text(a, ok);
    if (t == "INTEGER" || t == "SMALLINT") {
        std::string c = t == "INTEGER" ? "ISC_LONG" : "ISC_SHORT";
        return {c + " " + v + " = " + (numeric(a) ? a : "7") + ";", "&" + v};
    }
    if (t == "DOUBLE PRECISION") return {"double " + v + " = " + (numeric(a) ? a : "2.5") + ";", "&" + v};
    if (t == "CSTRING") return {"const char* " + v + " = " + c_literal(ok ? text : numeric(a) ? a : "Hello World") + ";", v};
    if (t == "TIMESTAMP") return {"ISC_TIMESTAMP " + v + " = ts(" + c_literal(ok ? text : "2007-01-06 12:34:56") + ");", "&" + v};
    if (t == "DATE") return {"ISC_DATE " + v + " = ts(" + c_literal(ok ? text : "2007-01-06") + ").timestamp_date;", "&" + v};
    if (t == "TIME") return {"ISC_TIME " + v + " = ts(" + c_literal("2000-01-01 " + (ok ? text : "12:34:56")) + ").timestamp_time;", "&" + v};
    if (t == "BLOB") return {"BlobSource " + v + "(" + c_literal(ok ? text : "Hello World") + ");", v + ".rec()"};
    return {"", ""};
}

// The argument a benchmark varies: the first, but the searched text where the pattern comes first.
std::size_t varied(const Row& r) {
    for (const char* k : {"strpos", "strsub", "strsubnull", "r_stringcount"}) {
        if (std::string(k) == r.entry) return 1;
    }
    return 0;
}

// Functions whose cost should grow with the text: they also run on texts of 16 B to 32 KiB.
bool grows(const Row& r) {
    static const char* const kNames[] = {"strpos", "substr", "strsub", "stringcount", "wordcount",
                                         "replace", "replacestring", "stripstring", "convertsymbols",
                                         "upper", "reverse", "encryptmd5"};
    for (const char* k : kNames) {
        if (std::string(k) == r.entry) return true;
    }
    return false;
}

// Functions that search their text for a pattern: on each input they look for its pattern.
bool searches(const Row& r) {
    static const char* const kNames[] = {"strpos", "substr", "strsub", "stringcount", "replace", "replacestring",
                                         "blobsubstr", "blobreplacestring"};
    for (const char* k : kNames) {
        if (std::string(k) == r.entry) return true;
    }
    return false;
}

// The case-blind ones (their examples set the flag) look for it in capitals.
bool folds(const Row& r) {
    return std::string(r.entry) == "replacestring" || std::string(r.entry) == "blobreplacestring";
}

std::string gbench(const Section& s, const Row& r, int n) {
    std::vector<std::string> types = split_args(r.args), ex = example_args(r);
    const bool blob_out = r.shape == Shape::BlobResult;
    const std::size_t nargs = types.size() - (blob_out ? 1 : 0), v = varied(r);
    const std::string vt = nargs ? base_type(types[v]) : "";
    std::ostringstream o;
    // size 0: the example's arguments; otherwise the varied argument holds `size` bytes of one of
    // the inputs (bench/inputs.h), and a search looks for that input's pattern in place of the
    // example's (the first other text argument).
    std::size_t pattern = nargs;
    for (std::size_t i = 0; i < nargs && i < ex.size(); ++i) {
        bool ok = false;
        quoted_text(ex[i], ok);
        if (i != v && ok && base_type(types[i]) == "CSTRING") {
            pattern = i;
            break;
        }
    }
    if (!searches(r)) pattern = nargs;
    o << "static void B" << n << "(benchmark::State& st) {\n    const std::size_t size = st.range(0);\n"
      << "    const bench::Sample sample = bench::sample(static_cast<int>(st.range(1)), size, "
      << (folds(r) ? "true" : "false") << ");\n";
    std::string call;
    for (std::size_t i = 0; i < nargs; ++i) {
        auto [decl, pass] = c_argument(types[i], i < ex.size() ? ex[i] : "", static_cast<int>(i));
        o << "    " << decl << "\n";
        if (i == v && vt == "CSTRING") o << "    if (size) a" << i << " = sample.text.c_str();\n";
        if (i == v && vt == "BLOB") o << "    if (size) a" << i << ".assign(sample.text);\n";
        if (i == pattern) o << "    if (size) a" << i << " = sample.pattern.c_str();\n";
        // A function that hands its argument back takes it as void*, whatever the SQL type.
        if (r.shape == Shape::NoFree) pass = "const_cast<void*>(static_cast<const void*>(" + pass + "))";
        call += (i ? ", " : "") + pass;
    }
    if (blob_out) {
        o << "    BlobSink out;\n";
        call += nargs ? ", out.rec()" : "out.rec()";
    }
    o << "    for (auto _ : st) {\n";
    for (std::size_t i = 0; i < nargs; ++i) {
        if (base_type(types[i]) == "BLOB") o << "        a" << i << ".rewind();\n";
    }
    o << "        auto r = " << r.entry << "(" << call << ");\n        benchmark::DoNotOptimize(r);\n";
    if (r.shape == Shape::FreeIt) o << "        std::free(r);\n";
    o << "    }\n    st.SetBytesProcessed(static_cast<int64_t>(st.iterations() * size));\n}\n";
    o << "BENCHMARK(B" << n << ")->Name(\"" << s.family << "/" << sql_name(r) << "\")->Args({0, 0});\n";
    if (vt == "CSTRING" && grows(r))
        o << "BENCHMARK(B" << n << ")->Name(\"growth/" << sql_name(r)
          << "\")->ArgsProduct({{16, 64, 256, 1024, 4096, 16384, 32767}, {0, 1, 2, 3}});\n";
    // Blob functions on 10 MiB; the searches also on 1 and 16 MiB, to show they stay linear.
    if (vt == "BLOB" && base_type(r.result) != "CSTRING")
        o << "BENCHMARK(B" << n << ")->Name(\"blob/" << sql_name(r) << "\")->ArgsProduct({{"
          << (searches(r) ? "1 << 20, 10 << 20, 16 << 20" : "10 << 20") << "}, {0, 1, 2, 3}});\n";
    return o.str() + "\n";
}

// The floor of a function's declaration: its name with the prefix fl_ (at most 31 characters).
std::string floor_name(const Row& r) { return "fl_" + sql_name(r); }

// The function declared as sql/declare_compact.sql declares it, under the name cx_<name>; empty
// when that declaration is the same as the full one.
std::string compact_declaration(const Row& r, const std::string& prefix = "cx_", const char* entry = nullptr,
                                const char* module = "vexal") {
    const std::string name = prefix + sql_name(r);
    const char* e = entry != nullptr ? entry : r.entry;
    const std::string compact = declaration(r, kCompactText, name, e, module);
    return compact == declaration(r, 0, name, e, module) ? "" : compact;
}

// The function as version 1.1.0 declared it, under the name v110_<name>, where this version
// declares a text argument shorter: then every text argument of the string functions, and the
// replacement of blobreplacestring, was CSTRING(32767). Empty for the others.
std::string v110_declaration(const Section& s, const Row& r, const std::string& prefix = "v110_",
                             const char* entry = nullptr, const char* module = "vexal") {
    if (std::string(s.family) != "strings" && std::string(r.entry) != "blobreplacestring") return "";
    std::string args;
    bool shorter = false;
    for (const std::string& a : split_args(r.args)) {
        std::string t = a;
        const int len = cstring_length(a);
        if (len > 0 && len < 32767) {
            t = "CSTRING(32767)" + a.substr(a.find(')') + 1);
            shorter = true;
        }
        args += (args.empty() ? "" : ", ") + t;
    }
    if (!shorter) return "";
    Row old = r;
    old.args = args.c_str();
    return declaration(old, 0, prefix + sql_name(r), entry != nullptr ? entry : r.entry, module);
}

// The in-engine variants of a row: label, SQL expression, input class.
void engine(const Section& s, const Row& r, std::ostream& o) {
    const std::string v110 = v110_declaration(s, r).empty() ? "" : "v110_" + sql_name(r);
    std::vector<std::string> types = split_args(r.args), ex = example_args(r);
    const std::size_t n = types.size() - (r.shape == Shape::BlobResult ? 1 : 0);
    if (ex.size() != n) return;  // an example that is not a plain call: nothing to vary
    const std::size_t v = varied(r);
    auto emit = [&](const std::string& label, const std::string& first, const char* input) {
        std::string call = sql_name(r) + "(";
        for (std::size_t i = 0; i < n; ++i) call += (i ? ", " : "") + (i == v && !first.empty() ? first : ex[i]);
        // Only a result in a buffer has a floor of its own declaration.
        const std::string floor = r.shape == Shape::FreeIt ? floor_name(r) + call.substr(sql_name(r).size()) + ")" : "";
        const std::string compact = compact_declaration(r).empty() ? "" : "cx_" + sql_name(r);
        o << s.family << '\t' << r.entry << '\t' << label << '\t' << call << ")\t" << input << '\t' << floor << '\t'
          << compact << '\t' << v110 << '\n';
    };
    const std::string name = sql_name(r);
    if (n == 0) return emit(name, "", "plain");
    const std::string t = base_type(types[v]);
    if (t == "INTEGER") return emit(name, "i", "plain");
    if (t == "DOUBLE PRECISION") return emit(name, "d", "plain");
    if (t == "TIMESTAMP") return emit(name, "ts", "plain");
    if (t == "DATE") return emit(name, "dt", "plain");
    if (t == "TIME") return emit(name, "tm", "plain");
    if (t == "BLOB") {
        emit(name + " [short]", "CAST(s AS BLOB SUB_TYPE TEXT)", "blob_short");
        return emit(name + " [long]", "CAST(sl AS BLOB SUB_TYPE TEXT)", "blob_long");
    }
    if (t == "CSTRING") {
        const int len = cstring_length(types[v]);
        if (len < kShortText) return emit(name, "", "plain");
        emit(name + " [short]", "s", "plain");
        if (len >= kLongText) emit(name + " [long]", "sl", "plain");
        return;
    }
    emit(name, "", "plain");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: gen_bench <output folder>\n");
        return 2;
    }
    const std::string dir = argv[1];
    std::ostringstream calls, tsv, floors, compact, v110;
    calls << "// Generated by bench/gen_bench from the catalog; do not edit.\n\n";
    tsv << "family\tentry\tlabel\texpression\tinput\tfloor\tcompact\tv110\n";
    int n = 0;
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (!declared(r)) continue;
            calls << gbench(s, r, n++);
            engine(s, r, tsv);
            if (r.shape == Shape::FreeIt) {
                floors << declaration(r, 0, floor_name(r), "bench_same", "bench_floor");
                floors << v110_declaration(s, r, "fv_", "bench_same", "bench_floor");
                floors << compact_declaration(r, "fc_", "bench_same", "bench_floor");
            }
            compact << compact_declaration(r);
            v110 << v110_declaration(s, r);
        }
    }
    // Rewrite only what changed, so that the benchmark is not rebuilt for nothing.
    bool ok = true;
    floors << "COMMIT;\n";
    compact << "COMMIT;\n";
    v110 << "COMMIT;\n";
    for (auto [name, text] : {std::pair{"/calls.inc", calls.str()}, std::pair{"/engine.tsv", tsv.str()},
                              std::pair{"/floors.sql", floors.str()}, std::pair{"/compact.sql", compact.str()},
                              std::pair{"/v110.sql", v110.str()}}) {
        std::ifstream in(dir + name, std::ios::binary);
        std::stringstream old;
        old << in.rdbuf();
        if (old.str() == text) continue;
        std::ofstream out(dir + name, std::ios::binary);
        out << text;
        ok = ok && static_cast<bool>(out);
    }
    return ok ? 0 : 1;
}
