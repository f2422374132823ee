SET LIST ON;
-- NULL in any place gives NULL, whatever the result type.
SELECT encodedate(2007, NULL, 1) AS date_null, encodetime(NULL, 0, 0) AS time_null,
       encodetimestamp(2007, 1, 1, 0, 0, NULL) AS timestamp_null, osterdatum(NULL) AS easter_null,
       doubletodate(NULL) AS double_null, incdatetime(CURRENT_TIMESTAMP, 0, 0, 0, 0, 0, NULL) AS shift_null
FROM rdb$database;
-- DATE and TIME results.
SELECT encodedate(2007, 2, 29) AS carried, encodedatenull(2007, 2, 29) AS no_date,
       encodedatenull(2008, 2, 29) AS leap_day, encodedatenull(2007, 0, 1) AS month_0,
       encodetime(14, 30, 15) AS clock, encodetime(25, 0, 1) AS past_midnight, encodetime(0, 0, -1) AS before_midnight,
       encodetimenull(24, 0, 0) AS hour_24, encodetimenull(5, 1, -1) AS borrowed
FROM rdb$database;
SELECT encodetimestamp(2007, 12, 31, 25, 0, 0) AS hour_25, r_encodedatetime(1, 3, 2007, -1, 0, 0) AS hour_minus_1,
       r_encodedate(17, 5, 2007) AS midnight
FROM rdb$database;
-- From another timestamp: the fraction of a second is dropped.
SELECT firstdaymonth(t) AS first_day, lastdaymonth(TIMESTAMP '2000-02-10 10:00:00') AS leap_end,
       striptime(t) AS no_time, stripdate(t) AS no_date
FROM (SELECT TIMESTAMP '2007-05-17 14:30:15.4321' AS t FROM rdb$database);
SELECT osterdatum(2007) AS y2007, osterdatum(7) AS y07, osterdatum(81) AS y81, osterdatum(1954) AS y1954,
       osterdatum(-5) AS minus_5, osterdatum(2300) AS y2300
FROM rdb$database;
-- Day-count doubles keep the fraction of a second in both directions.
SELECT datetodouble(TIMESTAMP '1858-11-17 12:00:00') AS noon_day_0, timetodouble(TIMESTAMP '2007-05-17 18:00:00') AS six_pm,
       doubletodate(1.75) AS from_double, doubletotime(1.75) AS time_only, doubletodate(-0.25) AS borrowed,
       doubletodate(datetodouble(TIMESTAMP '2007-05-17 14:30:15.4321')) AS round_trip
FROM rdb$database;
-- Shifts.
SELECT addsecond(TIMESTAMP '2007-05-17 10:05:00.5', -61) AS second_back, addhour(TIMESTAMP '2008-03-01 00:30:00', -1) AS hour_back,
       addday(TIMESTAMP '2000-01-01 12:00:00', 30000) AS days_30000, addweek(TIMESTAMP '2000-01-01 00:00:00', -5000) AS weeks_5000,
       addmonth(TIMESTAMP '2007-03-31 10:00:00', -1) AS month_back, addyear(TIMESTAMP '2008-02-29 10:00:00', 1) AS year_on,
       incdate(TIMESTAMP '2003-01-31 00:00:00', 0, 1, 1) AS inc, incdatetime(TIMESTAMP '2007-01-01 00:00:00', 0, 0, 0, -1, -1, -1) AS inc_back
FROM rdb$database;
