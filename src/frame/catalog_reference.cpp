// What the function reference says beyond each row: the topics each family's rows fall into, the
// tasks a user comes with, and a line for each result that would surprise someone who knows the
// Firebird built-in doing the same job. Names are SQL names; the generator refuses one that no
// row declares.
#include "frame/catalog.h"

namespace vexal::catalog {

namespace {

// A topic runs from its first function to the next topic's, in the family's row order.
constexpr Topic kTopics[] = {
    {"dates", "Date parts", "vx_second"},
    {"dates", "Ages: from the first timestamp to the second", "ageindays"},
    {"dates", "Differences and comparisons", "zeitdifferenz"},
    {"dates", "Construction and conversion", "encodedate"},
    {"dates", "Arithmetic", "addsecond"},
    {"dates", "Periods", "seconds2period"},
    {"dates", "Names, formatting and parsing", "cmonthlonglang"},
    {"numbers", "Rounding", "f_round"},
    {"numbers", "Number text", "fixedpoint"},
    {"numbers", "Integers, bits and comparisons", "r_z"},
    {"numbers", "Exponential, logarithms, roots", "f_exp"},
    {"numbers", "Hyperbolic functions and their inverses", "sinhyp"},
    {"numbers", "Circular functions, radians", "sin_rad"},
    {"numbers", "Circular functions, degrees", "sin_deg"},
    {"numbers", "Random numbers", "f_rand"},
    {"strings", "Case", "vx_upper"},
    {"strings", "Padding, trimming, pieces", "padleft"},
    {"strings", "Search and counting", "substr"},
    {"strings", "Words and lines", "wordcount"},
    {"strings", "Replacement and conversion", "vx_replace"},
    {"strings", "Phonetic codes", "soundex"},
    {"strings", "Single characters and the conditional value", "r_c"},
    {"blobs", "The record's figures", "blobsegmentcount"},
    {"blobs", "New blobs", "blobcat"},
    {"blobs", "The text", "blobaspchar"},
    {"blobs", "Replacement and quoting", "blobreplacestring"},
    {"digests and UUIDs", "Digest", "encryptmd5"},
    {"digests and UUIDs", "New UUIDs", "uuid4"},
    {"digests and UUIDs", "Text forms and checks", "compressuuid"},
    {"digests and UUIDs", "Inspection", "uuidversion"},
    {"constants and conversions", "Constants, returned by value", "vx_pi"},
    {"constants and conversions", "Angles, temperatures, metres and inches", "radtodeg"},
    {"constants and conversions", "Radix and Roman numerals", "converttobase"},
    {"constants and conversions", "Units by a fixed factor", "kg2lb"},
};

// The functions column takes SQL names, so left appears as vx_left, and a blank parts one name
// from the next. Long texts are split into adjacent literals that the compiler joins without
// adding a blank, so the piece before a seam must end in its own. The formula for completed years
// turns month and day into one comparable number, month * 100 + day: for a birth on 1980-06-15 and
// the day 2027-01-02, 102 < 615 takes 1 from 47 and gives 46. Someone born on 29 February (229)
// completes a year on 1 March (301) of a common year.
constexpr Task kTasks[] = {
    {"pad a text to a width", "padleft r_padleft padright r_padright padcenter",
     "LPAD and RPAD, which also cut a longer text to the width"},
    {"trim white space", "ltrim rtrim lrtrim", "TRIM, which removes blanks only"},
    {"change case (Latin-1)", "vx_upper vx_lower propercase", "UPPER and LOWER, which follow the collation"},
    {"the first, last or middle characters", "vx_left vx_right mid mid1 strcopy",
     "LEFT, RIGHT and SUBSTRING (positions from 1)"},
    {"find a text in a text", "strpos substr substrnull strsub strsubnull",
     "POSITION (positions from 1, 0 when absent)"},
    {"count the occurrences of a text", "stringcount r_stringcount", ""},
    {"replace a text by another", "vx_replace replacestring convertsymbols", "REPLACE"},
    {"strip everything but digits", "digits", ""},
    {"keep or drop a set of characters", "stripstring stripstringhold", ""},
    {"words: count, pick, find", "wordcount wordnum findword findnthword findwordindex", ""},
    {"wrap a text into lines", "linewrap", ""},
    {"compare two texts byte for byte", "equalstring r_strcmp",
     "'=' and '<', which ignore trailing blanks and follow the collation"},
    {"sound-alike keys of names", "soundex gsoundex", ""},
    {"quote a text or a blob as a CSV field", "excelstring excelblob", ""},
    {"week number (ISO 8601: use EXTRACT(WEEK FROM d))", "weekofyear yearofyear woy vx_week",
     "EXTRACT(WEEK FROM d), the ISO 8601 week; these are Sunday-to-Saturday weeks"},
    {"day of the week or of the year", "dayofweek r_dow r_weekday dayofyear r_yearday",
     "EXTRACT(WEEKDAY FROM d) (0 is Sunday) and EXTRACT(YEARDAY FROM d) (from 0)"},
    {"completed years of age",
     "ageinyears",
     "ageinyears counts calendar years; completed years: ageinyears(born, d) - IIF(EXTRACT(MONTH FROM d) * 100 + "
     "EXTRACT(DAY FROM d) < EXTRACT(MONTH FROM born) * 100 + EXTRACT(DAY FROM born), 1, 0)"},
    {"age or difference in days, weeks, months, hours", "ageindays ageinweeks ageinmonths ageinhours daysbetween zeitdifferenz",
     "DATEDIFF, which counts unit boundaries crossed"},
    {"add days, months or years to a date", "addday addweek addmonth addyear addhour addminute addsecond incdate",
     "DATEADD, which keeps the fraction of a second"},
    {"first or last day of a month", "firstdaymonth lastdaymonth daysofmonth", ""},
    {"Easter Sunday of a year", "osterdatum", ""},
    {"month and day names in five languages", "cmonthlonglang cmonthshortlang cdowlonglang cdowshortlang", ""},
    {"format a timestamp as text", "datetostr gformatd dtime", "CAST(d AS VARCHAR(24))"},
    {"read a timestamp from text", "strtotime", "CAST(s AS TIMESTAMP)"},
    {"round a number", "f_round zahlrunden roundtoeven softround roundfloat f_truncate", "ROUND and TRUNC"},
    {"a number in words or as money text", "numinwords converttodollar fixedpoint fixedpointlang", ""},
    {"bits of an integer", "f_bin_and f_bin_or f_bin_xor f_bin_not f_bin_shl f_bin_shr r_setbit r_getbit",
     "BIN_AND, BIN_OR, BIN_XOR, BIN_NOT, BIN_SHL, BIN_SHR (BIGINT results)"},
    {"random numbers", "f_rand doublerandom intrandom getrandom", "RAND()"},
    {"hash a text or a blob", "encryptmd5",
     "encryptmd5 digests a text of up to 32767 bytes; a blob's every byte on Firebird 4: "
     "LOWER(HEX_ENCODE(CRYPT_HASH(b USING MD5))), the same digits (encryptmd5(blobaspchar(b)) drops the blob's "
     "trailing white space)"},
    {"make a UUID", "uuid4 uuid4compr uuid1mac uuid1rand", "GEN_UUID() (a binary version 4 UUID)"},
    {"UUID text forms", "compressuuid expanduuidcompr check_uuid check_uuidcompr uuidversion",
     "UUID_TO_CHAR and CHAR_TO_UUID"},
    {"when a version 1 UUID was made", "uuid1timestamp uuid1comprtimestamp", ""},
    {"convert a unit", "kg2lb lb2kg f2c c2f m2in in2m radtodeg degtorad", ""},
    {"numbers in another base or as Roman numerals",
     "converttobase convertfrombase inttohex hextoint arabic2roman roman2arabic", ""},
    {"the text, size or lines of a blob", "blobaspchar blobsize bloblinecount blobwordcount blobline blobleft blobright blobmid",
     "CAST(b AS VARCHAR(n)), OCTET_LENGTH and SUBSTRING, which count every byte"},
    {"join texts and blobs into a blob", "blobcat blobcatstr strblob", "||, which joins blobs too"},
    {"replace a text in a blob", "blobreplacestring", "REPLACE, which works on blobs too"},
};

// zahlrunden(1.005, 2): the nearest double lies just under 1.005, so scaling gives slightly less
// than 100.5, which rounds to 100 and yields 1.0; ROUND works on the exact decimal. padleft: 'abc'
// lacks four characters to width 7, taken from the end of 'xyzxyz' as 'zxyz', where LPAD takes the
// first four, 'xyzx'. ageinhours: 10:59 to 11:01 is two minutes and gives 0, while DATEDIFF
// crosses 11:00 and gives 1. arcosh: near 1, x*x - 1 subtracts two nearly equal numbers, which
// cancels their leading digits.
constexpr Note kNotes[] = {
    {"vx_millisecond", "counts ten-thousandths of a second; EXTRACT(MILLISECOND FROM t) counts thousandths"},
    {"weekofyear", "Sunday-to-Saturday weeks: differs from EXTRACT(WEEK FROM d), the ISO 8601 week, on about a quarter of all days"},
    {"yearofyear", "the year of weekofyear's Sunday-to-Saturday week, not the ISO 8601 week-year"},
    {"woy", "Sunday-to-Saturday weeks: differs from EXTRACT(WEEK FROM d), the ISO 8601 week, on about a quarter of all days"},
    {"vx_week", "not the ISO 8601 week of EXTRACT(WEEK FROM d)"},
    {"ageinyears", "counts calendar years (1980-06-15 to 2027-01-02 is 47); the task index shows completed years"},
    {"ageinweeks", "counts the Sunday-to-Saturday weeks crossed (Saturday to Sunday is 1); DATEDIFF(WEEK ...) counts whole 7-day spans"},
    {"ageinhours", "cuts the elapsed time towards zero; DATEDIFF(HOUR ...) counts hour boundaries crossed"},
    {"ageinminutes", "cuts the elapsed time towards zero; DATEDIFF(MINUTE ...) counts minute boundaries crossed"},
    {"addday", "drops the fraction of a second, as every result built from calendar fields does; DATEADD keeps it"},
    {"zahlrunden", "decides ties on the scaled double: zahlrunden(1.005, 2) is 1.0 where ROUND(1.005, 2) gives 1.01"},
    {"ltrim", "also trims tab, LF, VT, FF and CR; TRIM(LEADING FROM s) trims blanks only"},
    {"rtrim", "also trims tab, LF, VT, FF and CR; TRIM(TRAILING FROM s) trims blanks only"},
    {"padleft", "never shortens, and repeats a longer padding from its end: 'zxyzabc' where LPAD('abc', 7, 'xyz') gives 'xyzxabc'"},
    {"equalstring", "byte-exact: 'a' and 'a ' differ, though SQL '=' finds them equal"},
    {"r_strcmp", "byte-exact: trailing blanks count, unlike SQL comparison"},
    {"f_bin_shl", "wraps at 32 bits; BIN_SHL widens to BIGINT"},
    {"vx_upper", "leaves ß, ð and ÿ as they are (Latin-1 has no capital for them)"},
    {"vx_lower", "leaves Ð as it is, as vx_upper leaves ð"},
    {"convertfrom33", "reads no sign: convertto33's '-' form of a negative number does not round-trip"},
    {"arcosh", "follows its formula ln(sqrt(x*x - 1) + x) and loses accuracy near 1, where ACOSH does not"},
    {"blobaspchar", "drops trailing white space and cuts at 32767 bytes: encryptmd5(blobaspchar(b)) is not the blob's digest"},
    {"datetostr", "month and day names (%B, %a ...) follow the server process's locale (LC_TIME): the one result "
                  "that depends on the server's environment; CAST and EXTRACT do not"},
    {"encryptmd5", "digests a text of up to 32767 bytes; a blob through blobaspchar loses its trailing white space"},
};

}  // namespace

// A topic stores no end, so both the order of this table and the order of a family's rows carry
// meaning. A date row placed after vx_second and before ageindays falls under "Date parts" with no
// change here, and moving a row within its family can move it to another topic. Putting a new row
// ahead of a topic's first function leaves it in the topic before, unless first is changed to name
// it. The family text has to match the section's own, such as "dates". The span views a constant
// array with static storage, so it stays valid for the whole run.
std::span<const Topic> topics() { return kTopics; }
// Functions that share a task are alternatives, not synonyms. In the rounding row, f_round(2.7)
// gives the integer 3 and f_truncate(2.7) gives 2. The second argument of zahlrunden is a number
// of places, but that of roundfloat is a step: roundfloat(7.3, 0.5) computes floor(14.6 + 0.5) *
// 0.5 = 7.5. softround(0.004, 2) keeps 0.004, since 0.4 is less than one unit of the last place.
// The span takes its length from the array, so a new row needs no count changed.
std::span<const Task> tasks() { return kTasks; }
// Some facts are told in more than one place and have to change together. The loss of trailing
// white space through blobaspchar is in its own note, in the one for encryptmd5 and in the hashing
// row of kTasks; weekofyear and woy carry the same text. The calendar-year count of ageinyears is
// tied to the formula in its kTasks row, to which the note sends the reader.
std::span<const Note> notes() { return kNotes; }

}  // namespace vexal::catalog
