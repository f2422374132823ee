// Catalog rows of the string functions. Text is Latin-1: CHARACTER SET ISO8859_1 makes the
// server hand these functions Latin-1 bytes in a UTF8 database as well.
#include "frame/catalog.h"

namespace vexal::catalog {

namespace {
// Marks a function whose result comes in a buffer made for that call, which the server releases
// after taking the value (FREE_IT in the declaration). Only r_c, among the rows callable from SQL,
// must not have it: it returns the very pointer it was given, which the server still owns, so
// freeing the result would release memory that is not the function's to give away.
constexpr Shape F = Shape::FreeIt;
// Marks an exported C routine and not an SQL function. In such a row the second and third columns
// hold a C parameter list and a C return type, so they must not be read as SQL types, and both
// example columns are empty.
constexpr Shape R = Shape::Routine;
// A text argument's declared length follows what it carries, as the engine clears a buffer of
// the declared length for every argument of every call (docs/performance.md): the text a function
// works on, and whatever can become its result, at the full 32767 (also where only the first
// character counts); a set of bytes at 255 (that many distinct bytes besides NUL); a padding at
// 255; a search string at 1024 and a replacement at 4096, as the blob functions declare them; the
// operator of aif at 16 (its longest is three characters). A longer argument is refused by the
// server with "string right truncation" before the function is called (docs/lengths.md).
#define VX_TEXT "CSTRING(32767) CHARACTER SET ISO8859_1"
// These are macros and not constants because the rows build an argument list by joining adjacent
// string literals, which works only before compilation proper: VX_TEXT ", " VX_SET becomes one
// string. This one serves the delimiters of r_wordcount and wordnum, both character lists of
// convertsymbols, and the sets of stripstring and stripstringhold.
#define VX_SET "CSTRING(255) CHARACTER SET ISO8859_1"
// The same type as VX_SET under its own name, so that one limit can change without the other. A
// padding may be longer than one character: padleft('abc', 'xyz', 7) has four places to fill and
// repeats the padding so that a whole copy ends at the text, giving zxyz, while padright starts
// with a whole copy and cuts the last, giving xyzx.
#define VX_PAD "CSTRING(255) CHARACTER SET ISO8859_1"
// Its place in a row must follow the argument order of the function: second in substr (text,
// pattern), first in strsub, strpos and r_stringcount (pattern, text). Exchanging the two types
// would still compile, but the server would then refuse every text above 1024 bytes. It also
// declares the key that stringlistitem looks up.
#define VX_SEARCH "CSTRING(1024) CHARACTER SET ISO8859_1"
// Used by replace and replacestring alone. It limits one copy of the replacement, not the result,
// which can hold many copies and is therefore declared at the full length like the text.
#define VX_WITH "CSTRING(4096) CHARACTER SET ISO8859_1"
// The operator is a leading n, if numbers are meant, followed by one of six comparisons; any other
// text, the empty one included, never holds and so selects the else value. The n matters: '10'
// against '9' with n< compares 10 and 9 and gives else, whereas plain < compares bytes, finds '1'
// before '9' and gives then.
#define VX_OP "CSTRING(16) CHARACTER SET ISO8859_1"
// The same string as a pointer, for columns that consist of one text argument or a text result. A
// pointer cannot be joined to neighbouring literals, so rows with several arguments spell out
// VX_TEXT instead. The macro is expanded here, so the #undef after the table leaves this constant
// intact.
constexpr const char* T = VX_TEXT;
// One character; the length does not count the terminating NUL, just as the five characters of a
// soundex code fit CSTRING(5). The result can also be empty, since code 0 is the terminator
// itself: character(321) keeps the low 8 bits, 65, and gives A, but character(256) keeps 0 and
// gives the empty text.
constexpr const char* C1 = "CSTRING(1) CHARACTER SET ISO8859_1";
// Stands for a 32-bit value, matching the int32_t that the functions take. The declared type has
// to agree with the width the C++ code uses, because the server reads the result by its
// declaration: ord builds an int16_t, so its row says SMALLINT and not this.
constexpr const char* I = "INTEGER";
// The largest double has 309 digits before the point; the point and two decimals make 312, a minus
// sign 313, and the trailing " EUR" of euroval 317, which fits in 320. The dollar form needs less,
// 314 with its sign.
constexpr const char* MONEY = "CSTRING(320) CHARACTER SET ASCII";  // "%.2f" of the largest double

// The columns are name, argument types, result type, shape, description, an SQL example and the
// text it yields. Some examples call the function under a vx_ prefix (vx_left for left), so the
// name column is not always the name used in SQL. Quotes are escaped twice, doubled for SQL and
// with a backslash for C++. Accented letters are written through ascii_char, 252 being u with
// diaeresis, which keeps the source plain ASCII. Brackets make blanks in a result visible, and
// characters that cannot be seen are shown by their code or count.
constexpr Row kRows[] = {
    // Case
    {"upper", T, T, F, "upper case through the Latin-1 table (a-z and accented letters; not sharp s, y diaeresis)",
     "vx_upper('Hello')", "HELLO"},
    {"lower", T, T, F, "lower case through the Latin-1 table", "vx_lower('Hello')", "hello"},
    {"propercase", T, T, F, "each word capitalised, the rest of it lower case; apostrophes and hyphens start words",
     "propercase('o''neil jean-LUC')", "O'Neil Jean-Luc"},
    {"keyup", VX_TEXT ", INTEGER", T, F, "key of at most n capitals and digits, accented letters spelled out",
     "keyup('Gr' || ascii_char(252) || 'n-Stra' || ascii_char(223) || 'e 7', 20)", "GRUNSTRASSE7"},
    {"collatebr", T, T, F, "accented letters folded to bare capitals, all else unchanged",
     "collatebr('caf' || ascii_char(233))", "cafE"},

    // Padding, trimming, pieces
    {"padleft", VX_TEXT ", " VX_PAD ", INTEGER", T, F, "padded on the left to a length (text, padding, length)",
     "padleft('abc', 'xyz', 7)", "zxyzabc"},
    {"r_padleft", VX_TEXT ", INTEGER, " VX_PAD, T, F, "padleft with the arguments (text, length, padding)",
     "r_padleft('7', 3, '0')", "007"},
    {"padright", VX_TEXT ", " VX_PAD ", INTEGER", T, F, "padded on the right to a length (text, padding, length)",
     "padright('abc', 'xyz', 7)", "abcxyzx"},
    {"r_padright", VX_TEXT ", INTEGER, " VX_PAD, T, F, "padright with the arguments (text, length, padding)",
     "r_padright('ab', 4, '.')", "ab.."},
    {"padcenter", VX_TEXT ", " VX_PAD ", INTEGER", T, F, "centred by padding on both sides, the odd one on the left",
     "padcenter('ab', '-', 5)", "--ab-"},
    {"ltrim", T, T, F, "leading whitespace removed", "'[' || ltrim('  a ') || ']'", "[a ]"},
    {"rtrim", T, T, F, "trailing whitespace removed", "'[' || rtrim('  a ') || ']'", "[  a]"},
    {"lrtrim", T, T, F, "leading and trailing whitespace removed", "'[' || lrtrim('  a ') || ']'", "[a]"},
    {"left", VX_TEXT ", INTEGER", T, F, "the first n characters", "vx_left('hello', 2)", "he"},
    {"right", VX_TEXT ", INTEGER", T, F, "the last n characters", "vx_right('hello', 2)", "lo"},
    {"mid", VX_TEXT ", INTEGER, INTEGER", T, F, "at most n characters from a position counted from 0",
     "mid('hello', 1, 3)", "ell"},
    {"mid1", VX_TEXT ", INTEGER, INTEGER", T, F, "at most n characters from a position counted from 1",
     "mid1('hello', 1, 3)", "hel"},
    {"strcopy", VX_TEXT ", INTEGER, INTEGER", T, F, "at most n characters from a position counted from 0",
     "strcopy('hello', 3, 10)", "lo"},
    {"strrm", VX_TEXT ", INTEGER", T, F, "the character at a position (from 0) removed; NULL for the empty text",
     "strrm('hello', 0)", "ello"},
    {"reverse", T, T, F, "the characters in reverse order", "vx_reverse('abc')", "cba"},
    {"stringlength", T, I, F, "the number of characters", "stringlength('hello')", "5"},

    // Search and counting
    {"substr", VX_TEXT ", " VX_SEARCH, I, F, "position (from 0) of a pattern in a text (text, pattern), -1 if absent",
     "substr('hello', 'l')", "2"},
    {"substrnull", VX_TEXT ", " VX_SEARCH, I, F, "substr, NULL where the pattern does not occur",
     "substrnull('hello', 'x')", "<null>"},
    {"strsub", VX_SEARCH ", " VX_TEXT, I, F, "substr with the arguments (pattern, text)", "strsub('l', 'hello')", "2"},
    {"strsubnull", VX_SEARCH ", " VX_TEXT, I, F, "strsub, NULL where the pattern does not occur",
     "strsubnull('l', 'hello')", "2"},
    {"strpos", VX_SEARCH ", " VX_TEXT, I, F, "position (from 1) of a pattern in a text (pattern, text), 0 if absent",
     "strpos('l', 'hello')", "3"},
    {"stringcount", VX_TEXT ", " VX_SEARCH, I, F, "occurrences without overlap (text, pattern); NULL if either is empty",
     "stringcount('aaaa', 'aa')", "2"},
    {"r_stringcount", VX_SEARCH ", " VX_TEXT, I, F, "stringcount with the arguments (pattern, text)",
     "r_stringcount('a', 'banana')", "3"},
    {"equalstring", VX_TEXT ", " VX_TEXT, I, F, "1 if both texts have the same bytes, else 0",
     "equalstring('A', 'a')", "0"},
    {"r_strcmp", VX_TEXT ", " VX_TEXT, I, F, "-1, 0 or 1 as the first text sorts before, equal to or after the second",
     "r_strcmp('ab', 'abc')", "-1"},
    {"stringlistitem", VX_TEXT ", " VX_SEARCH, T, F, "the item key=value of a list of double-quoted items, NULL if absent",
     "stringlistitem('\"a=1\",\"b=2\"', 'b')", "b=2"},

    // Words and lines
    {"wordcount", T, I, F, "number of words between whitespace", "wordcount('  two  words ')", "2"},
    {"r_wordcount", VX_TEXT ", " VX_SET ", INTEGER", I, F,
     "words between delimiters (mode 0), or fields that each delimiter ends (other modes)",
     "r_wordcount('a,,b,', ',', 1)", "4"},
    {"wordnum", VX_TEXT ", INTEGER, " VX_SET ", INTEGER", T, F,
     "word (mode 0) or field (other modes) number n from 1; empty if none", "wordnum('a,,b', 3, ',', 1)", "b"},
    {"findword", VX_TEXT ", INTEGER", T, F, "the word at or after a position (from 0), words split at blanks",
     "findword('  ab cd', 0)", "ab"},
    {"findnthword", VX_TEXT ", INTEGER", T, F, "word number n counted from 0, split at blanks; NULL if none",
     "findnthword('  ab cd', 1)", "cd"},
    {"findwordindex", VX_TEXT ", INTEGER", I, F, "position (from 0) of the next word start at or after a position, -1 if none",
     "findwordindex('  ab', 0)", "2"},
    {"findwordindexnull", VX_TEXT ", INTEGER", I, F, "findwordindex, NULL where it gives -1",
     "findwordindexnull('ab', 5)", "<null>"},
    {"linewrap", VX_TEXT ", INTEGER, INTEGER", T, F,
     "the next line of at most a width from a position, broken after whitespace where possible",
     "linewrap('the quick brown fox', 10, 10)", "brown fox"},

    // Replacement and conversion
    {"replace", VX_TEXT ", " VX_SEARCH ", " VX_WITH, T, F, "every occurrence replaced; an empty search changes nothing",
     "vx_replace('abab', 'ab', 'x')", "xx"},
    {"replacestring", VX_TEXT ", " VX_SEARCH ", " VX_WITH ", INTEGER, INTEGER", T, F,
     "replacement with flags: all occurrences, ignore case (through the Latin-1 table)",
     "replacestring('aXbxc', 'x', '-', 1, 1)", "a-b-c"},
    {"convertsymbols", VX_TEXT ", " VX_SET ", " VX_SET, T, F,
     "each character of from replaced by the one at its place in to; NULL if from is longer",
     "convertsymbols('hello', 'lo', 'LO')", "heLLO"},
    {"stripstring", VX_TEXT ", " VX_SET, T, F, "the characters not in a set", "stripstring('a-b c', '- ')", "abc"},
    {"stripstringhold", VX_TEXT ", " VX_SET, T, F, "only the characters in a set", "stripstringhold('a-b c', 'ab')",
     "ab"},
    {"digits", T, T, F, "only the digits 0 to 9", "digits('Tel. 030/12 34')", "0301234"},
    {"telefonnr", VX_TEXT ", INTEGER", T, F, "digits and a leading plus, the last n of them masked by asterisks",
     "telefonnr('+49 (0)30-123456', 3)", "+49030123***"},
    {"excelstring", T, T, F, "a CSV field: double quotes doubled, carriage returns dropped, enclosed in quotes",
     "excelstring('say \"hi\"')", "\"say \"\"hi\"\"\""},
    {"euroval", "DOUBLE PRECISION", MONEY, F, "an amount with two decimals and EUR", "euroval(1234.5)", "1234.50 EUR"},
    {"dollarval", "DOUBLE PRECISION", MONEY, F, "an amount with a dollar sign and two decimals", "dollarval(-2)",
     "$-2.00"},

    // Phonetic codes
    {"soundex", T, "CSTRING(5) CHARACTER SET ISO8859_1", F, "Soundex code: first letter and four digits",
     "soundex('Tymczak')", "T5200"},
    {"gsoundex", T, T, F, "phonetic code for German names", "gsoundex('Schmidt')", "CMYD"},

    // Single characters and the conditional value
    {"r_c", VX_TEXT, VX_TEXT, Shape::NoFree, "its argument, handed back as it came (declarable for any type)",
     "r_c('abc')", "abc"},
    {"character", I, C1, F, "the character of a code, modulo 256; empty for 0", "vx_character(321)", "A"},
    {"ord", T, "SMALLINT", F, "the code 0 to 255 of the first character, 0 for the empty text", "ord('A')", "65"},
    {"successor", VX_TEXT ", INTEGER", C1, F, "the character a step after the first one, modulo 256",
     "successor('b', 1)", "c"},
    {"predecessor", VX_TEXT ", INTEGER", C1, F, "the character a step before the first one, modulo 256",
     "predecessor('b', 1)", "a"},
    {"strofchar", VX_TEXT ", INTEGER", T, F, "the first character repeated n times", "strofchar('xyz', 3)", "xxx"},
    {"space", I, T, F, "n blanks", "'[' || vx_space(3) || ']'", "[   ]"},
    {"sqm", "", C1, F, "the apostrophe", "sqm()", "'"},
    {"dqm", "", C1, F, "the double quote", "dqm()", "\""},
    {"nbsp", "", C1, F, "the no-break space (Latin-1 0xA0)", "ascii_val(nbsp())", "160"},
    {"tab", "", C1, F, "the horizontal tab", "ascii_val(tab())", "9"},
    {"lf", "", C1, F, "the line feed", "ascii_val(lf())", "10"},
    {"crlf", "", "CSTRING(2) CHARACTER SET ISO8859_1", F, "carriage return and line feed", "char_length(crlf())", "2"},
    {"version", "", "CSTRING(14) CHARACTER SET ASCII", F, "the version text of the library", "version()",
     "vexal 20070209"},
    {"aif", VX_TEXT ", " VX_OP ", " VX_TEXT ", " VX_TEXT ", " VX_TEXT, T, F,
     "then or else by comparing two texts as strings (=, <>, <, >, <=, >=) or as numbers (n=, n<, ...)",
     "aif('10', 'n<', '9', 'yes', 'no')", "no"},

    // Exported helper routines
    {"findchar", "char c, const char* set", "ISC_LONG", R, "-1 if a character (by value) is in a set, else 0", "", ""},
    {"intern_replacestring", "const char* text, const char* search, const char* replacement, const ISC_LONG* all, const ISC_LONG* ignore_case, int mode", "char*", R, "replacement into a result buffer (mode 1) or malloc memory (mode 0)", "", ""},
    {"intern_excelstring", "const char* text, int mode", "char*", R, "CSV quoting into a result buffer (mode 1) or malloc memory (mode 0)", "", ""},
};
#undef VX_TEXT
#undef VX_SET
#undef VX_PAD
#undef VX_SEARCH
#undef VX_WITH
#undef VX_OP
}  // namespace

// Hands over the whole table, Routine rows included, so whoever walks it has to look at the shape
// before using a row as an SQL declaration. The array is a namespace-scope constant that exists
// for the whole run, so references to its rows stay valid.
Section str_section() { return {"strings", kRows}; }

}  // namespace vexal::catalog

