SET LIST ON;
SELECT f_exp(1) AS a, f_power(2, 0.5) AS b, f_sqrt(2) AS c, f_ln(10) AS d, f_log10(2) AS e,
       f_log(8, 2) AS f, f_floor(-2.5) AS g, f_ceiling(-2.5) AS h, f_exp(NULL) AS i
FROM rdb$database;
SELECT sinhyp(1) AS a, coshyp(1) AS b, tanhyp(1) AS c, cothyp(1) AS d, cothyp(0) AS e,
       arsinh(1) AS f, arsinh(-1e8) AS g, arsinh(1e200) AS h, arcosh(2) AS i, arcosh(1e200) AS j,
       arcosh(0.999) AS k, artanh(0.5) AS l, artanh(1) AS m, arcoth(2) AS n, arcoth(0) AS o
FROM rdb$database;
SELECT sin_rad(1) AS a, cos_rad(1) AS b, tan_rad(1) AS c, cot_rad(1) AS d, arcsin_rad(0.5) AS e,
       arcsin_rad(1.0000001) AS f, arccos_rad(0.5) AS g, arctan_rad(1) AS h, arccot_rad(1) AS i,
       arccot_rad(-1) AS j, arccot_rad(0) AS k, arctan2_rad(1, -1) AS l
FROM rdb$database;
SELECT sin_deg(180) AS a, cos_deg(90) AS b, tan_deg(45) AS c, tan_deg(90) AS d, cot_deg(45) AS e,
       cot_deg(180) AS f, arcsin_deg(1) AS g, arccos_deg(-1) AS h, arctan_deg(1) AS i,
       arccot_deg(1) AS j, arccot_deg(-1) AS k, arcsin_deg(2) AS l
FROM rdb$database;
