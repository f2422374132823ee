SET LIST ON;
-- Any base with the caller's alphabet.
SELECT converttobase(255, 16, '0123456789ABCDEF') AS ff, converttobase(5, 2, '01') AS b101,
       converttobase(-255, 16, '0123456789ABCDEF') AS minus_ff, converttobase(-2147483648, 16, '0123456789ABCDEF') AS int_min,
       converttobase(-2147483648, 2, '01') AS longest
  FROM rdb$database;
-- No digit for a remainder: SQL NULL.
SELECT converttobase(255, 1, '01') AS base1, converttobase(255, 0, '01') AS base0,
       converttobase(255, 3, '01') AS past_alphabet, converttobase(0, 2, '') AS empty_alphabet
  FROM rdb$database;
SELECT convertfrombase('FF', 16, '0123456789ABCDEF') AS ff, convertfrombase('ff', 16, '0123456789ABCDEF') AS lower_ff,
       convertfrombase('', 16, '0123456789ABCDEF') AS empty, convertfrombase('FFFFFFFF', 16, '0123456789ABCDEF') AS wraps
  FROM rdb$database;
-- An alphabet of Latin-1 letters is one byte a digit, there and back.
SELECT CHAR_LENGTH(converttobase(5, 2, ASCII_CHAR(224) || ASCII_CHAR(225))) AS digits,
       convertfrombase(converttobase(1000, 2, ASCII_CHAR(224) || ASCII_CHAR(225)), 2, ASCII_CHAR(224) || ASCII_CHAR(225)) AS back
  FROM rdb$database;
-- Base 33.
SELECT convertto33(0) AS zero, convertto33(32) AS y, convertto33(33) AS b21, convertto33(1000) AS wb,
       convertto33(2147483647) AS int_max, convertto33(-2147483648) AS int_min
  FROM rdb$database;
SELECT convertfrom33('1') AS zero, convertfrom33('Y') AS y, convertfrom33('21') AS b21, convertfrom33('WB') AS wb,
       convertfrom33('Z') AS z, convertfrom33('z') AS small_z, convertfrom33(convertto33(2147483647)) AS int_max
  FROM rdb$database;
-- Hexadecimal.
SELECT hextoint('') AS empty, hextoint('ff') AS ff, hextoint('FF') AS upper_ff, hextoint('FFFFFFFF') AS minus1,
       hextoint('0x1F') AS x1f, hextoint('123456789') AS last8, hextoint('1 2') AS spaced, hextoint('G') AS g
  FROM rdb$database;
SELECT inttohex(255, 4) AS w4, inttohex(255, 0) AS w0, inttohex(255, -4) AS left4, inttohex(-1, 0) AS minus1,
       inttohex(-2147483648, 10) AS int_min, hextoint(inttohex(-2147483648, 8)) AS back
  FROM rdb$database;
-- The widest field fills the buffer and no more.
SELECT CHAR_LENGTH(inttohex(255, 32767)) AS widest, CHAR_LENGTH(inttohex(255, 40000)) AS held,
       CHAR_LENGTH(inttohex(255, -2147483648)) AS held_left, RIGHT(inttohex(255, 2147483647), 4) AS tail
  FROM rdb$database;
-- Roman numerals.
SELECT arabic2roman(1994) AS y1994, arabic2roman(3999) AS y3999, arabic2roman(4000) AS y4000,
       CHAR_LENGTH(arabic2roman(200000)) AS m200, CHAR_LENGTH(arabic2roman(199888)) AS longest,
       arabic2roman(200001) AS too_big, arabic2roman(0) AS zero, arabic2roman(-5) AS negative
  FROM rdb$database;
SELECT roman2arabic('') AS empty, roman2arabic('X V') AS spaced, roman2arabic('ABC') AS abc,
       roman2arabic('mcmxciv') AS small, roman2arabic('IIII') AS iiii, roman2arabic('IM') AS im,
       roman2arabic(arabic2roman(199888)) AS back
  FROM rdb$database;
-- SQL NULL in any argument.
SELECT converttobase(NULL, 16, '0123456789ABCDEF') AS a, converttobase(1, NULL, '01') AS b, converttobase(1, 2, NULL) AS c,
       convertfrombase(NULL, 2, '01') AS d, convertfrombase('1', NULL, '01') AS e, convertfrombase('1', 2, NULL) AS f,
       convertto33(NULL) AS g, convertfrom33(NULL) AS h, hextoint(NULL) AS i, inttohex(NULL, 2) AS j,
       inttohex(1, NULL) AS k, arabic2roman(NULL) AS l, roman2arabic(NULL) AS m
  FROM rdb$database;
-- Round trips through the engine over 1 to 9999, every text within its declared length.
WITH RECURSIVE digit (d) AS (SELECT 0 FROM rdb$database UNION ALL SELECT d + 1 FROM digit WHERE d < 9),
     num (n) AS (SELECT a.d + 10 * b.d + 100 * c.d + 1000 * e.d FROM digit a, digit b, digit c, digit e)
SELECT COUNT(*) AS values_tried,
       SUM(IIF(roman2arabic(arabic2roman(n)) = n, 1, 0)) AS roman_back,
       SUM(IIF(convertfrom33(convertto33(n * 214748)) = n * 214748, 1, 0)) AS base33_back,
       SUM(IIF(hextoint(inttohex(n * 429497 - 2147483647, 8)) = n * 429497 - 2147483647, 1, 0)) AS hex_back
  FROM num
 WHERE n > 0;
