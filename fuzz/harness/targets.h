// Every declared SQL function of the catalog, resolved to its entry point and described by the
// SQL types of its arguments and result. The fuzzer, the threaded test and the leak test all
// drive entry points through this one table, so a function added to the catalog is covered by
// all of them without being named anywhere.
#pragma once

#include "frame/catalog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vexal::fuzz {

enum class Type { Integer, Smallint, Bigint, Double, Cstring, Timestamp, Date, Time, Blob };

struct SqlType {
    Type type = Type::Integer;
    long length = 0;          // CSTRING(n): n
    int bytes_per_char = 1;   // the most bytes one declared character may take
    bool ascii = false;       // CHARACTER SET ASCII: bytes 0 to 127 only
    bool utf8 = false;        // CHARACTER SET UTF8: well-formed UTF-8 only
};

// The most SQL arguments an entry point may take here (the server allows ten).
inline constexpr std::size_t kMaxArgs = 10;

struct Target {
    const catalog::Row* row = nullptr;
    std::string family;
    std::string name;      // the entry point
    void* fn = nullptr;    // its address in this program
    std::vector<SqlType> args;  // for a blob result the last one is the output blob
    SqlType result;        // for a blob result: Type::Blob
    catalog::Shape shape = catalog::Shape::FreeIt;
    bool nullable = true;  // the server may pass null argument pointers
    uint32_t key = 0;      // stable hash of the name; the fuzz input selects by it
};

// Parses one SQL type as the catalog writes it ("CSTRING(12) CHARACTER SET ASCII"); false if
// the harness does not know the type.
bool parse_type(const std::string& text, SqlType* out);

// The target of one catalog row whose entry point is at `fn`; false (with the reasons appended
// to *error) if the harness does not know one of its types.
bool make_target(const catalog::Row& row, const std::string& family, void* fn, Target* out, std::string* error);
void sort_by_key(std::vector<Target>& targets);

// Every declared SQL function, sorted by key. Entry points are found with dlsym in this
// program, which must be linked with --export-dynamic; a row whose symbol is missing, found in
// another object (libc's getrandom, say) or of an unknown type is an error.
std::vector<Target> load_targets(std::string* error);

// Keeps the targets named in `only` (comma-separated entry points or family names; empty keeps
// all) and drops those listed in the file `excluded` (one name a line, '#' starts a comment).
std::vector<Target> select_targets(std::vector<Target> all, const std::string& only,
                                   const std::string& excluded_file, std::string* error);

uint32_t name_key(const std::string& name);

// The target whose key is the first at or after `key`, wrapping: adding a function moves only
// the inputs that fell between its neighbours.
const Target& pick(const std::vector<Target>& targets, uint32_t key);

// Calls an entry point of n pointer arguments through a generic function type.
void* call_pointer(void* fn, void* const* args, std::size_t n);
int32_t call_int(void* fn, void* const* args, std::size_t n);
int16_t call_short(void* fn, void* const* args, std::size_t n);
int64_t call_bigint(void* fn, void* const* args, std::size_t n);
double call_double(void* fn, void* const* args, std::size_t n);

}  // namespace vexal::fuzz