// Each function's parameter names, one per argument, and whether its result depends on its
// arguments alone (not on a clock, random numbers or the environment).
namespace vexal::catalog {

namespace {
// Names are matched to types by position, so each list needs as many names, in the same order, as
// its row in kRows has argument types: wordnum has four of each, and a function without arguments
// has an empty string in both tables. The entries follow the order of kRows. The three Routine
// rows have no entry, as their C parameter lists already carry names. A new SQL function needs a
// line in both tables.
constexpr Params kParams[] = {
    {"upper", "text"}, {"lower", "text"}, {"propercase", "text"}, {"keyup", "text, n"}, {"collatebr", "text"},
    {"padleft", "text, padding, len"}, {"r_padleft", "text, len, padding"},
    {"padright", "text, padding, len"}, {"r_padright", "text, len, padding"},
    {"padcenter", "text, padding, len"}, {"ltrim", "text"}, {"rtrim", "text"}, {"lrtrim", "text"},
    {"left", "text, n"}, {"right", "text, n"}, {"mid", "text, pos, n"}, {"mid1", "text, pos, n"},
    {"strcopy", "text, pos, n"}, {"strrm", "text, pos"}, {"reverse", "text"}, {"stringlength", "text"},
    {"substr", "text, pattern"}, {"substrnull", "text, pattern"}, {"strsub", "pattern, text"},
    {"strsubnull", "pattern, text"}, {"strpos", "pattern, text"}, {"stringcount", "text, pattern"},
    {"r_stringcount", "pattern, text"}, {"equalstring", "text1, text2"}, {"r_strcmp", "text1, text2"},
    {"stringlistitem", "items, item_key"}, {"wordcount", "text"}, {"r_wordcount", "text, delimiters, mode"},
    {"wordnum", "text, n, delimiters, mode"}, {"findword", "text, pos"}, {"findnthword", "text, n"},
    {"findwordindex", "text, pos"}, {"findwordindexnull", "text, pos"}, {"linewrap", "text, pos, width"},
    {"replace", "text, search, replacement"},
    {"replacestring", "text, search, replacement, every, ignore_case"},
    {"convertsymbols", "text, from_chars, to_chars"}, {"stripstring", "text, chars"},
    {"stripstringhold", "text, chars"}, {"digits", "text"}, {"telefonnr", "text, masked"},
    {"excelstring", "text"}, {"euroval", "amount"}, {"dollarval", "amount"}, {"soundex", "text"},
    {"gsoundex", "text"}, {"r_c", "arg"}, {"character", "code"}, {"ord", "text"}, {"successor", "text, step"},
    {"predecessor", "text, step"}, {"strofchar", "text, n"}, {"space", "n"}, {"sqm", ""}, {"dqm", ""},
    {"nbsp", ""}, {"tab", ""}, {"lf", ""}, {"crlf", ""}, {"version", ""},
    {"aif", "left_text, operator, right_text, then_text, else_text"},
};
}  // namespace

// The span is a view and copies nothing; it stays valid because kParams lives as long as the
// program.
std::span<const Params> str_params() { return kParams; }

}  // namespace vexal::catalog
