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
