// The record's figures, and the functions that write new blobs: joining, strings, replacement.
#include "blob_fake.h"
#include "frame/entries.h"


using namespace blob_test;
using namespace vexal_test;

namespace {

using Segments = std::vector<std::string>;

TEST(BlobFigures, ComeFromTheRecordAlone) {
    FakeBlob b({"ab", "cd   "});
    // The size counts stored bytes, 2 + 5 = 7, including the trailing white space that the text
    // functions drop.
    EXPECT_EQ(*call<ISC_LONG>(blobsize, b.r()), 7);
    EXPECT_EQ(*call<ISC_LONG>(blobsegmentcount, b.r()), 2);
    EXPECT_EQ(*call<ISC_LONG>(blobmaxsegmentlength, b.r()), 5);
    EXPECT_EQ(b.calls, 0);
    // A negative figure is a count that wrapped: no count at all.
    b.rec.blob_total_length = -1;
    EXPECT_EQ(blobsize(b.r()), nullptr);
    b.rec.blob_number_segments = INT32_MIN;
    // Each figure is judged by itself: the segment count gives null because of its own negative
    // value.
    EXPECT_EQ(blobsegmentcount(b.r()), nullptr);

    NullBlob n;
    testing_alloc::calls = 0;
    for (auto f : {blobsize, blobsegmentcount, blobmaxsegmentlength}) EXPECT_EQ(f(n.r()), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(BlobCat, CopiesSegmentsOneForOneAroundCrLf) {
    FakeBlob a({"ab", "cd"}), b({"ef"});
    FakeOut out;
    EXPECT_EQ(blobcat(a.r(), b.r(), out.r()), out.r());
    // Segment borders survive the copy, and the CR LF is a segment of its own rather than being
    // joined to a neighbour.
    EXPECT_EQ(out.segments, (Segments{"ab", "cd", "\r\n", "ef"}));
}

TEST(BlobCat, MissingBlobsStillGiveCrLf) {
    NullBlob n;
    FakeBlob a({"ab"});
    struct Case {
        BLOBCALLBACK a, b;
        Segments want;
    } cases[] = {
        {n.r(), n.r(), {"\r\n"}},
        {nullptr, nullptr, {"\r\n"}},
        {a.r(), nullptr, {"ab", "\r\n"}},
    };
    // A null pointer and a null blob count alike as missing. The separator is written in any case,
    // so the result is never without a segment.
    for (auto& c : cases) {
        FakeOut out;
        EXPECT_EQ(blobcat(c.a, c.b, out.r()), out.r());
        EXPECT_EQ(out.segments, c.want);
    }
}

TEST(BlobCat, WorksThroughOneSegmentNotTheWholeBlob) {
    // A record that claims 1 GiB: the copy must not ask for it, and stops when the blob ends.
    FakeBlob a({std::string(65535, 'a'), "b"});
    a.rec.blob_total_length = 1 << 30;
    FakeBlob b({"c"});
    FakeOut out;
    EXPECT_EQ(blobcat(a.r(), b.r(), out.r()), out.r());
    // The four are the 65535-byte segment, "b", the CR LF and "c".
    EXPECT_EQ(out.segments.size(), 4u);
    EXPECT_EQ(out.all().size(), 65535u + 1 + 2 + 1);
    EXPECT_LE(a.largest_offer, 65535u);

    // A stated length shorter than the segments: the whole blob is copied all the same.
    FakeBlob liar({"abcdef", "gh"});
    liar.rec.blob_total_length = 3;
    FakeOut o2;
    // The same blob is passed on both sides. The first copy reads it to its end, so nothing is
    // left to follow the CR LF.
    blobcat(liar.r(), liar.r(), o2.r());
    EXPECT_EQ(o2.all(), "abcdefgh\r\n");
}

TEST(BlobCatStr, StringLosesItsTrailingWhiteSpace) {
    FakeBlob a({"ab"});
    NullBlob n;
    struct Case {
        BLOBCALLBACK a;
        const char* s;
        Segments want;
    } cases[] = {
        {a.r(), "cd \t\n", {"ab", "\r\n", "cd"}},
        {n.r(), "x", {"\r\n", "x"}},
        {nullptr, nullptr, {"\r\n", ""}},
        {n.r(), "  ", {"\r\n", ""}},
    };
    for (auto& c : cases) {
        FakeOut out;
        // The cases share one blob, so its position is reset before each round.
        a.seg = 0;
        EXPECT_EQ(blobcatstr(c.a, c.s, out.r()), out.r());
        // A null string and one of white space alike still write an empty segment behind the CR
        // LF.
        EXPECT_EQ(out.segments, c.want);
    }
}

TEST(StrBlob, OneSegmentWithoutTrailingWhiteSpace) {
    struct Case {
        const char* s;
        const char* want;
    } cases[] = {{"abc  \t", "abc"}, {nullptr, ""}, {"", ""}, {" a b ", " a b"}};
    for (auto& c : cases) {
        FakeOut out;
        EXPECT_EQ(strblob(c.s, out.r()), out.r());
        EXPECT_EQ(out.segments, Segments{c.want});
    }
    testing_alloc::calls = 0;
    FakeOut out;
    strblob("x", out.r());
    // The string goes to the output blob without a buffer from the result allocator.
    EXPECT_EQ(testing_alloc::calls, 0);
}

// The flags are passed by address because a null pointer is a case of its own, different from
// zero.
const ISC_LONG kZero = 0, kOne = 1;

// Only for results that fit one segment; an empty result must also arrive as one. The checks are
// EXPECT since ASSERT can't be used in a function that returns a value.
std::string replaced(Segments segs, const char* search, const char* repl, const ISC_LONG* all, const ISC_LONG* icase) {
    FakeBlob b(std::move(segs));
    FakeOut out;
    EXPECT_EQ(blobreplacestring(b.r(), search, repl, all, icase, out.r()), out.r());
    EXPECT_EQ(out.segments.size(), 1u);
    return out.all();
}

TEST(BlobReplaceString, ReplacesAcrossSegments) {
    EXPECT_EQ(replaced({"aXb", "xc  "}, "x", "-", &kOne, &kZero), "aXb-c");
    EXPECT_EQ(replaced({"aXb", "xc  "}, "x", "-", &kOne, &kOne), "a-b-c");
    // With all at zero only the first match goes. Ignoring case, that is the X of the first
    // segment, so the x of the second stays.
    EXPECT_EQ(replaced({"aXb", "xc  "}, "x", "-", &kZero, &kOne), "a-bxc");
    // The replacement contains the pattern, but what was written isn't searched again: two matches
    // of four bytes each make eight.
    EXPECT_EQ(replaced({"abab"}, "ab", "abab", &kOne, &kZero), "abababab");
    // Trailing white space the replacement makes goes too.
    EXPECT_EQ(replaced({"abX"}, "X", " \t", &kOne, &kZero), "ab");
}

TEST(BlobReplaceString, NothingCertainToReplaceKeepsTheText) {
    // The text is kept, yet its trailing white space still goes, as in any other result.
    EXPECT_EQ(replaced({"ab", "c  "}, "", "z", &kOne, &kZero), "abc");
    EXPECT_EQ(replaced({"abc"}, nullptr, "z", &kOne, &kZero), "abc");
    EXPECT_EQ(replaced({"abc"}, "b", nullptr, &kOne, &kZero), "abc");
    // A null flag isn't read as zero: it turns the replacement off altogether.
    EXPECT_EQ(replaced({"abc"}, "b", "z", nullptr, &kZero), "abc");
    EXPECT_EQ(replaced({"abc"}, "b", "z", &kOne, nullptr), "abc");
}

TEST(BlobReplaceString, NullBlobIsAnEmptyText) {
    NullBlob n;
    FakeOut out;
    // The functions that return a value give null for a null blob; this one still writes its
    // output, as one empty segment.
    EXPECT_EQ(blobreplacestring(n.r(), "a", "b", &kOne, &kZero, out.r()), out.r());
    EXPECT_EQ(out.segments, Segments{""});
}

TEST(BlobReplaceString, LongResultGoesOutInSegments) {
    FakeBlob b({std::string(40000, 'a'), std::string(30000, 'a')});
    FakeOut out;
    blobreplacestring(b.r(), "a", "bb", &kOne, &kZero, out.r());
    // 70000 bytes doubled are 140000 = 2 * 65535 + 8930, hence three segments. ASSERT stops the
    // test before the index below could reach into an empty list.
    ASSERT_EQ(out.segments.size(), 3u);
    EXPECT_EQ(out.segments[0].size(), 65535u);
    EXPECT_EQ(out.all(), std::string(140000, 'b'));
}

}  // namespace
