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
-- expect: xx
SELECT vx_replace('abab', 'ab', 'x') AS r FROM rdb$database;
-- expect: a-b-c
SELECT replacestring('aXbxc', 'x', '-', 1, 1) AS r FROM rdb$database;
-- expect: "say ""hi"""
SELECT excelstring('say "hi"') AS r FROM rdb$database;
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
