// The functions that stream a blob's text (words, lines, search, replacement) against the same
// work done on the whole text at once (intern_blobaspchar and intern_replacestring), over texts
// of white space, NULs and near matches delivered in pieces of a few bytes, so that every
// pattern, every trailing run of white space and every NUL falls across a delivery somewhere.
#include "blob_fake.h"
#include "blob/white_run.h"
#include "frame/entries.h"

#include <cctype>
#include <cstdlib>
#include <cstring>


using namespace blob_test;
using namespace vexal_test;

namespace {

// Segments of a text as a blob stores them.
std::vector<std::string> split(const std::string& s, std::size_t seg) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < s.size(); i += seg) out.push_back(s.substr(i, seg));
    return out;
}

// The blob's whole text, as the functions that hold it see it.
std::string whole_text(const std::string& s) {
    FakeBlob b(split(s, 64));
    char* t = intern_blobaspchar(b.r(), 0);
    std::string out(t);
    std::free(t);
    return out;
}

std::string trim_end(std::string s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.pop_back();
    return s;
}

struct Random {
    uint32_t seed;
    uint32_t next() { return (seed = seed * 1103515245u + 12345u) >> 16; }
    std::string text(std::size_t n, const char* alphabet, std::size_t k) {
        std::string s(n, ' ');
        for (char& c : s) c = alphabet[next() % k];
        return s;
    }
};

TEST(BlobStreaming, AgreesWithTheWholeText) {
    // Mostly white space and a's, so that matches, near matches and long trailing runs abound.
    static const char kAlphabet[] = {' ', ' ', '\t', '\n', '\r', 'a', 'a', 'b', 'A', '\0'};
    Random r{2024};
    for (int round = 0; round < 3000; ++round) {
        const std::size_t n = r.next() % 40;
        // One text in four has no NUL, so the trailing white space is the text's end.
        std::string s = r.text(n, kAlphabet, round % 4 == 0 ? 9 : 10);
        if (round % 7 == 0) s += std::string(r.next() % 20, ' ');
        std::string pattern = r.text(1 + r.next() % 3, kAlphabet, 9);
        const std::string with = r.text(r.next() % 4, kAlphabet, 9);
        const ISC_LONG all = static_cast<ISC_LONG>(r.next() % 2), icase = static_cast<ISC_LONG>(r.next() % 2);
        const std::size_t seg = 1 + r.next() % 9, piece = 1 + r.next() % 5;
        const std::string text = whole_text(s);
        SCOPED_TRACE(testing::Message() << "round " << round << " seg " << seg << " piece " << piece);

        auto blob = [&](FakeBlob& b) {
            b.piece = piece;
            return b.r();
        };
        const Counts c = counted(text);
        {
            FakeBlob b(split(s, seg));
            EXPECT_EQ(*call<ISC_LONG>(blobwordcount, blob(b)), c.words);
        }
        {
            FakeBlob b(split(s, seg));
            EXPECT_EQ(*call<ISC_LONG>(bloblinecount, blob(b)), c.lines);
        }
        {
            FakeBlob b(split(s, seg));
            const std::size_t at = text.find(pattern);
            EXPECT_EQ(*call<ISC_LONG>(blobsubstr, blob(b), pattern.c_str()),
                      at == std::string::npos ? -1 : static_cast<ISC_LONG>(at));
        }
        {
            FakeBlob b(split(s, seg));
            FakeOut out;
            ASSERT_EQ(blobreplacestring(blob(b), pattern.c_str(), with.c_str(), &all, &icase, out.r()), out.r());
            char* expected = intern_replacestring(text.c_str(), pattern.c_str(), with.c_str(), &all, &icase, 0);
            EXPECT_EQ(out.segments, std::vector<std::string>{trim_end(expected)})
                << "text '" << text << "' pattern '" << pattern << "' with '" << with << "'";
            std::free(expected);
        }
    }
}

// Runs of white space longer than any window or output buffer: held until text follows them,
// dropped at the end; the result still goes out in segments of 65535 bytes.
TEST(BlobStreaming, LongRunsOfWhiteSpace) {
    const ISC_LONG all = 1, icase = 0;
    const std::string run(300000, ' ');
    FakeBlob b(split("a" + run + "b" + run, 32000));
    FakeOut out;
    blobreplacestring(b.r(), "a", "cc", &all, &icase, out.r());
    const std::string expected = "cc" + run + "b";
    EXPECT_EQ(out.all(), expected);
    ASSERT_EQ(out.segments.size(), (expected.size() + 65534) / 65535);
    for (std::size_t i = 0; i + 1 < out.segments.size(); ++i) EXPECT_EQ(out.segments[i].size(), 65535u);

    // A match whose pattern ends in white space counts only when text follows the run.
    FakeBlob found(split("xa" + run + "b", 32000));
    EXPECT_EQ(*call<ISC_LONG>(blobsubstr, found.r(), "a  "), 1);
    FakeBlob trailing(split("xa" + run, 32000));
    EXPECT_EQ(*call<ISC_LONG>(blobsubstr, trailing.r(), "a  "), -1);
    FakeBlob words(split("a" + run + "\r" + run, 32000));
    EXPECT_EQ(*call<ISC_LONG>(blobwordcount, words.r()), 1);
}

