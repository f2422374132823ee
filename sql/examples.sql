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
-- expect: 900150983cd24fb0d6963f7d28e17f72
SELECT encryptmd5('abc') AS r FROM rdb$database;
-- expect: 4
SELECT substring(uuid4() from 15 for 1) AS r FROM rdb$database;
-- expect: V4
SELECT uuidversion(expanduuidcompr(uuid4compr())) AS r FROM rdb$database;
-- expect: 1
SELECT substring(uuid1mac() from 15 for 1) AS r FROM rdb$database;
-- expect: 22
SELECT char_length(uuid1maccompr()) AS r FROM rdb$database;
-- expect: V1b
SELECT uuidversion(uuid1rand()) AS r FROM rdb$database;
-- expect: V1b
SELECT uuidversion(expanduuidcompr(uuid1randcompr())) AS r FROM rdb$database;
-- expect: !!k2zIAAWoU*5FbOpfdvUE
SELECT compressuuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS r FROM rdb$database;
-- expect: 6ba7b810-9dad-11d1-80b4-00c04fd430c8
SELECT expanduuidcompr('!!k2zIAAWoU*5FbOpfdvUE') AS r FROM rdb$database;
-- expect: 1
SELECT check_uuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS r FROM rdb$database;
-- expect: 1
SELECT check_uuidcompr('!!k2zIAAWoU*5FbOpfdvUE') AS r FROM rdb$database;
-- expect: V1a
SELECT uuidversion('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS r FROM rdb$database;
-- expect: 00:c0:4f:d4:30:c8
SELECT uuid1macmac('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS r FROM rdb$database;
-- expect: 00:c0:4f:d4:30:c8
SELECT uuid1maccomprmac('!!k2zIAAWoU*5FbOpfdvUE') AS r FROM rdb$database;
-- expect: 1998
SELECT extract(year from uuid1timestamp('6ba7b810-9dad-11d1-80b4-00c04fd430c8')) AS r FROM rdb$database;
-- expect: 1998
SELECT extract(year from uuid1comprtimestamp('!!k2zIAAWoU*5FbOpfdvUE')) AS r FROM rdb$database;
