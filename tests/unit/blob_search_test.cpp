// Words, lines, search and comparison over the text in working memory, and cutting lines.
#include "blob_fake.h"

extern "C" {
ISC_LONG* blobwordcount(BLOBCALLBACK);
ISC_LONG* bloblinecount(BLOBCALLBACK);
ISC_LONG* blobsubstr(BLOBCALLBACK, const char*);
ISC_LONG* blobcompare(BLOBCALLBACK, BLOBCALLBACK);
char* blobline(BLOBCALLBACK, const ISC_LONG*);
}

using namespace blob_test;
using namespace vexal_test;

namespace {

using Segs = std::vector<std::string>;

int count(ISC_LONG* (*f)(BLOBCALLBACK), Segs s) {
    FakeBlob b(std::move(s));
    return *call<ISC_LONG>(f, b.r());
}

TEST(BlobWordCount, SpaceTabAndLfSeparate) {
    EXPECT_EQ(count(blobwordcount, {"  a b\tc", "\nd "}), 4);
    EXPECT_EQ(count(blobwordcount, {"a \r b"}), 3);  // a lone CR is a word
    EXPECT_EQ(count(blobwordcount, {"a\vb\fc"}), 1);
    EXPECT_EQ(count(blobwordcount, {}), 0);
    EXPECT_EQ(count(blobwordcount, {" \t\n "}), 0);
    EXPECT_EQ(count(blobwordcount, {std::string("a \0 b", 5)}), 1);
}

TEST(BlobLineCount, LfEndsALine) {
    EXPECT_EQ(count(bloblinecount, {"a\r\nb\r\n"}), 2);
    EXPECT_EQ(count(bloblinecount, {"   "}), 0);
    EXPECT_EQ(count(bloblinecount, {}), 0);
    EXPECT_EQ(count(bloblinecount, {"a"}), 1);
    EXPECT_EQ(count(bloblinecount, {"\n\nx"}), 3);
    EXPECT_EQ(count(bloblinecount, {std::string("a\n\0b\n", 5)}), 1);
}

TEST(BlobSubstr, FirstByteOffset) {
    struct Case {
        Segs blob;
        const char* pattern;
        int want;
    } cases[] = {
        {{"hello ", "world"}, "world", 6}, {{"hello world"}, "xyz", -1}, {{"hello world"}, "", 0},
        {{"hello world"}, "World", -1},    {{"ab  "}, "b ", -1},          {{}, "", 0},
        {{}, "a", -1},                     {{"aaab"}, "aab", 1},
    };
    for (auto& c : cases) {
        FakeBlob b(c.blob);
        EXPECT_EQ(*call<ISC_LONG>(blobsubstr, b.r(), c.pattern), c.want) << c.pattern;
    }
}

TEST(BlobCompare, TextsUpToTheirNul) {
    struct Case {
        Segs a, b;
        int want;
    } cases[] = {
        {{"abc"}, {"a", "bc  "}, 1},
        {{"abc"}, {"abd"}, 0},
        {{"abc"}, {"ab"}, 0},
        {{std::string("ab\0x", 4)}, {"ab"}, 1},
        {{}, {" \n"}, 1},
    };
    for (auto& c : cases) {
        FakeBlob a(c.a), b(c.b);
        EXPECT_EQ(*call<ISC_LONG>(blobcompare, a.r(), b.r()), c.want);
    }
}

std::string line(Segs s, ISC_LONG n) {
    FakeBlob b(std::move(s));
    return *call_text(blobline, b.r(), &n);
}

TEST(BlobLine, LinesFromOneWithoutTheirCrLf) {
    const Segs three{"one\r\ntwo", "\r\nthree"};
    EXPECT_EQ(line(three, 2), "two");
    EXPECT_EQ(line(three, 0), "one");
    EXPECT_EQ(line(three, INT32_MIN), "one");
    EXPECT_EQ(line(three, 3), "three");
    EXPECT_EQ(line(three, 4), "");
    EXPECT_EQ(line(three, INT32_MAX), "");
    EXPECT_EQ(line({"a\r\n\r\nb"}, 2), "");
    // Only a CR right before the LF goes: bare LF lines keep their last byte.
    EXPECT_EQ(line({"ab\ncd"}, 1), "ab");
    EXPECT_EQ(line({"a\rb\nc"}, 1), "a\rb");
    EXPECT_EQ(line({"\nx"}, 1), "");
    EXPECT_EQ(line({"x\n\n"}, 2), "");  // the trailing LFs are white space, gone
}

TEST(BlobLine, LongLineKeepsItsFirst32767Bytes) {
    const std::string l = std::string(40000, 'w');
    EXPECT_EQ(line({"x\n", l, "\ny"}, 2), l.substr(0, 32767));
    EXPECT_EQ(line({"x\n", l, "\ny"}, 3), "y");
}

TEST(BlobTextFunctions, NullArgumentsGiveNull) {
    NullBlob n;
    FakeBlob b({"abc"});
    const ISC_LONG one = 1;
    testing_alloc::calls = 0;
    EXPECT_EQ(blobwordcount(n.r()), nullptr);
    EXPECT_EQ(bloblinecount(n.r()), nullptr);
    EXPECT_EQ(blobsubstr(n.r(), "a"), nullptr);
    EXPECT_EQ(blobsubstr(b.r(), nullptr), nullptr);
    EXPECT_EQ(blobcompare(n.r(), b.r()), nullptr);
    EXPECT_EQ(blobcompare(b.r(), n.r()), nullptr);
    EXPECT_EQ(blobline(n.r(), &one), nullptr);
    EXPECT_EQ(blobline(b.r(), nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
    EXPECT_EQ(b.calls, 0);
}

}  // namespace
