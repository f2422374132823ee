// Reading through the record: bounded by the destination and the stated length, whatever the
// callback does; writing in segments the put callback can carry.
#include "blob_fake.h"
#include "blob/blob_io.h"
#include "blob/white_run.h"

#include <cstring>

using namespace blob_test;
namespace blob = vexal::blob;

namespace {

TEST(BlobRead, SegmentsAndPiecesGoStraightIntoPlace) {
    // Pieces of 1 and 3 bytes split segments over several calls, so the read must resume inside
    // one. The empty segment delivers 0 bytes with a success answer and must not end the read.
    for (std::size_t piece : {std::size_t{1}, std::size_t{3}, std::size_t{65535}}) {
        FakeBlob b({"ab", "cde", "", "fgh"});
        b.piece = piece;
        char buf[16] = {};
        EXPECT_EQ(blob::read_into(b.r(), buf, sizeof buf), 8u) << piece;
        EXPECT_EQ(std::string(buf, 8), "abcdefgh");
    }
}

TEST(BlobRead, NeverOffersMoreThanTheRoomLeft) {
    // The blob delivers more than it states and more than the destination holds.
    FakeBlob b({std::string(100, 'x'), std::string(100, 'y')});
    b.rec.blob_total_length = 1000;
    std::vector<char> dst(150);
    EXPECT_EQ(blob::read_into(b.r(), dst.data(), dst.size()), 150u);
    EXPECT_LE(b.largest_offer, 150u);
    EXPECT_EQ(dst[149], 'y');

    // A stated length below what the segments hold is no limit: the blob is what it delivers.
    FakeBlob c({"abcdef"});
    c.rec.blob_total_length = 4;
    std::vector<char> d(100);
    EXPECT_EQ(blob::read_into(c.r(), d.data(), d.size()), 6u);
    EXPECT_EQ(std::string(d.data(), 6), "abcdef");
}

TEST(BlobRead, FailingOrConfusedCallbacksEndTheRead) {
    FakeBlob failing({"ab", "cd", "ef"});
    failing.fail_at = 2;
    char buf[8];
    EXPECT_EQ(blob::read_into(failing.r(), buf, sizeof buf), 4u);

    // A length word past the offer is believed only up to the room offered.
    FakeBlob overclaiming({"ab", "cd"});
    overclaiming.overclaim = 500;
    EXPECT_EQ(blob::read_into(overclaiming.r(), buf, sizeof buf), sizeof buf);
    EXPECT_EQ(overclaiming.calls, 1);

    // Empty segments for ever: the record says there are none, so reading gives up.
    FakeBlob empties({"", "", "", "", "", "", ""});
    empties.rec.blob_number_segments = 1;
    empties.rec.blob_total_length = 5;
    EXPECT_EQ(blob::read_into(empties.r(), buf, sizeof buf), 0u);
    EXPECT_LE(empties.calls, 3);
}

TEST(BlobRead, LargestSegmentsAndNegativeLengths) {
    FakeBlob b({std::string(65535, 'a'), std::string(65535, 'b'), "c"});
    std::vector<char> dst(2 * 65535 + 1);
    EXPECT_EQ(blob::read_into(b.r(), dst.data(), dst.size()), dst.size());
    EXPECT_EQ(b.largest_offer, 65535u);
    EXPECT_EQ(dst.back(), 'c');

    // A negative stated length (a wrapped one, 2 GiB or more) says nothing about the blob.
    FakeBlob neg({"abc"});
    neg.rec.blob_total_length = -5;
    EXPECT_EQ(blob::read_into(neg.r(), dst.data(), dst.size()), 3u);
}

TEST(BlobRead, NullHandleCallsNothing) {
    NullBlob n;
    n.rec.blob_total_length = 10;
    char buf[4] = {'x'};
    EXPECT_EQ(blob::read_into(n.r(), buf, sizeof buf), 0u);
    EXPECT_EQ(blob::read_into(nullptr, buf, sizeof buf), 0u);
    EXPECT_EQ(blob::read_text_into(n.r(), buf, 3), 0u);
    EXPECT_EQ(buf[0], '\0');

    // A handle without callbacks: nothing to read, nowhere to write, and no call through null.
    FakeBlob b({"abc"});
    b.rec.blob_get_segment = nullptr;
    EXPECT_EQ(blob::read_into(b.r(), buf, sizeof buf), 0u);
    FakeOut out;
    out.rec.blob_put_segment = nullptr;
    blob::put(out.r(), "abc", 3);
    blob::copy(FakeBlob({"abc"}).r(), out.r(), buf, sizeof buf);
    EXPECT_TRUE(out.segments.empty());
}

TEST(BlobText, TrailingWhiteSpaceStaysBehindTheNul) {
    FakeBlob b({"ab", "cd", " \t\r\n "});
    char buf[16];
    // The limit of 15 leaves a byte of buf for the NUL. Of the 9 bytes read, the NUL overwrites
    // the first space at buf[4], and the other four white space bytes stay from buf[5] on.
    ASSERT_EQ(blob::read_text_into(b.r(), buf, 15), 4u);
    EXPECT_STREQ(buf, "abcd");
    EXPECT_EQ(std::string(buf + 5, 4), "\t\r\n ");

    FakeBlob nul({std::string("ab\0cd  ", 7)});
    auto t = blob::read_text(nul.r());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->view, "ab");
}

