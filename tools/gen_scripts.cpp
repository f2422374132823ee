// The SQL scripts that declare, upgrade and drop the UDF declarations, from the catalog.
//
// upgrade.sql and drop.sql change a function of one of our names only when it is provably ours:
// its module is vexal or its entry point is ours, and its arguments and result are stored exactly
// as our declaration (full or compact) stores them. Everything else of that name is left as it is
// and reported, one line each. A declaration of another signature that reaches our entry point
// would hand our code other types (a pointer read as a value, an INTEGER read as a string), so
// nothing here ever points such a declaration at us.
#include "tools/gen_common.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <iostream>
#include <sstream>

namespace vexal::catalog {

namespace {

std::string upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

[[noreturn]] void refuse(const Row& r, const std::string& why) {
    std::cerr << "gen_catalog: " << r.entry << ": " << why << "\n";
    std::exit(1);
}

// Firebird's fixed character set ids and their bytes per character.
struct Charset {
    const char* name;
    int id;
    int bytes;
};
constexpr Charset kCharsets[] = {{"NONE", 0, 1}, {"OCTETS", 1, 1},      {"ASCII", 2, 1},
                                 {"UTF8", 4, 4}, {"ISO8859_1", 21, 1}};

// Mechanisms as RDB$FUNCTION_ARGUMENTS stores them (measured, Firebird 3.0.11 and 4.0.5 alike): by
// value 0, by reference 1, a blob record 3, by reference with the NULL keyword 5; a FREE_IT result
// is its mechanism negated.
constexpr int kByValue = 0, kByReference = 1, kBlob = 3, kWithNull = 5;

// One stored argument as the scripts compare it:
// position:mechanism:field type:scale:length in bytes:sub-type:character set.
std::string stored(const Row& r, int position, const std::string& sql, int mechanism) {
    const std::string t = base_type(sql);
    int type = 0, length = 0, charset = 0;
    if (t == "INTEGER") type = 8, length = 4;
    else if (t == "SMALLINT") type = 7, length = 2;
    else if (t == "DOUBLE PRECISION") type = 27, length = 8;
    else if (t == "TIMESTAMP") type = 35, length = 8;
    else if (t == "DATE") type = 12, length = 4;
    else if (t == "TIME") type = 13, length = 4;
    else if (t == "BLOB") type = 261, length = 8;
    else if (t == "CSTRING") {
        // Without a character set the database's default would decide the stored length.
        const std::size_t set = sql.find(" CHARACTER SET ");
        if (set == std::string::npos) refuse(r, "a CSTRING needs its CHARACTER SET: " + sql);
        const std::string name = sql.substr(set + 15);
        const Charset* cs = nullptr;
        for (const Charset& c : kCharsets) {
            if (name == c.name) cs = &c;
        }
        if (!cs) refuse(r, "unknown character set " + name);
        type = 40, length = static_cast<int>(std::stol(sql.substr(8))) * cs->bytes, charset = cs->id;
    } else {
        refuse(r, "no stored form known for " + sql);
    }
    return std::to_string(position) + ":" + std::to_string(mechanism) + ":" + std::to_string(type) + ":0:" +
           std::to_string(length) + ":0:" + std::to_string(charset);
}

// The declaration's arguments and result as the engine stores them: "r<return argument>" and one
// stored argument a blank apart, in position order (the result is position 0, unless it is
// returned in an argument). With `most`, the compact declaration's.
std::string signature(const Row& r, long most) {
    const std::vector<std::string> args = split_args(r.args);
    std::string sig = "r" + std::to_string(r.shape == Shape::BlobResult ? args.size() : 0);
    switch (r.shape) {
    case Shape::FreeIt: sig += " " + stored(r, 0, held(r.result, most), -kByReference); break;
    case Shape::ByValue: sig += " " + stored(r, 0, r.result, kByValue); break;
    case Shape::NoFree: sig += " " + stored(r, 0, held(r.result, most), kByReference); break;
    default: break;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const bool blob = base_type(args[i]) == "BLOB";
        const int mechanism = blob ? kBlob : r.no_null_keyword ? kByReference : kWithNull;
        sig += " " + stored(r, static_cast<int>(i + 1), held(args[i], most), mechanism);
    }
    return sig;
}

// How many functions one block handles: each row of a block's list reads rdb$database, and a
// statement may name at most 255 tables; Firebird 3 takes at most 64 KB of statement text (40
// rows make at most 25 KB).
constexpr std::size_t kBatch = 40;

// Every row that is an SQL function, in the order of the catalog.
std::vector<const Row*> functions() {
    std::vector<const Row*> out;
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            if (declared(r)) out.push_back(&r);
        }
    }
    return out;
}