// Long runs of white space of every shape (one byte, CR LF, indented empty lines, no pattern at
// all) inside the text and at its end, where the functions hold them as runs rather than
// bytes: every function agrees with the same work on the whole text.
TEST(BlobStreaming, LongRunsOfMixedWhiteSpace) {
    Random r{99};
    auto times = [](const std::string& s, std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += s;
        return out;
    };
    const std::string runs[] = {
        std::string(70000, ' '), times("\r\n", 40000), times("\r\n    ", 9000), times(" \t\n", 30000),
        r.text(20000, " \t\n\r\v\f", 6), times("\n", 70000) + "\r",
    };
    const ISC_LONG all = 1, icase = 0;
    for (std::size_t i = 0; i < std::size(runs); ++i) {
        for (const std::string& end : {std::string("x"), std::string(""), std::string(1, '\0') + "y"}) {
            const std::string s = "a\"b" + runs[i] + "c" + runs[(i + 1) % std::size(runs)] + end + runs[(i + 2) % std::size(runs)];
            const std::string text = whole_text(s);
            SCOPED_TRACE(testing::Message() << "run " << i << " end " << end.size());
            auto blob = [&](FakeBlob& b) {
                b.piece = 1000 + i * 777;
                return b.r();
            };
            const Counts c = counted(text);
            FakeBlob w(split(s, 65535)), l(split(s, 65535)), f(split(s, 65535));
            EXPECT_EQ(*call<ISC_LONG>(blobwordcount, blob(w)), c.words);
            EXPECT_EQ(*call<ISC_LONG>(bloblinecount, blob(l)), c.lines);
            EXPECT_EQ(*call<ISC_LONG>(blobsubstr, blob(f), "\n c"), static_cast<ISC_LONG>(text.find("\n c")));
            for (const char* pattern : {"\r\n", " ", "c"}) {
                FakeBlob b(split(s, 65535));
                FakeOut out;
                blobreplacestring(blob(b), pattern, "\t", &all, &icase, out.r());
                char* expected = intern_replacestring(text.c_str(), pattern, "\t", &all, &icase, 0);
                EXPECT_TRUE(out.all() == trim_end(expected)) << pattern;
                std::free(expected);
            }
            FakeBlob q(split(s, 65535));
            char* quoted = intern_excelstring(text.c_str(), 1);
            EXPECT_EQ(*call_text(excelblob, blob(q)), quoted);
            testing_alloc::release(quoted);
            FakeBlob x(split(s, 65535)), y(split(s + " \r\n", 1000));
            EXPECT_EQ(*call<ISC_LONG>(blobcompare, blob(x), y.r()), 1);
            const ISC_LONG second = 2;
            FakeBlob ln(split(s, 65535));
            const std::size_t lf = text.find('\n');
            std::string want = lf == std::string::npos ? "" : text.substr(lf + 1, text.find('\n', lf + 1) - lf - 1);
            if (!want.empty() && want.back() == '\r' && text.find('\n', lf + 1) != std::string::npos) want.pop_back();
            EXPECT_EQ(*call_text(blobline, blob(ln), &second), want.substr(0, 32767));
        }
    }
}

// A result of exactly k segments ends there: no empty segment behind them.
TEST(BlobStreaming, WholeSegmentsEndTheResult) {
    const ISC_LONG all = 1, icase = 0;
    FakeBlob b(split(std::string(65535, 'a'), 30000));
    FakeOut out;
    blobreplacestring(b.r(), "a", "bb", &all, &icase, out.r());
    EXPECT_EQ(out.segments, (std::vector<std::string>{std::string(65535, 'b'), std::string(65535, 'b')}));
}

}  // namespace

// White space without a repeating pattern, megabytes of it: the run gives back every byte in
// order, after the pieces it holds in memory have gone to its temporary file, and again after
// being emptied and filled anew.
TEST(BlobStreaming, AnAperiodicRunComesBackWhole) {
    uint64_t state = 12345;
    auto next = [&] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<unsigned>(state >> 33);
    };
    const char white[] = " \t\n\r\v\f";
    for (int round = 0; round < 2; ++round) {
        std::string in(3 << 20, ' ');
        for (char& c : in) c = white[next() % 6];
        vexal::blob::Run run;
        for (std::size_t at = 0; at < in.size(); at += 40000)
            ASSERT_TRUE(run.add(std::string_view(in).substr(at, 40000)));
        if (round == 1) {
            run.clear();
            ASSERT_TRUE(run.empty());
            in = " \t\n";
            ASSERT_TRUE(run.add(in));
        }
        std::string out;
        run.flush([&](std::string_view w) { out.append(w); });
        EXPECT_TRUE(run.empty());
        EXPECT_TRUE(out == in) << "round " << round << ": " << out.size() << " bytes back of " << in.size();
    }
}
