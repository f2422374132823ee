-- Generated from the catalog by tools/gen_catalog; do not edit.
-- Every catalog example, one query a line, with the result it must give.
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
