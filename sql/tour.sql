-- A short tour of vexal in a real engine.
SET LIST ON;
SELECT vx_year(TIMESTAMP '2007-01-07 12:34:56') AS year_of,
       vx_month(TIMESTAMP '2007-01-07 12:34:56') AS month_of,
       dayofweek(TIMESTAMP '2007-01-07 12:34:56') AS day_of_week,
       weekofyear(TIMESTAMP '2007-01-07 12:34:56') AS week_of_year,
       woy(TIMESTAMP '2007-01-07 12:34:56') AS year_and_week,
       dtime(CURRENT_DATE) AS days_since_1900,
       daysofmonth(2, 2024) AS february_2024,
       vx_second(CAST(NULL AS TIMESTAMP)) AS null_gives_null
FROM rdb$database;
