/*
 * Turns catalog rows into callable targets and lets a fuzz input choose among them. load_targets()
 * looks up each symbol, has make_target() parse the row's types, and sorts the result by key;
 * select_targets() narrows that list without changing its order, and pick() depends on the order
 * for its binary search. The call functions at the end build a function type from the number of
 * arguments at run time.
 */
#include "targets.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <utility>

namespace vexal::fuzz {

namespace {

std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return "";
    return s.substr(b, s.find_last_not_of(" \t") - b + 1);
}

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}


// True when `fn` lies in this program rather than in a shared library it loaded.
bool in_main_program(void* fn) {
    Dl_info self{}, info{};
    // Its address belongs to the object that holds this code, which gives dladdr() a load address
    // to compare with.
    static int anchor;
    if (dladdr(&anchor, &self) == 0 || dladdr(fn, &info) == 0) return false;
    return self.dli_fbase == info.dli_fbase;
}

}  // namespace

// Ignores case and outer blanks. *out is written only on success.
bool parse_type(const std::string& text, SqlType* out) {
    const std::string t = upper(trim(text));
    SqlType r;
    static const std::pair<const char*, Type> kPlain[] = {
        {"INTEGER", Type::Integer}, {"INT", Type::Integer},     {"SMALLINT", Type::Smallint},
        {"BIGINT", Type::Bigint},   {"DOUBLE PRECISION", Type::Double},
        {"TIMESTAMP", Type::Timestamp}, {"DATE", Type::Date},   {"TIME", Type::Time},
        {"BLOB", Type::Blob},
    };
    for (const auto& [name, type] : kPlain) {
        if (t == name) {
            r.type = type;
            *out = r;
            return true;
        }
    }
    if (t.rfind("CSTRING(", 0) != 0) return false;
    r.type = Type::Cstring;
    char* end = nullptr;
    // The number starts behind the 8 characters of the prefix. For CSTRING(12) strtol() reads 12
    // and stops at the parenthesis; CSTRING() gives 0 and is refused below.
    r.length = std::strtol(t.c_str() + 8, &end, 10);
    if (end == nullptr || *end != ')' || r.length <= 0) return false;
    const std::string rest = trim(end + 1);
    // Without a character set the database's default holds: in a database of character set
    // NONE, n characters are n bytes, and that is the limit that holds in every database.
    if (!rest.empty()) {
        if (rest.rfind("CHARACTER SET ", 0) != 0) return false;
        // 14 is the length of the prefix just tested, its final blank included.
        const std::string cs = trim(rest.substr(14));
        r.ascii = cs == "ASCII";
        r.utf8 = cs == "UTF8";
        // A UTF-8 character takes up to 4 bytes, so CSTRING(10) in UTF8 allows 40. Names not
        // matched here keep the default of 1.
        if (r.utf8) r.bytes_per_char = 4;
        else if (cs.find("UNICODE") != std::string::npos) r.bytes_per_char = 4;
    }
    *out = r;
    return true;
}

