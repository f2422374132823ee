// Catalog rows of the blob functions.
#include "frame/catalog.h"

namespace vexal::catalog {

namespace {
// Used by the rows that return an INTEGER or a CSTRING; their argument lists hold inputs only,
// with no output blob at the end.
constexpr Shape F = Shape::FreeIt;
// Used by the rows that return a BLOB. The last type in their argument list is the output blob,
// which a call in SQL does not pass: blobcat lists three BLOBs, yet its example gives two.
constexpr Shape B = Shape::BlobResult;
// A signed 32-bit result, hence the NULL past 2147483647 in the rows that count or search:
// integer() in text.cpp returns nullopt for anything larger.
constexpr const char* INT = "INTEGER";
// The server hands a blob over as the bytes stored, in the blob's own character set, and takes
// the output blob's bytes as they come: texts that go with blobs are NONE, so that they pass
// untouched too (tests/sql/blob_charset.sql).
constexpr const char* TEXT = "CSTRING(32767) CHARACTER SET NONE";

// A function's row gives its name, argument types, result type, shape, description, an example
// call and the result expected from it, as text even for a number. The examples pin down edge
// cases, so a change in behaviour must keep them true. blobcat of 'ab' and 'cd' is 2 + 2 + 2 = 6
// bytes with the CR LF; blobsize of 'abc  ' is 5 because stored trailing spaces count; the '|'
// appended to strblob's text shows that they were dropped there. excelblob's 32760 is 32758
// characters plus the two quotes.
constexpr Row kRows[] = {
    // The record's figures
    {"blobsegmentcount", "BLOB", INT, F, "number of segments, as the blob's record states it; NULL if that is negative",
     "blobsegmentcount(blobcatstr(strblob('ab'), 'cd'))", "3"},
    {"blobmaxsegmentlength", "BLOB", INT, F, "length of the longest segment, as the record states it; NULL if that is negative",
     "blobmaxsegmentlength(blobcatstr(strblob('abc'), 'd'))", "3"},
    {"blobsize", "BLOB", INT, F,
     "length in bytes as the record states it: NULL if that is negative (from 2 GiB; past 4 GiB the "
     "record's 32-bit figure wraps)",
     "blobsize(CAST('abc  ' AS BLOB SUB_TYPE TEXT))", "5"},

    // New blobs
    {"blobcat", "BLOB, BLOB, BLOB", "BLOB", B, "a blob of a, CR LF and b (a missing blob is skipped)",
     "blobsize(blobcat(strblob('ab'), strblob('cd')))", "6"},
    {"blobcatstr", "BLOB, CSTRING(32767) CHARACTER SET NONE, BLOB", "BLOB", B,
     "a blob of a, CR LF and the string less its trailing white space",
     "blobsize(blobcatstr(strblob('ab'), 'cd  '))", "6"},
    {"strblob", "CSTRING(32767) CHARACTER SET NONE, BLOB", "BLOB", B,
     "a blob of the string less its trailing white space, as one segment",
     "blobaspchar(strblob('abc  ')) || '|'", "abc|"},

    // The text
    {"blobaspchar", "BLOB", TEXT, F, "the blob's text: trailing white space dropped, up to 32767 bytes",
     "blobaspchar(strblob('abc'))", "abc"},
    {"blobwordcount", "BLOB", INT, F, "words separated by space, TAB and LF; NULL past 2147483647",
     "blobwordcount(strblob('  a b c'))", "3"},
    {"bloblinecount", "BLOB", INT, F, "lines of the text (LF ends a line); NULL past 2147483647",
     "bloblinecount(blobcatstr(strblob('a'), 'b'))", "2"},
    {"blobsubstr", "BLOB, CSTRING(1024) CHARACTER SET NONE", INT, F,
     "zero-based byte offset of the pattern in the text, -1 if absent, NULL past 2147483647",
     "blobsubstr(strblob('hello world'), 'world')", "6"},
    {"blobcompare", "BLOB, BLOB", INT, F, "1 if the two texts are equal byte for byte, else 0",
     "blobcompare(strblob('abc'), strblob('abc'))", "1"},
    {"blobline", "BLOB, INTEGER", TEXT, F, "line n of the text, from 1, without its CR LF",
     "blobline(blobcatstr(strblob('one'), 'two'), 2)", "two"},
    {"blobmid", "BLOB, INTEGER, INTEGER", TEXT, F, "length bytes from a zero-based start",
     "blobmid(strblob('abcde'), 1, 2)", "bc"},
    {"r_blobmid", "BLOB, INTEGER, INTEGER", TEXT, F, "length bytes from a start counted from 1",
     "r_blobmid(strblob('abcde'), 5, 1)", "e"},
    {"blobleft", "BLOB, INTEGER", TEXT, F, "the first n bytes", "blobleft(strblob('abcde'), 2)", "ab"},
    {"blobright", "BLOB, INTEGER", TEXT, F, "the last n bytes of the blob as stored",
     "blobright(strblob('abcde'), 2)", "de"},

    // Replacement and quoting
    {"blobreplacestring", "BLOB, CSTRING(1024) CHARACTER SET NONE, CSTRING(4096) CHARACTER SET NONE, INTEGER, INTEGER, BLOB", "BLOB", B,
     "the text with search replaced (all: every one; ignore case: Latin-1), less trailing white space",
     "blobaspchar(blobreplacestring(strblob('aXbxc'), 'x', '-', 1, 1))", "a-b-c"},
    {"excelblob", "BLOB", "CSTRING(32760) CHARACTER SET NONE", F,
     "the text as one double-quoted spreadsheet field: CR dropped, quotes doubled",
     "excelblob(strblob('say \"hi\"'))", "\"say \"\"hi\"\"\""},

    // Exported helper routines
    {"intern_blobaspchar", "BLOBCALLBACK blob, int in_buffer", "char*", Shape::Routine,
     "the blob's text in a result buffer (flag non-zero) or in working memory", "", ""},
};
}  // namespace

// kRows is visible in this source file only and leaves it through this call. It has static
// storage, so a view of it stays valid after the return.
Section blob_section() { return {"blobs", kRows}; }

}  // namespace vexal::catalog

// Each function's parameter names, one per argument, and whether its result depends on its
// arguments alone (not on a clock, random numbers or the environment).
namespace vexal::catalog {

namespace {
// Matched to kRows by function name, so a renamed function must change in both tables. The names
// stand in the order of the row's argument types, out_blob last where the result is a blob. The
// same name can differ in meaning: pos counts from 0 in blobmid and from 1 in r_blobmid, where 5
// becomes offset 4. intern_blobaspchar has no entry, its row already naming its parameters.
constexpr Params kParams[] = {
    {"blobsegmentcount", "b"}, {"blobmaxsegmentlength", "b"}, {"blobsize", "b"},
    {"blobcat", "b1, b2, out_blob"}, {"blobcatstr", "b, text, out_blob"}, {"strblob", "text, out_blob"},
    {"blobaspchar", "b"}, {"blobwordcount", "b"}, {"bloblinecount", "b"}, {"blobsubstr", "b, pattern"},
    {"blobcompare", "b1, b2"}, {"blobline", "b, line_no"}, {"blobmid", "b, pos, n"},
    {"r_blobmid", "b, pos, n"}, {"blobleft", "b, n"}, {"blobright", "b, n"},
    {"blobreplacestring", "b, search, replacement, every, ignore_case, out_blob"}, {"excelblob", "b"},
};
}  // namespace

// The span takes its length from the array, so a new entry needs no change here.
std::span<const Params> blob_params() { return kParams; }

}  // namespace vexal::catalog
