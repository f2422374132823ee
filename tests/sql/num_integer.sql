SET LIST ON;
-- By value: declared without NULL, so SQL NULL arrives as 0.
SELECT r_z(2.5) AS a, r_z(NULL) AS b, r_dividezero(1, 0, 7) AS c, r_dividezero(1, 4, 7) AS d,
       r_dividezero(1, NULL, 7) AS e
FROM rdb$database;
SELECT f_bin_and(12, 10) AS a, f_bin_or(12, 10) AS b, f_bin_xor(12, 10) AS c, f_bin_not(0) AS d,
       f_bin_shl(1, 32) AS e, f_bin_shl(1, 31) AS f, f_bin_shr(-2147483648, 31) AS g,
       f_bin_shr(-8, 1) AS h, f_bin_shl(1, -1) AS i, f_bin_and(NULL, 1) AS j
FROM rdb$database;
SELECT r_setbit(5, 1, 1) AS a, r_setbit(5, 0, 0) AS b, r_setbit(5, 32, 1) AS c, r_setbit(5, 1, 2) AS d,
       r_setbit(0, 31, 1) AS e, r_setbit(-1, 31, 0) AS f, r_getbit(5, 2) AS g, r_getbit(5, 1) AS h,
       r_getbit(5, 32) AS i, r_getbit(5, -1) AS j, r_getbit(-1, 31) AS k
FROM rdb$database;
SELECT f_sign(-0.5) AS a, f_sign(0) AS b, f_sign(7) AS c, integerabs(-2147483648) AS d,
       integerabs(-7) AS e, doubleabs(-2.5) AS f, minnum(1, 1) AS g, minnum(3, 2) AS h,
       maxnum(3, 2) AS i, equalinteger(4, 4) AS j, equalfloat(0.5, 0.25) AS k
FROM rdb$database;
SELECT prozente(200, 15) AS a, fact(0) AS b, fact(1) AS c, fact(5) AS d, fact(100) AS e,
       fact(101) AS f, fact(-1) AS g, evenodd(-3) AS h, evenodd(-4) AS i
FROM rdb$database;
-- Division guarded against 0 and against -2147483648 / -1.
SELECT modulo(-7, 3) AS a, modulo(7, -3) AS b, r_div(-7, 2) AS c, isdivisibleby(-6, 3) AS d,
       modulo(5, 0) AS e, r_div(5, 0) AS f, isdivisibleby(5, 0) AS g,
       r_div(-2147483648, -1) AS h, modulo(-2147483648, -1) AS i, isdivisibleby(-2147483648, -1) AS j
FROM rdb$database;
