// The blob's text in a result buffer: whole, pieces by byte position, quoted for a spreadsheet.
#include "blob_fake.h"
#include "frame/entries.h"

#include <cstdlib>


using namespace blob_test;
using namespace vexal_test;

namespace {

// Dereferences the result of call_text unchecked, so use it only for input that must give a text;
// the tests that expect null call blobaspchar directly.
std::string text(std::vector<std::string> segs) {
    FakeBlob b(std::move(segs));
    return *call_text(blobaspchar, b.r());
}

TEST(BlobAsPchar, TextOfTheSegments) {
    EXPECT_EQ(text({"ab", "cd", "   "}), "abcd");
    EXPECT_EQ(text({}), "");
    EXPECT_EQ(text({" \r\n\t"}), "");
    // Only the end of the whole text is trimmed: the leading blank stays, and so does one that
    // white space in a later segment doesn't swallow.
    EXPECT_EQ(text({" a", " b "}), " a b");
    EXPECT_EQ(text({std::string("ab\0cd", 5)}), "ab");
}

TEST(BlobAsPchar, LongBlobKeepsItsFirst32767Bytes) {
    // 40000 bytes in segments of 65535 and pieces of 1000, the record honest or claiming more.
    for (ISC_LONG total : {40000, 1 << 30}) {
        // The cut at 32767 falls 7 bytes into the b's, so a final 'b' shows that the kept bytes
        // are the blob's first ones in order.
        FakeBlob b({std::string(32760, 'a') + std::string(7240, 'b')});
        b.piece = 1000;
        b.rec.blob_total_length = total;
        const std::string t = *call_text(blobaspchar, b.r());
        EXPECT_EQ(t.size(), 32767u);
        EXPECT_EQ(t.back(), 'b');
        // The bound must hold for the claim of 1 << 30 too: what the callback is offered follows
        // the result buffer, not the record.
        EXPECT_LE(b.largest_offer, 32767u);
    }
    // A 65535-byte segment into a result buffer: the callback is offered only the room.
    FakeBlob big({std::string(65535, 'x')});
    EXPECT_EQ(call_text(blobaspchar, big.r())->size(), 32767u);
    EXPECT_EQ(big.largest_offer, 32767u);
}

// A long text as its length and its last bytes, so that a failure stays readable.
std::string shape(const std::string& s) {
    // The minimum with 4 keeps the start of the substring from wrapping below zero for texts
    // shorter than four bytes.
    return std::to_string(s.size()) + ":" + s.substr(s.size() - std::min<std::size_t>(s.size(), 4));
}

TEST(BlobAsPchar, CutInsideTheTextKeepsItsWhiteSpace) {
    // The white space at the cut is trailing only if nothing but white space follows it.
    const std::string head = std::string(32766, 'a') + "  ";
    // head is 32768 bytes, one more than fits, so the cut leaves one of its two blanks. The shapes
    // are "32767:aaa " if that blank counts as text and "32766:aaaa" if it is trailing.
    const std::string kept = shape(head.substr(0, 32767)), trimmed = shape(std::string(32766, 'a'));
    struct Case {
        std::vector<std::string> blob;
        std::string want;
    } cases[] = {
        {{head, "b"}, kept},
        {{head + "b"}, kept},
        {{head, " \r\n", "  b  "}, kept},
        {{head, std::string(1, '\0')}, kept},  // a NUL is no white space
        {{head, " \t\r\n"}, trimmed},
    };
    for (auto& c : cases) {
        FakeBlob b(c.blob);
        // Small pieces spread the white space around the cut over several deliveries, so the
        // decision can't rest on a single read. The second blob below keeps its default piece
        // size.
        b.piece = 7;
        EXPECT_EQ(shape(*call_text(blobaspchar, b.r())), c.want);
        FakeBlob r(c.blob);
        char* t = intern_blobaspchar(r.r(), 1);
        EXPECT_EQ(shape(t), c.want);
        testing_alloc::release(t);
    }
    // The record claims more than the blob delivers: what is missing holds no text.
    FakeBlob liar({head});
    liar.rec.blob_total_length = 1 << 30;
    EXPECT_EQ(shape(*call_text(blobaspchar, liar.r())), trimmed);
    // Reading on stops at the first byte of text.
    FakeBlob more({head, "b", std::string(1 << 20, ' ')});
    // The b settles that the blank at the cut is text. Reading the 1 MiB of blanks behind it would
    // change nothing and would show up as further calls.
    EXPECT_EQ(shape(*call_text(blobaspchar, more.r())), kept);
    EXPECT_LE(more.calls, 3);
}

TEST(BlobAsPchar, NullBlobAndFailingAllocator) {
    NullBlob n;
    // The counter is shared by the tests, so it is reset right before the calls it is meant to
    // judge.
    testing_alloc::calls = 0;
    EXPECT_EQ(blobaspchar(n.r()), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
    FakeBlob b({"abc"});
    testing_alloc::fail = true;
    EXPECT_EQ(blobaspchar(b.r()), nullptr);
    EXPECT_EQ(intern_blobaspchar(b.r(), 1), nullptr);
    // The flag is global and would make later tests fail if left set. The checks above are EXPECT,
    // which carries on after a mismatch, so this line is still reached.
    testing_alloc::fail = false;
    // No read took place, so the buffer has to be obtained before the blob is touched.
    EXPECT_EQ(b.calls, 0);
}

TEST(InternBlobAsPchar, ResultBufferOrWorkingMemory) {
    FakeBlob a({"ab", "c  "});
    char* r = intern_blobaspchar(a.r(), 1);
    EXPECT_STREQ(r, "abc");
    testing_alloc::release(r);

    // Mode 0 has no 32767-byte limit and doesn't go through the result allocator: all 40000 bytes
    // come back, and the caller releases them with free.
    FakeBlob b({std::string(40000, 'q'), " "});
    testing_alloc::calls = 0;
    char* m = intern_blobaspchar(b.r(), 0);
    EXPECT_EQ(std::string(m).size(), 40000u);
    std::free(m);
    EXPECT_EQ(testing_alloc::calls, 0);

    NullBlob n;
    for (int mode : {0, 1}) {
        // In both modes a null blob gives an empty string here, where blobaspchar gives null.
        char* e = intern_blobaspchar(n.r(), mode);
        EXPECT_STREQ(e, "");
        std::free(e);
    }
}

using Mid = char* (*)(BLOBCALLBACK, const ISC_LONG*, const ISC_LONG*);
using One = char* (*)(BLOBCALLBACK, const ISC_LONG*);

// Serves both functions of this signature, but they count differently: blobmid starts at 0 and
// r_blobmid at 1. Start 1 on "abcde" therefore means 'b' for the first and 'a' for the second.
std::string mid(Mid f, std::vector<std::string> segs, ISC_LONG s, ISC_LONG l) {
    FakeBlob b(std::move(segs));
    return *call_text(f, b.r(), &s, &l);
}
std::string one(One f, std::vector<std::string> segs, ISC_LONG n) {
    FakeBlob b(std::move(segs));
    return *call_text(f, b.r(), &n);
}

TEST(BlobMid, PositionsCountTheBlobAsStored) {
    const std::vector<std::string> abcde{"ab", "cde"};
    EXPECT_EQ(mid(blobmid, abcde, 1, 2), "bc");
    EXPECT_EQ(mid(blobmid, abcde, 9, 2), "");
    // A negative start becomes the first byte and the length stays whole: two bytes come back, not
    // what would be left after skipping three.
    EXPECT_EQ(mid(blobmid, abcde, -3, 2), "ab");
    EXPECT_EQ(mid(blobmid, abcde, 3, 100), "de");
    EXPECT_EQ(mid(blobmid, abcde, 0, -1), "");
    // Start plus length exceeds 32 bits here, so the end can't be computed as a plain ISC_LONG
    // sum.
    EXPECT_EQ(mid(blobmid, abcde, INT32_MAX, INT32_MAX), "");
    EXPECT_EQ(mid(r_blobmid, abcde, 1, 5), "abcde");
    EXPECT_EQ(mid(r_blobmid, abcde, 5, 1), "e");
    EXPECT_EQ(mid(r_blobmid, abcde, 6, 1), "");
    // Turning this start into a zero-based one by subtracting 1 would overflow unless it is
    // limited or widened first.
    EXPECT_EQ(mid(r_blobmid, abcde, INT32_MIN, 2), "ab");
    EXPECT_EQ(one(blobleft, abcde, 2), "ab");
    EXPECT_EQ(one(blobright, abcde, 2), "de");
    EXPECT_EQ(one(blobright, abcde, 10), "abcde");
    EXPECT_EQ(one(blobright, abcde, 0), "");
    EXPECT_EQ(one(blobright, abcde, INT32_MIN), "");
    EXPECT_EQ(one(blobright, abcde, INT32_MAX), "abcde");
}

TEST(BlobMid, TrailingWhiteSpaceIsBehindTheText) {
    const std::vector<std::string> abc2{"abc  "};
    // Positions count all five stored bytes, though the text ends at 3. The last byte is at 4,
    // behind that end, and comes back as stored; the last two start at 3, exactly at the end, and
    // give an empty text.
    EXPECT_EQ(one(blobright, abc2, 1), " ");
    EXPECT_EQ(one(blobright, abc2, 2), "");
    EXPECT_EQ(mid(blobmid, abc2, 1, 10), "bc");
    EXPECT_EQ(one(blobleft, abc2, 5), "abc");
}

TEST(BlobMid, RecordClaimingMoreOrLess) {
    FakeBlob more({"abc"});
    more.rec.blob_total_length = 100000;
    ISC_LONG s = 2, l = 50000;
    EXPECT_EQ(*call_text(blobmid, more.r(), &s, &l), "c");
    // The end is where the blob ends, not where the record says it does.
    ISC_LONG n = 40000;
    FakeBlob more2({"abc"});
    more2.rec.blob_total_length = 100000;
    // Counting from the record would start at 100000 - 40000 = 60000 and find nothing; counting
    // from the three bytes delivered gives them all.
    EXPECT_EQ(*call_text(blobright, more2.r(), &n), "abc");

    FakeBlob less({"abcdef"});
    less.rec.blob_total_length = 3;
    ISC_LONG k = 10;
    // The record's 3 must not cut the blob short: all six bytes are counted and returned.
    EXPECT_EQ(*call_text(blobright, less.r(), &k), "abcdef");
}

TEST(BlobMid, LongBlobPiecesCountTheWholeBlob) {
    std::string s(32000, 'a');
    s += std::string(1000, 'b');
    ISC_LONG st = 31999, len = 3;
    FakeBlob b({s});
    // Byte 31999 is the last 'a', so three bytes from there cross into the b's.
    EXPECT_EQ(*call_text(blobmid, b.r(), &st, &len), "abb");
    FakeBlob c({s});
    ISC_LONG n = 5;
    // Counted from the blob's end, beyond what the buffer holds.
    EXPECT_EQ(*call_text(blobright, c.r(), &n), "bbbbb");

    // White space at the end of the buffer is text when text follows it in the blob.
    FakeBlob d({std::string(32765, 'a') + "  ", "  b"});
    ISC_LONG at = 32764, two = 2;
    // The blanks at 32765 and 32766 are the last bytes a 32767-byte buffer holds. Only the next
    // segment tells whether they are text: its b keeps the blank in this piece, while the white
    // space of the blob below drops it.
    EXPECT_EQ(*call_text(blobmid, d.r(), &at, &two), "a ");
    FakeBlob e({std::string(32765, 'a') + "  ", "  \n"});
    EXPECT_EQ(*call_text(blobmid, e.r(), &at, &two), "a");
}

TEST(BlobMid, NullArgumentsGiveNull) {
    NullBlob n;
    FakeBlob b({"abc"});
    ISC_LONG one = 1;
    testing_alloc::calls = 0;
    EXPECT_EQ(blobmid(n.r(), &one, &one), nullptr);
    EXPECT_EQ(blobmid(b.r(), nullptr, &one), nullptr);
    EXPECT_EQ(blobmid(b.r(), &one, nullptr), nullptr);
    EXPECT_EQ(r_blobmid(n.r(), &one, &one), nullptr);
    EXPECT_EQ(blobleft(n.r(), &one), nullptr);
    EXPECT_EQ(blobleft(b.r(), nullptr), nullptr);
    EXPECT_EQ(blobright(n.r(), &one), nullptr);
    EXPECT_EQ(blobright(b.r(), nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
    // The valid blob was never read, so a null position or length is noticed before any work on
    // the blob.
    EXPECT_EQ(b.calls, 0);
}

TEST(ExcelBlob, QuotesTheText) {
    struct Case {
        std::vector<std::string> blob;
        std::string want;
    } cases[] = {
        {{"ab"}, "\"ab\""},
        {{"\""}, "\"\"\"\""},
        {{"a\r\n", "b\"  "}, "\"a\nb\"\"\""},
        {{}, "\"\""},
        {{" \r\n"}, "\"\""},
    };
    // Quotes enclose the text and inner ones are doubled, so a single quote becomes four. The CR
    // before an LF goes even when text follows, and trailing white space is dropped before the
    // closing quote. An empty text still gives the two quotes.
    for (auto& c : cases) {
        FakeBlob b(c.blob);
        EXPECT_EQ(*call_text(excelblob, b.r()), c.want);
    }
    FakeBlob big({std::string(40000, 'q')});
    // The limit is 32760 bytes here, lower than the 32767 of blobaspchar.
    EXPECT_EQ(call_text(excelblob, big.r())->size(), 32760u);
}

TEST(ExcelBlob, NullBlobGivesNull) {
    NullBlob n;
    testing_alloc::calls = 0;
    EXPECT_EQ(excelblob(n.r()), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
    FakeBlob b({"x"});
    testing_alloc::fail = true;
    EXPECT_EQ(excelblob(b.r()), nullptr);
    testing_alloc::fail = false;
}

}  // namespace
