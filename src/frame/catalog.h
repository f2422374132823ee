// The catalog: one row per exported symbol. Everything that lists functions (the linker's
// export list, sql/declare.sql, sql/drop.sql, the function reference) is generated from it.
// The rows live beside each family's code; the catalog is not linked into vexal.so.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vexal::catalog {

enum class Shape {
    FreeIt,      // result in a 32768-byte buffer the server frees
    ByValue,     // result returned by value
    NoFree,      // an argument pointer handed back: the server must not free it
    BlobResult,  // RETURNS PARAMETER n: the output blob, always the last argument
    Routine,     // exported helper routine, not declared to SQL
    Data,        // exported data symbol
};

struct Row {
    const char* entry;   // exported symbol, also the SQL name unless that is unusable (see sql_name)
    // SQL argument types, comma separated ("TIMESTAMP, INTEGER"); "" for none. For a helper
    // routine, its C parameter list.
    const char* args;
    // SQL result type ("INTEGER", "CSTRING(16) CHARACTER SET NONE", "BLOB"). For a helper routine,
    // its C return type; for a data symbol, its C type.
    const char* result;
    Shape shape;
    const char* summary;         // one line for the reference
    const char* example;         // one SQL expression, run through the engine by the tests
    const char* example_result;  // what isql prints for it ("<null>" for SQL NULL)
    // Pass SQL NULL as a pointer to zero instead of a null pointer (declared without NULL).
    bool no_null_keyword = false;
    // The SQL name, where it must differ from the entry point; null means the generator's rule.
    const char* sql_name = nullptr;
};

// A declared function's parameter names and whether its result depends on its arguments alone.
// Each family keeps a table of them at the end of its catalog file, one entry per declared row.
struct Params {
    const char* entry;
    const char* names;          // one per SQL argument, comma separated ("text, padding, len"); "" for none
    bool deterministic = true;  // false: random numbers, new UUIDs, clocks, the environment
};

struct Section {
    const char* family;  // "dates", "numbers", ...
    std::span<const Row> rows;
    std::span<const Params> params = {};
};

// The name a function is declared under: its entry point, unless that is a Firebird reserved
// word, a keyword that cannot be called as a function, or the name of a built-in function (a UDF
// of that name would replace the built-in for the whole database). Those get the prefix "vx_":
// second -> vx_second, replace -> vx_replace.
std::string sql_name(const Row& row);
bool name_is_taken(const char* name);

// A row's SQL argument types, one a string: "CSTRING(10) CHARACTER SET NONE, INTEGER" split at
// the commas outside parentheses, blanks trimmed.
std::vector<std::string> split_args(const std::string& args);
// Whether a row is an SQL function (not an exported routine or data symbol).
inline bool declared(const Row& r) { return r.shape != Shape::Routine && r.shape != Shape::Data; }

// The reference beyond the rows (names are SQL names).
struct Topic {
    const char* family;  // the section's family
    const char* title;
    const char* first;   // the topic runs from this function to the next topic's first
};
struct Task {
    const char* task;       // what a user wants done, as they would say it
    const char* functions;  // ours that do it, blank-separated
    const char* builtin;    // the Firebird built-in for the job and how it differs; "" for none
};
// A result that would surprise a user who knows the built-in doing the same job.
struct Note {
    const char* function;
    const char* text;
};
std::span<const Topic> topics();
std::span<const Task> tasks();
std::span<const Note> notes();

// One per family, each defined beside the family's code.
Section frame_section();
Section date_section();
Section num_section();
Section str_section();
Section blob_section();
Section uuid_section();
Section conv_section();

// Each family's table of parameter names, defined after its rows.
std::span<const Params> date_params();
std::span<const Params> num_params();
std::span<const Params> str_params();
std::span<const Params> blob_params();
std::span<const Params> uuid_params();
std::span<const Params> conv_params();

// Every family's section, in the order the generated files list them.
std::vector<Section> sections();

// The entry of a declared row in its section's table of parameters; null if it has none.
const Params* params_of(const Section& s, const Row& r);
// A row's parameter names, one a string ("text, len" -> {"text", "len"}).
std::vector<std::string> param_names(const Section& s, const Row& r);
// What is wrong with the parameter tables, one line a fault: a declared row without exactly one
// entry, a name count other than its argument count, a name SQL cannot take, an entry for no row.
// Empty when they are sound.
std::vector<std::string> param_problems();

}  // namespace vexal::catalog
