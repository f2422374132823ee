SET LIST ON;
SELECT fixedpoint(2.675, 2) AS a, fixedpoint(3.14159, -1) AS b, fixedpoint(-1234.5, 0) AS c,
       char_length(fixedpoint(1.5, 2147483647)) AS d, fixedpoint(NULL, 2) AS e
FROM rdb$database;
SELECT converttodollar(-1234.5) AS a, converttodollar(0.125) AS b,
       char_length(converttodollar(-1.7976931348623157e308)) AS c
FROM rdb$database;
SELECT fixedpointlang(1234567.891, 2, ',', '.') AS a, fixedpointlang(1234, 0, '.', ',') AS b,
       fixedpointlang(-123456.5, 1, '.', ',') AS c, fixedpointlang(-123.45, 1, '.', ',') AS d,
       fixedpointlang(1234.56, 2, '', '') AS e, fixedpointlang(2.675, 2, '.', '') AS f,
       fixedpointlang(1234.5, -2, '.', ',') AS g, fixedpointlang(1e200, 2, '.', ',') AS h,
       fixedpointlang(1234567.5, 1, ' dec ', '''') AS i, fixedpointlang(1, 2, NULL, ',') AS j
FROM rdb$database;
-- Separators are copied byte for byte (a UTF-8 apostrophe too); the longest result, 127 digits
-- with 42 separators of 16 bytes, fits the declared length.
SELECT fixedpointlang(1234567, 0, '.', '’') AS a,
       char_length(fixedpointlang(1e126, 0, '0123456789abcdef', '0123456789abcdef')) AS b
FROM rdb$database;
-- Digits in words: Latin-1 words come back in the client's character set.
SELECT numinwords(12.5, 1, 'uk') AS en, numinwords(12.5, 1, 'us') AS us,
       numinwords(12.5, 1, 'de') AS de, numinwords(12.5, 1, 'DE') AS de_caps,
       numinwords(12.5, 1, 'fr') AS fr, numinwords(12.5, 1, 'it') AS it,
       numinwords(12.5, 1, 'es') AS es, numinwords(12.5, 1, 'xx') AS other,
       numinwords(0, 0, 'fr') AS zero_fr, numinwords(5, 0, 'de') AS five_de
FROM rdb$database;
SELECT numinwords(12.5, 0, 'uk') AS a, numinwords(0.07, 2, 'uk') AS b, numinwords(0.4, 0, 'uk') AS c,
       numinwords(2.999, 2, 'uk') AS d, numinwords(1.5, 15, 'uk') AS e, numinwords(7.9, -3, 'uk') AS f,
       numinwords(-12.5, 1, 'uk') AS g, numinwords(-3, 0, 'fr') AS h, numinwords(-3, 0, 'es') AS i,
       numinwords(1e300, 2, 'uk') AS j, numinwords(NULL, 2, 'uk') AS k
FROM rdb$database;
-- The accented letters are one Latin-1 byte each, and become two bytes in UTF-8.
SELECT numinwords(5, 0, 'de') = '***f' || _ISO8859_1 x'FC' || 'nf***' AS latin1_equal,
       numinwords(5, 0, 'de') = _UTF8 '***fünf***' AS utf8_equal,
       numinwords(0, 0, 'fr') = _UTF8 '***zéro***' AS utf8_zero,
       CAST(numinwords(5, 0, 'de') AS VARCHAR(16) CHARACTER SET OCTETS) AS latin1_bytes,
       CAST(CAST(numinwords(5, 0, 'de') AS VARCHAR(16) CHARACTER SET UTF8) AS VARCHAR(16) CHARACTER SET OCTETS)
           AS utf8_bytes,
       octet_length(numinwords(-9.99e26, 10, 'it')) AS longest
FROM rdb$database;
