// The Latin-1 case tables, upper, lower, propercase, keyup, collatebr, and the phonetic codes
// soundex and gsoundex.
#include "str/text.h"
#include "str_test.h"

#include <climits>


using namespace vexal_test;
using str_test::L;
using str_test::latin1;

namespace {

using TextFn = char* (*)(const char*);

// Turns the UTF-8 literal into Latin-1 bytes first. The temporary string lives until the full
// expression ends, so its c_str() stays valid during the call.
std::optional<std::string> run(TextFn f, const char* utf8) { return call_text(f, latin1(utf8).c_str()); }
std::optional<std::string> key(const char* utf8, ISC_LONG max) { return call_text(keyup, latin1(utf8).c_str(), &max); }

// Both ends are inclusive.
bool in(int b, int lo, int hi) { return b >= lo && b <= hi; }

TEST(StrTables, UpperAndLowerRowsAndNothingElse) {
    for (int b = 0; b < 256; ++b) {
        SCOPED_TRACE(b);
        // The gaps leave out ß (0xDF), ð (0xF0), ÷ (0xF7) and ÿ (0xFF). Taking 0x20 from ÿ would
        // turn it into ß, so it has to map to itself.
        const bool small = in(b, 0x61, 0x7A) || in(b, 0xE0, 0xEF) || in(b, 0xF1, 0xF6) || in(b, 0xF8, 0xFE);
        // The gaps here are Ð (0xD0), × (0xD7) and ß (0xDF).
        const bool capital = in(b, 0x41, 0x5A) || in(b, 0xC0, 0xCF) || in(b, 0xD1, 0xD6) || in(b, 0xD8, 0xDE);
        // A pair of letters lies 0x20 apart: é is 0xE9 and É is 0xC9.
        EXPECT_EQ(StringUpTab[b], small ? b - 0x20 : b);
        EXPECT_EQ(StringLoTab[b], capital ? b + 0x20 : b);
    }
}

TEST(StrCase, NullGivesNullAndAllocatesNothing) {
    testing_alloc::calls = 0;
    for (TextFn f : {upper, lower, propercase, collatebr}) EXPECT_EQ(f(nullptr), nullptr);
    const ISC_LONG n = 5;
    EXPECT_EQ(keyup(nullptr, &n), nullptr);
    EXPECT_EQ(keyup("a", nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(StrCase, UpperAndLowerFollowTheTablesOnly) {
    // ß has no capital in the table and stays one byte, so the text keeps its length. Spelling it
    // out as SS is left to keyup.
    EXPECT_EQ(run(upper, "straße"), L("STRAßE"));
    EXPECT_EQ(run(upper, "ÿð÷"), L("ÿð÷"));
    EXPECT_EQ(run(upper, "école müller"), L("ÉCOLE MÜLLER"));
    EXPECT_EQ(run(lower, "ÐÀ×"), L("Ðà×"));
    EXPECT_EQ(run(lower, "ÉCOLE Müller"), L("école müller"));
    EXPECT_EQ(run(upper, ""), "");
    // Reads the size of the latest allocation, made by the call just above: even an empty result
    // takes 32767 characters plus the terminator.
    EXPECT_EQ(testing_alloc::last_size, 32768);
}

TEST(StrCase, PropercaseStartsWordsAfterEveryNonWordByte) {
    // Digits count as word characters, so the R in 3RD becomes small, while an apostrophe or a
    // hyphen starts a new word.
    const struct {
        const char *in, *out;
    } cases[] = {
        {"hELLO wORLD", "Hello World"}, {"ÉCOLE", "École"},       {"3RD", "3rd"},
        {"o'neil", "O'Neil"},           {"jean-luc", "Jean-Luc"}, {"müller straße", "Müller Straße"},
        {"a\xC2\xA0" "b", "A\xC2\xA0" "B"},  // the no-break space (0xA0) separates
        {"àÖ×x", "Àö×x"},  // × belongs to words, so x stays small
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(run(propercase, c.in), L(c.out)) << c.in;
}

TEST(StrCase, KeyupSpellsOutAndStopsAtTheMaximum) {
    // The space is dropped and the digits stay. The maximum counts characters of the result, not
    // of the input.
    EXPECT_EQ(key("Straße 12", 20), "STRASSE12");
    EXPECT_EQ(key("Straße", 5), "STRAS");  // no room for the second S
    // Æ would give AE, but just its first letter fits.
    EXPECT_EQ(key("Æ", 1), "A");
    EXPECT_EQ(key("Æøçñ", 20), "AEOECN");
    EXPECT_EQ(key("Müller", 0), "");
    EXPECT_EQ(key("Müller", -3), "");
    // ÿ, the hyphen and ð have no key letter, so nothing is left; the next line shows that the
    // capital Ð does give D.
    EXPECT_EQ(key("ÿ-ð", 5), "");
    EXPECT_EQ(key("Ð þ Þ × ÷ ß", 20), "DSS");
    EXPECT_EQ(key("École", 20), "ECOLE");
    EXPECT_EQ(key("", 20), "");
}

TEST(StrCase, KeyupWithAHugeMaximumIsCutAtTheBuffer) {
    // 20000 of these would give 40000 letters. The buffer holds 32767, an odd number, so the cut
    // falls inside a pair.
    const std::string many(20000, '\xDF');  // ß: two letters each
    const ISC_LONG max = INT_MAX;
    auto k = call_text(keyup, many.c_str(), &max);
    ASSERT_TRUE(k);
    EXPECT_EQ(*k, std::string(32767, 'S'));
}

TEST(StrCase, CollatebrFoldsAccentsOnly) {
    // An accented letter becomes the capital base letter whatever its own case (ç to C, ã to A),
    // while plain letters keep their case.
    EXPECT_EQ(run(collatebr, "Ação"), L("ACAo"));
    EXPECT_EQ(run(collatebr, "ÆØß"), L("ÆØß"));
    // ÿ, ý and Ý fold to Y; the other characters here stay as they are.
    EXPECT_EQ(run(collatebr, "ÿýÝÐð×÷Þþæø"), L("YYYÐð×÷Þþæø"));
    EXPECT_EQ(run(collatebr, "Müller École naïve"), L("MUller Ecole naIve"));
    EXPECT_EQ(run(collatebr, ""), "");
}

TEST(StrPhonetic, NullGivesNull) {
    testing_alloc::calls = 0;
    EXPECT_EQ(soundex(nullptr), nullptr);
    EXPECT_EQ(gsoundex(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(StrPhonetic, Soundex) {
    // The code is the first character and four digits, padded with zeros. Robert gives b = 1, r =
    // 6, t = 3 and one 0. Washington gives 2, 5, 2, 3 and stops before its last n. For empty text
    // a space stands in for the first character.
    const struct {
        const char *name, *code;
    } cases[] = {
        {"Robert", "R1630"}, {"robert", "R1630"}, {"ROBERT", "R1630"}, {"Rupert", "R1630"},
        {"Tymczak", "T5200"},  // the K after the A repeats the 2 of Z
        {"Pfister", "P1236"},  // the first digit is written even when it is the first letter's
        {"Lee", "L0000"},     {"a", "A0000"},     {"", " 0000"},
        {"Ashcraft", "A2613"},  // no rule for H: the C after it repeats the 2 of S and is dropped
        {"Washington", "W2523"}, {"9abc", "91200"},  // a digit first is kept as it is
        {"Élan", "É4500"},  // an accented first letter is taken unchanged
        {"Bbbbbbbbbbbbbbbbbbbbbbbbbbbc", "B1200"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(run(soundex, c.name), L(c.code)) << c.name;
    }
}

TEST(StrPhonetic, GermanCodes) {
    // Spellings that sound alike must share a code: ei, ai, ay and ey all end up as AY. The length
    // is not fixed, and text without letters gives an empty code.
    const struct {
        const char *name, *code;
    } cases[] = {
        {"Müller", "MYLR"},  {"Mueller", "MYLR"}, {"Meier", "MAYR"},   {"Maier", "MAYR"},   {"Mayer", "MAYR"},
        {"Meyer", "MAYR"},   {"Schmidt", "CMYD"}, {"Schmitt", "CMYD"}, {"Goethe", "CÖD"},   {"Göthe", "CÖD"},
        {"Fischer", "VYCR"}, {"Philipp", "VYLYB"}, {"Straße", "SDR"},  {"Café", "CAV"},     {"", ""},
        {"123", ""},         {"Quelle", "CVL"},   {"Bauer", "BAUR"},   {"Scz", "C"},       {"Hausfrau", "AUSVRAU"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(gsoundex, c.name), L(c.code)) << c.name;
}

}  // namespace
