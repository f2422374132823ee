// docs/functions.md and docs/overview.md from the catalog: the rows, their topics, the task index
// and the notes, with the SQL NULL column as the functions themselves answer it.
#include "tools/gen_common.h"

#include <map>
#include <set>
#include <sstream>

namespace vexal::catalog {

namespace {

std::string escape_md(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '|') out += "\\|";
        else out += c;
    }
    return out;
}

std::string anchor(std::string s) {
    std::string out;
    for (char c : s) {
        if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') out += c;
        else if (c == ' ') out += '-';
    }
    return out;
}

struct Named {
    const Row* row;
    const Section* section;
};

// Every declared function by SQL name.
std::map<std::string, Named> by_name(const std::vector<Section>& all) {
    std::map<std::string, Named> out;
    for (const Section& s : all)
        for (const Row& r : s.rows)
            if (declared(r)) out[sql_name(r)] = {&r, &s};
    return out;
}

std::vector<std::string> words(const char* list) {
    std::vector<std::string> out;
    std::istringstream in(list);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The function's link in the reference.
std::string link(const std::string& name) { return "[`" + name + "`](functions.md#" + anchor(name) + ")"; }

std::string notes_of(const std::string& name) {
    std::string out;
    for (const Note& n : notes())
        if (name == n.function) out += std::string(out.empty() ? "" : " ") + n.text;
    return out;
}

const char* kIntro =
    "## Reading this reference\n\n"
    "- **Names.** Every function is declared under its entry point's name, except where that name is a "
    "Firebird reserved word, a keyword that cannot be called as a function, or a built-in function's name: "
    "those get the prefix `vx_` (`second` is `vx_second`, `replace` is `vx_replace`), so that every name "
    "can be called as written and none replaces a built-in.\n"
    "- **Character sets.** The text functions read Latin-1: their texts are declared `CHARACTER SET "
    "ISO8859_1`, so in a UTF8 database the server converts to and from Latin-1 and refuses a character "
    "outside it with a clean error. Connect with the database's character set (`isql -ch UTF8`, "
    "`charset=UTF8` in a driver): a connection of character set NONE hands the server UTF-8 bytes as if they "
    "were Latin-1 characters, and `stringlength('Größe')` is then 7. [clients.md](clients.md) has the "
    "details.\n"
    "- **Long results.** A text result holds at most 32767 bytes; a longer one is cut there without an "
    "error (the compact declarations of `sql/declare_compact.sql` raise \"string right truncation\" "
    "instead).\n"
    "- **Blobs.** Blob results are `BLOB SUB_TYPE 0` (binary). A client that wants text reads "
    "`CAST(f(...) AS BLOB SUB_TYPE TEXT CHARACTER SET UTF8)`.\n"
    "- **SQL NULL.** The column says what NULL arguments give, found by calling each function with "
    "them: \"NULL in gives NULL\" means any NULL argument makes the result NULL. The summary tells the "
    "further cases where a function answers NULL.\n"
    "- **Problems.** [troubleshooting.md](troubleshooting.md) explains the errors you may meet on the "
    "way.\n";

bool has(const char* text, const char* part) { return std::string(text).find(part) != std::string::npos; }

// What a summary claims about SQL NULL, held against what the function does on NULL arguments
// and on its example: a contradiction is an error, not a reference.
std::string summary_contradicts(const Row& r, const std::string& rule) {
    const std::string name = sql_name(r);
    const bool null_in_null = rule.find("NULL in gives NULL") != std::string::npos;
    std::string err;
    if (null_in_null && (has(r.summary, "also for NULL") || has(r.summary, "SQL NULL gives") ||
                         has(r.summary, "SQL NULL counts")))
        err += name + ": the summary promises a result for NULL, but NULL in gives NULL\n";
    if (!null_in_null && has(r.summary, "NULL in gives NULL"))
        err += name + ": the summary says NULL in gives NULL, but " + rule + "\n";
    if (r.example_result && std::string(r.example_result) == "<null>" && !has(r.summary, "NULL"))
        err += name + ": the example gives NULL, but the summary never says when\n";
    return err;
}

}  // namespace

bool write_reference(const std::map<std::string, std::string>& null_rules, std::string* doc,
                     std::string* overview, std::string* error) {
    const std::vector<Section> all = sections();
    const std::map<std::string, Named> names = by_name(all);
    std::ostringstream err;
    auto known = [&](const std::string& n, const char* where) {
        if (names.count(n) == 0) err << where << " names '" << n << "', which no row declares\n";
        return names.count(n) != 0;
    };
    for (const Note& n : notes()) known(n.function, "a note");

    std::ostringstream d, o;
    d << "# vexal function reference\n\n"
      << "Generated from the catalog by `tools/gen_catalog`; do not edit. The same functions by topic, "
         "one line each: [overview.md](overview.md).\n\n"
      << kIntro << "\n## Task index\n\n"
      << "| to do this | use | Firebird's built-in, and how it differs |\n|---|---|---|\n";
    for (const Task& t : tasks()) {
        std::string uses;
        for (const std::string& w : words(t.functions)) {
            known(w, "a task");
            uses += (uses.empty() ? "" : ", ") + link(w);
        }
        d << "| " << escape_md(t.task) << " | " << uses << " | " << escape_md(t.builtin) << " |\n";
    }

    o << "# vexal functions by family and topic\n\n"
      << "Generated from the catalog by `tools/gen_catalog`; do not edit. Each function with its "
         "declaration, NULL behaviour and an example is in [functions.md](functions.md), which also "
         "has a task index.\n";
    std::set<std::string> in_topic;
    for (const Section& s : all) {
        std::vector<const Row*> rows;
        for (const Row& r : s.rows)
            if (declared(r)) rows.push_back(&r);
        if (rows.empty()) continue;
        d << "\n## " << s.family << "\n\n"
          << "| SQL name | arguments | result | SQL NULL | what it does | example | gives |\n"
          << "|---|---|---|---|---|---|---|\n";
        o << "\n## " << s.family << " (" << rows.size() << ")\n";
        bool topic_open = false;
        for (const Row* r : rows) {
            const std::string name = sql_name(*r);
            std::string what = r->summary;
            const std::string note = notes_of(name);
            if (!note.empty()) what += ". *Unlike the built-in:* " + note;
            const auto rule = null_rules.find(r->entry);
            if (rule == null_rules.end()) err << name << ": no SQL NULL behaviour found\n";
            else err << summary_contradicts(*r, rule->second);
            d << "| <a id=\"" << anchor(name) << "\"></a>`" << name << "` | " << escape_md(r->args) << " | "
              << escape_md(r->shape == Shape::BlobResult ? "BLOB" : r->result) << " | "
              << (rule == null_rules.end() ? "" : rule->second) << " | " << escape_md(what) << " | `"
              << escape_md(r->example ? r->example : "") << "` | `"
              << escape_md(r->example_result ? r->example_result : "") << "` |\n";
            for (const Topic& t : topics()) {
                if (s.family != std::string(t.family) || name != t.first) continue;
                o << "\n### " << t.title << "\n\n";
                in_topic.insert(name);
                topic_open = true;
            }
            if (!topic_open) err << s.family << ": '" << name << "' comes before the family's first topic\n";
            o << "- " << link(name) << ": " << r->summary << "\n";
        }
    }
    for (const Topic& t : topics())
        if (in_topic.count(t.first) == 0)
            err << "topic '" << t.title << "' starts at '" << t.first << "', not a function of " << t.family << "\n";
    *doc = d.str();
    *overview = o.str();
    *error += err.str();
    return err.str().empty();
}

}  // namespace vexal::catalog
