SET LIST ON;
-- Whole numbers: halves away from zero; outside the 32-bit range -2147483648.
SELECT f_round(2.5) AS a, f_round(-2.5) AS b, f_round(2.4999) AS c, f_round(3e9) AS d,
       f_truncate(-2.7) AS e, f_truncate(1e10) AS f, f_round(NULL) AS g
FROM rdb$database;
-- Decimal places: half away, half to even, soft.
SELECT zahlrunden(0.125, 2) AS a, zahlrunden(-0.125, 2) AS b, zahlrunden(2.675, 2) AS c,
       zahlrunden(1.005, 2) AS d, zahlrunden(1234.5, -2) AS e, zahlrunden(1250, -2) AS f,
       zahlrunden(1e300, 9) AS g, zahlrunden(1.5, 2147483647) AS h, zahlrunden(NULL, 2) AS i
FROM rdb$database;
SELECT roundtoeven(0.125, 2) AS a, roundtoeven(12.345, 2) AS b, roundtoeven(-2.5, 0) AS c,
       roundtoeven(3.5, 0) AS d, roundtoeven(1250, -2) AS e, roundtoeven(4294967296.5, 0) AS f,
       roundtoeven(1, NULL) AS g
FROM rdb$database;
SELECT softround(0.004, 2) AS a, softround(0.005, 2) AS b, softround(0.0123, 2) AS c,
       softround(-0.0123, 2) AS d, softround(-0.004, 2) AS e, softround(12, -2) AS f
FROM rdb$database;
-- Multiples of a step, fractional parts.
SELECT roundfloat(2.5, 1) AS a, roundfloat(-2.5, 1) AS b, roundfloat(17, 5) AS c,
       roundfloat(1.234, 0.05) AS d, roundfloat(2.5, -1) AS e, roundfloat(123, 0) AS f,
       f_frac(0) AS g, f_frac(-2.75) AS h, f_frac(3.25) AS i
FROM rdb$database;
