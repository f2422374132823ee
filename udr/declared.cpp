/*
 * Turns a comma-separated list of SQL type names into records, fills like records from the
 * engine's message metadata, and compares the two position by position. Each difference becomes
 * one line of text with both sides written back as SQL. The character set table serves both
 * directions: name to id and byte width when parsing, id to name when printing. Lengths are held
 * in bytes throughout, since that is how the metadata gives them.
 */
#include "udr/declared.h"

#include <ibase.h>

#include <cstring>
#include <string_view>
#include <vector>

using namespace Firebird;

namespace vexal::udr {

namespace {

// The character sets the declarations use, by their ids in RDB$CHARACTER_SETS.
struct Charset {
    const char* name;
    unsigned id;
    unsigned bytes;  // the most bytes of one character
};
constexpr Charset kCharsets[] = {
    {"NONE", 0, 1}, {"OCTETS", 1, 1}, {"ASCII", 2, 1}, {"UTF8", 4, 4}, {"ISO8859_1", 21, 1},
};

// An id outside the table gives null; sql() then prints the byte length and the bare id instead of
// a character count.
const Charset* charset(unsigned id) {
    for (const Charset& c : kCharsets) {
        if (c.id == id) return &c;
    }
    return nullptr;
}

// One field as SQL declares it: type, length in bytes, character set, scale, nullability.
struct Type {
    unsigned type = 0;
    unsigned length = 0;
    unsigned charset = 0;
    int scale = 0;
    int subtype = 0;
    bool nullable = true;
};

// "VARCHAR(8) CHARACTER SET ISO8859_1", "INTEGER", "BLOB", ... as create_udr.sql writes them.
Type parse(std::string_view t) {
    Type out;
    auto starts = [&](std::string_view w) { return t.substr(0, w.size()) == w; };
    if (starts("VARCHAR(")) {
        out.type = SQL_VARYING;
        // stoul stops at the closing parenthesis, so "8) CHARACTER SET UTF8" gives 8.
        const unsigned chars = static_cast<unsigned>(std::stoul(std::string(t.substr(8))));
        const std::size_t set = t.find("CHARACTER SET ");
        // The name runs to the end of the text and must match a table entry exactly; otherwise
        // length and character set stay 0.
        const std::string_view name = set == std::string_view::npos ? "NONE" : t.substr(set + 14);
        for (const Charset& c : kCharsets) {
            if (name == c.name) {
                out.charset = c.id;
                // Characters become bytes here: VARCHAR(8) gives 32 in UTF8 and 8 in ISO8859_1.
                out.length = chars * c.bytes;
            }
        }
    } else if (starts("INTEGER")) {
        // Members not listed keep their defaults, so the expected field is nullable with scale 0,
        // and one declared NOT NULL is reported as different.
        out = {SQL_LONG, 4};
    } else if (starts("SMALLINT")) {
        out = {SQL_SHORT, 2};
    } else if (starts("DOUBLE PRECISION")) {
        out = {SQL_DOUBLE, 8};
    } else if (starts("TIMESTAMP")) {
        // Must be tested before TIME: only prefixes are compared, and "TIMESTAMP" also starts with
        // "TIME".
        out = {SQL_TIMESTAMP, 8};
    } else if (starts("DATE")) {
        out = {SQL_TYPE_DATE, 4};
    } else if (starts("TIME")) {
        out = {SQL_TYPE_TIME, 4};
    } else if (starts("BLOB")) {
        out = {SQL_BLOB, 8};
    }
    return out;
}

std::vector<Type> parse_all(const char* types) {
    std::vector<Type> out;
    // Splits at comma and space; the last type has no comma after it, and substr with npos takes
    // all that is left.
    for (std::string_view rest = types; !rest.empty();) {
        const std::size_t comma = rest.find(", ");
        out.push_back(parse(rest.substr(0, comma)));
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 2);
    }
    return out;
}

std::string sql(const Type& t) {
    std::string s;
    switch (t.type) {
    case SQL_VARYING: {
        const Charset* c = charset(t.charset);
        s = c != nullptr ? "VARCHAR(" + std::to_string(t.length / c->bytes) + ") CHARACTER SET " + c->name
                         : "VARCHAR of " + std::to_string(t.length) + " bytes in character set " + std::to_string(t.charset);
        break;
    }
    case SQL_TEXT: s = "CHAR of " + std::to_string(t.length) + " bytes"; break;
    case SQL_LONG: s = "INTEGER"; break;
    case SQL_SHORT: s = "SMALLINT"; break;
    case SQL_INT64: s = "BIGINT"; break;
    case SQL_DOUBLE: s = "DOUBLE PRECISION"; break;
    case SQL_FLOAT: s = "FLOAT"; break;
    case SQL_TIMESTAMP: s = "TIMESTAMP"; break;
    case SQL_TYPE_DATE: s = "DATE"; break;
    case SQL_TYPE_TIME: s = "TIME"; break;
    case SQL_BLOB: s = "BLOB SUB_TYPE " + std::to_string(t.subtype); break;
    default: s = "SQL type " + std::to_string(t.type); break;
    }
    if (t.scale != 0) s += " with scale " + std::to_string(t.scale);
    if (!t.nullable) s += " NOT NULL";
    return s;
}

bool same(const Type& a, const Type& b) {
    // The character set counts only for VARCHAR and the subtype only for blobs; what the metadata
    // reports there for other types is ignored.
    return a.type == b.type && a.length == b.length && a.scale == b.scale && a.nullable == b.nullable &&
           (a.type != SQL_VARYING || a.charset == b.charset) && (a.type != SQL_BLOB || a.subtype == b.subtype);
}

}  // namespace

std::string mismatch(ThrowStatusWrapper* status, IMessageMetadata* meta, const char* types, const char* what) {
    const std::vector<Type> want = parse_all(types);
    const unsigned n = meta->getCount(status);
    std::string out;
    // A wrong count gets its own line, and the positions both sides have are still compared below.
    if (n != want.size()) {
        out += std::string(what) + "s: " + std::to_string(want.size()) + " expected, " + std::to_string(n) + " declared\n";
    }
    for (unsigned i = 0; i < n && i < want.size(); ++i) {
        Type got;
        // The lowest bit of an SQL type code flags nullability: 449 is a nullable SQL_VARYING,
        // 448. It is cleared to compare the bare type, and isNullable supplies the flag.
        got.type = meta->getType(status, i) & ~1u;
        got.length = meta->getLength(status, i);
        got.charset = meta->getCharSet(status, i);
        got.scale = meta->getScale(status, i);
        got.subtype = meta->getSubType(status, i);
        got.nullable = meta->isNullable(status, i) != 0;
        if (same(got, want[i])) continue;
        const char* name = meta->getField(status, i);
        // A single result goes unnumbered, while a parameter is numbered even when it is the only
        // one.
        out += std::string(what) + (want.size() > 1 || std::string_view(what) != "result" ? " " + std::to_string(i + 1) : "") + (name != nullptr && *name ? std::string(" (") + name + ")" : "") +
               ": " + sql(want[i]) + " expected, " + sql(got) + " declared\n";
    }
    return out;
}

}  // namespace vexal::udr
