-- Generated from the catalog by tools/gen_catalog; do not edit.
-- Every catalog example, one query a line, with the result it must give.
SET LIST ON;
-- expect: 56
SELECT vx_second(TIMESTAMP '2007-01-06 12:34:56') AS r FROM rdb$database;
-- expect: 34
SELECT vx_minute(TIMESTAMP '2007-01-06 12:34:56') AS r FROM rdb$database;
-- expect: 12
SELECT vx_hour(TIMESTAMP '2007-01-06 12:34:56') AS r FROM rdb$database;
-- expect: 6
SELECT dayofmonth(TIMESTAMP '2007-01-06 12:34:56') AS r FROM rdb$database;
-- expect: 11
SELECT vx_month(TIMESTAMP '2007-11-06 00:00:00') AS r FROM rdb$database;
-- expect: 2
SELECT quarter(TIMESTAMP '2007-04-01 00:00:00') AS r FROM rdb$database;
-- expect: 2007
SELECT vx_year(TIMESTAMP '2007-01-06 00:00:00') AS r FROM rdb$database;
-- expect: 366
SELECT dayofyear(TIMESTAMP '2004-12-31 00:00:00') AS r FROM rdb$database;
-- expect: 365
SELECT r_yearday(TIMESTAMP '2004-12-31 00:00:00') AS r FROM rdb$database;
-- expect: 1
SELECT dayofweek(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: 6
SELECT r_weekday(TIMESTAMP '2007-01-06 00:00:00') AS r FROM rdb$database;
-- expect: 7
SELECT r_dow(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: 1
SELECT isleapyear(TIMESTAMP '2000-06-01 00:00:00') AS r FROM rdb$database;
-- expect: 0
SELECT r_isleapyear(1900) AS r FROM rdb$database;
-- expect: 29
SELECT daysofmonth(2, 2004) AS r FROM rdb$database;
-- expect: 29
SELECT lastday(2004, 2) AS r FROM rdb$database;
-- expect: 54
SELECT vx_week(TIMESTAMP '2000-12-31 00:00:00') AS r FROM rdb$database;
-- expect: 2
SELECT weekofyear(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: 2004
SELECT yearofyear(TIMESTAMP '2005-01-01 00:00:00') AS r FROM rdb$database;
-- expect: 200702
SELECT woy(TIMESTAMP '2007-01-07 00:00:00') AS r FROM rdb$database;
-- expect: 364
SELECT dtime(TIMESTAMP '1900-12-31 00:00:00') AS r FROM rdb$database;
-- expect: 1234
SELECT vx_millisecond(TIMESTAMP '2007-01-06 12:00:00.1234') AS r FROM rdb$database;
-- expect: -3
SELECT f_round(-2.5) AS r FROM rdb$database;
-- expect: -2
SELECT f_truncate(-2.7) AS r FROM rdb$database;
-- expect: 2.680000000000000
SELECT zahlrunden(2.675, 2) AS r FROM rdb$database;
-- expect: 12.34000000000000
SELECT roundtoeven(12.345, 2) AS r FROM rdb$database;
-- expect: 0.004000000000000000
SELECT softround(0.004, 2) AS r FROM rdb$database;
-- expect: 15.00000000000000
SELECT roundfloat(17, 5) AS r FROM rdb$database;
-- expect: -0.7500000000000000
SELECT f_frac(-2.75) AS r FROM rdb$database;
-- expect: 2.67
SELECT fixedpoint(2.675, 2) AS r FROM rdb$database;
-- expect: 1.234.567,89
SELECT fixedpointlang(1234567.891, 2, ',', '.') AS r FROM rdb$database;
-- expect: $-1234.50
SELECT converttodollar(-1234.5) AS r FROM rdb$database;
-- expect: ***minus-one-two-point-five***
SELECT numinwords(-12.5, 1, 'uk') AS r FROM rdb$database;
-- expect: 2.500000000000000
SELECT r_z(2.5) AS r FROM rdb$database;
-- expect: 7.000000000000000
SELECT r_dividezero(1, 0, 7) AS r FROM rdb$database;
-- expect: 8
SELECT f_bin_and(12, 10) AS r FROM rdb$database;
-- expect: 14
SELECT f_bin_or(12, 10) AS r FROM rdb$database;
-- expect: 6
SELECT f_bin_xor(12, 10) AS r FROM rdb$database;
-- expect: -1
SELECT f_bin_not(0) AS r FROM rdb$database;
-- expect: -2147483648
SELECT f_bin_shl(1, 31) AS r FROM rdb$database;
-- expect: -4
SELECT f_bin_shr(-8, 1) AS r FROM rdb$database;
-- expect: 7
SELECT r_setbit(5, 1, 1) AS r FROM rdb$database;
-- expect: 1
SELECT r_getbit(5, 2) AS r FROM rdb$database;
-- expect: -1
SELECT f_sign(-0.5) AS r FROM rdb$database;
-- expect: 7
SELECT integerabs(-7) AS r FROM rdb$database;
-- expect: 2.500000000000000
SELECT doubleabs(-2.5) AS r FROM rdb$database;
-- expect: 2.000000000000000
SELECT minnum(3, 2) AS r FROM rdb$database;
-- expect: 3.000000000000000
SELECT maxnum(3, 2) AS r FROM rdb$database;
-- expect: 1
SELECT equalinteger(4, 4) AS r FROM rdb$database;
-- expect: 0
SELECT equalfloat(0.5, 0.25) AS r FROM rdb$database;
-- expect: 30.00000000000000
SELECT prozente(200, 15) AS r FROM rdb$database;
-- expect: 120.0000000000000
SELECT fact(5) AS r FROM rdb$database;
-- expect: 1
SELECT evenodd(-4) AS r FROM rdb$database;
-- expect: 1
SELECT isdivisibleby(-6, 3) AS r FROM rdb$database;
-- expect: -1
SELECT modulo(-7, 3) AS r FROM rdb$database;
-- expect: -3
SELECT r_div(-7, 2) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT f_exp(0) AS r FROM rdb$database;
-- expect: 1024.000000000000
SELECT f_power(2, 10) AS r FROM rdb$database;
-- expect: 1.414213562373095
SELECT f_sqrt(2) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT f_ln(1) AS r FROM rdb$database;
-- expect: 3.000000000000000
SELECT f_log10(1000) AS r FROM rdb$database;
-- expect: 3.000000000000000
SELECT f_log(8, 2) AS r FROM rdb$database;
-- expect: -3.000000000000000
SELECT f_floor(-2.5) AS r FROM rdb$database;
-- expect: -2.000000000000000
SELECT f_ceiling(-2.5) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT sinhyp(0) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT coshyp(0) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT tanhyp(0) AS r FROM rdb$database;
-- expect: <null>
SELECT cothyp(0) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT arsinh(0) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT arcosh(1) AS r FROM rdb$database;
-- expect: <null>
SELECT artanh(1) AS r FROM rdb$database;
-- expect: 0.5493061443340549
SELECT arcoth(2) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT sin_rad(0) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT cos_rad(0) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT tan_rad(0) AS r FROM rdb$database;
-- expect: 0.6420926159343306
SELECT cot_rad(1) AS r FROM rdb$database;
-- expect: <null>
SELECT arcsin_rad(1.0000001) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT arccos_rad(1) AS r FROM rdb$database;
-- expect: 0.000000000000000
SELECT arctan_rad(0) AS r FROM rdb$database;
-- expect: 1.570796326794897
SELECT arccot_rad(0) AS r FROM rdb$database;
-- expect: 2.356194490192345
SELECT arctan2_rad(1, -1) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT sin_deg(90) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT cos_deg(0) AS r FROM rdb$database;
-- expect: 0.9999999999999999
SELECT tan_deg(45) AS r FROM rdb$database;
-- expect: 1.000000000000000
SELECT cot_deg(45) AS r FROM rdb$database;
-- expect: 90.00000000000000
SELECT arcsin_deg(1) AS r FROM rdb$database;
-- expect: 180.0000000000000
SELECT arccos_deg(-1) AS r FROM rdb$database;
-- expect: 45.00000000000000
SELECT arctan_deg(1) AS r FROM rdb$database;
-- expect: 45.00000000000000
SELECT arccot_deg(1) AS r FROM rdb$database;
-- expect: <true>
SELECT f_rand() BETWEEN 0 AND 1 AS r FROM rdb$database;
-- expect: <true>
SELECT doublerandom(5, 5) BETWEEN 5 AND 6 AS r FROM rdb$database;
-- expect: 0
SELECT getrandom(0) AS r FROM rdb$database;
-- expect: 5
SELECT intrandom(5, 5) AS r FROM rdb$database;
