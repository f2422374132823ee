// Connections to a Classic server (one server process each) making version 1 UUIDs together; none
// may repeat, and no two live server processes may share a node and clock sequence.
//
//   uuid_classic pool  <database> <claims> <rows>
//       one connection makes a UUID and stays, making more; <claims> connections come and go, a
//       few at a time, each making one; then the first and a new one each make <rows> UUIDs at
//       the same time
//   uuid_classic crowd <database> <connections> <rows>
//       <connections> connections open at once, each makes one UUID, then all make <rows> UUIDs at
//       the same time
//
// The user and password come from ISC_USER and ISC_PASSWORD; the database declares uuid1mac and
// uuid1rand and has a table N of 1000 rows. Prints what it saw; exit 0 when nothing repeated.
#include <ibase.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Key = std::array<unsigned char, 16>;

std::string g_db;
std::mutex g_print;

void report(const char* what, const ISC_STATUS* st) {
    char text[512];
    const ISC_STATUS* p = st;
    std::lock_guard<std::mutex> lock(g_print);
    std::fprintf(stderr, "%s:", what);
    while (fb_interpret(text, sizeof text, &p) != 0) std::fprintf(stderr, " %s", text);
    std::fprintf(stderr, "\n");
}

bool hex_key(const char* s, std::size_t n, Key* k) {
    if (n < 36) return false;
    int j = 0;
    for (std::size_t i = 0; i < 36; ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) continue;
        const char c = s[i];
        const int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (v < 0) return false;
        if (j % 2 == 0) (*k)[j / 2] = static_cast<unsigned char>(v << 4);
        else (*k)[j / 2] |= static_cast<unsigned char>(v);
        ++j;
    }
    return true;
}

// One attachment, that is one server process.
class Connection {
public:
    bool open() {
        const char* user = std::getenv("ISC_USER");
        const char* password = std::getenv("ISC_PASSWORD");
        std::string dpb{static_cast<char>(isc_dpb_version1)};
        auto put = [&](char tag, const char* v) {
            dpb += tag;
            dpb += static_cast<char>(std::strlen(v));
            dpb += v;
        };
        put(isc_dpb_user_name, user ? user : "SYSDBA");
        put(isc_dpb_password, password ? password : "");
        // A connection refused while the machine is busy starting server processes is tried again.
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (isc_attach_database(st_, 0, g_db.c_str(), &db_, static_cast<short>(dpb.size()), dpb.data()) == 0) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        report("attach", st_);
        return false;
    }
    ~Connection() {
        if (db_ != 0) isc_detach_database(st_, &db_);
    }

    // Runs the query and adds the UUIDs of its one column to `out`; false on an error.
    bool uuids(const std::string& sql, std::vector<Key>* out) {
        isc_tr_handle tr = 0;
        isc_stmt_handle stmt = 0;
        XSQLDA* da = static_cast<XSQLDA*>(std::calloc(1, XSQLDA_LENGTH(1)));
        da->version = SQLDA_VERSION1;
        da->sqln = 1;
        bool ok = isc_start_transaction(st_, &tr, 1, &db_, 0, nullptr) == 0 &&
                  isc_dsql_allocate_statement(st_, &db_, &stmt) == 0 &&
                  isc_dsql_prepare(st_, &tr, &stmt, 0, sql.c_str(), SQL_DIALECT_V6, da) == 0;
        char buf[64];
        short ind = 0;
        if (ok) {
            XSQLVAR& v = da->sqlvar[0];
            v.sqldata = buf;
            v.sqlind = &ind;
            ok = v.sqllen <= 40 && isc_dsql_execute(st_, &tr, &stmt, 1, nullptr) == 0;
            ISC_STATUS rc = 0;
            while (ok && (rc = isc_dsql_fetch(st_, &stmt, 1, da)) == 0) {
                const bool varying = (v.sqltype & ~1) == SQL_VARYING;
                const char* s = varying ? buf + 2 : buf;
                const std::size_t n = varying ? static_cast<unsigned char>(buf[0]) | (static_cast<unsigned char>(buf[1]) << 8)
                                              : static_cast<std::size_t>(v.sqllen);
                Key k;
                if (ind != 0 || !hex_key(s, n, &k)) {
                    std::lock_guard<std::mutex> lock(g_print);
                    std::fprintf(stderr, "not a UUID: %.*s\n", static_cast<int>(n), s);
                    ok = false;
                    break;
                }
                out->push_back(k);
            }
            ok = ok && rc == 100;
        }
        if (!ok) report(sql.c_str(), st_);
        if (stmt != 0) isc_dsql_free_statement(st_, &stmt, DSQL_drop);
        if (tr != 0) isc_commit_transaction(st_, &tr);
        std::free(da);
        return ok;
    }

private:
    ISC_STATUS_ARRAY st_{};
    isc_db_handle db_ = 0;
};

std::string rows_of(const char* fn, unsigned long rows) {
    return "SELECT " + std::string(fn) + "() FROM n a, n b, n c ROWS " + std::to_string(rows);
}

