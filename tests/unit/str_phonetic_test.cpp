// soundex and gsoundex.
#include "str_test.h"

extern "C" {
char* soundex(const char*);
char* gsoundex(const char*);
}

using namespace vexal_test;
using str_test::L;
using str_test::latin1;

namespace {

std::optional<std::string> code(char* (*f)(const char*), const char* utf8) { return call_text(f, latin1(utf8).c_str()); }

TEST(StrPhonetic, NullGivesNull) {
    testing_alloc::calls = 0;
    EXPECT_EQ(soundex(nullptr), nullptr);
    EXPECT_EQ(gsoundex(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(StrPhonetic, Soundex) {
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
        EXPECT_EQ(code(soundex, c.name), L(c.code)) << c.name;
    }
}

TEST(StrPhonetic, GermanCodes) {
    const struct {
        const char *name, *code;
    } cases[] = {
        {"Müller", "MYLR"},  {"Mueller", "MYLR"}, {"Meier", "MAYR"},   {"Maier", "MAYR"},   {"Mayer", "MAYR"},
        {"Meyer", "MAYR"},   {"Schmidt", "CMYD"}, {"Schmitt", "CMYD"}, {"Goethe", "CÖD"},   {"Göthe", "CÖD"},
        {"Fischer", "VYCR"}, {"Philipp", "VYLYB"}, {"Straße", "SDR"},  {"Café", "CAV"},     {"", ""},
        {"123", ""},         {"Quelle", "CVL"},   {"Bauer", "BAUR"},   {"Scz", "C"},       {"Hausfrau", "AUSVRAU"},
    };
    for (const auto& c : cases) EXPECT_EQ(code(gsoundex, c.name), L(c.code)) << c.name;
}

}  // namespace
