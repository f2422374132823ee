SET LIST ON;
-- The names are Latin-1, declared so: the server converts them for any database and client.
SELECT cmonthlonglang(NULL, 'de') AS month_null, cdowshortlang(CURRENT_TIMESTAMP, NULL) AS code_null,
       gformatd(NULL, CURRENT_TIMESTAMP) AS format_null, datetostr(NULL, '%Y') AS strftime_null, strtotime(NULL) AS clock_null
FROM rdb$database;
SELECT CAST(cmonthlonglang(TIMESTAMP '2007-03-09 00:00:00', 'DE') AS VARCHAR(16) CHARACTER SET UTF8) AS maerz,
       OCTET_LENGTH(cmonthlonglang(TIMESTAMP '2007-03-09 00:00:00', 'DE')) AS maerz_bytes,
       cmonthlonglang(TIMESTAMP '2007-03-09 00:00:00', 'de') = _UTF8 'März' AS maerz_equal,
       CAST(cmonthshortlang(TIMESTAMP '2007-03-09 00:00:00', 'de') AS VARCHAR(16) CHARACTER SET UTF8) AS maer,
       CAST(cdowlonglang(TIMESTAMP '2007-01-08 00:00:00', 'it') AS VARCHAR(16) CHARACTER SET UTF8) AS lunedi,
       CAST(cdowlonglang(TIMESTAMP '2007-02-09 00:00:00', 'it') AS VARCHAR(16) CHARACTER SET UTF8) AS venerdi,
       CAST(cmonthlonglang(TIMESTAMP '2007-06-09 00:00:00', 'it') AS VARCHAR(16) CHARACTER SET UTF8) AS giugno,
       CAST(cdowlonglang(TIMESTAMP '2007-01-13 00:00:00', 'es') AS VARCHAR(16) CHARACTER SET UTF8) AS sabado,
       CAST(cmonthlonglang(TIMESTAMP '2007-12-09 00:00:00', 'fr') AS VARCHAR(16) CHARACTER SET UTF8) AS decembre
FROM rdb$database;
SELECT cmonthlonglang(TIMESTAMP '2007-03-09 00:00:00', 'en') AS unknown_code,
       cmonthshortlang(TIMESTAMP '2007-06-09 00:00:00', 'fr') AS june_fr, cmonthshortlang(TIMESTAMP '2007-07-09 00:00:00', 'fr') AS july_fr,
       cmonthshortlang(TIMESTAMP '2007-06-09 00:00:00', 'FR') AS june_capital_fr, cmonthshort(TIMESTAMP '2007-09-09 00:00:00') AS sep,
       cdowshortlang(TIMESTAMP '2007-02-09 00:00:00', 'es') AS vie, cdowlong(TIMESTAMP '2007-01-07 00:00:00') AS sunday,
       cdowshort(TIMESTAMP '2007-01-07 00:00:00') AS sun, cmonthlong(TIMESTAMP '2007-01-07 00:00:00') AS january
FROM rdb$database;
-- The pattern language: German names, other runs copied, a Latin-1 letter passing both ways.
SELECT gformatd('dd.mm.yyyy hh:nn:ss', TIMESTAMP '2007-02-09 14:05:03') AS numbers,
       gformatd('dddd, d. mmmm yyyy', TIMESTAMP '2007-02-09 14:05:03') AS long_names,
       CAST(gformatd('ddd mmm', TIMESTAMP '2007-03-08 00:00:00') AS VARCHAR(16) CHARACTER SET UTF8) AS short_names,
       gformatd('yy-m-d', TIMESTAMP '2007-03-01 00:00:00') AS short_fields, '[' || gformatd('y yyy yyyyy', CURRENT_TIMESTAMP) || ']' AS no_fields,
       gformatd('dd/MM', TIMESTAMP '2007-03-01 00:00:00') AS capitals, gformatd('yy', TIMESTAMP '1850-06-01 00:00:00') AS before_1900,
       CAST(gformatd(_UTF8 'ä dd', TIMESTAMP '2007-03-01 00:00:00') AS VARCHAR(16) CHARACTER SET UTF8) AS latin1_through
FROM rdb$database;
SELECT datetostr(TIMESTAMP '2007-02-09 14:05:03', '%Y-%m-%d %H:%M:%S') AS strftime,
       '[' || datetostr(TIMESTAMP '2007-02-09 14:05:03', '%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y%Y') || ']' AS too_long
FROM rdb$database;
-- Clock texts: TIME results, without 'AM' at the end an afternoon time, reduced into one day.
SELECT strtotime('12:00 AM') AS midnight, strtotime('12:30 PM') AS noon, strtotime('1:05:09 PM') AS pm,
       strtotime('9:15') AS no_suffix, strtotime('5') AS one_character, strtotime('') AS empty,
       strtotime('1:75 AM') AS carried, strtotime('11:120 PM') AS past_midnight
FROM rdb$database;