// The product wraps modulo 2^32. Saved inputs select their function by this value, so a different
// hash would send them to other functions.
uint32_t name_key(const std::string& name) {
    uint32_t h = 2166136261u;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

bool make_target(const catalog::Row& r, const std::string& family, void* fn, Target* out, std::string* error) {
    Target t;
    // Only the address is kept, so the row must outlive the target.
    t.row = &r;
    t.family = family;
    t.name = r.entry;
    t.fn = fn;
    t.shape = r.shape;
    t.nullable = !r.no_null_keyword;
    t.key = name_key(t.name);
    // Problems are gathered first, so that one run reports all those of a row; *out stays as it
    // was if there are any.
    std::ostringstream err;
    for (const std::string& a : catalog::split_args(r.args)) {
        SqlType st;
        if (!parse_type(a, &st)) err << t.name << ": unknown argument type '" << a << "'\n";
        t.args.push_back(st);
    }
    if (r.shape == catalog::Shape::BlobResult) {
        if (t.args.empty() || t.args.back().type != Type::Blob)
            err << t.name << ": a blob result needs an output BLOB as its last argument\n";
        // The row's result text is not parsed for this shape and may be empty.
        t.result.type = Type::Blob;
    } else if (!parse_type(r.result, &t.result)) {
        err << t.name << ": unknown result type '" << r.result << "'\n";
    }
    // call_any() has no case for more arguments and would abort.
    if (t.args.size() > kMaxArgs) err << t.name << ": more than " << kMaxArgs << " arguments\n";
    *error += err.str();
    if (!err.str().empty()) return false;
    *out = std::move(t);
    return true;
}

std::vector<Target> load_targets(std::string* error) {
    std::vector<Target> out;
    error->clear();
    for (const catalog::Section& s : catalog::sections()) {
        for (const catalog::Row& r : s.rows) {
            if (!catalog::declared(r)) continue;
            // RTLD_DEFAULT also searches the loaded libraries, so a name missing here may turn up
            // elsewhere; hence the check of where it lies.
            void* fn = dlsym(RTLD_DEFAULT, r.entry);
            if (fn == nullptr) *error += std::string(r.entry) + ": no such symbol in this program\n";
            else if (!in_main_program(fn))
                *error += std::string(r.entry) + ": the symbol found is not ours (another library's?)\n";
            Target t;
            if (fn != nullptr && make_target(r, s.family, fn, &t, error)) out.push_back(std::move(t));
        }
    }
    sort_by_key(out);
    return out;
}

void sort_by_key(std::vector<Target>& targets) {
    std::sort(targets.begin(), targets.end(), [](const Target& a, const Target& b) { return a.key < b.key; });
}

// An excluded name is dropped even if it is also asked for. The reasons are appended to *error,
// which may be null.
std::vector<Target> select_targets(std::vector<Target> all, const std::string& only,
                                   const std::string& excluded_file, std::string* error) {
    std::set<std::string> keep, drop;
    std::stringstream ss(only);
    for (std::string item; std::getline(ss, item, ',');)
        if (!trim(item).empty()) keep.insert(trim(item));
    if (!excluded_file.empty()) {
        std::ifstream f(excluded_file);
        for (std::string line; std::getline(f, line);) {
            // Without a comment sign find() gives npos and substr() keeps the whole line.
            line = trim(line.substr(0, line.find('#')));
            if (!line.empty()) drop.insert(line);
        }
    }
    std::vector<Target> out;
    for (Target& t : all) {
        if (drop.count(t.name)) continue;
        if (!keep.empty() && !keep.count(t.name) && !keep.count(t.family)) continue;
        out.push_back(std::move(t));
    }
    if (out.empty() && error) *error += "no function left to call (VEXAL_FUZZ_ONLY='" + only + "')\n";
    return out;
}

// The list must be sorted by key and not empty. With keys 10, 20 and 30, key 15 picks 20, key 20
// picks 20, and key 31 wraps round to 10.
const Target& pick(const std::vector<Target>& targets, uint32_t key) {
    auto it = std::lower_bound(targets.begin(), targets.end(), key,
                               [](const Target& t, uint32_t k) { return t.key < k; });
    return it == targets.end() ? targets.front() : *it;
}

namespace {

template <class R, std::size_t... I>
R call_n(void* fn, void* const* a, std::index_sequence<I...>) {
    using F = R (*)(decltype((void)I, static_cast<void*>(nullptr))...);
    return reinterpret_cast<F>(fn)(a[I]...);
}

template <class R>
R call_any(void* fn, void* const* a, std::size_t n) {
    // The length of an index sequence must be known when compiling, so each possible count has its
    // own case.
    switch (n) {
    case 0: return call_n<R>(fn, a, std::make_index_sequence<0>{});
    case 1: return call_n<R>(fn, a, std::make_index_sequence<1>{});
    case 2: return call_n<R>(fn, a, std::make_index_sequence<2>{});
    case 3: return call_n<R>(fn, a, std::make_index_sequence<3>{});
    case 4: return call_n<R>(fn, a, std::make_index_sequence<4>{});
    case 5: return call_n<R>(fn, a, std::make_index_sequence<5>{});
    case 6: return call_n<R>(fn, a, std::make_index_sequence<6>{});
    case 7: return call_n<R>(fn, a, std::make_index_sequence<7>{});
    case 8: return call_n<R>(fn, a, std::make_index_sequence<8>{});
    case 9: return call_n<R>(fn, a, std::make_index_sequence<9>{});
    case 10: return call_n<R>(fn, a, std::make_index_sequence<10>{});
    }
    std::abort();
}

}  // namespace

// The function chosen must match the entry point's real result type, because a double may come
// back in another register than a pointer or an integer.
void* call_pointer(void* fn, void* const* a, std::size_t n) { return call_any<void*>(fn, a, n); }
int32_t call_int(void* fn, void* const* a, std::size_t n) { return call_any<int32_t>(fn, a, n); }
int16_t call_short(void* fn, void* const* a, std::size_t n) { return call_any<int16_t>(fn, a, n); }
int64_t call_bigint(void* fn, void* const* a, std::size_t n) { return call_any<int64_t>(fn, a, n); }
double call_double(void* fn, void* const* a, std::size_t n) { return call_any<double>(fn, a, n); }

}  // namespace vexal::fuzz