// One block of upgrade.sql or drop.sql. Its list holds, for each function, the name, the entry
// point, the stored signatures of our full and compact declarations and, when `declaring`, the
// description and the DECLARE statement. For each it finds the function of that name, reads what
// the engine stores for it, decides whether it is ours, and runs `act`, which prints through `line`.
std::string block(const std::vector<const Row*>& rows, bool declaring, const std::string& act) {
    std::ostringstream o;
    o << "EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS\n"
      << "  DECLARE fn VARCHAR(63);\n"
      << "  DECLARE entry VARCHAR(255);\n"
      << "  DECLARE ours_full VARCHAR(1000);\n"
      << "  DECLARE ours_compact VARCHAR(1000);\n"
      << "  DECLARE note VARCHAR(1000);\n"
      << "  DECLARE decl VARCHAR(4000);\n"
      << "  DECLARE module VARCHAR(255);\n"
      << "  DECLARE point VARCHAR(255);\n"
      << "  DECLARE legacy INTEGER;\n"
      << "  DECLARE owner VARCHAR(63);\n"
      << "  DECLARE engine VARCHAR(63);\n"
      << "  DECLARE sig VARCHAR(8000);\n"
      << "  DECLARE one VARCHAR(200);\n"
      << "  DECLARE whose VARCHAR(300);\n"
      << "  DECLARE user_name VARCHAR(63);\n"
      << "  DECLARE users INTEGER;\n"
      << "  DECLARE ours BOOLEAN;\n"
      << "  DECLARE n INTEGER;\n"
      << "BEGIN\n"
      << "  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (\n";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& r = *rows[i];
        std::string decl = declaration(r, 0, sql_name(r), r.entry, "vexal");
        decl.resize(decl.size() - 2);  // the semicolon and the newline
        const std::string full = signature(r, 0), compact = signature(r, kCompactText);
        o << "    SELECT '" << sql_name(r) << "' fn, '" << r.entry << "' entry,\n"
          << "      '" << full << "' ours_full,\n"
          << "      '" << (compact == full ? "" : compact) << "' ours_compact,";
        if (declaring)
            o << "\n      '" << quoted(description(r)) << "' note,\n      '" << quoted(decl) << "' decl";
        else
            o << " '' note, '' decl";
        o << " FROM rdb$database" << (i + 1 < rows.size() ? " UNION ALL\n" : "\n");
    }
    o << "  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN\n"
      << "    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;\n"
      << "    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),\n"
      << "           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')\n"
      << "      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL\n"
      << "      INTO module, point, legacy, engine, owner, sig;\n"
      << "    n = ROW_COUNT;\n"
      << "    -- Only an external function can be ours.\n"
      << "    IF (n > 0 AND legacy = 1) THEN BEGIN\n"
      << "      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||\n"
      << "                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||\n"
      << "                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||\n"
      << "                 COALESCE(rdb$character_set_id, 0)\n"
      << "        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL\n"
      << "        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;\n"
      << "    END\n"
      << "    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);\n"
      << "    -- Whose it is, for the line that names it (a line holds at most 600 bytes).\n"
      << "    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',\n"
      << "                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),\n"
      << "                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));\n"
      << act << "  END\n"
      << "END^\n";
    return o.str();
}

std::string get(const char* what) {
    return std::string("CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.") + what + "'), '0') AS INTEGER)";
}

// Adds one to a counter of the script's summary.
std::string count(const char* what, int indent) {
    return std::string(indent, ' ') + "n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal." + what +
           "', " + get(what) + " + 1);\n";
}