// Node and clock sequence of a version 1 UUID, as bytes 8 to 15 show them.
uint64_t node_and_sequence(const Key& k) {
    uint64_t v = 0;
    for (int i = 8; i < 16; ++i) v = (v << 8) | (i == 8 ? (k[i] & 0x3F) : k[i]);
    return v;
}

// Counts repeated UUIDs over every connection's output and `others`, and (node, sequence) pairs
// that more than one of the connections (all live together) used.
bool judge(const char* what, const std::vector<std::vector<Key>>& made, const std::vector<Key>& others = {}) {
    std::vector<Key> all = others;
    std::map<uint64_t, std::size_t> owner;
    std::size_t shared = 0;
    for (std::size_t c = 0; c < made.size(); ++c) {
        std::vector<uint64_t> mine;
        for (const Key& k : made[c]) mine.push_back(node_and_sequence(k));
        std::sort(mine.begin(), mine.end());
        mine.erase(std::unique(mine.begin(), mine.end()), mine.end());
        for (uint64_t ns : mine)
            if (!owner.emplace(ns, c).second) ++shared;
        all.insert(all.end(), made[c].begin(), made[c].end());
    }
    std::sort(all.begin(), all.end());
    const std::size_t repeated = all.size() - static_cast<std::size_t>(std::unique(all.begin(), all.end()) - all.begin());
    std::printf("%s: %zu UUIDs, %zu repeated; %zu node and clock sequence pairs, %zu shared between the %zu "
                "connections live together\n",
                what, all.size(), repeated, owner.size(), shared, made.size());
    return repeated == 0 && shared == 0;
}

// While the short connections come and go, the long-lived one goes on making UUIDs.
int pool(unsigned long claims, unsigned long rows) {
    Connection live;
    std::vector<std::vector<Key>> made(2);
    if (!live.open() || !live.uuids(rows_of("uuid1mac", 1), &made[0])) return 2;
    std::atomic<unsigned long> next{0}, failed{0};
    std::atomic<bool> done{false};
    std::vector<Key> passing;
    std::mutex passing_mutex;
    std::thread keep([&] {
        while (!done) {
            if (!live.uuids(rows_of("uuid1mac", 1000), &made[0])) ++failed;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    std::vector<std::thread> comers;
    for (int t = 0; t < 8; ++t) {
        comers.emplace_back([&] {
            std::vector<Key> one;
            while (next++ < claims) {
                Connection c;
                if (!c.open() || !c.uuids(rows_of("uuid1mac", 1), &one)) ++failed;
            }
            std::lock_guard<std::mutex> lock(passing_mutex);
            passing.insert(passing.end(), one.begin(), one.end());
        });
    }
    for (std::thread& t : comers) t.join();
    done = true;
    keep.join();
    std::printf("pool: %lu connections came and went while one stayed (%lu failed)\n", claims, failed.load());
    Connection fresh;
    if (!fresh.open()) return 2;
    bool ok[2] = {};
    std::thread a([&] { ok[0] = live.uuids(rows_of("uuid1mac", rows), &made[0]); });
    std::thread b([&] { ok[1] = fresh.uuids(rows_of("uuid1mac", rows), &made[1]); });
    a.join();
    b.join();
    return judge("pool, the long-lived one, the passing ones and a new one", made, passing) && ok[0] && ok[1] &&
                   failed == 0
               ? 0
               : 1;
}

int crowd(unsigned long connections, unsigned long rows) {
    std::vector<Connection> conns(connections);
    std::vector<std::vector<Key>> made(connections);
    std::atomic<unsigned long> next{0}, failed{0};
    std::vector<std::thread> openers;
    // Opened a few dozen at a time, each making one UUID (its claim); all stay open.
    for (int t = 0; t < 32; ++t) {
        openers.emplace_back([&] {
            for (unsigned long i; (i = next++) < connections;)
                if (!conns[i].open() || !conns[i].uuids(rows_of("uuid1mac", 1), &made[i])) ++failed;
        });
    }
    for (std::thread& t : openers) t.join();
    if (failed != 0) {
        std::printf("crowd: %lu of %lu connections failed\n", failed.load(), connections);
        return 2;
    }
    std::printf("crowd: %lu connections open at once\n", connections);
    std::atomic<bool> go{false};
    std::vector<std::thread> makers;
    for (unsigned long i = 0; i < connections; ++i) {
        makers.emplace_back([&, i] {
            while (!go) std::this_thread::yield();
            if (!conns[i].uuids(rows_of("uuid1mac", rows), &made[i]) ||
                !conns[i].uuids(rows_of("uuid1rand", rows), &made[i]))
                ++failed;
        });
    }
    go = true;
    for (std::thread& t : makers) t.join();
    return judge("crowd", made) && failed == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s pool|crowd <database> <claims|connections> <rows>\n", argv[0]);
        return 2;
    }
    g_db = argv[2];
    const unsigned long n = std::strtoul(argv[3], nullptr, 10), rows = std::strtoul(argv[4], nullptr, 10);
    const std::string mode = argv[1];
    if (mode == "pool") return pool(n, rows);
    if (mode == "crowd") return crowd(n, rows);
    std::fprintf(stderr, "unknown mode %s\n", argv[1]);
    return 2;
}
