/*
 * Builds the starting inputs for each target by passing argument values to an Encoder, in the
 * order in which the arguments are declared. The example seed comes from a small parser that reads
 * the literals out of the catalog's example call; an argument it cannot read or that does not suit
 * the type falls back to an ordinary value. The other seeds use one fixed set of values for all
 * arguments. write_seeds() stores each result in a file of its own.
 */
#include "seeds.h"

#include "args.h"

#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>

namespace vexal::fuzz {

namespace {

// A literal argument of a catalog example.
struct Literal {
    // Other marks an argument that is not a plain literal; from_example() then uses an ordinary
    // value.
    enum Kind { Other, Null, Number, Text, Stamp } kind = Other;
    std::string token;  // a number as written
    double number = 0;
    std::string text;
    int32_t day = 0;
    uint32_t time = 0;
    bool has_date = false, has_time = false;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Reads a quoted SQL string at s[i] (which is '); leaves i behind it.
std::string quoted(const std::string& s, std::size_t& i) {
    std::string out;
    for (++i; i < s.size(); ++i) {
        if (s[i] == '\'') {
            if (i + 1 < s.size() && s[i + 1] == '\'') {
                out += '\'';
                ++i;
                continue;
            }
            ++i;
            break;
        }
        out += s[i];
    }
    return out;
}

// Reads the text between the quotes of a date, time or timestamp literal. Text of neither form
// leaves the kind at Other.
void stamp(const std::string& text, Literal& l) {
    int y, mo, d, h = 0, mi = 0, sec = 0;
    unsigned frac = 0;
    // Three fields are enough, so a date alone matches too and keeps the zero hour, minute and
    // second, which is midnight. A bare time stops at its first colon after one field and goes on
    // to the next pattern.
    if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d.%u", &y, &mo, &d, &h, &mi, &sec, &frac) >= 3) {
        l.has_date = true;
        l.has_time = true;
    } else if (std::sscanf(text.c_str(), "%d:%d:%d.%u", &h, &mi, &sec, &frac) >= 2) {
        // A bare time still needs some date for encode_timestamp(). has_date stays false, so
        // from_example() does not use this one for a DATE argument.
        y = 1858, mo = 11, d = 17;
        l.has_time = true;
    } else {
        return;
    }
    while (frac >= 10000) frac /= 10;
    encode_timestamp(y, mo, d, h, mi, sec, &l.day, &l.time);
    l.time += frac;
    l.kind = Literal::Stamp;
}

// The arguments of the example's call of the function itself (its first, outermost call).
std::vector<Literal> example_literals(const Target& t) {
    std::vector<Literal> out;
    const std::string ex = t.row->example ? t.row->example : "";
    const std::string lex = lower(ex);
    // Lowercasing byte by byte keeps the length, so a position found in lex is valid in ex as
    // well.
    const std::size_t at = lex.find(lower(catalog::sql_name(*t.row)) + "(");
    if (at == std::string::npos) return out;
    std::size_t i = at + catalog::sql_name(*t.row).size() + 1;
    while (i < ex.size()) {
        while (i < ex.size() && ex[i] == ' ') ++i;
        // F() gives an empty list, which is the right count for a function without arguments.
        if (i < ex.size() && ex[i] == ')' && out.empty()) break;
        Literal l;
        const std::size_t start = i;
        // At the end of the text ex[i] reads the terminating zero, which matches none of the
        // literal forms.
        if (ex[i] == '\'') {
            l.text = quoted(ex, i);
            l.kind = Literal::Text;
        } else if (lex.compare(i, 4, "null") == 0) {
            l.kind = Literal::Null;
            i += 4;
        } else if (lex.compare(i, 10, "timestamp ") == 0 || lex.compare(i, 5, "date ") == 0 ||
                   lex.compare(i, 5, "time ") == 0) {
            i = ex.find('\'', i);
            if (i == std::string::npos) break;
            stamp(quoted(ex, i), l);
        } else {
            char* end = nullptr;
            l.number = std::strtod(ex.c_str() + i, &end);
            // strtod() leaves end at the start when it finds no number; the kind then stays Other
            // and i does not move.
            if (end != ex.c_str() + i) {
                l.kind = Literal::Number;
                l.token = ex.substr(i, end - (ex.c_str() + i));
                i = end - ex.c_str();
            }
        }
        // Whatever is not a plain literal (a nested call, a cast) runs to the next top-level comma.
        while (i < ex.size() && ex[i] == ' ') ++i;
        // An expression can begin like a literal. In F(1 + 2, 3) the number 1 is read first, but
        // the next character is a plus sign, so the literal is dropped and the scan starts again
        // from the beginning of the argument.
        if (i < ex.size() && ex[i] != ',' && ex[i] != ')') {
            l = Literal{};
            int depth = 0;
            for (i = start; i < ex.size(); ++i) {
                if (ex[i] == '\'') {
                    quoted(ex, i);
                    // quoted() already stands behind the closing quote and the loop adds one more,
                    // so without this step a comma or parenthesis right after the string would be
                    // missed.
                    --i;
                    continue;
                }
                if (ex[i] == '(') ++depth;
                // Only a parenthesis that closes the call itself is met at depth 0. In F(G(1, 2),
                // 3) the comma inside G is at depth 1 and is passed over, and the one after G's
                // parenthesis ends the argument.
                if (ex[i] == ')' && depth-- == 0) break;
                if (ex[i] == ',' && depth == 0) break;
            }
        }
        // Unreadable arguments are stored too, so that each literal keeps the position of its
        // argument.
        out.push_back(l);
        if (i >= ex.size() || ex[i] == ')') break;
        ++i;  // the comma
    }
    return out;
}

// Splits a string into blob segments of at most 255 bytes: 600 bytes give 255, 255 and 90. An
// empty string gives no segment at all.
std::vector<std::string> cut(const std::string& s) {
    std::vector<std::string> segs;
    for (std::size_t i = 0; i < s.size(); i += 255) segs.push_back(s.substr(i, 255));
    return segs;
}

// One argument of ordinary values.
void ordinary(Encoder& e, const SqlType& st) {
    int32_t d;
    uint32_t tm;
    encode_timestamp(2007, 1, 6, 12, 34, 56, &d, &tm);
    switch (st.type) {
    case Type::Integer:
    case Type::Smallint:
    case Type::Bigint: e.integer(3); break;
    case Type::Double: e.dbl(2.5); break;
    case Type::Cstring: e.text("Hello, World 42"); break;
    // Time counts ten-thousandths of a second, so this adds 0.1234 seconds to the whole second
    // encoded above.
    case Type::Timestamp: e.day_time(d, tm + 1234); break;
    case Type::Date: e.day(d); break;
    case Type::Time: e.time(tm); break;
    case Type::Blob: e.blob({"ab", "cd   "}); break;
    }
}

// A return inside the switch means that the literal suited the type; each break leads to the
// ordinary value at the end.
void from_example(Encoder& e, const SqlType& st, const Literal& l) {
    if (l.kind == Literal::Null) return e.null();
    switch (st.type) {
    case Type::Integer:
    case Type::Smallint:
    case Type::Bigint:
        // The bound lies below 2^63, about 9.22e18, so the conversion cannot overflow. A fraction
        // is cut off: 3.7 becomes 3.
        if (l.kind == Literal::Number && std::fabs(l.number) < 9e18) return e.integer(static_cast<int64_t>(l.number));
        break;
    case Type::Double:
        if (l.kind == Literal::Number) return e.dbl(l.number);
        break;
    case Type::Cstring:
        if (l.kind == Literal::Text) return e.text(l.text);
        // The number is passed as written, so 1.50 keeps its last zero.
        if (l.kind == Literal::Number) return e.text(l.token);
        break;
    case Type::Timestamp:
        if (l.kind == Literal::Stamp) return e.day_time(l.day, l.has_time ? l.time : 0);
        break;
    case Type::Date:
        if (l.kind == Literal::Stamp && l.has_date) return e.day(l.day);
        break;
    case Type::Time:
        if (l.kind == Literal::Stamp) return e.time(l.time);
        break;
    case Type::Blob:
        if (l.kind == Literal::Text) return e.blob(cut(l.text));
        break;
    }
    ordinary(e, st);
}

enum class Set { Ordinary, Low, High, Zero, Null, Long };

// Serves Low, High, Long and Zero; each chain below tests the first three and leaves its last
// value to Zero. seeds_for() handles Ordinary and Null itself.
void extreme(Encoder& e, const SqlType& st, Set set) {
    const double inf = std::numeric_limits<double>::infinity();
    // The explicit lengths keep the zero bytes, at which a string built from the bare literal
    // would end.
    const std::string tail_total_max("\x03\x05\x00", 3);  // total length INT_MAX, reads normal
    const std::string tail_total_less("\x01\x07\x00", 3);  // total length 8 bytes short
    const std::string tail_fail("\x00\x05", 2);           // the read fails at once
    const std::string tail_short("\x00\x06\x00", 3);      // one byte a read
    switch (st.type) {
    case Type::Integer:
    case Type::Smallint:
    case Type::Bigint: e.integer(set == Set::Low ? INT_MIN : set == Set::High ? INT_MAX : set == Set::Long ? 40000 : 0); break;
    case Type::Double:
        e.dbl(set == Set::Low ? std::nan("") : set == Set::High ? inf : set == Set::Long ? 1e300 : -0.0);
        break;
    case Type::Cstring:
        // The literal is in two parts because a hex escape takes in every hex digit that follows,
        // and the letter a is one.
        if (set == Set::Low) e.repeated("\xff\xe4" "a%", 40000);
        else if (set == Set::High) e.text("");
        else if (set == Set::Long) e.repeated("abc ", 32767);
        else e.text(" ");
        break;
    case Type::Timestamp:
        // A day has 24 * 60 * 60 * 10000 = 864000000 time units, so High is the first value past
        // its end and Long the last one inside it.
        if (set == Set::Low) e.day_time(INT_MIN, 0xFFFFFFFFu);
        else if (set == Set::High) e.day_time(INT_MAX, 864000000u);
        else if (set == Set::Long) e.day_time(2973483, 863999999u);
        else e.day_time(-678575, 0);
        break;
    case Type::Date: e.day(set == Set::Low ? INT_MIN : set == Set::High ? INT_MAX : set == Set::Long ? 2973483 : -678575); break;
    case Type::Time: e.time(set == Set::Low ? 0xFFFFFFFFu : set == Set::High ? 864000000u : set == Set::Long ? 863999999u : 0); break;
    case Type::Blob:
        // 65535 is the largest length that a 16-bit segment length can hold.
        if (set == Set::Low) e.blob({std::string(65535, 'x'), std::string(65535, ' ')}, tail_total_max);
        else if (set == Set::High) e.blob({"line one\r\n", "two\r\nthree  "}, tail_total_less);
        else if (set == Set::Long) e.blob(std::vector<std::string>(8, std::string(5000, 'w')), tail_short);
        else e.blob({"abc"}, tail_fail);
        break;
    }
}

}  // namespace

std::vector<Seed> seeds_for(const Target& t) {
    std::vector<Seed> out;
    // The last argument of a blob result is the output blob, which gets no value here.
    // make_target() refuses such a target without arguments, so this cannot go below zero.
    const std::size_t n = t.args.size() - (t.shape == catalog::Shape::BlobResult ? 1 : 0);
    const std::vector<Literal> lits = example_literals(t);
    // With a different count the literals could not be matched to the arguments, so the example
    // seed is left out.
    if (lits.size() == n) {
        Encoder e(t);
        for (std::size_t i = 0; i < n; ++i) from_example(e, t.args[i], lits[i]);
        out.push_back({t.name + "-example", e.bytes()});
    }
    const std::pair<Set, const char*> sets[] = {{Set::Ordinary, "ordinary"}, {Set::Low, "low"}, {Set::High, "high"},
                                                {Set::Zero, "zero"},         {Set::Null, "null"}, {Set::Long, "long"}};
    for (const auto& [set, tag] : sets) {
        Encoder e(t);
        for (std::size_t i = 0; i < n; ++i) {
            if (set == Set::Ordinary) ordinary(e, t.args[i]);
            else if (set == Set::Null) e.null();
            else extreme(e, t.args[i], set);
        }
        out.push_back({t.name + "-" + tag, e.bytes()});
    }
    // run_input() makes the allocator fail when the low four bits of this flag byte are all set.
    Encoder e(t, 0x0F);  // the allocator fails
    for (std::size_t i = 0; i < n; ++i) ordinary(e, t.args[i]);
    out.push_back({t.name + "-nomem", e.bytes()});
    return out;
}

bool write_seeds(const std::vector<Target>& targets, const std::string& dir) {
    for (const Target& t : targets) {
        for (const Seed& s : seeds_for(t)) {
            std::ofstream f(dir + "/" + s.name, std::ios::binary);
            f << s.bytes;
            // Also notices a file that could not be opened, since the stream then stays in its
            // failed state.
            if (!f) return false;
        }
    }
    return true;
}

}  // namespace vexal::fuzz