// The line for a function of our name that is not ours, and what the user can do about it.
// `upgrading`: the advice is how to get ours instead; else only whose it is.
std::string left_alone(bool upgrading) {
    std::ostringstream o;
    o << "    IF (legacy = 1 AND module = 'vexal') THEN\n"
      << "      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||\n"
      << "             ') but with arguments or result that differ from vexal " << kVersion
      << "''s, so its calls would give vexal''s code other types. "
      << (upgrading ? "Drop and declare again: DROP EXTERNAL FUNCTION ' ||\n             fn || '; then run upgrade.sql';\n"
                    : "Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';\n");
    if (upgrading) {
        o << "    ELSE IF (point STARTING WITH 'vexal_udr!') THEN\n"
          << "      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';\n"
          << "    ELSE\n"
          << "      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||\n"
          << "             ' is not declared here. To have it instead: DROP ' ||\n"
          << "             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';\n";
    } else {
        o << "    ELSE\n"
          << "      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';\n";
    }
    o << "    SUSPEND;\n" << count("left", 4);
    return o.str();
}

// Sets the function's description.
const char* kDescribe =
    "EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';\n";

// Declares what is missing (with its grant and description); re-points and describes what is
// ours; reports the rest.
std::string upgrade_act() {
    std::ostringstream o;
    o << "    IF (n = 0) THEN BEGIN\n"
      << "      EXECUTE STATEMENT decl;\n"
      << "      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';\n"
      << "      " << kDescribe
      << count("declared", 6) << "      CONTINUE;\n"
      << "    END\n"
      << "    IF (ours) THEN BEGIN\n"
      << "      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN\n"
      << "        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';\n"
      << "        line = 'RE-POINTED  ' || fn || ': ' || whose ||\n"
      << "               ' -> module vexal, entry point ' || entry;\n"
      << "        SUSPEND;\n"
      << count("repointed", 8) << "      END\n"
      << "      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL\n"
      << "                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN\n"
      << "        " << kDescribe
      << count("described", 8) << "      END\n"
      << "      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.\n"
      << "      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)\n"
      << "                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN\n"
      << "  " << count("ungranted", 6)
      << count("ours", 6) << "      CONTINUE;\n"
      << "    END\n"
      << left_alone(true);
    return o.str();
}

// Drops what is ours unless something uses it; reports the rest.
std::string drop_act() {
    std::ostringstream o;
    o << "    IF (n = 0) THEN CONTINUE;\n"
      << "    IF (ours) THEN BEGIN\n"
      << "      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.\n"
      << "      -- A view's column depends through its domain (type 3): name the view.\n"
      << "      SELECT COUNT(DISTINCT u), MIN(u) FROM (\n"
      << "        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d\n"
      << "        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name\n"
      << "        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;\n"
      << "      IF (users > 0) THEN BEGIN\n"
      << "        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||\n"
      << "               '; drop or change that first, then run drop.sql again';\n"
      << "        SUSPEND;\n"
      << count("in_use", 8) << "        CONTINUE;\n"
      << "      END\n"
      << "      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;\n"
      << count("dropped", 6) << "      CONTINUE;\n"
      << "    END\n"
      << left_alone(false);
    return o.str();
}

// The blocks of a script, kBatch functions each, and its closing line that counts what was done.
// The blocks of a script, kBatch functions each, and its closing line: the counters of `counts`
// (name, what the line says after its number), then `more`, statements that may print more lines.
std::string blocks(bool declaring, const std::string& act, const std::string& script,
                   const std::vector<std::pair<const char*, const char*>>& counts, const std::string& more = "") {
    const std::vector<const Row*> all = functions();
    std::ostringstream o;
    o << "SET HEADING OFF;\nSET LIST OFF;\nSET TERM ^;\n";
    for (std::size_t i = 0; i < all.size(); i += kBatch) {
        const std::vector<const Row*> rows(all.begin() + i, all.begin() + std::min(all.size(), i + kBatch));
        o << block(rows, declaring, act);
    }
    o << "EXECUTE BLOCK RETURNS (line VARCHAR(300) CHARACTER SET NONE) AS\n";
    for (const auto& [name, what] : counts) o << "  DECLARE n_" << name << " INTEGER;\n";
    o << "  DECLARE n INTEGER;\nBEGIN\n";
    for (const auto& [name, what] : counts) o << "  n_" << name << " = " << get(name) << ";\n";
    o << "  line = 'vexal " << kVersion << " " << script << ": '";
    for (std::size_t i = 0; i < counts.size(); ++i)
        o << " || " << (i ? "', ' || " : "") << "n_" << counts[i].first << " || ' " << counts[i].second << "'";
    o << " ||\n         IIF(n_left > 0, ' (each named above)', '');\n"
      << "  SUSPEND;\n"
      << more << "END^\n"
      << "SET TERM ;^\nSET HEADING ON;\nCOMMIT;\n";
    return o.str();
}

