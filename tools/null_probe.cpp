// The reference's "SQL NULL" column, found by calling each function: with every argument NULL,
// and with one argument NULL at a time beside ordinary values. What the column says is what the
// entry points do, so it cannot drift from the code.
#include "tools/null_probe.h"

#include "harness/blobs.h"
#include "harness/targets.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vexal::catalog {

namespace {

using fuzz::FakeBlob;
using fuzz::Target;
using fuzz::Type;

// One argument's storage; `value` is false for SQL NULL.
struct Slot {
    ISC_LONG i = 1;
    ISC_SHORT s = 1;
    int64_t b = 1;
    double d = 1.0;
    ISC_TIMESTAMP ts{58863, 432000000};  // 2020-01-15 12:00
    ISC_DATE date = 58863;
    ISC_TIME time = 432000000;
    char text[2] = "1";
    std::unique_ptr<FakeBlob> blob;
};

// What a call gave: SQL NULL, or a short rendering of the value.
struct Outcome {
    bool null = false;
    std::string value;
};

std::string render_blob(const FakeBlob& b) { return "blob '" + b.data + "'"; }

Outcome call(const Target& t, const std::vector<bool>& is_null) {
    std::vector<Slot> slots(t.args.size());
    void* args[fuzz::kMaxArgs] = {};
    for (std::size_t k = 0; k < t.args.size(); ++k) {
        Slot& v = slots[k];
        const bool output = t.shape == Shape::BlobResult && k + 1 == t.args.size();
        // Declared without the NULL keyword, SQL NULL arrives as a pointer to 0 or "".
        const bool as_zero = is_null[k] && !t.nullable;
        if (as_zero) {
            v.i = 0, v.s = 0, v.b = 0, v.d = 0.0, v.ts = {0, 0}, v.date = 0, v.time = 0, v.text[0] = '\0';
        }
        switch (t.args[k].type) {
        case Type::Integer: args[k] = &v.i; break;
        case Type::Smallint: args[k] = &v.s; break;
        case Type::Bigint: args[k] = &v.b; break;
        case Type::Double: args[k] = &v.d; break;
        case Type::Cstring: args[k] = v.text; break;
        case Type::Timestamp: args[k] = &v.ts; break;
        case Type::Date: args[k] = &v.date; break;
        case Type::Time: args[k] = &v.time; break;
        case Type::Blob:
            v.blob = std::make_unique<FakeBlob>();
            if (output) {
                v.blob->make_output();
            } else if (is_null[k]) {
                v.blob->make_null();
            } else {
                v.blob->data = "1";
                v.blob->ends = {1};
                v.blob->make_input();
            }
            args[k] = v.blob->rec;
            continue;
        }
        if (is_null[k] && t.nullable) args[k] = nullptr;
    }
    Outcome o;
    const std::size_t n = t.args.size();
    if (t.shape == Shape::ByValue) {
        std::ostringstream v;
        if (t.result.type == Type::Double) v << fuzz::call_double(t.fn, args, n);
        else v << fuzz::call_int(t.fn, args, n);
        o.value = v.str();
        return o;
    }
    void* r = fuzz::call_pointer(t.fn, args, n);
    o.null = r == nullptr;
    if (o.null) return o;
    switch (t.result.type) {
    case Type::Integer: o.value = std::to_string(*static_cast<ISC_LONG*>(r)); break;
    case Type::Smallint: o.value = std::to_string(*static_cast<ISC_SHORT*>(r)); break;
    case Type::Double: {
        std::ostringstream v;
        v << *static_cast<double*>(r);
        o.value = v.str();
        break;
    }
    case Type::Cstring: o.value = "'" + std::string(static_cast<const char*>(r)) + "'"; break;
    case Type::Blob: o.value = render_blob(*slots.back().blob); break;
    default: o.value = "a value"; break;
    }
    // The result buffers come from ib_util_malloc, which is malloc outside the server; a
    // function handing back its argument owns nothing.
    if (t.shape == Shape::FreeIt) std::free(r);
    return o;
}

std::string nth(std::size_t k) {
    static const char* const names[] = {"first", "second", "third", "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth", "tenth"};
    return names[k];
}

std::string rule(const Target& t) {
    std::size_t n = t.args.size();
    if (t.shape == Shape::BlobResult) --n;  // the output blob is no SQL argument
    if (n == 0) return "never NULL";
    const Outcome all = call(t, std::vector<bool>(t.args.size(), true));
    std::string prefix = t.nullable ? "" : "declared without NULL: ";
    if (t.shape == Shape::ByValue) return prefix + "never NULL; NULL in gives " + all.value;
    if (!all.null) return prefix + "NULL in gives " + all.value;
    // Which arguments may be NULL alone while the others give a result.
    const Outcome base = call(t, std::vector<bool>(t.args.size(), false));
    if (base.null || n == 1) return prefix + "NULL in gives NULL";
    std::vector<std::size_t> tolerated;
    for (std::size_t k = 0; k < n; ++k) {
        std::vector<bool> one(t.args.size(), false);
        one[k] = true;
        if (!call(t, one).null) tolerated.push_back(k);
    }
    if (tolerated.empty()) return prefix + "NULL in gives NULL";
    std::string s = prefix + "NULL in gives NULL, but the ";
    for (std::size_t j = 0; j < tolerated.size(); ++j)
        s += (j == 0 ? "" : j + 1 == tolerated.size() ? " and " : ", ") + nth(tolerated[j]);
    return s + (tolerated.size() == 1 ? " argument" : " arguments") + " may be NULL";
}

}  // namespace

std::map<std::string, std::string> null_rules(std::string* error) {
    // The UUID functions keep their state file in TMP: a folder of the run's own.
    char dir[] = "/tmp/vexal-null-probe-XXXXXX";
    const bool own_tmp = mkdtemp(dir) != nullptr;
    if (own_tmp) setenv("TMP", dir, 1);
    std::map<std::string, std::string> out;
    for (const Target& t : fuzz::load_targets(error)) out[t.name] = rule(t);
    std::error_code ignored;
    if (own_tmp) std::filesystem::remove_all(dir, ignored);
    return out;
}

}  // namespace vexal::catalog
