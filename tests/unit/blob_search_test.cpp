// Words, lines, search and comparison over the text in working memory, and cutting lines.
#include "blob_fake.h"
#include "blob/blob_io.h"
#include "frame/entries.h"

#include <cctype>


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

// The counts taken byte by byte, as the rules say, for texts of every length around the
// 16-byte blocks and the 255-block sums that the counting works in.
TEST(BlobCounts, AgreeWithByteByByteCounting) {
    const char alphabet[] = {' ', '\t', '\n', '\r', '\v', 'a', 'b', '\xe9'};
    uint32_t seed = 12345;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    std::vector<std::size_t> lengths;
    for (std::size_t n = 0; n <= 70; ++n) lengths.push_back(n);
    for (std::size_t n : {255u * 16 - 1, 255u * 16, 255u * 16 + 1, 2 * 255u * 16 + 37}) lengths.push_back(n);
    for (std::size_t n : lengths) {
        for (int round = 0; round < 5; ++round) {
            std::string s(n, ' ');
            // Mixtures, one long word, and a word and a line in every other byte (which fills
            // the same lanes of every block, past what one sum holds).
            for (std::size_t i = 0; i < n; ++i)
                s[i] = round == 3 ? 'w' : round == 4 ? "a\n"[i % 2] : alphabet[next() % (round == 0 ? 8 : 3 + round)];
            std::size_t end = s.size();
            while (end > 0 && std::isspace(static_cast<unsigned char>(s[end - 1]))) --end;
            const Counts c = counted(s.substr(0, end));
            EXPECT_EQ(count(blobwordcount, {s}), c.words) << n << " " << round;
            EXPECT_EQ(count(bloblinecount, {s}), c.lines) << n << " " << round;
        }
    }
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
        {{"abababc"}, "ababc", 2},         {{"ab", "ab", "abc"}, "bab", 1},
        {{"x"}, "xx", -1},
    };
    for (auto& c : cases) {
        FakeBlob b(c.blob);
        EXPECT_EQ(*call<ISC_LONG>(blobsubstr, b.r(), c.pattern), c.want) << c.pattern;
    }
    // A repeated byte and a pattern that almost matches everywhere.
    FakeBlob run({std::string(1 << 20, 'a') + "b"});
    const std::string near = std::string(1000, 'a') + "b";
    EXPECT_EQ(*call<ISC_LONG>(blobsubstr, run.r(), near.c_str()), (1 << 20) - 1000);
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

// Equal exactly when the two texts, each read whole, are equal: for short blobs of text, white
// space and NUL bytes in every arrangement and cut into segments at random.
TEST(BlobCompare, AgreesWithTheWholeTexts) {
    const char alphabet[] = {'a', 'b', ' ', '\n', '\0'};
    uint32_t seed = 777;
    auto next = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    auto random_blob = [&] {
        Segs segs(1 + next() % 3);
        for (auto& s : segs)
            for (uint32_t n = next() % 5; n > 0; --n) s += alphabet[next() % 5];
        return segs;
    };
    for (int round = 0; round < 20000; ++round) {
        const Segs a = random_blob();
        // Often b is a with something appended or cut off, so that equal texts are common.
        Segs b = round % 2 ? random_blob() : a;
        if (round % 2 == 0 && round % 4) b.push_back(std::string(1, alphabet[next() % 5]));
        FakeBlob ra(a), rb(b), wa(a), wb(b);
        const auto ta = vexal::blob::read_text(wa.r()), tb = vexal::blob::read_text(wb.r());
        const int want = ta->view == tb->view ? 1 : 0;
        ASSERT_EQ(*call<ISC_LONG>(blobcompare, ra.r(), rb.r()), want) << round;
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

TEST(BlobLine, EveryLineOfAManyPageText) {
    // Lines of 1 to 12 bytes with LF or CR LF ends, in 20 KiB of text: the wanted line lies
    // anywhere against the pieces that are counted rather than stepped.
    std::vector<std::string> lines;
    std::string text;
    for (int i = 0; text.size() < 20000; ++i) {
        lines.push_back(std::string(1 + i % 12, static_cast<char>('a' + i % 26)));
        text += lines.back() + (i % 3 == 0 ? "\r\n" : "\n");
    }
    text += "end";
    lines.push_back("end");
    for (std::size_t k = 0; k < lines.size(); ++k) ASSERT_EQ(line({text}, static_cast<ISC_LONG>(k + 1)), lines[k]) << k;
    EXPECT_EQ(line({text}, static_cast<ISC_LONG>(lines.size() + 1)), "");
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
