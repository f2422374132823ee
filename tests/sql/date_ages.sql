SET LIST ON;
-- NULL in any place gives NULL.
SELECT ageindays(NULL, TIMESTAMP '2007-01-01 00:00:00') AS days_null,
       ageinyearsthreshold(TIMESTAMP '1990-05-01 00:00:00', CURRENT_TIMESTAMP, 18, 1, NULL, 1) AS limit_null,
       zeitdifferenz(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-01-01 00:00:00', NULL) AS unit_null,
       mindate(TIMESTAMP '2007-01-01 00:00:00', NULL) AS min_null
FROM rdb$database;
-- One pair of timestamps in every unit and variant.
SELECT ageindays(a, b) AS days, ageindaysnull(b, a) AS days_back_null, daysbetween(b, a) AS days_without_sign,
       ageinweeks(a, b) AS weeks, ageinmonths(a, b) AS months, ageinyears(a, b) AS years,
       ageinhours(a, b) AS hours, ageinminutes(b, a) AS minutes_back, ageinseconds(a, b) AS seconds,
       ageinyearsthreshold(a, b, 18, 1, 65, 1) AS years_raised,
       ageinyearsthresholdnull(b, a, 0, 0, 10, 1) AS years_back_null,
       ageinmonthsthresholdnull(b, a, 0, 1, 10, 1) AS months_back_raised
FROM (SELECT TIMESTAMP '1990-05-01 08:00:00' AS a, TIMESTAMP '2007-02-09 17:30:10.5' AS b FROM rdb$database);
-- Across 1900 the day counts go on below zero.
SELECT ageindays(TIMESTAMP '1899-12-31 23:00:00', TIMESTAMP '1900-01-01 01:00:00') AS days,
       ageinhours(TIMESTAMP '1899-12-31 23:00:00', TIMESTAMP '1900-01-01 01:00:00') AS hours,
       ageinweeks(TIMESTAMP '1899-12-30 00:00:00', TIMESTAMP '1899-12-31 00:00:00') AS weeks,
       zeitdifferenz(TIMESTAMP '1900-01-01 00:00:00', TIMESTAMP '1899-12-31 18:00:00', 't') AS day_part
FROM rdb$database;
SELECT zeitdifferenz(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 12:00:00', 'h') AS h,
       zeitdifferenz(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 12:00:00', 'm') AS m,
       zeitdifferenz(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 12:00:00', 's') AS s,
       zeitdifferenz(TIMESTAMP '2007-01-01 12:00:00', TIMESTAMP '2007-01-02 00:00:00', 't') AS t_back,
       zeitdifferenz(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 12:00:00', 'H') AS capital
FROM rdb$database;
-- Equality ignores the fraction; mindate and maxdate keep it.
SELECT equaldate(TIMESTAMP '2007-02-09 08:00:00', TIMESTAMP '2007-02-09 23:59:00') AS same_day,
       equaldatetime(TIMESTAMP '2007-02-09 08:00:00.1', TIMESTAMP '2007-02-09 08:00:00.9') AS same_second,
       mindate(TIMESTAMP '2007-02-09 09:00:00', TIMESTAMP '2007-02-09 08:00:00.1234') AS earlier,
       maxdate(TIMESTAMP '1800-01-01 23:00:00', TIMESTAMP '1858-11-17 01:00:00') AS later
FROM rdb$database;
