SET LIST ON;
SELECT seconds2period(NULL) AS written_null, period2seconds(NULL) AS read_null, addperiod('1:0:0', NULL) AS sum_null,
       subperiod(NULL, '1:0:0') AS difference_null
FROM rdb$database;
SELECT seconds2period(3661) AS one_hour, seconds2period(90061) AS one_day, seconds2period(-3661) AS negative,
       seconds2period(0) AS zero, seconds2period(8640000) AS hundred_days, seconds2period(-2147483648) AS smallest
FROM rdb$database;
-- Unreadable periods and values past 32 bits are NULL.
SELECT period2seconds('01:01:01') AS hms, period2seconds('1:0:0:0') AS dhms, period2seconds('-0:0:10') AS negative,
       period2seconds('1:99:99') AS fields_past_59, period2seconds(' 1: +2:3 tail') AS blanks_and_tail,
       period2seconds('1:2') AS two_fields, period2seconds('1:-2:3') AS negative_field, period2seconds('0:-1:0') AS inner_sign,
       period2seconds('596523:14:08') AS past_32_bits
FROM rdb$database;
SELECT addperiod('23:59:59', '00:00:01') AS carried, subperiod('00:00:10', '00:01:00') AS below_zero,
       addperiod('596523:14:07', '596523:14:07') AS past_32_bits, addperiod('1:2:3', 'a:b:c') AS unreadable
FROM rdb$database;
