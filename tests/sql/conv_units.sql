SET LIST ON;
-- Constants by value, angles and temperatures.
SELECT vx_pi() AS pi, euler() AS e, c() AS c, g() AS g, k() AS k FROM rdb$database;
SELECT radtodeg(vx_pi()) AS deg, degtorad(180) AS rad, degtorad(-90) AS minus_quarter FROM rdb$database;
SELECT f2c(212) AS boiling, f2c(-40) AS minus40, c2f(-40) AS minus40f, c2f(37) AS body, c2f(k()) AS abs_zero_f
  FROM rdb$database;
-- Metres and inches in two steps.
SELECT m2in(1) AS inches, m2in(0.0254) AS one, in2m(100) AS m254, in2m(1) AS inch FROM rdb$database;
-- A tonne is a million grams.
SELECT t2g(1) AS grams, g2t(1000000) AS tonne, g2t(1) AS one_gram FROM rdb$database;
-- Pairs share their factor.
SELECT kw2ps(0.73549875e0) AS one, ps2kw(1) AS ps, kg2lb(1) AS lb, lb2kg(2.2046226218487757e0) AS kg,
       km2mile(1.609344e0) AS mile, sqm2ha(25000) AS ha, l2usgal(-3.785411e0) AS minus_one
  FROM rdb$database;
-- Negative, tiny and huge values go through the same formula.
SELECT ft2m(-1) AS ft, pa2bar(1e-300) AS tiny, bar2pa(1e300) AS huge, g2ct(0) AS zero FROM rdb$database;
-- SQL NULL in, SQL NULL out.
SELECT radtodeg(NULL) AS a, f2c(NULL) AS b, c2f(NULL) AS c, m2in(NULL) AS d, in2m(NULL) AS e,
       kw2bhp(NULL) AS f, ft2m(NULL) AS g, t2g(NULL) AS h FROM rdb$database;
-- Over a column.
SELECT SUM(km2sm(x)) AS total FROM (SELECT 1.852e0 AS x FROM rdb$database UNION ALL SELECT 3.704e0 FROM rdb$database);
