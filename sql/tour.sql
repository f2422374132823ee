-- A short tour of vexal in a real engine: a few functions of each family over generated rows.
SET LIST ON;

-- Dates and times: five days a fortnight apart from New Year's Eve 2006.
SELECT CAST(d AS DATE) AS day_, cdowlonglang(d, 'de') AS weekday_de, woy(d) AS year_week,
       ageinyears(TIMESTAMP '1970-06-15 00:00:00', d) AS calendar_years_since_1970_06_15,
       addmonth(d, 1) AS a_month_later, gformatd('dd.mm.yyyy hh:nn', d) AS formatted,
       seconds2period(CAST(dtime(d) AS INTEGER) * 10) AS a_period
FROM (WITH RECURSIVE n AS (SELECT 0 AS i FROM rdb$database UNION ALL SELECT i + 1 FROM n WHERE i < 4)
      SELECT DATEADD(14 * i DAY TO TIMESTAMP '2006-12-31 18:30:00') AS d FROM n);

-- Numbers: rounding, number text and words, bits, functions.
SELECT x, zahlrunden(x, 1) AS rounded_1, roundtoeven(x, 0) AS to_even, fixedpoint(x, 2) AS fixed_2,
       converttodollar(x) AS dollars, numinwords(x, 1, 'uk') AS in_words, f_sqrt(ABS(x)) AS root
FROM (WITH RECURSIVE n AS (SELECT 0 AS i FROM rdb$database UNION ALL SELECT i + 1 FROM n WHERE i < 4)
      SELECT (i - 2) * 1234.25 + 0.5 AS x FROM n);
SELECT f_bin_and(12, 10) AS bin_and, f_bin_shl(1, 10) AS shl, fact(10) AS fact_10,
       r_div(-7, 2) AS r_div, sin_deg(30) AS sin_30_deg, arccot_deg(1) AS arccot_1_deg
FROM rdb$database;

-- Blobs: built, joined, measured and read back.
SELECT blobsize(b) AS size_, blobwordcount(b) AS words, bloblinecount(b) AS lines_,
       blobaspchar(blobreplacestring(b, 'fox', 'cat', 1, 0)) AS replaced
FROM (SELECT blobcatstr(strblob('the quick brown fox'), ' jumps over the lazy dog') AS b FROM rdb$database);

-- Digests and UUIDs.
SELECT encryptmd5('The quick brown fox jumps over the lazy dog') AS md5,
       uuidversion(uuid4()) AS v4_version, char_length(uuid4compr()) AS compressed_length,
       compressuuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS compressed,
       expanduuidcompr(compressuuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8')) AS expanded_again,
       uuid1timestamp('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS v1_created
FROM rdb$database;

-- Constants and conversions.
SELECT vx_pi() AS pi_, c() AS light_speed, kg2lb(100) AS kg_100_in_lb, c2f(37) AS body_temp_f,
       mile2km(26.2) AS marathon_km, arabic2roman(2026) AS roman, roman2arabic('MCMXCIV') AS arabic,
       inttohex(48879, 8) AS hex, converttobase(255, 2, '01') AS binary_
FROM rdb$database;
