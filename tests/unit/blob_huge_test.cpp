// Blobs past what the record's 32-bit counts can say: just over 32 KiB, 2 GiB and 4 GiB, made
// up as they are read. The text is "a" LF repeated, then "END" and two spaces; from 2 GiB on the
// record states a negative length, from 4 GiB on a small positive one (more is delivered than
// stated). Every function reads the whole blob, or up to where its answer is known, and a count
// or offset past INT32_MAX is SQL NULL.
#include "blob_fake.h"
#include "frame/entries.h"

using namespace blob_test;
using namespace vexal_test;

namespace {

struct Size {
    const char* name;
    uint64_t repeats;     // of "a\n"
    const char* mid_top;  // blobmid(b, INT32_MAX, 4)
    const char* rmid_top; // r_blobmid(b, INT32_MAX, 5)
};
constexpr Size kSizes[] = {
    {"2^15 + 5", uint64_t{1} << 14, "", ""},
    {"2^31 + 5", uint64_t{1} << 30, "\nEND", "a\nEND"},
    {"2^32 + 5", uint64_t{1} << 31, "\na\na", "a\na\na"},
};

struct Huge : GenBlob {
    explicit Huge(uint64_t repeats, std::string tail = "END  ") : GenBlob("a\n", repeats, std::move(tail)) {}
};

std::optional<ISC_LONG> fits(uint64_t v) {
    if (v > INT32_MAX) return std::nullopt;
    return static_cast<ISC_LONG>(v);
}

TEST(BlobHuge, CountsAndOffsetsOverTheWholeBlob) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.name);
        const uint64_t q = s.repeats;
        {
            Huge b(q);
            EXPECT_EQ(call<ISC_LONG>(blobwordcount, b.r()), fits(q + 1));
            EXPECT_EQ(b.pos, b.length);
        }
        {
            Huge b(q);
            EXPECT_EQ(call<ISC_LONG>(bloblinecount, b.r()), fits(q + 1));
        }
        {
            Huge b(q);
            EXPECT_EQ(call<ISC_LONG>(blobsubstr, b.r(), "END"), fits(2 * q));
            Huge early(q);
            EXPECT_EQ(call<ISC_LONG>(blobsubstr, early.r(), "a\na"), 0);
            EXPECT_LE(early.pos, 2 * 65535u);
            Huge none(q);
            EXPECT_EQ(call<ISC_LONG>(blobsubstr, none.r(), "END  "), -1);  // its end is trailing white space
        }
        {
            Huge b(q);
            const std::optional<ISC_LONG> size = call<ISC_LONG>(blobsize, b.r());
            if (b.length > INT32_MAX && b.length <= UINT32_MAX) EXPECT_EQ(size, std::nullopt);
            else EXPECT_EQ(size, static_cast<ISC_LONG>(b.length % (uint64_t{1} << 32)));  // the record's word
        }
    }
}

TEST(BlobHuge, PiecesByPositionAnywhere) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.name);
        const uint64_t q = s.repeats;
        const ISC_LONG three = 3, four = 4, five = 5, seven = 7, top = INT32_MAX;
        Huge r5(q), r7(q), r4(q), big(q);
        EXPECT_EQ(call_text(blobright, r5.r(), &five), "END");
        EXPECT_EQ(call_text(blobright, r7.r(), &seven), "a\nEND");
        EXPECT_EQ(call_text(blobright, r4.r(), &four), "ND");  // the last two are trailing white space
        const std::string tail = *call_text(blobright, big.r(), &top);
        EXPECT_EQ(tail.size(), 32765u);
        EXPECT_EQ(tail.substr(tail.size() - 5), "a\nEND");

        // Offset INT32_MAX: in the body of a 4 GiB blob, at the tail's edge of a 2 GiB one.
        Huge m(q), rm(q), l(q);
        EXPECT_EQ(call_text(blobmid, m.r(), &top, &four), s.mid_top);
        EXPECT_EQ(call_text(r_blobmid, rm.r(), &top, &five), s.rmid_top);
        EXPECT_EQ(call_text(blobleft, l.r(), &three), "a\na");
        EXPECT_LE(l.pos, 65535u);
    }
}

TEST(BlobHuge, TextLinesAndQuotingStopWhereTheyHaveTheirAnswer) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.name);
        const uint64_t q = s.repeats;
        Huge t(q), x(q), first(q);
        EXPECT_EQ(call_text(blobaspchar, t.r())->size(), 32767u);
        EXPECT_LE(t.pos, 65535u);
        EXPECT_EQ(call_text(excelblob, x.r())->size(), 32760u);
        EXPECT_LE(x.pos, 2 * 65535u);
        const ISC_LONG two = 2;
        EXPECT_EQ(call_text(blobline, first.r(), &two), "a");
        EXPECT_LE(first.pos, 65535u);

        // The last line, or line INT32_MAX where the blob has more.
        Huge last(q);
        const ISC_LONG n = static_cast<ISC_LONG>(std::min<uint64_t>(q + 1, INT32_MAX));
        EXPECT_EQ(call_text(blobline, last.r(), &n), q + 1 <= INT32_MAX ? "END" : "a");
    }
}

TEST(BlobHuge, CopyCompareAndReplaceTheWholeBlob) {
    for (const Size& s : kSizes) {
        SCOPED_TRACE(s.name);
        const uint64_t q = s.repeats;
        {
            Huge a(q);
            FakeBlob b({"z"});
            CountOut out;
            EXPECT_EQ(blobcat(a.r(), b.r(), out.r()), out.r());
            EXPECT_EQ(out.bytes, a.length + 3);
            EXPECT_EQ(out.last.substr(out.last.size() - 8), "END  \r\nz");
        }
        {
            Huge a(q);
            CountOut out;
            EXPECT_EQ(blobcatstr(a.r(), "tail", out.r()), out.r());
            EXPECT_EQ(out.bytes, a.length + 6);
        }
        {
            Huge a(q);
            const ISC_LONG all = 1, icase = 0;
            CountOut out;
            EXPECT_EQ(blobreplacestring(a.r(), "no such text", "q", &all, &icase, out.r()), out.r());
            EXPECT_EQ(out.bytes, a.length - 2);  // less its trailing white space
            Huge e(q);
            CountOut replaced;
            EXPECT_EQ(blobreplacestring(e.r(), "END", "x", &all, &icase, replaced.r()), replaced.r());
            EXPECT_EQ(replaced.bytes, 2 * q + 1);
            EXPECT_EQ(replaced.last.substr(replaced.last.size() - 3), "a\nx");
        }
        {
            Huge a(q), b(q), c(q), d(q, "ENE");
            EXPECT_EQ(call<ISC_LONG>(blobcompare, a.r(), b.r()), 1);
            EXPECT_EQ(b.pos, b.length);
            EXPECT_EQ(call<ISC_LONG>(blobcompare, c.r(), d.r()), 0);
        }
    }
}

}  // namespace
