// Month and weekday names in five languages, long and short, the small pattern language of
// gformatd with its German names, strftime formatting, and 12-hour clock texts read into a TIME.
// The names are Latin-1, one byte per letter.
#include "date/calendar.h"
#include "frame/adapter.h"
#include "frame/c_locale.h"
#include "shared/lang.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string_view>

namespace vexal::date {
namespace {

// Seven per language, Sunday first; rows in the order of lang::Language.
constexpr std::string_view kWeekdays[5][7] = {
    {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"},
    {"Sonntag", "Montag", "Dienstag", "Mittwoch", "Donnerstag", "Freitag", "Samstag"},
    {"Dimanche", "Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi"},
    {"Domenica", "Luned\xEC", "Marted\xEC", "Mercoled\xEC", "Gioved\xEC", "Venerd\xEC", "Sabato"},
    {"Domingo", "Lunes", "Martes", "Mi\xE9rcoles", "Jueves", "Viernes", "S\xE1" "bado"},
};

// Twelve per language, January first.
constexpr std::string_view kMonths[5][12] = {
    {"January", "February", "March", "April", "May", "June", "July", "August", "September", "October",
     "November", "December"},
    {"Januar", "Februar", "M\xE4rz", "April", "Mai", "Juni", "Juli", "August", "September", "Oktober",
     "November", "Dezember"},
    {"Janvier", "F\xE9vrier", "Mars", "Avril", "Mai", "Juin", "Juillet", "Ao\xFBt", "Septembre", "Octobre",
     "Novembre", "D\xE9" "cembre"},
    {"Gennaio", "Febbraio", "Marzo", "Aprile", "Maggio", "Giugno", "Luglio", "Agosto", "Settembre", "Ottobre",
     "Novembre", "Dicembre"},
    {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio", "Agosto", "Setiembre", "Octubre",
     "Noviembre", "Diciembre"},
};

constexpr std::string_view kUnknown = "???";

// The codec fills the month and weekday in range; the modulus keeps any other value in the table.
std::string_view month_name(int32_t row, const Tm& t) noexcept {
    return kMonths[row][static_cast<uint32_t>(t.tm_mon) % 12];
}
std::string_view weekday_name(int32_t row, const Tm& t) noexcept {
    return kWeekdays[row][static_cast<uint32_t>(t.tm_wday) % 7];
}

std::string_view month_long(const Tm& t, const char* code) noexcept {
    const int32_t row = lang::decode(code);
    return row < 0 ? kUnknown : month_name(row, t);
}
std::string_view weekday_long(const Tm& t, const char* code) noexcept {
    const int32_t row = lang::decode(code);
    return row < 0 ? kUnknown : weekday_name(row, t);
}
std::string_view weekday_short(const Tm& t, const char* code) noexcept {
    return weekday_long(t, code).substr(0, 3);
}
// Three letters; for the code written exactly "fr", a name whose second letter is 'u' keeps its
// fourth in place of its third, so that June and July become 'Jun' and 'Jul', not two 'Jui'.
void month_short(Writer& out, const Tm& t, const char* code) noexcept {
    const std::string_view name = month_long(t, code);
    if (std::strcmp(code, "fr") == 0 && name.size() >= 4 && name[1] == 'u') {
        out.put(name.substr(0, 2));
        out.put(name[3]);
        return;
    }
    out.put(name.substr(0, 3));
}

std::string_view month_long_en(const Tm& t) noexcept { return month_name(lang::English, t); }
std::string_view weekday_long_en(const Tm& t) noexcept { return weekday_name(lang::English, t); }
std::string_view month_short_en(const Tm& t) noexcept { return month_name(lang::English, t).substr(0, 3); }
std::string_view weekday_short_en(const Tm& t) noexcept { return weekday_name(lang::English, t).substr(0, 3); }

// ---- gformatd -------------------------------------------------------------------------------

// A number as printf's "%0*d" writes it: the sign counts towards the width.
void put_number(Writer& out, int64_t v, int width) noexcept {
    out.put_int(v, v < 0 && width > 1 ? width - 1 : width);
}

// One run of a field letter; a length the table has no entry for appends nothing.
void put_field(Writer& out, char letter, std::size_t n, const Tm& t) noexcept {
    if (n > 4) return;
    const int width = static_cast<int>(n);
    switch (letter) {
    case 'd':
        if (n <= 2) put_number(out, t.tm_mday, width);
        else out.put(weekday_name(lang::German, t).substr(0, n == 3 ? 3 : std::string_view::npos));
        break;
    case 'm':
        if (n <= 2) put_number(out, t.tm_mon + 1LL, width);
        else out.put(month_name(lang::German, t).substr(0, n == 3 ? 3 : std::string_view::npos));
        break;
    case 'y':
        // The year's last two digits, before 1900 as well (1850 gives 50).
        if (n == 2) put_number(out, floor_mod(t.tm_year + 1900LL, 100), 2);
        else if (n == 4) put_number(out, t.tm_year + 1900LL, 4);
        break;
    case 'h': if (n <= 2) put_number(out, t.tm_hour, width); break;
    case 'n': if (n <= 2) put_number(out, t.tm_min, width); break;
    case 's': if (n <= 2) put_number(out, t.tm_sec, width); break;
    }
}

// The format is read in runs of one repeated character: runs of d, m, y, h, n, s are fields,
// every other run is copied as it stands. The text is cut at the end of the result buffer.
void format_fields(Writer& out, const char* format, const Tm& t) noexcept {
    const char* p = format;
    while (*p != '\0' && !out.cut()) {
        const char c = *p;
        const char* run = p;
        while (*p == c) ++p;
        const std::size_t n = static_cast<std::size_t>(p - run);
        if (std::strchr("dmyhns", c) != nullptr) put_field(out, c, n, t);
        else out.put(std::string_view(run, n));
    }
}

// ---- strftime and clock texts ----------------------------------------------------------------

// strftime in the process locale, given at most 255 bytes; a text that would not fit (or an
// empty one) leaves the result empty. The decoded fields carry no time zone: "%Z" writes UTC.
// The one function whose result follows the server's locale, on purpose: "%B", "%a", "%c" and
// "%x" write the locale's names and forms. Everything else answers as in the C locale.
void format_strftime(Writer& out, const Tm& t, const char* format) noexcept {
    constexpr std::size_t kMax = 255;
    Tm fields = t;
    fields.tm_zone = "UTC";
    out.commit(std::strftime(out.end(), kMax, format, &fields));
}

// strtol's number at p, as in the C locale (0 if there is none), reduced modulo m into 0 to
// m - 1 so that no later product overflows; `raw` receives the number as read.
int64_t number_mod(const char* p, int64_t m, long* raw = nullptr) noexcept {
    const long v = c_strtol(p, nullptr, 10);
    if (raw != nullptr) *raw = v;
    return floor_mod(v % m, m);
}

// "h[:m[:s]]" with AM or PM: a text not ending in the capitals "AM" counts as an afternoon time
// (except one of a single character). 12 AM is midnight, 12 PM noon. Fields past their range
// carry, and the time is reduced into one day ('11:120 PM' is 01:00:00).
SqlTime read_clock(const char* text) noexcept {
    const std::size_t len = std::strlen(text);
    long hour_raw = 0;
    int64_t hour = number_mod(text, 24, &hour_raw);
    int64_t minute = 0, second = 0;
    if (const char* c1 = std::strchr(text, ':'); c1 != nullptr && c1[1] != '\0') {
        minute = number_mod(c1 + 1, 1440);
        if (const char* c2 = std::strchr(c1 + 1, ':'); c2 != nullptr && c2[1] != '\0') second = number_mod(c2 + 1, 86400);
    }
    const bool morning = len <= 1 || (text[len - 2] == 'A' && text[len - 1] == 'M');
    if (morning == (hour_raw == 12)) hour += 12;
    const int64_t seconds = floor_mod(hour * 3600 + minute * 60 + second, 86400);
    return {static_cast<ISC_TIME>(seconds) * kTicksPerSecond};
}

}  // namespace
}  // namespace vexal::date

using namespace vexal;

VEXAL_FUNCTION2(cmonthlonglang, date::month_long)
VEXAL_FUNCTION2(cmonthshortlang, date::month_short)
VEXAL_FUNCTION1(cmonthlong, date::month_long_en)
VEXAL_FUNCTION1(cmonthshort, date::month_short_en)
VEXAL_FUNCTION2(cdowlonglang, date::weekday_long)
VEXAL_FUNCTION2(cdowshortlang, date::weekday_short)
VEXAL_FUNCTION1(cdowlong, date::weekday_long_en)
VEXAL_FUNCTION1(cdowshort, date::weekday_short_en)
VEXAL_FUNCTION2(gformatd, date::format_fields)

VEXAL_FUNCTION2(datetostr, date::format_strftime)
VEXAL_FUNCTION1(strtotime, date::read_clock)