TEST(BlobWrite, LongTextGoesOutInLargestSegments) {
    FakeOut out;
    const std::string s(2 * 65535 + 10, 'z');
    blob::put(out.r(), s.data(), s.size());
    ASSERT_EQ(out.segments.size(), 3u);
    EXPECT_EQ(out.segments[0].size(), 65535u);
    EXPECT_EQ(out.segments[2].size(), 10u);

    FakeOut empty;
    // Text that trims to nothing still puts one segment, of length 0.
    blob::put_trimmed(empty.r(), " \t ");
    ASSERT_EQ(empty.segments.size(), 1u);
    EXPECT_EQ(empty.segments[0], "");
}

// The output blob that writes as it goes writes what put_trimmed writes for the whole text, segment
// for segment: white space held in its buffer or as a run, pieces that end in white space, that
// are all white space, or fill, cross or just miss the end of a segment.
TEST(BlobWrite, OutputInPiecesIsTheWholeTextTrimmed) {
    uint32_t seed = 7;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    const std::size_t lengths[] = {0, 1, 2, 5, 40, 65534, 65535, 65536, 70000};
    for (int round = 0; round < 400; ++round) {
        std::string whole;
        FakeOut out, want;
        {
            blob::Output o(out.r());
            for (int k = static_cast<int>(next() % 12); k > 0; --k) {
                std::size_t n = lengths[next() % std::size(lengths)];
                if (n > 5 && next() % 2) n -= next() % 5;
                std::string piece(n, 'a');
                // Mostly text, or mostly white space that changes its pattern now and then.
                const bool white = next() % 2;
                for (char& c : piece) c = white ? " \t\r\n"[next() % 16 == 0 ? next() % 4 : 0] : next() % 8 ? 'a' : ' ';
                if (n > 0 && next() % 3 == 0) piece.back() = " x"[next() % 2];
                o.put(piece);
                whole += piece;
            }
            o.finish();
            EXPECT_FALSE(o.failed());
        }
        std::size_t end = whole.size();
        while (end > 0 && std::strchr(" \t\n\v\f\r", whole[end - 1]) != nullptr) --end;
        blob::put(want.r(), whole.data(), end);
        ASSERT_EQ(out.segments, want.segments) << "round " << round;
    }
}

TEST(BlobText, TrimmedFindsTheLastByteOfTextBehindAnyRun) {
    for (std::size_t n = 0; n < 200; ++n) {
        std::string s(n, ' ');
        for (std::size_t i = 0; i < n; ++i) s[i] = " \t\n\v\f\r"[i % 6];
        EXPECT_EQ(blob::trimmed(s.data(), n), 0u) << n;
        for (std::size_t at = 0; at < n; ++at) {
            std::string t = s;
            t[at] = at % 2 ? '\x1f' : '\xa0';  // next to white space, and outside ASCII
            ASSERT_EQ(blob::trimmed(t.data(), n), at + 1) << n << " " << at;
        }
    }
}

}  // namespace
