// Catalog rows of the string functions. Text is Latin-1: CHARACTER SET ISO8859_1 makes the
// server hand these functions Latin-1 bytes in a UTF8 database as well.
#include "frame/catalog.h"

namespace vexal::catalog {

namespace {
// Marks the rows that carry an SQL signature, an example call and its result.
constexpr Shape F = Shape::FreeIt;
// Marks the helper rows, whose argument, result and example columns stay empty strings.
constexpr Shape R = Shape::Routine;
// A macro because adjacent literals join at compile time, which a pointer constant cannot do:
// VX_TEXT ", INTEGER" becomes one argument list.
#define VX_TEXT "CSTRING(32767) CHARACTER SET ISO8859_1"
// Serves columns that hold exactly one text type; longer lists need the macro.
constexpr const char* T = VX_TEXT;

// Columns are positional: name, arguments, result, shape, description, example, expected value.
// Examples build accented characters with ascii_char, so the byte does not depend on this source's
// encoding: in keyup, 252 yields U, 223 yields SS, and hyphen and blank vanish.
constexpr Row kRows[] = {
    // Case
    {"upper", T, T, F, "upper case through the Latin-1 table (a-z, accented letters; not ß, ÿ)", "vx_upper('Hello')",
     "HELLO"},
    {"lower", T, T, F, "lower case through the Latin-1 table", "vx_lower('Hello')", "hello"},
    {"propercase", T, T, F, "each word capitalised, the rest of it lower case", "propercase('o''neil jean-LUC')",
     "O'Neil Jean-Luc"},
    {"keyup", VX_TEXT ", INTEGER", T, F, "key of at most n capitals and digits, accented letters spelled out",
     "keyup('Gr' || ascii_char(252) || 'n-Stra' || ascii_char(223) || 'e 7', 20)", "GRUNSTRASSE7"},
    {"collatebr", T, T, F, "accented letters folded to bare capitals, all else unchanged",
     "collatebr('caf' || ascii_char(233))", "cafE"},

    // Replacement and quoting
    {"replace", VX_TEXT ", " VX_TEXT ", " VX_TEXT, T, F, "every occurrence replaced; an empty search changes nothing",
     "vx_replace('abab', 'ab', 'x')", "xx"},
    {"replacestring", VX_TEXT ", " VX_TEXT ", " VX_TEXT ", INTEGER, INTEGER", T, F,
     "replacement with flags: all occurrences, ignore case (through the Latin-1 table)",
     "replacestring('aXbxc', 'x', '-', 1, 1)", "a-b-c"},
    {"excelstring", T, T, F, "a CSV field: double quotes doubled, carriage returns dropped, enclosed in quotes",
     "excelstring('say \"hi\"')", "\"say \"\"hi\"\"\""},

    // Exported helper routines
    {"intern_replacestring", "", "", R, "replacement into a result buffer (mode 1) or malloc memory (mode 0)", "", ""},
    {"intern_excelstring", "", "", R, "CSV quoting into a result buffer (mode 1) or malloc memory (mode 0)", "", ""},
};
#undef VX_TEXT
}  // namespace

// The rows have static storage, so they outlive this call.
Section string_section() { return {"strings", kRows}; }

}  // namespace vexal::catalog
