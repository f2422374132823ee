SET LIST ON;
-- Calls whose answers depended on the locale of the process the engine runs in (the Turkish
-- dotted and dotless i, Latin-1 letters, µ and ª as letters, the decimal comma). locale.sh runs
-- this file in several locales and requires this same output from each. Latin-1 results are
-- shown through UTF8, results of character set NONE as hexadecimal.
SELECT roman2arabic('xiv') AS xiv, roman2arabic('mcmxciv') AS mcmxciv,
       roman2arabic(_UTF8 'ý') AS y_acute,
       CAST(soundex(_UTF8 'émile') AS VARCHAR(5) CHARACTER SET UTF8) AS emile,
       soundex('ingrid') AS ingrid,
       hextoint(_UTF8 'Ä') AS a_umlaut, hextoint(_UTF8 'ý') AS y_hex, hextoint('ff1Z') AS ff1z,
       CAST(propercase(_UTF8 'µm ªbc') AS VARCHAR(10) CHARACTER SET UTF8) AS micro,
       propercase('istanbul iZMIR') AS istanbul, vx_upper('istanbul') AS up,
       findwordindex(_UTF8 'µ ªbc', 0) AS word_at,
       wordcount(_UTF8 'a b c') AS words_nbsp,
       CAST(lrtrim(_UTF8 '  x  ') AS VARCHAR(10) CHARACTER SET UTF8) AS nbsp_kept,
       period2seconds(' 1: 02: 03') AS period, strtotime(' 7:05 PM') AS clock
FROM rdb$database;

SELECT CAST(blobaspchar(CAST(_ISO8859_1 x'6162A0200D0A' AS BLOB SUB_TYPE TEXT CHARACTER SET NONE))
            AS VARCHAR(10) CHARACTER SET OCTETS) AS blob_trimmed,
       blobwordcount(CAST(_ISO8859_1 x'B520AAA062' AS BLOB SUB_TYPE TEXT CHARACTER SET NONE)) AS blob_words
FROM rdb$database;

SELECT fixedpoint(2.675, 2) AS fixed2, fixedpoint(1.5, -1) AS fixed_default,
       fixedpoint(1e30, 1) AS fixed_big, fixedpoint(0.1, 25) AS fixed25,
       converttodollar(1234.5) AS dollars, euroval(-0.125) AS euros,
       fixedpointlang(1234.567, 2, ',', '.') AS german, numinwords(3.25, 2, 'uk') AS words,
       aif('2.5', 'n<', '2.7', 'yes', 'no') AS point_read, aif('2,5', 'n=', '2', 'yes', 'no') AS comma_read
FROM rdb$database;