// declare.sql's first statement: where a function of one of our names exists already, it names
// them and stops the script (SET BAIL ON) before anything is declared.
std::string taken_check() {
    std::ostringstream o;
    o << "\n-- Stops here, declaring nothing, where a function of one of these names exists already.\n"
      << "SET HEADING OFF;\nSET TERM ^;\n"
      << "EXECUTE BLOCK RETURNS (line VARCHAR(300) CHARACTER SET NONE) AS\n"
      << "  DECLARE n INTEGER;\n"
      << "  DECLARE taken VARCHAR(8000);\n"
      << "BEGIN\n"
      << "  SELECT COUNT(*), LIST(TRIM(rdb$function_name), ', ') FROM rdb$functions\n"
      << "    WHERE rdb$package_name IS NULL AND rdb$function_name IN (";
    std::size_t width = 1000;
    const std::vector<const Row*> all = functions();
    for (std::size_t i = 0; i < all.size(); ++i) {
        const std::string name = "'" + upper(sql_name(*all[i])) + "'" + (i + 1 < all.size() ? "," : "");
        if (width + name.size() > 96) o << "\n     ", width = 5;
        o << " " << name;
        width += name.size() + 1;
    }
    o << ")\n    INTO n, taken;\n"
      << "  IF (n > 0) THEN BEGIN\n"
      << "    line = 'declare.sql declares nothing: this database has ' || n || ' functions of vexal''s names already (' ||\n"
      << "           LEFT(taken, 120) || IIF(CHAR_LENGTH(taken) > 120, '...', '') || '). Run upgrade.sql instead.';\n"
      << "    SUSPEND;\n"
      << "    n = CAST('vexal names taken: run upgrade.sql instead' AS INTEGER);  -- the error that stops the script\n"
      << "  END\n"
      << "END^\n"
      << "SET TERM ;^\nSET HEADING ON;\n";
    return o.str();
}

}  // namespace

std::string declare_script(long most) {
    std::ostringstream o;
    o << "-- Generated from the catalog by tools/gen_catalog; do not edit.\n"
      << "-- Declares every vexal " << kVersion << " function, grants EXECUTE on each to PUBLIC and\n"
      << "-- describes each (COMMENT ON), all in one transaction.\n";
    if (most)
        o << "-- The compact variant: every text argument and result declared at most " << most << " characters.\n"
          << "-- A row costs less (the engine moves every declared byte), a longer text is an error.\n";
    o << "--\n"
      << "-- For a database that holds none of these names. Where functions of these names exist already\n"
      << "-- (an earlier vexal's, ib_udf's, fbudf's or any other), it names them, declares nothing and fails:\n"
      << "-- for such a database run upgrade.sql instead, which declares what is missing, brings our\n"
      << "-- own declarations up to date and reports every other function of our names.\n"
      << "--\n"
      << "-- The module must sit in a folder that UdfAccess in firebird.conf allows. To grant the\n"
      << "-- functions to a role instead of everyone, see the README (REVOKE ... FROM PUBLIC).\n"
      << "SET BAIL ON;\nSET AUTODDL OFF;\n" << taken_check();
    for (const Row* p : functions()) {
        const Row& r = *p;
        const std::string name = sql_name(r);
        for (const std::string& s : {std::string(r.summary), std::string(r.example ? r.example : "")}) {
            if (s.find("*/") != std::string::npos) refuse(r, "\"*/\" in a text that goes into a comment");
        }
        o << "\n/*\n * " << name << ": " << r.summary << "\n";
        if (r.example && *r.example) o << " *   " << r.example << " gives " << r.example_result << "\n";
        o << " */\n"
          << declaration(r, most, name, r.entry, "vexal") << "GRANT EXECUTE ON FUNCTION " << name << " TO PUBLIC;\n"
          << "COMMENT ON EXTERNAL FUNCTION " << name << " IS '" << quoted(description(r)) << "';\n";
    }
    o << "\nCOMMIT;\nSET AUTODDL ON;\nSET BAIL OFF;\n";
    return o.str();
}

