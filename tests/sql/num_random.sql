SET LIST ON;
-- Each function seeds once and then draws; only ranges are checked.
SELECT MIN(f_rand()) >= 0 AND MAX(f_rand()) <= 1 AS unit,
       MIN(doublerandom(5, 5)) >= 5 AND MAX(doublerandom(5, 5)) < 6 AS same_ends,
       MAX(getrandom(0)) AS bound_0, MIN(getrandom(1)) >= 0 AND MAX(getrandom(1)) <= 1 AS bound_1,
       MAX(getrandom(-1)) AS bound_minus_1, MIN(intrandom(5, 5)) AS int_5, MAX(intrandom(5, 5)) AS int_5_max,
       MIN(intrandom(10, 5)) >= 7 AND MAX(intrandom(10, 5)) <= 10 AS reversed,
       MIN(intrandom(-3, 3)) >= -3 AND MAX(intrandom(-3, 3)) <= 3 AS around_0
FROM rdb$relations;
-- Spans of 2^31 and more stay in their range.
SELECT MIN(getrandom(2147483647)) >= 0 AS widest_bound, MIN(intrandom(0, 2147483647)) >= 0 AS widest_int,
       MIN(intrandom(-2147483648, 2147483647)) < 0 AND MAX(intrandom(-2147483648, 2147483647)) > 0 AS full_range
FROM rdb$relations;
SELECT getrandom(NULL) AS a, intrandom(NULL, 1) AS b, doublerandom(1, NULL) AS c FROM rdb$database;
