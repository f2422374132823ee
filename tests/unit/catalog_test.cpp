// The catalog, the library's exports and the list of exported symbols agree.
#include "frame/catalog.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

using namespace vexal::catalog;

namespace {

// The names of one "## section" of the exports list.
std::set<std::string> listed(const std::string& section) {
    // A file that cannot be opened yields no lines, so the result is then an empty set rather than
    // an error; the caller has to check for that.
    std::ifstream f(VEXAL_EXPORTS_TXT);
    std::set<std::string> out;
    std::string line, current;
    while (std::getline(f, line)) {
        // A match at position 0 means the line starts with the marker, so "## sql" sets the
        // current section to "sql". This test comes first because the branch below drops lines
        // that start with '#'.
        if (line.rfind("## ", 0) == 0) current = line.substr(3);
        else if (!line.empty() && line[0] != '#' && current == section) out.insert(line);
    }
    return out;
}

TEST(Catalog, EveryRowIsListedExportedAndUnique) {
    const std::set<std::string> sql = listed("sql");
    std::set<std::string> routines = listed("helpers");
    for (const auto& n : listed("optional")) routines.insert(n);
    for (const auto& n : listed("data")) routines.insert(n);
    // Stops here when the list could not be read, instead of reporting a mismatch for each row
    // below.
    ASSERT_FALSE(sql.empty());

    // RTLD_NOW resolves function references during the load, so a missing one fails here with the
    // dlerror text and not at a later call.
    void* so = dlopen(VEXAL_SO, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(so, nullptr) << dlerror();
    std::set<std::string> seen, sql_names;
    for (const Section& s : sections()) {
        for (const Row& r : s.rows) {
            SCOPED_TRACE(r.entry);
            EXPECT_TRUE(seen.insert(r.entry).second) << "twice in the catalog";
            // Routine and Data rows have no SQL declaration, so they are looked up in the merged
            // helper, optional and data names and skip the SQL name checks.
            const bool is_sql = r.shape != Shape::Routine && r.shape != Shape::Data;
            EXPECT_EQ(is_sql ? sql.count(r.entry) : routines.count(r.entry), 1u) << "not in exports.txt";
            EXPECT_NE(dlsym(so, r.entry), nullptr) << "not exported by vexal.so";
            if (is_sql) {
                const std::string name = sql_name(r);
                // Entry names and derived SQL names are tracked in separate sets, because two
                // different entries could still map to the same SQL name.
                EXPECT_TRUE(sql_names.insert(name).second) << "SQL name taken twice";
                EXPECT_FALSE(name_is_taken(name.c_str())) << "SQL name is a keyword or built-in";
                EXPECT_NE(std::string(r.example ? r.example : ""), "") << "no example";
            }
        }
    }
    // Left loaded: unloading would drop the library's own allocations out of reach.
}

TEST(Catalog, NamingRuleAvoidsKeywordsAndBuiltins) {
    EXPECT_TRUE(name_is_taken("second"));
    EXPECT_TRUE(name_is_taken("REPLACE"));
    EXPECT_TRUE(name_is_taken("week"));
    EXPECT_FALSE(name_is_taken("weekofyear"));
    Row r{"second", "TIMESTAMP", "INTEGER", Shape::FreeIt, "", "", ""};
    EXPECT_EQ(sql_name(r), "vx_second");
    // Changing the entry alone shows that the prefix depends on the name being taken: "second"
    // becomes "vx_second", while "dtime" stays as it is.
    r.entry = "dtime";
    EXPECT_EQ(sql_name(r), "dtime");
}

// Every declared function names each of its parameters once, in its family's table.
TEST(Catalog, ParameterTablesNameEveryArgument) {
    std::string problems;
    for (const std::string& p : param_problems()) problems += p + "\n";
    EXPECT_EQ(problems, "");
}

}  // namespace
