// The same results whatever locale the server process runs in: every call of the table answers
// in de_DE.ISO-8859-1, tr_TR.ISO-8859-9, tr_TR.UTF-8 and de_DE.UTF-8 exactly as in the C locale
// (the locales are compiled into the build folder by tests/reliability/make_locale.sh). The
// cases are those where the locale's classes or case mapping differ from the C locale's: the
// Turkish dotted and dotless i, Latin-1 letters, µ and ª (letters in de_DE), the decimal comma.
#include "blob_fake.h"
#include "entry.h"
#include "frame/entries.h"

#include <clocale>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace vexal_test;

namespace {

constexpr const char* kLocales[] = {"de_DE.ISO-8859-1", "tr_TR.ISO-8859-9", "tr_TR.UTF-8", "de_DE.UTF-8"};

struct Case {
    const char* call;
    std::string in_c;  // the answer in the C locale
    std::function<std::string()> run;
};

std::string text(char* (*fn)(const char*), const char* a) { return call_text(fn, a).value_or("<null>"); }
std::string number(ISC_LONG* (*fn)(const char*), const char* a) {
    const auto v = call<ISC_LONG>(fn, a);
    return v ? std::to_string(*v) : "<null>";
}
std::string fixed(double v, ISC_LONG places) { return *call_text(fixedpoint, &v, &places); }
std::string blob_text(std::string s) {
    blob_test::FakeBlob b({std::move(s)});
    return *call_text(blobaspchar, b.r());
}
std::string blob_words(std::string s) {
    blob_test::FakeBlob b({std::move(s)});
    return std::to_string(*call<ISC_LONG>(blobwordcount, b.r()));
}

const std::vector<Case>& cases() {
    static const std::vector<Case> all = {
        // tr_TR: toupper('i') is not 'I', toupper of the dotless ı (0xFD in ISO-8859-9) is 'I'.
        {"roman2arabic('xiv')", "14", [] { return number(roman2arabic, "xiv"); }},
        {"roman2arabic('mcmxciv')", "1994", [] { return number(roman2arabic, "mcmxciv"); }},
        {"roman2arabic('\\xFD')", "-1", [] { return number(roman2arabic, "\xFD"); }},
        // Latin-1 letters: upper case in de_DE, digits of hextoint there.
        {"soundex('émile')", "\xE9" "5400", [] { return text(soundex, "\xE9mile"); }},
        {"soundex('ingrid')", "I5263", [] { return text(soundex, "ingrid"); }},
        {"hextoint('Ä')", "0", [] { return number(hextoint, "\xC4"); }},
        {"hextoint('ä')", "0", [] { return number(hextoint, "\xE4"); }},
        {"hextoint('\\xFD')", "0", [] { return number(hextoint, "\xFD"); }},
        {"hextoint('ff1Z')", "65331", [] { return number(hextoint, "ff1Z"); }},
        // µ and ª are letters in de_DE: no separators there.
        {"propercase('µm ªbc')", "\xB5M \xAA" "Bc", [] { return text(propercase, "\xB5m \xAA" "bc"); }},
        {"propercase('istanbul iZMIR')", "Istanbul Izmir", [] { return text(propercase, "istanbul iZMIR"); }},
        {"upper('istanbul')", "ISTANBUL", [] { return text(upper, "istanbul"); }},
        {"findwordindex('µ ªbc', 0)", "3",
         [] {
             ISC_LONG start = 0;
             return std::to_string(*call<ISC_LONG>(findwordindex, "\xB5 \xAA" "bc", &start));
         }},
        {"wordcount('a\\xA0b\\x85c d')", "2", [] { return number(wordcount, "a\xA0" "b\x85" "c d"); }},
        {"lrtrim('\\xA0 x \\x85')", "\xA0 x \x85", [] { return text(lrtrim, "\xA0 x \x85"); }},
        {"ltrim(' \\t\\n\\v\\f\\rx')", "x", [] { return text(ltrim, " \t\n\v\f\rx"); }},
        {"blobaspchar('ab\\xA0 \\t\\r\\n')", "ab\xA0", [] { return blob_text("ab\xA0 \t\r\n"); }},
        {"blobwordcount('µ ª\\xA0b')", "2", [] { return blob_words("\xB5 \xAA\xA0" "b"); }},
        {"period2seconds(' 1: 02: 03')", "3723", [] { return number(period2seconds, " 1: 02: 03"); }},
        {"strtotime(' 7:05 PM')", "687000000",
         [] { return std::to_string(*call<ISC_TIME>(strtotime, " 7:05 PM")); }},
        // Numbers: de_DE and tr_TR write and read a decimal comma.
        {"fixedpoint(2.675, 2)", "2.67", [] { return fixed(2.675, 2); }},
        {"fixedpoint(1.5, -1)", "1.500000", [] { return fixed(1.5, -1); }},
        {"fixedpoint(1e30, 1)", "1000000000000000019884624838656.0", [] { return fixed(1e30, 1); }},
        {"fixedpoint(0.1, 25)", "0.1000000000000000055511151", [] { return fixed(0.1, 25); }},
        {"converttodollar(1234.5)", "$1234.50",
         [] {
             const double v = 1234.5;
             return *call_text(converttodollar, &v);
         }},
        {"euroval(-0.125)", "-0.12 EUR",
         [] {
             const double v = -0.125;
             return *call_text(euroval, &v);
         }},
        {"fixedpointlang(1234.567, 2, ',', '.')", "1.234,57",
         [] {
             const double v = 1234.567;
             const ISC_LONG places = 2;
             return *call_text(fixedpointlang, &v, &places, ",", ".");
         }},
        {"numinwords(3.25, 2, 'uk')", "***three-point-two-five***",
         [] {
             const double v = 3.25;
             const ISC_LONG places = 2;
             return *call_text(numinwords, &v, &places, "uk");
         }},
        {"aif('2.5', 'n<', '2.7')", "yes", [] { return *call_text(aif, "2.5", "n<", "2.7", "yes", "no"); }},
        {"aif('2,5', 'n=', '2')", "yes", [] { return *call_text(aif, "2,5", "n=", "2", "yes", "no"); }},
    };
    return all;
}

std::vector<std::string> run_all() {
    std::vector<std::string> out;
    for (const Case& c : cases()) out.push_back(c.run());
    return out;
}

class Locales : public ::testing::Test {
protected:
    static void SetUpTestSuite() { setenv("LOCPATH", VEXAL_LOCALES, 1); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(Locales, EveryCallAnswersAsInTheCLocale) {
    ASSERT_NE(std::setlocale(LC_ALL, "C"), nullptr);
    const std::vector<std::string> in_c = run_all();
    for (std::size_t i = 0; i < in_c.size(); ++i) EXPECT_EQ(in_c[i], cases()[i].in_c) << cases()[i].call;

    int tried = 0;
    for (const char* name : kLocales) {
        if (std::setlocale(LC_ALL, name) == nullptr) {
            std::printf("locale %s not available (make_locale.sh): not tried\n", name);
            continue;
        }
        ++tried;
        const std::vector<std::string> there = run_all();
        for (std::size_t i = 0; i < there.size(); ++i) {
            EXPECT_EQ(there[i], in_c[i]) << cases()[i].call << " in " << name;
        }
        std::setlocale(LC_ALL, "C");
    }
    if (tried == 0) GTEST_SKIP() << "none of the locales could be loaded from " VEXAL_LOCALES;
}

// datetostr is the one function that follows the locale, on purpose: strftime's names.
TEST_F(Locales, DateToStrWritesTheLocalesNames) {
    const ISC_TIMESTAMP t = ts(2024, 3, 1);
    EXPECT_EQ(*call_text(datetostr, &t, "%B %A"), "March Friday");
    if (std::setlocale(LC_ALL, "de_DE.ISO-8859-1") == nullptr) GTEST_SKIP() << "no de_DE.ISO-8859-1";
    EXPECT_EQ(*call_text(datetostr, &t, "%B %A"), "M\xE4rz Freitag");
}

}  // namespace
