// Catalog rows of the date and time functions.
#include "frame/catalog.h"

namespace vexal::catalog {

namespace {
// Short name that keeps the rows below narrow. Each row for an SQL function carries this shape;
// the two helper routines at the end of the table spell out Shape::Routine instead.
constexpr Shape F = Shape::FreeIt;
// Argument type text of the rows that take one timestamp. The three rows on plain integers
// (r_isleapyear, daysofmonth, lastday) write their types out.
constexpr const char* TS = "TIMESTAMP";

// A row gives name, argument types, result type, shape, description, example call and the
// example's result as text. The fields are positional, so swapping two strings still compiles.
// Some examples call the function under a vx_ name while the row holds the bare one. Results must
// agree with the code: for weekofyear, 7 January 2007 is a Sunday with yearday 6 and 1 January a
// Monday, so (6 + 1 + 7) / 7 gives 2. Helper routines have no SQL signature or example, hence
// their empty strings.
constexpr Row kRows[] = {
    // Date parts
    {"second", TS, "INTEGER", F, "second of the minute, 0 to 59",
     "vx_second(TIMESTAMP '2007-01-06 12:34:56')", "56"},
    {"minute", TS, "INTEGER", F, "minute of the hour, 0 to 59",
     "vx_minute(TIMESTAMP '2007-01-06 12:34:56')", "34"},
    {"hour", TS, "INTEGER", F, "hour of the day, 0 to 23", "vx_hour(TIMESTAMP '2007-01-06 12:34:56')", "12"},
    {"dayofmonth", TS, "INTEGER", F, "day of the month, 1 to 31", "dayofmonth(TIMESTAMP '2007-01-06 12:34:56')",
     "6"},
    {"month", TS, "INTEGER", F, "month, 1 to 12", "vx_month(TIMESTAMP '2007-11-06 00:00:00')", "11"},
    {"quarter", TS, "INTEGER", F, "quarter of the year, 1 to 4", "quarter(TIMESTAMP '2007-04-01 00:00:00')", "2"},
    {"year", TS, "INTEGER", F, "the full year", "vx_year(TIMESTAMP '2007-01-06 00:00:00')", "2007"},
    {"dayofyear", TS, "INTEGER", F, "day of the year, 1 to 366", "dayofyear(TIMESTAMP '2004-12-31 00:00:00')",
     "366"},
    {"r_yearday", TS, "INTEGER", F, "day of the year counted from 0, 0 to 365",
     "r_yearday(TIMESTAMP '2004-12-31 00:00:00')", "365"},
    {"dayofweek", TS, "INTEGER", F, "day of the week, 1 = Sunday to 7 = Saturday",
     "dayofweek(TIMESTAMP '2007-01-07 00:00:00')", "1"},
    {"r_weekday", TS, "INTEGER", F, "day of the week, 0 = Sunday to 6 = Saturday",
     "r_weekday(TIMESTAMP '2007-01-06 00:00:00')", "6"},
    {"r_dow", TS, "INTEGER", F, "day of the week, 1 = Monday to 7 = Sunday", "r_dow(TIMESTAMP '2007-01-07 00:00:00')",
     "7"},
    {"isleapyear", TS, "INTEGER", F, "1 if the timestamp's year is a leap year, else 0",
     "isleapyear(TIMESTAMP '2000-06-01 00:00:00')", "1"},
    {"r_isleapyear", "INTEGER", "INTEGER", F, "1 if the year is a leap year, else 0", "r_isleapyear(1900)", "0"},
    {"daysofmonth", "INTEGER, INTEGER", "INTEGER", F,
     "days in a month (month, year); 31 for a month outside 1 to 12", "daysofmonth(2, 2004)", "29"},
    {"lastday", "INTEGER, INTEGER", "INTEGER", F, "days in a month (year, month)", "lastday(2004, 2)", "29"},
    {"week", TS, "INTEGER", F, "simple week number: week 1 holds 1 January, Sunday to Saturday, 1 to 54",
     "vx_week(TIMESTAMP '2000-12-31 00:00:00')", "54"},
    {"weekofyear", TS, "INTEGER", F, "week of the year, Sunday to Saturday, week 1 holds the first Wednesday",
     "weekofyear(TIMESTAMP '2007-01-07 00:00:00')", "2"},
    {"yearofyear", TS, "INTEGER", F, "the year the week of weekofyear belongs to",
     "yearofyear(TIMESTAMP '2005-01-01 00:00:00')", "2004"},
    {"woy", TS, "CSTRING(12) CHARACTER SET ASCII", F, "week-year and week as text",
     "woy(TIMESTAMP '2007-01-07 00:00:00')", "200702"},
    {"dtime", TS, "INTEGER", F, "days since 1 January 1900, negative before it",
     "dtime(TIMESTAMP '1900-12-31 00:00:00')", "364"},
    {"millisecond", TS, "INTEGER", F, "fraction of the second in ten-thousandths, 0 to 9999",
     "vx_millisecond(TIMESTAMP '2007-01-06 12:00:00.1234')", "1234"},

    // Exported helper routines
    {"gen_ib_date", "", "", Shape::Routine, "a result buffer holding the timestamp of calendar fields", "", ""},
    {"decode_language", "", "", Shape::Routine, "language row 0 to 4 of a two-letter code, -1 if unknown", "", ""},
};
}  // namespace

// No row count is written here, so adding a row needs no change to this function. The table has
// static storage, so references to its rows stay valid after the return.
Section date_section() { return {"dates", kRows}; }

}  // namespace vexal::catalog
