SET LIST ON;
-- NULL in gives NULL out, for a TIMESTAMP and for INTEGER arguments.
SELECT vx_second(CAST(NULL AS TIMESTAMP)) AS sec_null, dayofweek(NULL) AS dow_null,
       woy(NULL) AS woy_null, daysofmonth(NULL, 2004) AS dom_null, lastday(2004, NULL) AS last_null,
       r_isleapyear(NULL) AS leap_null
FROM rdb$database;
-- Every field of one timestamp with a fraction of a second.
SELECT vx_second(t) AS sec, vx_minute(t) AS mins, vx_hour(t) AS hrs, dayofmonth(t) AS dom,
       vx_month(t) AS mon, quarter(t) AS q, vx_year(t) AS yr, dayofyear(t) AS doy,
       r_yearday(t) AS yday, dayofweek(t) AS dow, r_weekday(t) AS wday, r_dow(t) AS rdow,
       isleapyear(t) AS leap, vx_millisecond(t) AS frac, dtime(t) AS dt
FROM (SELECT TIMESTAMP '2007-01-06 12:34:56.7891' AS t FROM rdb$database);
-- A DATE and CURRENT_TIMESTAMP reach a TIMESTAMP argument through the server's cast.
SELECT dayofmonth(DATE '2004-02-29') AS from_date, dtime(DATE '1899-12-31') AS before_1900,
       dtime(DATE '1899-01-01') AS jan_1899, dtime(DATE '1900-01-01') AS day0,
       dtime(DATE '2000-01-01') AS y2k, vx_year(CURRENT_TIMESTAMP) > 2000 AS now_ok
FROM rdb$database;
-- Week numbers around the turn of the year.
SELECT woy(TIMESTAMP '2007-01-06 00:00') AS sat, woy(TIMESTAMP '2007-01-07 00:00') AS sun,
       yearofyear(DATE '2004-12-31') AS fri_2004, yearofyear(DATE '2005-01-01') AS sat_2005,
       weekofyear(DATE '2005-01-01') AS wk_2005, weekofyear(DATE '2000-12-31') AS wk_2000,
       yearofyear(DATE '2000-12-31') AS wy_2000, vx_week(DATE '2000-12-31') AS simple_2000,
       vx_week(DATE '2007-01-07') AS simple_2007
FROM rdb$database;
-- Boundaries of the server's range, and of the month and leap rules.
SELECT dtime(TIMESTAMP '0001-01-01 00:00') AS first_day, woy(TIMESTAMP '9999-12-31 23:59:59.9999') AS last_woy,
       vx_millisecond(TIMESTAMP '9999-12-31 23:59:59.9999') AS last_frac,
       daysofmonth(2, 1900) AS feb_1900, daysofmonth(2, 2000) AS feb_2000, daysofmonth(13, 2004) AS m13,
       daysofmonth(0, 2004) AS m0, lastday(2004, 2) AS last_feb, r_isleapyear(0) AS leap0,
       r_isleapyear(2100) AS leap2100, r_isleapyear(-2147483648) AS leap_min
FROM rdb$database;
-- Over the rows of a table, with a NULL row among them.
CREATE TABLE days (d TIMESTAMP);
COMMIT;
INSERT INTO days VALUES (TIMESTAMP '2007-03-31 23:59:59');
INSERT INTO days VALUES (NULL);
INSERT INTO days VALUES (TIMESTAMP '2007-04-01 00:00:00');
SELECT quarter(d) AS q, r_dow(d) AS rdow FROM days ORDER BY d NULLS FIRST;