std::string upgrade_script() {
    return std::string("-- Generated from the catalog by tools/gen_catalog; do not edit.\n") +
           "-- Brings any database up to vexal " + kVersion + ", and can be run any number of times:\n" +
           "-- - declares each function the database lacks, grants EXECUTE on it to PUBLIC, describes it;\n" +
           "-- - a function of our name that is ours (module vexal or our entry point, and arguments and\n" +
           "--   result stored exactly as this version declares them, full or compact) is pointed at this\n" +
           "--   module's entry point when it is not (RE-POINTED), and its description brought up to date;\n" +
           "-- - every other function of our names (ib_udf's, fbudf's, another library's, an earlier vexal\n" +
           "--   declaration with other arguments, a PSQL or UDR function) is left exactly as it is and\n" +
           "--   named on a line of its own (LEFT ALONE), with what you can do about it.\n" +
           "-- The last line counts what was done. A second run declares and changes nothing.\n" +
           blocks(true, upgrade_act(), "upgrade.sql",
                  {{"declared", "declared"},
                   {"repointed", "re-pointed"},
                   {"described", "descriptions updated"},
                   {"ours", "were here already"},
                   {"left", "left alone"}},
                  "  n = " + get("ungranted") + ";\n"
                  "  IF (n > 0) THEN BEGIN\n"
                  "    line = 'NOT GRANTED ' || n || ' of vexal''s functions here: nobody but their owner may call them ' ||\n"
                  "           '(an earlier vexal granted nothing). To let every user call them, grant EXECUTE to PUBLIC ' ||\n"
                  "           'or to a role (see the README)';\n"
                  "    SUSPEND;\n"
                  "  END\n");
}

std::string drop_script() {
    return std::string("-- Generated from the catalog by tools/gen_catalog; do not edit.\n") +
           "-- Drops the vexal " + kVersion + " functions, and only them: a function of one of our names is\n" +
           "-- dropped when it is ours (module vexal or our entry point, and arguments and result stored\n" +
           "-- exactly as this version declares them, full or compact). Every other function of our names\n" +
           "-- is left as it is and named on a line of its own (LEFT ALONE); one that a view, procedure or\n" +
           "-- trigger still uses is kept and named (NOT DROPPED). Can be run again; the last line counts\n" +
           "-- what was done.\n" +
           blocks(false, drop_act(), "drop.sql",
                  {{"dropped", "dropped"}, {"in_use", "not dropped (in use)"}, {"left", "left alone"}});
}

std::string declaration(const Row& r, long most, const std::string& name, const std::string& entry,
                        const std::string& module) {
    std::ostringstream o;
    std::vector<std::string> args = split_args(r.args);
    o << "DECLARE EXTERNAL FUNCTION " << name << "\n";
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A BLOB's NULL travels in its record; NULL on a BLOB argument is not allowed.
        bool blob = args[i] == "BLOB";
        o << "  " << held(args[i], most) << (r.no_null_keyword || blob ? "" : " NULL")
          << (i + 1 < args.size() ? ",\n" : "\n");
    }
    switch (r.shape) {
    case Shape::FreeIt: o << "  RETURNS " << held(r.result, most) << " FREE_IT\n"; break;
    case Shape::ByValue: o << "  RETURNS " << r.result << " BY VALUE\n"; break;
    case Shape::NoFree: o << "  RETURNS " << held(r.result, most) << "\n"; break;
    case Shape::BlobResult: o << "  RETURNS PARAMETER " << args.size() << "\n"; break;
    default: break;
    }
    o << "  ENTRY_POINT '" << entry << "' MODULE_NAME '" << module << "';\n";
    return o.str();
}

}  // namespace vexal::catalog
