// The harness catches what it is there to catch: each deliberately broken entry point below
// must make run_input() die with the message of the rule it breaks, and a sound one must not.
#include "harness/args.h"
#include "harness/checks.h"
#include "harness/targets.h"

#include <gtest/gtest.h>
#include <ib_util.h>

#include <cstdlib>
#include <cstring>

using namespace vexal::fuzz;
using vexal::catalog::Row;
using vexal::catalog::Shape;

namespace {

// The size requested by the entry points below, apart from small_buffer().
constexpr long kSize = 32768;

// Keeps to CSTRING(10): at most 10 bytes are copied and the zero goes to index 10. A null from the
// allocator is passed on as SQL NULL, which the failing-allocator test needs.
char* sound(const char* s) {
    char* b = static_cast<char*>(ib_util_malloc(kSize));
    if (b == nullptr) return nullptr;
    std::strncpy(b, s, 10);
    b[10] = '\0';
    return b;
}
// Fills the whole buffer, so that no zero byte is left in it.
char* no_terminator(const char*) {
    char* b = static_cast<char*>(ib_util_malloc(kSize));
    std::memset(b, 'a', kSize);
    return b;
}
// The text has 11 characters, one more than the declared 10.
char* too_long(const char*) {
    char* b = static_cast<char*>(ib_util_malloc(kSize));
    std::strcpy(b, "eleven char");
    return b;
}
// The byte is above 127, and in UTF-8 it opens a sequence whose other bytes are absent, so one
// function serves both the ASCII and the UTF8 case.
char* high_byte(const char*) {
    char* b = static_cast<char*>(ib_util_malloc(kSize));
    std::strcpy(b, "\xe4");
    return b;
}
char* overrun(const char*) {
    char* b = static_cast<char*>(ib_util_malloc(kSize));
    // The last valid index is kSize - 1. The malloc block ends where the buffer does, so
    // AddressSanitizer sees this write.
    b[kSize] = '\0';
    return b;
}
// Returns the second buffer; the first stays in the allocator's record and makes the count 2.
char* two_buffers(const char*) {
    ib_util_malloc(kSize);
    return static_cast<char*>(ib_util_malloc(kSize));
}
char* small_buffer(const char*) { return static_cast<char*>(ib_util_malloc(64)); }
char* null_after_buffer(const char*) {
    ib_util_malloc(kSize);
    return nullptr;
}
char* frees_buffer(const char*) {
    // The pointer lies 64 bytes inside its malloc block, so free() does not accept it.
    std::free(ib_util_malloc(kSize));
    return nullptr;
}
char* past_terminator(const char* s) {
    char* b = static_cast<char*>(ib_util_malloc(kSize));
    // For "abc" this reads index 4, while the terminator is at 3. The expected report needs an
    // argument block that ends right at the terminator.
    b[0] = s[std::strlen(s) + 1];
    b[1] = '\0';
    return b;
}
char* changes_argument(char* s) {
    s[0] = 'X';
    return nullptr;
}
// Works while the allocator does; only a failing one makes it write through null.
char* unchecked_allocator(const char*) {
    char* b = static_cast<char*>(ib_util_malloc(kSize));
    b[0] = '\0';
    return b;
}
int* date_as_timestamp(const ISC_DATE* d) {
    ISC_TIMESTAMP ts;
    // A timestamp is a date and a time of 4 bytes each, so this copies 8 bytes from an argument of
    // 4.
    std::memcpy(&ts, d, sizeof ts);
    int* b = static_cast<int*>(ib_util_malloc(kSize));
    *b = static_cast<int>(ts.timestamp_time);
    return b;
}
// The value returned is right; the rule broken is that a result by value needs no buffer.
int by_value_allocates(const int* v) { return ib_util_malloc(kSize) ? *v : 0; }
char* blob_short_buffer(BLOBCALLBACK b) {
    unsigned char buf[10];
    ISC_USHORT len = 0;
    // Claims room for 100 bytes where buf has 10.
    b->blob_get_segment(b->blob_handle, buf, 100, &len);
    return nullptr;
}
// Ignores what the read returns, so the end of the blob does not stop it and the harness has to.
char* blob_reads_forever(BLOBCALLBACK b) {
    unsigned char buf[16];
    ISC_USHORT len = 0;
    for (;;) b->blob_get_segment(b->blob_handle, buf, sizeof buf, &len);
}
BLOBCALLBACK blob_puts_more(BLOBCALLBACK out) {
    const char two[2] = {'a', 'b'};
    // Announces 3 bytes from an array of 2.
    out->blob_put_segment(out->blob_handle, reinterpret_cast<const ISC_UCHAR*>(two), 3);
    return out;
}

// One entry point, how the catalog would declare it, and the text expected on stderr when it dies.
struct Case {
    Row row;
    void* fn;
    const char* death;  // null: must pass
};

// The sound row guards against a harness that rejects everything. The others each expect the
// message of one rule, or AddressSanitizer's own report where the memory access itself is at
// fault.
const Case kCases[] = {
    {{"sound", "CSTRING(20)", "CSTRING(10) CHARACTER SET ASCII", Shape::FreeIt}, (void*)&sound, nullptr},
    {{"no_terminator", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&no_terminator, "no terminator"},
    {{"too_long", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&too_long, "string right truncation"},
    {{"high_byte", "CSTRING(20)", "CSTRING(10) CHARACTER SET ASCII", Shape::FreeIt}, (void*)&high_byte,
     "outside its declared ASCII"},
    {{"high_byte_utf8", "CSTRING(20)", "CSTRING(10) CHARACTER SET UTF8", Shape::FreeIt}, (void*)&high_byte,
     "malformed"},
    {{"overrun", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&overrun, "heap-buffer-overflow"},
    {{"two_buffers", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&two_buffers, "2 result buffers"},
    {{"small_buffer", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&small_buffer, "asked for 64 bytes"},
    {{"null_after_buffer", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&null_after_buffer,
     "SQL NULL returned after a result buffer"},
    {{"frees_buffer", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&frees_buffer, "not malloc"},
    {{"past_terminator", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&past_terminator,
     "heap-buffer-overflow"},
    {{"changes_argument", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&changes_argument,
     "argument 1 was changed"},
    {{"date_as_timestamp", "DATE", "INTEGER", Shape::FreeIt}, (void*)&date_as_timestamp, "heap-buffer-overflow"},
    {{"by_value_allocates", "INTEGER", "INTEGER", Shape::ByValue}, (void*)&by_value_allocates,
     "asked for 1 result buffer"},
    {{"blob_short_buffer", "BLOB", "INTEGER", Shape::FreeIt}, (void*)&blob_short_buffer, "buffer of fewer than"},
    {{"blob_reads_forever", "BLOB", "INTEGER", Shape::FreeIt}, (void*)&blob_reads_forever,
     "read loop does not stop"},
    {{"blob_puts_more", "BLOB", "", Shape::BlobResult}, (void*)&blob_puts_more, "fewer than the 3 bytes"},
};

// The target keeps a pointer to c.row, so the case must outlive it.
Target target_of(const Case& c) {
    Target t;
    std::string error;
    EXPECT_TRUE(make_target(c.row, "selftest", c.fn, &t, &error)) << error;
    return t;
}

// An input for a one-argument target: a string, a DATE, an INTEGER or a blob of two segments.
std::string input_for(const Target& t, uint8_t flags = 0) {
    Encoder e(t, flags);
    switch (t.args[0].type) {
    case Type::Cstring: e.text("abc"); break;
    case Type::Date: e.day(54000); break;
    case Type::Integer: e.integer(7); break;
    default: e.blob({"ab", "cd"}); break;
    }
    return e.bytes();
}

// With a single target pick() returns it for any key, by wrapping if need be. A broken rule aborts
// the process, so returning at all means that the call passed.
void run(const Target& t, const std::string& input) {
    const std::vector<Target> one{t};
    run_input(one, reinterpret_cast<const uint8_t*>(input.data()), input.size(), false);
}

TEST(FuzzHarness, CatchesEveryBrokenRule) {
    // This style runs the test program afresh for each death test instead of going on in a forked
    // copy.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.row.entry);
        Target t = target_of(c);
        // The sound case runs in this process; the others die in a child, so the loop can go on to
        // the next case.
        if (c.death == nullptr) run(t, input_for(t));
        else EXPECT_DEATH(run(t, input_for(t)), c.death);
    }
}

TEST(FuzzHarness, AFailingAllocatorMustGiveSqlNull) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const Case sound_case{{"sound", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&sound, nullptr};
    const Case unchecked{{"unchecked", "CSTRING(20)", "CSTRING(10)", Shape::FreeIt}, (void*)&unchecked_allocator,
                         nullptr};
    Target good = target_of(sound_case), bad = target_of(unchecked);
    // Passes only if sound() hands the allocator's null on.
    run(good, input_for(good, 0x0F));
    // Either message will do, as the write through null may be reported by a check of the pointer
    // or as a crash.
    EXPECT_DEATH(run(bad, input_for(bad, 0x0F)), "null pointer|SEGV");
}

}  // namespace
