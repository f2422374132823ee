// Replacement inside a blob and spreadsheet quoting of a blob.
#include "blob_fake.h"

extern "C" {
BLOBCALLBACK blobreplacestring(BLOBCALLBACK, const char*, const char*, const ISC_LONG*, const ISC_LONG*, BLOBCALLBACK);
char* excelblob(BLOBCALLBACK);
}

using namespace blob_test;
using namespace vexal_test;

namespace {

using Segs = std::vector<std::string>;
const ISC_LONG kZero = 0, kOne = 1;

std::string replaced(Segs segs, const char* search, const char* repl, const ISC_LONG* all, const ISC_LONG* icase) {
    FakeBlob b(std::move(segs));
    FakeOut out;
    // The function hands back the output record it was given. The single segment expected below
    // limits this helper to results of at most 65535 bytes; an empty result also counts as one
    // segment.
    EXPECT_EQ(blobreplacestring(b.r(), search, repl, all, icase, out.r()), out.r());
    EXPECT_EQ(out.segments.size(), 1u);
    return out.all();
}

TEST(BlobReplaceString, ReplacesAcrossSegments) {
    EXPECT_EQ(replaced({"aXb", "xc  "}, "x", "-", &kOne, &kZero), "aXb-c");
    EXPECT_EQ(replaced({"aXb", "xc  "}, "x", "-", &kOne, &kOne), "a-b-c");
    // With the first flag 0 and the second 1, the X matches x and is replaced, and the later x
    // stays.
    EXPECT_EQ(replaced({"aXb", "xc  "}, "x", "-", &kZero, &kOne), "a-bxc");
    // Replaced text is not searched again: two matches give two copies of "abab", though the
    // replacement itself contains the pattern.
    EXPECT_EQ(replaced({"abab"}, "ab", "abab", &kOne, &kZero), "abababab");
    // Trailing white space the replacement makes goes too.
    EXPECT_EQ(replaced({"abX"}, "X", " \t", &kOne, &kZero), "ab");
}

// An empty or null search, a null replacement or a null flag means no replacement, yet the text is
// still written out, joined and with its trailing white space trimmed.
TEST(BlobReplaceString, NothingCertainToReplaceKeepsTheText) {
    EXPECT_EQ(replaced({"ab", "c  "}, "", "z", &kOne, &kZero), "abc");
    EXPECT_EQ(replaced({"abc"}, nullptr, "z", &kOne, &kZero), "abc");
    EXPECT_EQ(replaced({"abc"}, "b", nullptr, &kOne, &kZero), "abc");
    EXPECT_EQ(replaced({"abc"}, "b", "z", nullptr, &kZero), "abc");
    EXPECT_EQ(replaced({"abc"}, "b", "z", &kOne, nullptr), "abc");
}

TEST(BlobReplaceString, NullBlobIsAnEmptyText) {
    NullBlob n;
    FakeOut out;
    EXPECT_EQ(blobreplacestring(n.r(), "a", "b", &kOne, &kZero, out.r()), out.r());
    // A null blob yields one empty segment, not an output without segments.
    EXPECT_EQ(out.segments, Segs{""});
}

TEST(BlobReplaceString, LongResultGoesOutInSegments) {
    // The 70000 bytes double to 140000, which go out as 65535 + 65535 + 8930.
    FakeBlob b({std::string(40000, 'a'), std::string(30000, 'a')});
    FakeOut out;
    blobreplacestring(b.r(), "a", "bb", &kOne, &kZero, out.r());
    ASSERT_EQ(out.segments.size(), 3u);
    EXPECT_EQ(out.segments[0].size(), 65535u);
    EXPECT_EQ(out.all(), std::string(140000, 'b'));
}

TEST(ExcelBlob, QuotesTheText) {
    // The third case shows the rules together: the CR goes, the LF stays, the inner quote is
    // doubled and the trailing spaces are cut before the closing quote.
    struct Case {
        Segs blob;
        std::string want;
    } cases[] = {
        {{"ab"}, "\"ab\""},
        {{"\""}, "\"\"\"\""},
        {{"a\r\n", "b\"  "}, "\"a\nb\"\"\""},
        {{}, "\"\""},
        {{" \r\n"}, "\"\""},
    };
    for (auto& c : cases) {
        FakeBlob b(c.blob);
        EXPECT_EQ(*call_text(excelblob, b.r()), c.want);
    }
    FakeBlob big({std::string(40000, 'q')});
    // The result is capped at 32760 bytes, well short of the 40000 in the blob.
    EXPECT_EQ(call_text(excelblob, big.r())->size(), 32760u);
}

TEST(ExcelBlob, NullBlobGivesNull) {
    NullBlob n;
    // The counter is shared by the whole test program, so it is reset before checking that a null
    // blob allocates nothing.
    testing_alloc::calls = 0;
    EXPECT_EQ(excelblob(n.r()), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
    FakeBlob b({"x"});
    testing_alloc::fail = true;
    EXPECT_EQ(excelblob(b.r()), nullptr);
    // The flag is global and would make later tests' allocations return null; EXPECT rather than
    // ASSERT above lets a failed check still reach this reset.
    testing_alloc::fail = false;
}

}  // namespace
