-- Generated from the catalog by tools/gen_catalog; do not edit.
-- The catalog examples of the functions the UDR module serves.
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
-- expect: 3.141592653589793
SELECT vx_pi() AS r FROM rdb$database;
-- expect: 2.718281828459045
SELECT euler() AS r FROM rdb$database;
-- expect: 299792458
SELECT c() AS r FROM rdb$database;
-- expect: 9.806649999999999
SELECT g() AS r FROM rdb$database;
-- expect: -273.1500000000000
SELECT k() AS r FROM rdb$database;
-- expect: 180.0000000000000
SELECT radtodeg(vx_pi()) AS r FROM rdb$database;
-- expect: 3.141592653589793
SELECT degtorad(180) AS r FROM rdb$database;
-- expect: 100.0000000000000
SELECT f2c(212) AS r FROM rdb$database;
-- expect: -40.00000000000000
SELECT c2f(-40) AS r FROM rdb$database;
-- expect: 39.37007874015747
SELECT m2in(1) AS r FROM rdb$database;
-- expect: 2.540000000000000
SELECT in2m(100) AS r FROM rdb$database;
-- expect: FF
SELECT converttobase(255, 16, '0123456789ABCDEF') AS r FROM rdb$database;
-- expect: 255
SELECT convertfrombase('FF', 16, '0123456789ABCDEF') AS r FROM rdb$database;
-- expect: WB
SELECT convertto33(1000) AS r FROM rdb$database;
-- expect: 1000
SELECT convertfrom33('WB') AS r FROM rdb$database;
-- expect: 255
SELECT hextoint('ff') AS r FROM rdb$database;
-- expect: 00ff
SELECT inttohex(255, 4) AS r FROM rdb$database;
-- expect: MCMXCIV
SELECT arabic2roman(1994) AS r FROM rdb$database;
-- expect: 1994
SELECT roman2arabic('mcmxciv') AS r FROM rdb$database;
-- expect: 1.341023656998333
SELECT kw2bhp(1) AS r FROM rdb$database;
-- expect: 0.7456990000000000
SELECT bhp2kw(1) AS r FROM rdb$database;
-- expect: 1.359621617303904
SELECT kw2ps(1) AS r FROM rdb$database;
-- expect: 0.7354987500000000
SELECT ps2kw(1) AS r FROM rdb$database;
-- expect: 0.2388458966274959
SELECT j2cal(1) AS r FROM rdb$database;
-- expect: 4.186800000000000
SELECT cal2j(1) AS r FROM rdb$database;
-- expect: 0.007500637554192106
SELECT pa2torr(1) AS r FROM rdb$database;
-- expect: 133.3220000000000
SELECT torr2pa(1) AS r FROM rdb$database;
-- expect: 0.0001450377438972831
SELECT pa2psi(1) AS r FROM rdb$database;
-- expect: 6894.757000000000
SELECT psi2pa(1) AS r FROM rdb$database;
-- expect: 1.000000000000000e-05
SELECT pa2bar(1) AS r FROM rdb$database;
-- expect: 100000.0000000000
SELECT bar2pa(1) AS r FROM rdb$database;
-- expect: 0.001333219920758741
SELECT torr2bar(1) AS r FROM rdb$database;
-- expect: 750.0638000000000
SELECT bar2torr(1) AS r FROM rdb$database;
-- expect: 1.000000000000000e-06
SELECT g2t(1) AS r FROM rdb$database;
-- expect: 1000000.000000000
SELECT t2g(1) AS r FROM rdb$database;
-- expect: 2.204622621848776
SELECT kg2lb(1) AS r FROM rdb$database;
-- expect: 0.4535923700000000
SELECT lb2kg(1) AS r FROM rdb$database;
-- expect: 0.03215434083601286
SELECT g2oztr(1) AS r FROM rdb$database;
-- expect: 31.10000000000000
SELECT oztr2g(1) AS r FROM rdb$database;
-- expect: 0.03527399072294044
SELECT g2oz(1) AS r FROM rdb$database;
-- expect: 28.34950000000000
SELECT oz2g(1) AS r FROM rdb$database;
-- expect: 5.000000000000000
SELECT g2ct(1) AS r FROM rdb$database;
-- expect: 0.2000000000000000
SELECT ct2g(1) AS r FROM rdb$database;
-- expect: 0.3531472482766415
SELECT cbm2rt(1) AS r FROM rdb$database;
-- expect: 2.831680000000000
SELECT rt2cbm(1) AS r FROM rdb$database;
-- expect: 0.2641721070710684
SELECT l2usgal(1) AS r FROM rdb$database;
-- expect: 3.785411000000000
SELECT usgal2l(1) AS r FROM rdb$database;
-- expect: 0.2199691999126283
SELECT l2gbgal(1) AS r FROM rdb$database;
-- expect: 4.546091000000000
SELECT gbgal2l(1) AS r FROM rdb$database;
-- expect: 1.056688037477766
SELECT l2usqt(1) AS r FROM rdb$database;
-- expect: 0.9463530999999999
SELECT usqt2l(1) AS r FROM rdb$database;
-- expect: 0.8798781544731686
SELECT l2gbqt(1) AS r FROM rdb$database;
-- expect: 1.136521000000000
SELECT gbqt2l(1) AS r FROM rdb$database;
-- expect: 2.113378531455526
SELECT l2uspt(1) AS r FROM rdb$database;
-- expect: 0.4731760000000000
SELECT uspt2l(1) AS r FROM rdb$database;
-- expect: 1.759751663845198
SELECT l2gbpt(1) AS r FROM rdb$database;
-- expect: 0.5682620000000000
SELECT gbpt2l(1) AS r FROM rdb$database;
-- expect: 0.03381405650328842
SELECT ml2usfloz(1) AS r FROM rdb$database;
-- expect: 29.57350000000000
SELECT usfloz2ml(1) AS r FROM rdb$database;
-- expect: 0.03519503327690397
SELECT ml2gbfloz(1) AS r FROM rdb$database;
-- expect: 28.41310000000000
SELECT gbfloz2ml(1) AS r FROM rdb$database;
-- expect: 0.006289782876695097
SELECT l2bbl(1) AS r FROM rdb$database;
-- expect: 158.9880000000000
SELECT bbl2l(1) AS r FROM rdb$database;
-- expect: 1.196029183112068
SELECT sqm2sqyd(1) AS r FROM rdb$database;
-- expect: 0.8361000000000000
SELECT sqyd2sqm(1) AS r FROM rdb$database;
-- expect: 0.0002471054072593638
SELECT sqm2ac(1) AS r FROM rdb$database;
-- expect: 4046.856000000000
SELECT ac2sqm(1) AS r FROM rdb$database;
-- expect: 10.76390809947487
SELECT sqm2sqft(1) AS r FROM rdb$database;
-- expect: 0.09290306000000000
SELECT sqft2sqm(1) AS r FROM rdb$database;
-- expect: 0.0004000000000000000
SELECT sqm2morgen(1) AS r FROM rdb$database;
-- expect: 2500.000000000000
SELECT morgen2sqm(1) AS r FROM rdb$database;
-- expect: 0.0001000000000000000
SELECT sqm2ha(1) AS r FROM rdb$database;
-- expect: 10000.00000000000
SELECT ha2sqm(1) AS r FROM rdb$database;
-- expect: 0.01000000000000000
SELECT sqm2ar(1) AS r FROM rdb$database;
-- expect: 100.0000000000000
SELECT ar2sqm(1) AS r FROM rdb$database;
-- expect: 2.659114780689509
SELECT mm2p(1) AS r FROM rdb$database;
-- expect: 0.3760650000000000
SELECT p2mm(1) AS r FROM rdb$database;
-- expect: 0.5467468562055768
SELECT m2fm(1) AS r FROM rdb$database;
-- expect: 1.829000000000000
SELECT fm2m(1) AS r FROM rdb$database;
-- expect: 0.5399568034557235
SELECT km2sm(1) AS r FROM rdb$database;
-- expect: 1.852000000000000
SELECT sm2km(1) AS r FROM rdb$database;
-- expect: 0.6213711922373339
SELECT km2mile(1) AS r FROM rdb$database;
-- expect: 1.609344000000000
SELECT mile2km(1) AS r FROM rdb$database;
-- expect: 1.093613298337708
SELECT m2yd(1) AS r FROM rdb$database;
-- expect: 0.9144000000000000
SELECT yd2m(1) AS r FROM rdb$database;
-- expect: 3.280839895013123
SELECT m2ft(1) AS r FROM rdb$database;
-- expect: 0.3048000000000000
SELECT ft2m(1) AS r FROM rdb$database;
