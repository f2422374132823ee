-- Generated from the catalog by tools/gen_catalog; do not edit.
-- The catalog examples of the functions the UDR module serves.
SET LIST ON;
-- expect: 56
SELECT vx_second(TIMESTAMP '2007-01-06 12:34:56') AS r FROM rdb$database;
-- expect: 34
SELECT vx_minute(TIMESTAMP '2007-01-06 12:34:56') AS r FROM rdb$database;
-- expect: 12
SELECT vx_hour(TIMESTAMP '2007-01-06 12:34:56') AS r FROM rdb$database;
-- expect: 6
SELECT dayofmonth(TIMESTAMP '2007-01-06 12:34:56') AS r FROM rdb$database;
-- expect: 11
SELECT vx_month(TIMESTAMP '2007-11-06 00:00:00') AS r FROM rdb$database;
-- expect: 2
SELECT quarter(TIMESTAMP '2007-04-01 00:00:00') AS r FROM rdb$database;
-- expect: 2007
SELECT vx_year(TIMESTAMP '2007-01-06 00:00:00') AS r FROM rdb$database;
-- expect: 366
SELECT dayofyear(TIMESTAMP '2004-12-31 00:00:00') AS r FROM rdb$database;
-- expect: 365
SELECT r_yearday(TIMESTAMP '2004-12-31 00:00:00') AS r FROM rdb$database;
-- expect: 1
SELECT dayofweek(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: 6
SELECT r_weekday(TIMESTAMP '2007-01-06 00:00:00') AS r FROM rdb$database;
-- expect: 7
SELECT r_dow(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: 1
SELECT isleapyear(TIMESTAMP '2000-06-01 00:00:00') AS r FROM rdb$database;
-- expect: 0
SELECT r_isleapyear(1900) AS r FROM rdb$database;
-- expect: 29
SELECT daysofmonth(2, 2004) AS r FROM rdb$database;
-- expect: 29
SELECT lastday(2004, 2) AS r FROM rdb$database;
-- expect: 54
SELECT vx_week(TIMESTAMP '2000-12-31 00:00:00') AS r FROM rdb$database;
-- expect: 2
SELECT weekofyear(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: 2004
SELECT yearofyear(TIMESTAMP '2005-01-01 00:00:00') AS r FROM rdb$database;
-- expect: 200702
SELECT woy(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: 364
SELECT dtime(TIMESTAMP '1900-12-31 00:00:00') AS r FROM rdb$database;
-- expect: 1234
SELECT vx_millisecond(TIMESTAMP '2007-01-06 12:00:00.1234') AS r FROM rdb$database;
-- expect: 1
SELECT ageindays(TIMESTAMP '2007-01-01 23:00:00', TIMESTAMP '2007-01-02 01:00:00') AS r FROM rdb$database;
-- expect: <null>
SELECT ageindaysnull(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 00:00:00') AS r FROM rdb$database;
-- expect: 30
SELECT ageindaysthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-03-01 00:00:00', 0, 1, 30, 1) AS r FROM rdb$database;
-- expect: 0
SELECT ageindaysthresholdnull(TIMESTAMP '2007-02-10 00:00:00', TIMESTAMP '2007-02-09 00:00:00', 0, 1, 100, 1) AS r FROM rdb$database;
-- expect: 1
SELECT daysbetween(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 00:00:00') AS r FROM rdb$database;
-- expect: 1
SELECT ageinweeks(TIMESTAMP '2007-01-06 00:00:00', TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: 0
SELECT ageinweeksnull(TIMESTAMP '2007-01-07 00:00:00', TIMESTAMP '2007-01-13 00:00:00') AS r FROM rdb$database;
-- expect: 10
SELECT ageinweeksthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-12-31 00:00:00', 0, 0, 10, 1) AS r FROM rdb$database;
-- expect: <null>
SELECT ageinweeksthresholdnull(TIMESTAMP '2007-12-31 00:00:00', TIMESTAMP '2007-01-01 00:00:00', 0, 0, 10, 1) AS r FROM rdb$database;
-- expect: 2
SELECT weeksbetween(TIMESTAMP '2007-01-14 00:00:00', TIMESTAMP '2007-01-06 00:00:00') AS r FROM rdb$database;
-- expect: 1
SELECT ageinmonths(TIMESTAMP '2007-01-31 00:00:00', TIMESTAMP '2007-02-01 00:00:00') AS r FROM rdb$database;
-- expect: <null>
SELECT ageinmonthsnull(TIMESTAMP '2007-02-01 00:00:00', TIMESTAMP '2007-01-31 00:00:00') AS r FROM rdb$database;
-- expect: 6
SELECT ageinmonthsthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-03-01 00:00:00', 6, 1, 12, 1) AS r FROM rdb$database;
-- expect: 12
SELECT ageinmonthsthresholdnull(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2008-03-01 00:00:00', 6, 1, 12, 1) AS r FROM rdb$database;
-- expect: 14
SELECT monthsbetween(TIMESTAMP '2008-03-01 00:00:00', TIMESTAMP '2007-01-31 00:00:00') AS r FROM rdb$database;
-- expect: 1
SELECT ageinyears(TIMESTAMP '2006-12-31 00:00:00', TIMESTAMP '2007-01-01 00:00:00') AS r FROM rdb$database;
-- expect: <null>
SELECT ageinyearsnull(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2006-12-31 00:00:00') AS r FROM rdb$database;
-- expect: 18
SELECT ageinyearsthreshold(TIMESTAMP '1990-05-01 00:00:00', TIMESTAMP '2007-02-09 00:00:00', 18, 1, 65, 1) AS r FROM rdb$database;
-- expect: 15
SELECT ageinyearsthresholdnull(TIMESTAMP '1990-05-01 00:00:00', TIMESTAMP '2007-02-09 00:00:00', 10, 1, 15, 1) AS r FROM rdb$database;
-- expect: 17
SELECT yearsbetween(TIMESTAMP '2007-02-09 00:00:00', TIMESTAMP '1990-05-01 00:00:00') AS r FROM rdb$database;
-- expect: 1
SELECT ageinhours(TIMESTAMP '2007-01-01 10:59:59', TIMESTAMP '2007-01-01 12:00:00') AS r FROM rdb$database;
-- expect: <null>
SELECT ageinhoursnull(TIMESTAMP '2007-01-01 12:00:00', TIMESTAMP '2007-01-01 10:00:00') AS r FROM rdb$database;
-- expect: 24
SELECT ageinhoursthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-01-03 00:00:00', 0, 1, 24, 1) AS r FROM rdb$database;
-- expect: <null>
SELECT ageinhoursthresholdnull(TIMESTAMP '2007-01-03 00:00:00', TIMESTAMP '2007-01-01 00:00:00', 0, 0, 24, 1) AS r FROM rdb$database;
-- expect: 24
SELECT hoursbetween(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 00:00:00') AS r FROM rdb$database;
-- expect: 0
SELECT ageinminutes(TIMESTAMP '2007-01-01 12:00:30', TIMESTAMP '2007-01-01 12:00:00') AS r FROM rdb$database;
-- expect: 0
SELECT ageinminutesnull(TIMESTAMP '2007-01-01 12:00:30', TIMESTAMP '2007-01-01 12:00:00') AS r FROM rdb$database;
-- expect: 10
SELECT ageinminutesthreshold(TIMESTAMP '2007-01-01 12:00:00', TIMESTAMP '2007-01-01 12:05:00', 10, 1, 60, 1) AS r FROM rdb$database;
-- expect: 30
SELECT ageinminutesthresholdnull(TIMESTAMP '2007-01-01 12:00:00', TIMESTAMP '2007-01-01 13:00:00', 10, 1, 30, 1) AS r FROM rdb$database;
-- expect: 60
SELECT minutesbetween(TIMESTAMP '2007-01-01 13:00:00', TIMESTAMP '2007-01-01 12:00:00') AS r FROM rdb$database;
-- expect: 86401
SELECT ageinseconds(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-01-02 00:00:01') AS r FROM rdb$database;
-- expect: <null>
SELECT ageinsecondsnull(TIMESTAMP '2007-01-01 00:00:01', TIMESTAMP '2007-01-01 00:00:00') AS r FROM rdb$database;
-- expect: 60
SELECT ageinsecondsthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-01-01 01:00:00', 0, 1, 60, 1) AS r FROM rdb$database;
-- expect: <null>
SELECT ageinsecondsthresholdnull(TIMESTAMP '2007-01-01 00:01:00', TIMESTAMP '2007-01-01 00:00:00', -10, 1, 0, 0) AS r FROM rdb$database;
-- expect: 60
SELECT secondsbetween(TIMESTAMP '2007-01-01 00:01:00', TIMESTAMP '2007-01-01 00:00:00') AS r FROM rdb$database;
-- expect: 0.5000000000000000
SELECT zeitdifferenz(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 12:00:00', 't') AS r FROM rdb$database;
-- expect: 1
SELECT equaldate(TIMESTAMP '2007-02-09 08:00:00', TIMESTAMP '2007-02-09 23:59:00') AS r FROM rdb$database;
-- expect: 0
SELECT equaldatetime(TIMESTAMP '2007-02-09 08:00:00', TIMESTAMP '2007-02-09 23:59:00') AS r FROM rdb$database;
-- expect: 2007-02-09 08:00:00.5000
SELECT mindate(TIMESTAMP '2007-02-09 09:00:00', TIMESTAMP '2007-02-09 08:00:00.5') AS r FROM rdb$database;
-- expect: 2007-02-09 09:00:00.0000
SELECT maxdate(TIMESTAMP '2007-02-09 09:00:00', TIMESTAMP '2007-02-09 08:00:00') AS r FROM rdb$database;
-- expect: 2007-03-01
SELECT encodedate(2007, 2, 29) AS r FROM rdb$database;
-- expect: <null>
SELECT encodedatenull(2007, 2, 29) AS r FROM rdb$database;
-- expect: 01:00:01.0000
SELECT encodetime(25, 0, 1) AS r FROM rdb$database;
-- expect: 05:00:59.0000
SELECT encodetimenull(5, 1, -1) AS r FROM rdb$database;
-- expect: 2008-01-01 01:00:00.0000
SELECT encodetimestamp(2007, 12, 31, 25, 0, 0) AS r FROM rdb$database;
-- expect: 2007-05-17 00:00:00.0000
SELECT r_encodedate(17, 5, 2007) AS r FROM rdb$database;
-- expect: 2007-05-17 14:30:15.0000
SELECT r_encodedatetime(17, 5, 2007, 14, 30, 15) AS r FROM rdb$database;
-- expect: 2007-05-01 00:00:00.0000
SELECT firstdaymonth(TIMESTAMP '2007-05-17 14:30:00') AS r FROM rdb$database;
-- expect: 2000-02-29 00:00:00.0000
SELECT lastdaymonth(TIMESTAMP '2000-02-10 14:30:00') AS r FROM rdb$database;
-- expect: 2007-04-08 00:00:00.0000
SELECT osterdatum(2007) AS r FROM rdb$database;
-- expect: 2007-05-17 00:00:00.0000
SELECT striptime(TIMESTAMP '2007-05-17 14:30:15') AS r FROM rdb$database;
-- expect: 1899-12-31 14:30:15.0000
SELECT stripdate(TIMESTAMP '2007-05-17 14:30:15') AS r FROM rdb$database;
-- expect: 0.5000000000000000
SELECT datetodouble(TIMESTAMP '1858-11-17 12:00:00') AS r FROM rdb$database;
-- expect: 0.7500000000000000
SELECT timetodouble(TIMESTAMP '2007-05-17 18:00:00') AS r FROM rdb$database;
-- expect: 1858-11-18 18:00:00.0000
SELECT doubletodate(1.75) AS r FROM rdb$database;
-- expect: 1858-11-17 18:00:00.0000
SELECT doubletotime(1.75) AS r FROM rdb$database;
-- expect: 2007-05-17 10:03:59.0000
SELECT addsecond(TIMESTAMP '2007-05-17 10:05:00', -61) AS r FROM rdb$database;
-- expect: 2007-05-18 00:15:00.0000
SELECT addminute(TIMESTAMP '2007-05-17 23:30:00', 45) AS r FROM rdb$database;
-- expect: 2008-02-29 23:30:00.0000
SELECT addhour(TIMESTAMP '2008-03-01 00:30:00', -1) AS r FROM rdb$database;
-- expect: 2007-01-01 10:00:00.0000
SELECT addday(TIMESTAMP '2006-12-31 10:00:00', 1) AS r FROM rdb$database;
-- expect: 2006-12-30 10:00:00.0000
SELECT addweek(TIMESTAMP '2007-01-06 10:00:00', -1) AS r FROM rdb$database;
-- expect: 2007-02-28 10:00:00.0000
SELECT addmonth(TIMESTAMP '2007-01-31 10:00:00', 1) AS r FROM rdb$database;
-- expect: 2009-02-28 10:00:00.0000
SELECT addyear(TIMESTAMP '2008-02-29 10:00:00', 1) AS r FROM rdb$database;
-- expect: 2004-02-28 00:00:00.0000
SELECT incdate(TIMESTAMP '2003-01-31 00:00:00', 0, 1, 1) AS r FROM rdb$database;
-- expect: 2007-03-02 00:00:01.0000
SELECT incdatetime(TIMESTAMP '2007-01-31 12:00:00', 1, 1, 0, 12, 0, 1) AS r FROM rdb$database;
-- expect: 01:01:01:01
SELECT seconds2period(90061) AS r FROM rdb$database;
-- expect: 9639
SELECT period2seconds('1:99:99') AS r FROM rdb$database;
-- expect: 01:00:00:00
SELECT addperiod('23:59:59', '00:00:01') AS r FROM rdb$database;
-- expect: -00:00:50
SELECT subperiod('00:00:10', '00:01:00') AS r FROM rdb$database;
-- expect: Marzo
SELECT cmonthlonglang(TIMESTAMP '2007-03-09 00:00:00', 'IT') AS r FROM rdb$database;
-- expect: Jun
SELECT cmonthshortlang(TIMESTAMP '2007-06-09 00:00:00', 'fr') AS r FROM rdb$database;
-- expect: September
SELECT cmonthlong(TIMESTAMP '2007-09-09 00:00:00') AS r FROM rdb$database;
-- expect: Sep
SELECT cmonthshort(TIMESTAMP '2007-09-09 00:00:00') AS r FROM rdb$database;
-- expect: Freitag
SELECT cdowlonglang(TIMESTAMP '2007-02-09 00:00:00', 'de') AS r FROM rdb$database;
-- expect: Vie
SELECT cdowshortlang(TIMESTAMP '2007-02-09 00:00:00', 'es') AS r FROM rdb$database;
-- expect: Sunday
SELECT cdowlong(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: Sun
SELECT cdowshort(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: Freitag, 9. Februar 2007 14:05
SELECT gformatd('dddd, d. mmmm yyyy hh:nn', TIMESTAMP '2007-02-09 14:05:03') AS r FROM rdb$database;
-- expect: 2007-02-09
SELECT datetostr(TIMESTAMP '2007-02-09 14:05:03', '%Y-%m-%d') AS r FROM rdb$database;
-- expect: 13:05:09.0000
SELECT strtotime('1:05:09 PM') AS r FROM rdb$database;
-- expect: -3
SELECT f_round(-2.5) AS r FROM rdb$database;
-- expect: -2
SELECT f_truncate(-2.7) AS r FROM rdb$database;
-- expect: 2.680000000000000
SELECT zahlrunden(2.675, 2) AS r FROM rdb$database;
-- expect: 12.34000000000000
SELECT roundtoeven(12.345, 2) AS r FROM rdb$database;
-- expect: 0.004000000000000000
SELECT softround(0.004, 2) AS r FROM rdb$database;
-- expect: 15.00000000000000
SELECT roundfloat(17, 5) AS r FROM rdb$database;
-- expect: -0.7500000000000000
SELECT f_frac(-2.75) AS r FROM rdb$database;
-- expect: 2.67
SELECT fixedpoint(2.675, 2) AS r FROM rdb$database;
-- expect: 1.234.567,89
SELECT fixedpointlang(1234567.891, 2, ',', '.') AS r FROM rdb$database;
-- expect: $-1234.50
SELECT converttodollar(-1234.5) AS r FROM rdb$database;
-- expect: ***minus-one-two-point-five***
SELECT numinwords(-12.5, 1, 'uk') AS r FROM rdb$database;
-- expect: 2.500000000000000
SELECT r_z(2.5) AS r FROM rdb$database;
-- expect: 7.000000000000000
SELECT r_dividezero(1, 0, 7) AS r FROM rdb$database;
-- expect: 8
SELECT f_bin_and(12, 10) AS r FROM rdb$database;
-- expect: 14
SELECT f_bin_or(12, 10) AS r FROM rdb$database;
-- expect: 6
SELECT f_bin_xor(12, 10) AS r FROM rdb$database;
-- expect: -1
SELECT f_bin_not(0) AS r FROM rdb$database;
-- expect: -2147483648
SELECT f_bin_shl(1, 31) AS r FROM rdb$database;
-- expect: -4
SELECT f_bin_shr(-8, 1) AS r FROM rdb$database;
-- expect: 7
SELECT r_setbit(5, 1, 1) AS r FROM rdb$database;
-- expect: 1
SELECT r_getbit(5, 2) AS r FROM rdb$database;
-- expect: -1
SELECT f_sign(-0.5) AS r FROM rdb$database;
-- expect: 7
SELECT integerabs(-7) AS r FROM rdb$database;
-- expect: 2.500000000000000
SELECT doubleabs(-2.5) AS r FROM rdb$database;
-- expect: 2.000000000000000
SELECT minnum(3, 2) AS r FROM rdb$database;
-- expect: 3.000000000000000
SELECT maxnum(3, 2) AS r FROM rdb$database;
-- expect: 1
SELECT equalinteger(4, 4) AS r FROM rdb$database;
-- expect: 0
SELECT equalfloat(0.5, 0.25) AS r FROM rdb$database;
-- expect: 30.00000000000000
SELECT prozente(200, 15) AS r FROM rdb$database;
-- expect: 120.0000000000000
SELECT fact(5) AS r FROM rdb$database;
-- expect: 1
SELECT evenodd(-4) AS r FROM rdb$database;
-- expect: 1
SELECT isdivisibleby(-6, 3) AS r FROM rdb$database;
-- expect: -1
SELECT modulo(-7, 3) AS r FROM rdb$database;
-- expect: -3
SELECT r_div(-7, 2) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT f_exp(0) AS r FROM rdb$database;
-- expect: 1024.000000000000
SELECT f_power(2, 10) AS r FROM rdb$database;
-- expect: 1.414213562373095
SELECT f_sqrt(2) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT f_ln(1) AS r FROM rdb$database;
-- expect: 3.000000000000000
SELECT f_log10(1000) AS r FROM rdb$database;
-- expect: 3.000000000000000
SELECT f_log(8, 2) AS r FROM rdb$database;
-- expect: -3.000000000000000
SELECT f_floor(-2.5) AS r FROM rdb$database;
-- expect: -2.000000000000000
SELECT f_ceiling(-2.5) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT sinhyp(0) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT coshyp(0) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT tanhyp(0) AS r FROM rdb$database;
-- expect: <null>
SELECT cothyp(0) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT arsinh(0) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT arcosh(1) AS r FROM rdb$database;
-- expect: <null>
SELECT artanh(1) AS r FROM rdb$database;
-- expect: 0.5493061443340549
SELECT arcoth(2) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT sin_rad(0) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT cos_rad(0) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT tan_rad(0) AS r FROM rdb$database;
-- expect: 0.6420926159343306
SELECT cot_rad(1) AS r FROM rdb$database;
-- expect: <null>
SELECT arcsin_rad(1.0000001) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT arccos_rad(1) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT arctan_rad(0) AS r FROM rdb$database;
-- expect: 1.570796326794897
SELECT arccot_rad(0) AS r FROM rdb$database;
-- expect: 2.356194490192345
SELECT arctan2_rad(1, -1) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT sin_deg(90) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT cos_deg(0) AS r FROM rdb$database;
-- expect: 0.9999999999999999
SELECT tan_deg(45) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT cot_deg(45) AS r FROM rdb$database;
-- expect: 90.00000000000000
SELECT arcsin_deg(1) AS r FROM rdb$database;
-- expect: 180.0000000000000
SELECT arccos_deg(-1) AS r FROM rdb$database;
-- expect: 45.00000000000000
SELECT arctan_deg(1) AS r FROM rdb$database;
-- expect: 45.00000000000000
SELECT arccot_deg(1) AS r FROM rdb$database;
-- expect: <true>
SELECT f_rand() BETWEEN 0 AND 1 AS r FROM rdb$database;
-- expect: <true>
SELECT doublerandom(5, 5) BETWEEN 5 AND 6 AS r FROM rdb$database;
-- expect: 0
SELECT getrandom(0) AS r FROM rdb$database;
-- expect: 5
SELECT intrandom(5, 5) AS r FROM rdb$database;
-- expect: HELLO
SELECT vx_upper('Hello') AS r FROM rdb$database;
-- expect: hello
SELECT vx_lower('Hello') AS r FROM rdb$database;
-- expect: O'Neil Jean-Luc
SELECT propercase('o''neil jean-LUC') AS r FROM rdb$database;
-- expect: GRUNSTRASSE7
SELECT keyup('Gr' || ascii_char(252) || 'n-Stra' || ascii_char(223) || 'e 7', 20) AS r FROM rdb$database;
-- expect: cafE
SELECT collatebr('caf' || ascii_char(233)) AS r FROM rdb$database;
-- expect: zxyzabc
SELECT padleft('abc', 'xyz', 7) AS r FROM rdb$database;
-- expect: 007
SELECT r_padleft('7', 3, '0') AS r FROM rdb$database;
-- expect: abcxyzx
SELECT padright('abc', 'xyz', 7) AS r FROM rdb$database;
-- expect: ab..
SELECT r_padright('ab', 4, '.') AS r FROM rdb$database;
-- expect: --ab-
SELECT padcenter('ab', '-', 5) AS r FROM rdb$database;
-- expect: [a ]
SELECT '[' || ltrim('  a ') || ']' AS r FROM rdb$database;
-- expect: [  a]
SELECT '[' || rtrim('  a ') || ']' AS r FROM rdb$database;
-- expect: [a]
SELECT '[' || lrtrim('  a ') || ']' AS r FROM rdb$database;
-- expect: he
SELECT vx_left('hello', 2) AS r FROM rdb$database;
-- expect: lo
SELECT vx_right('hello', 2) AS r FROM rdb$database;
-- expect: ell
SELECT mid('hello', 1, 3) AS r FROM rdb$database;
-- expect: hel
SELECT mid1('hello', 1, 3) AS r FROM rdb$database;
-- expect: lo
SELECT strcopy('hello', 3, 10) AS r FROM rdb$database;
-- expect: ello
SELECT strrm('hello', 0) AS r FROM rdb$database;
-- expect: cba
SELECT vx_reverse('abc') AS r FROM rdb$database;
-- expect: 5
SELECT stringlength('hello') AS r FROM rdb$database;
-- expect: 2
SELECT substr('hello', 'l') AS r FROM rdb$database;
-- expect: <null>
SELECT substrnull('hello', 'x') AS r FROM rdb$database;
-- expect: 2
SELECT strsub('l', 'hello') AS r FROM rdb$database;
-- expect: 2
SELECT strsubnull('l', 'hello') AS r FROM rdb$database;
-- expect: 3
SELECT strpos('l', 'hello') AS r FROM rdb$database;
-- expect: 2
SELECT stringcount('aaaa', 'aa') AS r FROM rdb$database;
-- expect: 3
SELECT r_stringcount('a', 'banana') AS r FROM rdb$database;
-- expect: 0
SELECT equalstring('A', 'a') AS r FROM rdb$database;
-- expect: -1
SELECT r_strcmp('ab', 'abc') AS r FROM rdb$database;
-- expect: b=2
SELECT stringlistitem('"a=1","b=2"', 'b') AS r FROM rdb$database;
-- expect: 2
SELECT wordcount('  two  words ') AS r FROM rdb$database;
-- expect: 4
SELECT r_wordcount('a,,b,', ',', 1) AS r FROM rdb$database;
-- expect: b
SELECT wordnum('a,,b', 3, ',', 1) AS r FROM rdb$database;
-- expect: ab
SELECT findword('  ab cd', 0) AS r FROM rdb$database;
-- expect: cd
SELECT findnthword('  ab cd', 1) AS r FROM rdb$database;
-- expect: 2
SELECT findwordindex('  ab', 0) AS r FROM rdb$database;
-- expect: <null>
SELECT findwordindexnull('ab', 5) AS r FROM rdb$database;
-- expect: brown fox
SELECT linewrap('the quick brown fox', 10, 10) AS r FROM rdb$database;
-- expect: xx
SELECT vx_replace('abab', 'ab', 'x') AS r FROM rdb$database;
-- expect: a-b-c
SELECT replacestring('aXbxc', 'x', '-', 1, 1) AS r FROM rdb$database;
-- expect: heLLO
SELECT convertsymbols('hello', 'lo', 'LO') AS r FROM rdb$database;
-- expect: abc
SELECT stripstring('a-b c', '- ') AS r FROM rdb$database;
-- expect: ab
SELECT stripstringhold('a-b c', 'ab') AS r FROM rdb$database;
-- expect: 0301234
SELECT digits('Tel. 030/12 34') AS r FROM rdb$database;
-- expect: +49030123***
SELECT telefonnr('+49 (0)30-123456', 3) AS r FROM rdb$database;
-- expect: "say ""hi"""
SELECT excelstring('say "hi"') AS r FROM rdb$database;
-- expect: 1234.50 EUR
SELECT euroval(1234.5) AS r FROM rdb$database;
-- expect: $-2.00
SELECT dollarval(-2) AS r FROM rdb$database;
-- expect: T5200
SELECT soundex('Tymczak') AS r FROM rdb$database;
-- expect: CMYD
SELECT gsoundex('Schmidt') AS r FROM rdb$database;
-- expect: abc
SELECT r_c('abc') AS r FROM rdb$database;
-- expect: A
SELECT vx_character(321) AS r FROM rdb$database;
-- expect: 65
SELECT ord('A') AS r FROM rdb$database;
-- expect: c
SELECT successor('b', 1) AS r FROM rdb$database;
-- expect: a
SELECT predecessor('b', 1) AS r FROM rdb$database;
-- expect: xxx
SELECT strofchar('xyz', 3) AS r FROM rdb$database;
-- expect: [   ]
SELECT '[' || vx_space(3) || ']' AS r FROM rdb$database;
-- expect: '
SELECT sqm() AS r FROM rdb$database;
-- expect: "
SELECT dqm() AS r FROM rdb$database;
-- expect: 160
SELECT ascii_val(nbsp()) AS r FROM rdb$database;
-- expect: 9
SELECT ascii_val(tab()) AS r FROM rdb$database;
-- expect: 10
SELECT ascii_val(lf()) AS r FROM rdb$database;
-- expect: 2
SELECT char_length(crlf()) AS r FROM rdb$database;
-- expect: vexal 20070209
SELECT version() AS r FROM rdb$database;
-- expect: no
SELECT aif('10', 'n<', '9', 'yes', 'no') AS r FROM rdb$database;
-- expect: 3
SELECT blobsegmentcount(blobcatstr(strblob('ab'), 'cd')) AS r FROM rdb$database;
-- expect: 3
SELECT blobmaxsegmentlength(blobcatstr(strblob('abc'), 'd')) AS r FROM rdb$database;
-- expect: 5
SELECT blobsize(CAST('abc  ' AS BLOB SUB_TYPE TEXT)) AS r FROM rdb$database;
-- expect: 6
SELECT blobsize(blobcat(strblob('ab'), strblob('cd'))) AS r FROM rdb$database;
-- expect: 6
SELECT blobsize(blobcatstr(strblob('ab'), 'cd  ')) AS r FROM rdb$database;
-- expect: abc|
SELECT blobaspchar(strblob('abc  ')) || '|' AS r FROM rdb$database;
-- expect: abc
SELECT blobaspchar(strblob('abc')) AS r FROM rdb$database;
-- expect: 3
SELECT blobwordcount(strblob('  a b c')) AS r FROM rdb$database;
-- expect: 2
SELECT bloblinecount(blobcatstr(strblob('a'), 'b')) AS r FROM rdb$database;
-- expect: 6
SELECT blobsubstr(strblob('hello world'), 'world') AS r FROM rdb$database;
-- expect: 1
SELECT blobcompare(strblob('abc'), strblob('abc')) AS r FROM rdb$database;
-- expect: two
SELECT blobline(blobcatstr(strblob('one'), 'two'), 2) AS r FROM rdb$database;
-- expect: bc
SELECT blobmid(strblob('abcde'), 1, 2) AS r FROM rdb$database;
-- expect: e
SELECT r_blobmid(strblob('abcde'), 5, 1) AS r FROM rdb$database;
-- expect: ab
SELECT blobleft(strblob('abcde'), 2) AS r FROM rdb$database;
-- expect: de
SELECT blobright(strblob('abcde'), 2) AS r FROM rdb$database;
-- expect: a-b-c
SELECT blobaspchar(blobreplacestring(strblob('aXbxc'), 'x', '-', 1, 1)) AS r FROM rdb$database;
-- expect: "say ""hi"""
SELECT excelblob(strblob('say "hi"')) AS r FROM rdb$database;
-- expect: 900150983cd24fb0d6963f7d28e17f72
SELECT encryptmd5('abc') AS r FROM rdb$database;
-- expect: 4
SELECT substring(uuid4() from 15 for 1) AS r FROM rdb$database;
-- expect: V4
SELECT uuidversion(expanduuidcompr(uuid4compr())) AS r FROM rdb$database;
-- expect: 1
SELECT substring(uuid1mac() from 15 for 1) AS r FROM rdb$database;
-- expect: 22
SELECT char_length(uuid1maccompr()) AS r FROM rdb$database;
-- expect: V1b
SELECT uuidversion(uuid1rand()) AS r FROM rdb$database;
-- expect: V1b
SELECT uuidversion(expanduuidcompr(uuid1randcompr())) AS r FROM rdb$database;
-- expect: !!k2zIAAWoU*5FbOpfdvUE
SELECT compressuuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS r FROM rdb$database;
-- expect: 6ba7b810-9dad-11d1-80b4-00c04fd430c8
SELECT expanduuidcompr('!!k2zIAAWoU*5FbOpfdvUE') AS r FROM rdb$database;
-- expect: 1
SELECT check_uuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS r FROM rdb$database;
-- expect: 1
SELECT check_uuidcompr('!!k2zIAAWoU*5FbOpfdvUE') AS r FROM rdb$database;
-- expect: V1a
SELECT uuidversion('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS r FROM rdb$database;
-- expect: 00:c0:4f:d4:30:c8
SELECT uuid1macmac('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS r FROM rdb$database;
-- expect: 00:c0:4f:d4:30:c8
SELECT uuid1maccomprmac('!!k2zIAAWoU*5FbOpfdvUE') AS r FROM rdb$database;
-- expect: 1998
SELECT extract(year from uuid1timestamp('6ba7b810-9dad-11d1-80b4-00c04fd430c8')) AS r FROM rdb$database;
-- expect: 1998
SELECT extract(year from uuid1comprtimestamp('!!k2zIAAWoU*5FbOpfdvUE')) AS r FROM rdb$database;
-- expect: 3.141592653589793
SELECT vx_pi() AS r FROM rdb$database;
-- expect: 2.718281828459045
SELECT euler() AS r FROM rdb$database;
-- expect: 299792458
SELECT c() AS r FROM rdb$database;
-- expect: 9.806649999999999
SELECT g() AS r FROM rdb$database;
-- expect: -273.1500000000000
SELECT k() AS r FROM rdb$database;
-- expect: 180.0000000000000
SELECT radtodeg(vx_pi()) AS r FROM rdb$database;
-- expect: 3.141592653589793
SELECT degtorad(180) AS r FROM rdb$database;
-- expect: 100.0000000000000
SELECT f2c(212) AS r FROM rdb$database;
-- expect: -40.00000000000000
SELECT c2f(-40) AS r FROM rdb$database;
-- expect: 39.37007874015747
SELECT m2in(1) AS r FROM rdb$database;
-- expect: 2.540000000000000
SELECT in2m(100) AS r FROM rdb$database;
-- expect: FF
SELECT converttobase(255, 16, '0123456789ABCDEF') AS r FROM rdb$database;
-- expect: 255
SELECT convertfrombase('FF', 16, '0123456789ABCDEF') AS r FROM rdb$database;
-- expect: WB
SELECT convertto33(1000) AS r FROM rdb$database;
-- expect: 1000
SELECT convertfrom33('WB') AS r FROM rdb$database;
-- expect: 255
SELECT hextoint('ff') AS r FROM rdb$database;
-- expect: 00ff
SELECT inttohex(255, 4) AS r FROM rdb$database;
-- expect: MCMXCIV
SELECT arabic2roman(1994) AS r FROM rdb$database;
-- expect: 1994
SELECT roman2arabic('mcmxciv') AS r FROM rdb$database;
-- expect: 1.341023656998333
SELECT kw2bhp(1) AS r FROM rdb$database;
-- expect: 0.7456990000000000
SELECT bhp2kw(1) AS r FROM rdb$database;
-- expect: 1.359621617303904
SELECT kw2ps(1) AS r FROM rdb$database;
-- expect: 0.7354987500000000
SELECT ps2kw(1) AS r FROM rdb$database;
-- expect: 0.2388458966274959
SELECT j2cal(1) AS r FROM rdb$database;
-- expect: 4.186800000000000
SELECT cal2j(1) AS r FROM rdb$database;
-- expect: 0.007500637554192106
SELECT pa2torr(1) AS r FROM rdb$database;
-- expect: 133.3220000000000
SELECT torr2pa(1) AS r FROM rdb$database;
-- expect: 0.0001450377438972831
SELECT pa2psi(1) AS r FROM rdb$database;
-- expect: 6894.757000000000
SELECT psi2pa(1) AS r FROM rdb$database;
-- expect: 1.000000000000000e-05
SELECT pa2bar(1) AS r FROM rdb$database;
-- expect: 100000.0000000000
SELECT bar2pa(1) AS r FROM rdb$database;
-- expect: 0.001333219920758741
SELECT torr2bar(1) AS r FROM rdb$database;
-- expect: 750.0638000000000
SELECT bar2torr(1) AS r FROM rdb$database;
-- expect: 1.000000000000000e-06
SELECT g2t(1) AS r FROM rdb$database;
-- expect: 1000000.000000000
SELECT t2g(1) AS r FROM rdb$database;
-- expect: 2.204622621848776
SELECT kg2lb(1) AS r FROM rdb$database;
-- expect: 0.4535923700000000
SELECT lb2kg(1) AS r FROM rdb$database;
-- expect: 0.03215434083601286
SELECT g2oztr(1) AS r FROM rdb$database;
-- expect: 31.10000000000000
SELECT oztr2g(1) AS r FROM rdb$database;
-- expect: 0.03527399072294044
SELECT g2oz(1) AS r FROM rdb$database;
-- expect: 28.34950000000000
SELECT oz2g(1) AS r FROM rdb$database;
-- expect: 5.000000000000000
SELECT g2ct(1) AS r FROM rdb$database;
-- expect: 0.2000000000000000
SELECT ct2g(1) AS r FROM rdb$database;
-- expect: 0.3531472482766415
SELECT cbm2rt(1) AS r FROM rdb$database;
-- expect: 2.831680000000000
SELECT rt2cbm(1) AS r FROM rdb$database;
-- expect: 0.2641721070710684
SELECT l2usgal(1) AS r FROM rdb$database;
-- expect: 3.785411000000000
SELECT usgal2l(1) AS r FROM rdb$database;
-- expect: 0.2199691999126283
SELECT l2gbgal(1) AS r FROM rdb$database;
-- expect: 4.546091000000000
SELECT gbgal2l(1) AS r FROM rdb$database;
-- expect: 1.056688037477766
SELECT l2usqt(1) AS r FROM rdb$database;
-- expect: 0.9463530999999999
SELECT usqt2l(1) AS r FROM rdb$database;
-- expect: 0.8798781544731686
SELECT l2gbqt(1) AS r FROM rdb$database;
-- expect: 1.136521000000000
SELECT gbqt2l(1) AS r FROM rdb$database;
-- expect: 2.113378531455526
SELECT l2uspt(1) AS r FROM rdb$database;
-- expect: 0.4731760000000000
SELECT uspt2l(1) AS r FROM rdb$database;
-- expect: 1.759751663845198
SELECT l2gbpt(1) AS r FROM rdb$database;
-- expect: 0.5682620000000000
SELECT gbpt2l(1) AS r FROM rdb$database;
-- expect: 0.03381405650328842
SELECT ml2usfloz(1) AS r FROM rdb$database;
-- expect: 29.57350000000000
SELECT usfloz2ml(1) AS r FROM rdb$database;
-- expect: 0.03519503327690397
SELECT ml2gbfloz(1) AS r FROM rdb$database;
-- expect: 28.41310000000000
SELECT gbfloz2ml(1) AS r FROM rdb$database;
-- expect: 0.006289782876695097
SELECT l2bbl(1) AS r FROM rdb$database;
-- expect: 158.9880000000000
SELECT bbl2l(1) AS r FROM rdb$database;
-- expect: 1.196029183112068
SELECT sqm2sqyd(1) AS r FROM rdb$database;
-- expect: 0.8361000000000000
SELECT sqyd2sqm(1) AS r FROM rdb$database;
-- expect: 0.0002471054072593638
SELECT sqm2ac(1) AS r FROM rdb$database;
-- expect: 4046.856000000000
SELECT ac2sqm(1) AS r FROM rdb$database;
-- expect: 10.76390809947487
SELECT sqm2sqft(1) AS r FROM rdb$database;
-- expect: 0.09290306000000000
SELECT sqft2sqm(1) AS r FROM rdb$database;
-- expect: 0.0004000000000000000
SELECT sqm2morgen(1) AS r FROM rdb$database;
-- expect: 2500.000000000000
SELECT morgen2sqm(1) AS r FROM rdb$database;
-- expect: 0.0001000000000000000
SELECT sqm2ha(1) AS r FROM rdb$database;
-- expect: 10000.00000000000
SELECT ha2sqm(1) AS r FROM rdb$database;
-- expect: 0.01000000000000000
SELECT sqm2ar(1) AS r FROM rdb$database;
-- expect: 100.0000000000000
SELECT ar2sqm(1) AS r FROM rdb$database;
-- expect: 2.659114780689509
SELECT mm2p(1) AS r FROM rdb$database;
-- expect: 0.3760650000000000
SELECT p2mm(1) AS r FROM rdb$database;
-- expect: 0.5467468562055768
SELECT m2fm(1) AS r FROM rdb$database;
-- expect: 1.829000000000000
SELECT fm2m(1) AS r FROM rdb$database;
-- expect: 0.5399568034557235
SELECT km2sm(1) AS r FROM rdb$database;
-- expect: 1.852000000000000
SELECT sm2km(1) AS r FROM rdb$database;
-- expect: 0.6213711922373339
SELECT km2mile(1) AS r FROM rdb$database;
-- expect: 1.609344000000000
SELECT mile2km(1) AS r FROM rdb$database;
-- expect: 1.093613298337708
SELECT m2yd(1) AS r FROM rdb$database;
-- expect: 0.9144000000000000
SELECT yd2m(1) AS r FROM rdb$database;
-- expect: 3.280839895013123
SELECT m2ft(1) AS r FROM rdb$database;
-- expect: 0.3048000000000000
SELECT ft2m(1) AS r FROM rdb$database;
