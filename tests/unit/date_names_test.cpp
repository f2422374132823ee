// Month and weekday names, the gformatd pattern language, strftime formatting, clock texts.
#include "entry.h"
#include "frame/entries.h"

#include <cstdint>
#include <string>

using TS = const ISC_TIMESTAMP*;
using Named = char* (*)(TS, const char*);


using namespace vexal_test;

namespace {

// The helper dereferences the optional from call_text, so it serves only cases where a text is
// expected; the null cases call the entry points directly. The timestamp is taken by value, which
// gives the call an address that stays valid until the result has been copied and released.
std::string name(Named f, ISC_TIMESTAMP t, const char* code) { return *call_text(f, &t, code); }
std::string name(char* (*f)(TS), ISC_TIMESTAMP t) { return *call_text(f, &t); }
std::string gformat(const char* format, ISC_TIMESTAMP t) { return *call_text(gformatd, format, &t); }

TEST(DateNames, NullArgumentsGiveNullAndAllocateNothing) {
    const ISC_TIMESTAMP t = ts(2007, 3, 9);
    // Reset after t is built, so the final check counts only what the entry points below allocate.
    testing_alloc::calls = 0;
    for (Named f : {cmonthlonglang, cmonthshortlang, cdowlonglang, cdowshortlang}) {
        EXPECT_EQ(f(nullptr, "de"), nullptr);
        EXPECT_EQ(f(&t, nullptr), nullptr);
    }
    for (auto f : {cmonthlong, cmonthshort, cdowlong, cdowshort}) EXPECT_EQ(f(nullptr), nullptr);
    EXPECT_EQ(gformatd(nullptr, &t), nullptr);
    EXPECT_EQ(gformatd("dd", nullptr), nullptr);
    EXPECT_EQ(datetostr(nullptr, "%Y"), nullptr);
    EXPECT_EQ(datetostr(&t, nullptr), nullptr);
    EXPECT_EQ(strtotime(nullptr), nullptr);
    EXPECT_EQ(testing_alloc::calls, 0);
}

TEST(DateNames, EveryMonthInEveryLanguage) {
    const char* const names[5][12] = {
        {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October", "November", "December"},
        {"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober", "November", "Dezember"},
        {"Janvier", "F\xE9vrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Ao\xFBt", "Septembre", "Octobre", "Novembre", "D\xE9" "cembre"},
        {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre", "Novembre", "Dicembre"},
        {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Setiembre", "Octubre", "Noviembre", "Diciembre"},
    };
    // Codes in mixed case show that the language lookup ignores case. Each code stands for the
    // names row with the same index.
    const char* codes[5] = {"uk", "DE", "fr", "It", "es"};
    for (int row = 0; row < 5; ++row) {
        for (int m = 1; m <= 12; ++m) {
            // Day 28 exists in every month, so no date rolls over into the next one.
            const ISC_TIMESTAMP t = ts(2007, m, 28, 13);
            const std::string want = names[row][m - 1];
            EXPECT_EQ(name(cmonthlonglang, t, codes[row]), want);
            // Juin and Juillet share their first three letters, so the short French form takes the
            // first two letters and the fourth: "Ju" + "n" is Jun, "Ju" + "l" is Jul. A 'u' in
            // second place picks out just these two; Août has its 'o' there.
            const bool fr_u = row == 2 && want[1] == 'u';
            EXPECT_EQ(name(cmonthshortlang, t, codes[row]), fr_u ? want.substr(0, 2) + want[3] : want.substr(0, 3));
        }
    }
    EXPECT_EQ(name(cmonthlong, ts(2007, 9, 1)), "September");
    EXPECT_EQ(name(cmonthshort, ts(2007, 9, 1)), "Sep");
    EXPECT_EQ(name(cmonthlonglang, ts(2007, 3, 1), "en"), "???");
    EXPECT_EQ(name(cmonthshortlang, ts(2007, 3, 1), "x"), "???");
    // A longer word that begins with a known code still selects that language. The names are
    // Latin-1, where the umlaut is one byte, so a cut after three bytes keeps three letters.
    EXPECT_EQ(name(cmonthshortlang, ts(2007, 3, 1), "deutsch"), "M\xE4r");
    // Only the code written exactly "fr" tells June from July.
    EXPECT_EQ(name(cmonthshortlang, ts(2007, 6, 1), "fr"), "Jun");
    EXPECT_EQ(name(cmonthshortlang, ts(2007, 7, 1), "fr"), "Jul");
    // "FR" and "fra" still find the French names but get the plain cut after three letters, so
    // June and July both read "Jui".
    EXPECT_EQ(name(cmonthshortlang, ts(2007, 6, 1), "FR"), "Jui");
    EXPECT_EQ(name(cmonthshortlang, ts(2007, 7, 1), "fra"), "Jui");
    EXPECT_EQ(name(cmonthshortlang, ts(2007, 6, 1), "es"), "Jun");
}

TEST(DateNames, EveryWeekdayInEveryLanguage) {
    const char* const names[5][7] = {
        {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
        {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
        {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
        {"Domenica", "Luned\xEC", "Marted\xEC", "Mercoled\xEC", "Gioved\xEC", "Venerd\xEC", "Sabato"},
        {"Domingo", "Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", "S\xE1" "bado"},
    };
    const char* codes[5] = {"US", "de", "fR", "it", "ES"};
    for (int row = 0; row < 5; ++row) {
        for (int wd = 0; wd < 7; ++wd) {
            // wd runs from 0 to 6 and so covers 7 to 13 January, matching the Sunday-first
            // columns. The last second of the day shows that the time part does not push the
            // weekday forward.
            const ISC_TIMESTAMP t = ts(2007, 1, 7 + wd, 23, 59, 59);  // 7 January 2007 is a Sunday
            const std::string want = names[row][wd];
            EXPECT_EQ(name(cdowlonglang, t, codes[row]), want);
            EXPECT_EQ(name(cdowshortlang, t, codes[row]), want.substr(0, 3));
        }
    }
    EXPECT_EQ(name(cdowlong, ts(2007, 1, 7)), "Sunday");
    EXPECT_EQ(name(cdowshort, ts(2007, 1, 7)), "Sun");
    EXPECT_EQ(name(cdowlonglang, ts(2007, 1, 7), ""), "???");
    EXPECT_EQ(name(cdowshortlang, ts(2007, 1, 7), "gb"), "???");
    EXPECT_EQ(decode_language("us"), 0);
    // The letters "ri" end "fr" and begin "it"; a pair spanning two codes must not count as a
    // match. Failure is -1, since 0 is a valid result.
    EXPECT_EQ(decode_language("ri"), -1);
}

// The length of a run of one letter selects the form: d is 9, dd is 09, ddd the short name and
// dddd the full German name. Minutes are n because m is the month. Runs of an unsupported length,
// such as yyy or hhh, write nothing, while capitals and other characters are copied as they are.
TEST(DateNames, PatternLanguage) {
    const ISC_TIMESTAMP fri = ts(2007, 2, 9, 14, 5, 3, 1234);
    struct Case { const char* format; ISC_TIMESTAMP t; const char* want; };
    // For yy the expected text is the year modulo 100 with two digits, so 1850 gives 50 and year 5
    // gives 05. In "y yyy yyyyy" all three runs vanish and only the two spaces between them
    // remain.
    const Case cases[] = {
        {"dd.mm.yyyy hh:nn:ss", fri, "09.02.2007 14:05:03"},
        {"dddd, d. mmmm yyyy", fri, "Freitag, 9. Februar 2007"},
        {"yy-m-d", ts(2007, 3, 1), "07-3-1"},
        {"y yyy yyyyy", fri, "  "},
        {"dd/MM", fri, "09/MM"},
        {"ddd", ts(2007, 2, 8), "Don"},
        {"mmm", ts(2007, 3, 8), "M\xE4r"},
        {"mmmm", ts(2007, 3, 8), "M\xE4rz"},
        {"h:n:s", ts(2007, 3, 8, 4, 5, 6), "4:5:6"},
        {"hhh nnn sss ddddd mmmmm", fri, "    "},
        {"yy", ts(1850, 6, 1), "50"},
        {"yy", ts(1899, 6, 1), "99"},
        {"yy", ts(1900, 6, 1), "00"},
        {"yy yyyy", ts(5, 6, 1), "05 0005"},
        {"d.d.d", fri, "9.9.9"},
        {"Date: dd-mm \xE4 xx ZZZ 123", fri, "Date: 09-02 \xE4 xx ZZZ 123"},
        {"", fri, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(gformat(c.format, c.t), c.want) << '"' << c.format << '"';
}

TEST(DateNames, PatternOutputIsCutAtTheBuffer) {
    const ISC_TIMESTAMP fri = ts(2007, 2, 8);  // Donnerstag: ten bytes for four
    std::string format;
    // The 6500 pairs of dddd and mmmm would expand to 17 bytes each, 110500 in all, far beyond the
    // 32767 bytes that are kept. The first pair fills exactly the 17 bytes compared below.
    for (int i = 0; i < 13000; ++i) format += i % 2 ? "mmmm" : "dddd";
    const std::string out = gformat(format.c_str(), fri);
    EXPECT_EQ(out.size(), 32767u);
    EXPECT_EQ(out.substr(0, 17), "DonnerstagFebruar");
}

TEST(DateNames, Strftime) {
    const ISC_TIMESTAMP t = ts(2007, 2, 9, 14, 5, 3);
    auto fmt = [&](const char* f) { return *call_text(datetostr, &t, f); };
    EXPECT_EQ(fmt("%Y-%m-%d"), "2007-02-09");
    // %j is the one-based day of the year with three digits: 31 days of January plus 9 gives 040.
    EXPECT_EQ(fmt("%H:%M:%S %j %a %b"), "14:05:03 040 Fri Feb");
    EXPECT_EQ(fmt(""), "");
    EXPECT_EQ(fmt("%Z %z"), "UTC +0000");
    EXPECT_EQ(fmt(std::string(254, 'x').c_str()), std::string(254, 'x'));
    // A result of 254 characters is the longest that fits. One more gives an empty text, not a
    // shortened one.
    EXPECT_EQ(fmt(std::string(255, 'x').c_str()), "");
    // The limit applies to the output, not the format: 120 percent signs shrink to 60 characters,
    // while each %Y grows from two characters to four.
    EXPECT_EQ(fmt((std::string(120, '%') + "%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y").c_str()), "");
}

TEST(DateNames, ClockTexts) {
    auto clock = [](const char* text) {
        const auto t = call<ISC_TIME>(strtotime, text);
        char s[16];
        // ISC_TIME counts ten-thousandths of a second, so an hour is 36000000 units, a minute
        // 600000 and a second 10000. Even the largest 32-bit value, with 119 hours, takes 14
        // characters and fits the buffer, so formatting before the range check is harmless.
        std::snprintf(s, sizeof s, "%02u:%02u:%02u.%04u", *t / 36000000u, *t / 600000u % 60, *t / 10000u % 60, *t % 10000);
        // 864000000 units make a full day; a time of day must stay below that.
        return *t < 864000000u ? std::string(s) : std::string("invalid");
    };
    struct Case { const char* text; const char* want; };
    // Without an exact "AM" the hour is mostly read as afternoon: 9:15 and "9:15 am" both give
    // 21:15, though a lone "5" stays at 05:00. Oversized parts carry over, so 1:75 AM is 02:15,
    // and the sum wraps at midnight in both directions: 14:30 becomes 26:30 and then 02:30, and
    // -1:00 AM becomes 23:00. Parts without digits count as zero, which leaves "x:y:z" at noon.
    for (Case c : {Case{"12:00 AM", "00:00:00.0000"}, {"12:30 PM", "12:30:00.0000"}, {"1:05:09 PM", "13:05:09.0000"},
                   {"9:15 AM", "09:15:00.0000"}, {"9:15", "21:15:00.0000"}, {"14:30", "02:30:00.0000"},
                   {"10", "22:00:00.0000"}, {"5", "05:00:00.0000"}, {"", "00:00:00.0000"}, {"1:75 AM", "02:15:00.0000"},
                   {"11:120 PM", "01:00:00.0000"}, {"9:15 am", "21:15:00.0000"}, {"12", "12:00:00.0000"},
                   {" 7:8:9AM", "07:08:09.0000"}, {"7:", "19:00:00.0000"}, {"7:30:", "19:30:00.0000"},
                   {"-1:00 AM", "23:00:00.0000"}, {"0:-30 AM", "23:30:00.0000"}, {"x:y:z", "12:00:00.0000"},
                   {"99999999999999999999:99999999999999999999:99999999999999999999 AM", "16:37:07.0000"}}) {
        EXPECT_EQ(clock(c.text), c.want) << '"' << c.text << '"';
    }
}

}  // namespace
