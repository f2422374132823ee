-- Generated from the catalog by tools/gen_catalog; do not edit.
-- The vexal functions as UDR routines of the module libvexal_udr.so (Firebird 3, 4 and 5), each
-- callable by every user (GRANT ... TO PUBLIC; revoke it to allow fewer) and described.
-- Texts as long as a routine can take them: up to 32765 bytes, less where a routine has more
-- than three (docs/performance.md, UDR texts).
-- Not for a database that declares them as UDFs: the names are the same.

CREATE OR ALTER FUNCTION vx_second (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!second' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_second TO PUBLIC;
COMMENT ON FUNCTION vx_second IS 'second of the minute, 0 to 59 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_minute (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!minute' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_minute TO PUBLIC;
COMMENT ON FUNCTION vx_minute IS 'minute of the hour, 0 to 59 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_hour (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!hour' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_hour TO PUBLIC;
COMMENT ON FUNCTION vx_hour IS 'hour of the day, 0 to 23 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION dayofmonth (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!dayofmonth' ENGINE UDR;
GRANT EXECUTE ON FUNCTION dayofmonth TO PUBLIC;
COMMENT ON FUNCTION dayofmonth IS 'day of the month, 1 to 31 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_month (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!month' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_month TO PUBLIC;
COMMENT ON FUNCTION vx_month IS 'month, 1 to 12 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION quarter (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!quarter' ENGINE UDR;
GRANT EXECUTE ON FUNCTION quarter TO PUBLIC;
COMMENT ON FUNCTION quarter IS 'quarter of the year, 1 to 4 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_year (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!year' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_year TO PUBLIC;
COMMENT ON FUNCTION vx_year IS 'the full year [vexal 1.1.0]';
CREATE OR ALTER FUNCTION dayofyear (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!dayofyear' ENGINE UDR;
GRANT EXECUTE ON FUNCTION dayofyear TO PUBLIC;
COMMENT ON FUNCTION dayofyear IS 'day of the year, 1 to 366 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_yearday (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_yearday' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_yearday TO PUBLIC;
COMMENT ON FUNCTION r_yearday IS 'day of the year counted from 0, 0 to 365 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION dayofweek (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!dayofweek' ENGINE UDR;
GRANT EXECUTE ON FUNCTION dayofweek TO PUBLIC;
COMMENT ON FUNCTION dayofweek IS 'day of the week, 1 = Sunday to 7 = Saturday [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_weekday (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_weekday' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_weekday TO PUBLIC;
COMMENT ON FUNCTION r_weekday IS 'day of the week, 0 = Sunday to 6 = Saturday [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_dow (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_dow' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_dow TO PUBLIC;
COMMENT ON FUNCTION r_dow IS 'day of the week, 1 = Monday to 7 = Sunday [vexal 1.1.0]';
CREATE OR ALTER FUNCTION isleapyear (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!isleapyear' ENGINE UDR;
GRANT EXECUTE ON FUNCTION isleapyear TO PUBLIC;
COMMENT ON FUNCTION isleapyear IS '1 if the timestamp''s year is a leap year, else 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_isleapyear (year_no INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_isleapyear' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_isleapyear TO PUBLIC;
COMMENT ON FUNCTION r_isleapyear IS '1 if the year is a leap year, else 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION daysofmonth (month_no INTEGER, year_no INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!daysofmonth' ENGINE UDR;
GRANT EXECUTE ON FUNCTION daysofmonth TO PUBLIC;
COMMENT ON FUNCTION daysofmonth IS 'days in a month (month, year); 31 for a month outside 1 to 12 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION lastday (year_no INTEGER, month_no INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!lastday' ENGINE UDR;
GRANT EXECUTE ON FUNCTION lastday TO PUBLIC;
COMMENT ON FUNCTION lastday IS 'days in a month (year, month) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_week (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!week' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_week TO PUBLIC;
COMMENT ON FUNCTION vx_week IS 'simple week number: week 1 holds 1 January, Sunday to Saturday, 1 to 54 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION weekofyear (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!weekofyear' ENGINE UDR;
GRANT EXECUTE ON FUNCTION weekofyear TO PUBLIC;
COMMENT ON FUNCTION weekofyear IS 'week of the year, Sunday to Saturday, week 1 holds the first Wednesday [vexal 1.1.0]';
CREATE OR ALTER FUNCTION yearofyear (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!yearofyear' ENGINE UDR;
GRANT EXECUTE ON FUNCTION yearofyear TO PUBLIC;
COMMENT ON FUNCTION yearofyear IS 'the year the week of weekofyear belongs to [vexal 1.1.0]';
CREATE OR ALTER FUNCTION woy (ts TIMESTAMP)
  RETURNS VARCHAR(12) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!woy' ENGINE UDR;
GRANT EXECUTE ON FUNCTION woy TO PUBLIC;
COMMENT ON FUNCTION woy IS 'week-year and week as text [vexal 1.1.0]';
CREATE OR ALTER FUNCTION dtime (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!dtime' ENGINE UDR;
GRANT EXECUTE ON FUNCTION dtime TO PUBLIC;
COMMENT ON FUNCTION dtime IS 'days since 1 January 1900, negative before it [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_millisecond (ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!millisecond' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_millisecond TO PUBLIC;
COMMENT ON FUNCTION vx_millisecond IS 'fraction of the second in ten-thousandths, 0 to 9999 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageindays (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageindays' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageindays TO PUBLIC;
COMMENT ON FUNCTION ageindays IS 'age in calendar days [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageindaysnull (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageindaysnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageindaysnull TO PUBLIC;
COMMENT ON FUNCTION ageindaysnull IS 'age in calendar days; NULL if negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageindaysthreshold (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageindaysthreshold' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageindaysthreshold TO PUBLIC;
COMMENT ON FUNCTION ageindaysthreshold IS 'age in days held between limits (lower, switch, upper, switch) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageindaysthresholdnull (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageindaysthresholdnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageindaysthresholdnull TO PUBLIC;
COMMENT ON FUNCTION ageindaysthresholdnull IS 'age in days held between limits; NULL if the limited age is negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION daysbetween (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!daysbetween' ENGINE UDR;
GRANT EXECUTE ON FUNCTION daysbetween TO PUBLIC;
COMMENT ON FUNCTION daysbetween IS 'calendar days between two timestamps, without sign [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinweeks (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinweeks' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinweeks TO PUBLIC;
COMMENT ON FUNCTION ageinweeks IS 'age in Sunday-to-Saturday weeks [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinweeksnull (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinweeksnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinweeksnull TO PUBLIC;
COMMENT ON FUNCTION ageinweeksnull IS 'age in weeks; NULL if negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinweeksthreshold (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinweeksthreshold' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinweeksthreshold TO PUBLIC;
COMMENT ON FUNCTION ageinweeksthreshold IS 'age in weeks held between limits [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinweeksthresholdnull (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinweeksthresholdnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinweeksthresholdnull TO PUBLIC;
COMMENT ON FUNCTION ageinweeksthresholdnull IS 'age in weeks held between limits; NULL if the limited age is negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION weeksbetween (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!weeksbetween' ENGINE UDR;
GRANT EXECUTE ON FUNCTION weeksbetween TO PUBLIC;
COMMENT ON FUNCTION weeksbetween IS 'weeks between two timestamps, without sign [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinmonths (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinmonths' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinmonths TO PUBLIC;
COMMENT ON FUNCTION ageinmonths IS 'age in calendar months [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinmonthsnull (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinmonthsnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinmonthsnull TO PUBLIC;
COMMENT ON FUNCTION ageinmonthsnull IS 'age in calendar months; NULL if negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinmonthsthreshold (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinmonthsthreshold' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinmonthsthreshold TO PUBLIC;
COMMENT ON FUNCTION ageinmonthsthreshold IS 'age in months held between limits [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinmonthsthresholdnull (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinmonthsthresholdnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinmonthsthresholdnull TO PUBLIC;
COMMENT ON FUNCTION ageinmonthsthresholdnull IS 'age in months held between limits; NULL if the limited age is negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION monthsbetween (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!monthsbetween' ENGINE UDR;
GRANT EXECUTE ON FUNCTION monthsbetween TO PUBLIC;
COMMENT ON FUNCTION monthsbetween IS 'calendar months between two timestamps, without sign [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinyears (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinyears' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinyears TO PUBLIC;
COMMENT ON FUNCTION ageinyears IS 'age in calendar years [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinyearsnull (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinyearsnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinyearsnull TO PUBLIC;
COMMENT ON FUNCTION ageinyearsnull IS 'age in calendar years; NULL if negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinyearsthreshold (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinyearsthreshold' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinyearsthreshold TO PUBLIC;
COMMENT ON FUNCTION ageinyearsthreshold IS 'age in years held between limits [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinyearsthresholdnull (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinyearsthresholdnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinyearsthresholdnull TO PUBLIC;
COMMENT ON FUNCTION ageinyearsthresholdnull IS 'age in years held between limits; NULL if the limited age is negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION yearsbetween (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!yearsbetween' ENGINE UDR;
GRANT EXECUTE ON FUNCTION yearsbetween TO PUBLIC;
COMMENT ON FUNCTION yearsbetween IS 'calendar years between two timestamps, without sign [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinhours (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinhours' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinhours TO PUBLIC;
COMMENT ON FUNCTION ageinhours IS 'age in whole hours, cut towards zero [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinhoursnull (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinhoursnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinhoursnull TO PUBLIC;
COMMENT ON FUNCTION ageinhoursnull IS 'age in whole hours; NULL if negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinhoursthreshold (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinhoursthreshold' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinhoursthreshold TO PUBLIC;
COMMENT ON FUNCTION ageinhoursthreshold IS 'age in hours held between limits [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinhoursthresholdnull (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinhoursthresholdnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinhoursthresholdnull TO PUBLIC;
COMMENT ON FUNCTION ageinhoursthresholdnull IS 'age in hours held between limits; NULL if the limited age is negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION hoursbetween (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!hoursbetween' ENGINE UDR;
GRANT EXECUTE ON FUNCTION hoursbetween TO PUBLIC;
COMMENT ON FUNCTION hoursbetween IS 'whole hours between two timestamps, without sign [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinminutes (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinminutes' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinminutes TO PUBLIC;
COMMENT ON FUNCTION ageinminutes IS 'age in whole minutes, cut towards zero [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinminutesnull (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinminutesnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinminutesnull TO PUBLIC;
COMMENT ON FUNCTION ageinminutesnull IS 'age in whole minutes; NULL if negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinminutesthreshold (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinminutesthreshold' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinminutesthreshold TO PUBLIC;
COMMENT ON FUNCTION ageinminutesthreshold IS 'age in minutes held between limits [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinminutesthresholdnull (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinminutesthresholdnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinminutesthresholdnull TO PUBLIC;
COMMENT ON FUNCTION ageinminutesthresholdnull IS 'age in minutes held between limits; NULL if the limited age is negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION minutesbetween (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!minutesbetween' ENGINE UDR;
GRANT EXECUTE ON FUNCTION minutesbetween TO PUBLIC;
COMMENT ON FUNCTION minutesbetween IS 'whole minutes between two timestamps, without sign [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinseconds (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinseconds' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinseconds TO PUBLIC;
COMMENT ON FUNCTION ageinseconds IS 'age in seconds [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinsecondsnull (from_ts TIMESTAMP, to_ts TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinsecondsnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinsecondsnull TO PUBLIC;
COMMENT ON FUNCTION ageinsecondsnull IS 'age in seconds; NULL if negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinsecondsthreshold (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinsecondsthreshold' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinsecondsthreshold TO PUBLIC;
COMMENT ON FUNCTION ageinsecondsthreshold IS 'age in seconds held between limits [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ageinsecondsthresholdnull (from_ts TIMESTAMP, to_ts TIMESTAMP, lower_limit INTEGER, use_lower INTEGER, upper_limit INTEGER, use_upper INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ageinsecondsthresholdnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ageinsecondsthresholdnull TO PUBLIC;
COMMENT ON FUNCTION ageinsecondsthresholdnull IS 'age in seconds held between limits; NULL if the limited age is negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION secondsbetween (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!secondsbetween' ENGINE UDR;
GRANT EXECUTE ON FUNCTION secondsbetween TO PUBLIC;
COMMENT ON FUNCTION secondsbetween IS 'seconds between two timestamps, without sign [vexal 1.1.0]';
CREATE OR ALTER FUNCTION zeitdifferenz (ts1 TIMESTAMP, ts2 TIMESTAMP, unit VARCHAR(8) CHARACTER SET ISO8859_1)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!zeitdifferenz' ENGINE UDR;
GRANT EXECUTE ON FUNCTION zeitdifferenz TO PUBLIC;
COMMENT ON FUNCTION zeitdifferenz IS 'first minus second timestamp in unit ''h'', ''m'', ''s'' or ''t'' (days); 0.0 for another unit [vexal 1.1.0]';
CREATE OR ALTER FUNCTION equaldate (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!equaldate' ENGINE UDR;
GRANT EXECUTE ON FUNCTION equaldate TO PUBLIC;
COMMENT ON FUNCTION equaldate IS '1 if both timestamps fall on the same day, else 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION equaldatetime (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!equaldatetime' ENGINE UDR;
GRANT EXECUTE ON FUNCTION equaldatetime TO PUBLIC;
COMMENT ON FUNCTION equaldatetime IS '1 if both are equal to the second, else 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION mindate (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!mindate' ENGINE UDR;
GRANT EXECUTE ON FUNCTION mindate TO PUBLIC;
COMMENT ON FUNCTION mindate IS 'the earlier of two timestamps [vexal 1.1.0]';
CREATE OR ALTER FUNCTION maxdate (ts1 TIMESTAMP, ts2 TIMESTAMP)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!maxdate' ENGINE UDR;
GRANT EXECUTE ON FUNCTION maxdate TO PUBLIC;
COMMENT ON FUNCTION maxdate IS 'the later of two timestamps [vexal 1.1.0]';
CREATE OR ALTER FUNCTION encodedate (year_no INTEGER, month_no INTEGER, day_no INTEGER)
  RETURNS DATE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!encodedate' ENGINE UDR;
GRANT EXECUTE ON FUNCTION encodedate TO PUBLIC;
COMMENT ON FUNCTION encodedate IS 'a date of year, month and day; fields outside their range carry [vexal 1.1.0]';
CREATE OR ALTER FUNCTION encodedatenull (year_no INTEGER, month_no INTEGER, day_no INTEGER)
  RETURNS DATE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!encodedatenull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION encodedatenull TO PUBLIC;
COMMENT ON FUNCTION encodedatenull IS 'a date of year, month and day; NULL if month > 12, day > 31, or a day or month carries into another month (the year is not checked) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION encodetime (hours INTEGER, minutes INTEGER, seconds INTEGER)
  RETURNS TIME DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!encodetime' ENGINE UDR;
GRANT EXECUTE ON FUNCTION encodetime TO PUBLIC;
COMMENT ON FUNCTION encodetime IS 'a time of hour, minute and second, reduced into one day [vexal 1.1.0]';
CREATE OR ALTER FUNCTION encodetimenull (hours INTEGER, minutes INTEGER, seconds INTEGER)
  RETURNS TIME DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!encodetimenull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION encodetimenull TO PUBLIC;
COMMENT ON FUNCTION encodetimenull IS 'a time of hour, minute and second; NULL if hour > 23, minute > 59 or second > 59, or if a negative minute or second carries into another hour (5, 1, -1 gives 05:00:59) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION encodetimestamp (year_no INTEGER, month_no INTEGER, day_no INTEGER, hours INTEGER, minutes INTEGER, seconds INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!encodetimestamp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION encodetimestamp TO PUBLIC;
COMMENT ON FUNCTION encodetimestamp IS 'a timestamp of year, month, day, hour, minute, second [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_encodedate (day_no INTEGER, month_no INTEGER, year_no INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_encodedate' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_encodedate TO PUBLIC;
COMMENT ON FUNCTION r_encodedate IS 'a timestamp at midnight of day, month and year [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_encodedatetime (day_no INTEGER, month_no INTEGER, year_no INTEGER, hours INTEGER, minutes INTEGER, seconds INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_encodedatetime' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_encodedatetime TO PUBLIC;
COMMENT ON FUNCTION r_encodedatetime IS 'a timestamp of day, month, year, hour, minute, second [vexal 1.1.0]';
CREATE OR ALTER FUNCTION firstdaymonth (ts TIMESTAMP)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!firstdaymonth' ENGINE UDR;
GRANT EXECUTE ON FUNCTION firstdaymonth TO PUBLIC;
COMMENT ON FUNCTION firstdaymonth IS 'midnight of the first day of the timestamp''s month [vexal 1.1.0]';
CREATE OR ALTER FUNCTION lastdaymonth (ts TIMESTAMP)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!lastdaymonth' ENGINE UDR;
GRANT EXECUTE ON FUNCTION lastdaymonth TO PUBLIC;
COMMENT ON FUNCTION lastdaymonth IS 'midnight of the last day of the timestamp''s month [vexal 1.1.0]';
CREATE OR ALTER FUNCTION osterdatum (year_no INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!osterdatum' ENGINE UDR;
GRANT EXECUTE ON FUNCTION osterdatum TO PUBLIC;
COMMENT ON FUNCTION osterdatum IS 'Easter Sunday of a year (two-digit years 81 to 99 are 19xx, else 20xx) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION striptime (ts TIMESTAMP)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!striptime' ENGINE UDR;
GRANT EXECUTE ON FUNCTION striptime TO PUBLIC;
COMMENT ON FUNCTION striptime IS 'the same date at midnight [vexal 1.1.0]';
CREATE OR ALTER FUNCTION stripdate (ts TIMESTAMP)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!stripdate' ENGINE UDR;
GRANT EXECUTE ON FUNCTION stripdate TO PUBLIC;
COMMENT ON FUNCTION stripdate IS 'the same time of day on 31 December 1899 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION datetodouble (ts TIMESTAMP)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!datetodouble' ENGINE UDR;
GRANT EXECUTE ON FUNCTION datetodouble TO PUBLIC;
COMMENT ON FUNCTION datetodouble IS 'day number (0 = 17 November 1858) plus the fraction of the day [vexal 1.1.0]';
CREATE OR ALTER FUNCTION timetodouble (ts TIMESTAMP)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!timetodouble' ENGINE UDR;
GRANT EXECUTE ON FUNCTION timetodouble TO PUBLIC;
COMMENT ON FUNCTION timetodouble IS 'the time of day as a fraction of the day [vexal 1.1.0]';
CREATE OR ALTER FUNCTION doubletodate (days DOUBLE PRECISION)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!doubletodate' ENGINE UDR;
GRANT EXECUTE ON FUNCTION doubletodate TO PUBLIC;
COMMENT ON FUNCTION doubletodate IS 'the timestamp of a day-count double [vexal 1.1.0]';
CREATE OR ALTER FUNCTION doubletotime (days DOUBLE PRECISION)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!doubletotime' ENGINE UDR;
GRANT EXECUTE ON FUNCTION doubletotime TO PUBLIC;
COMMENT ON FUNCTION doubletotime IS 'the time of day of a day-count double, on 17 November 1858 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION addsecond (ts TIMESTAMP, n INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!addsecond' ENGINE UDR;
GRANT EXECUTE ON FUNCTION addsecond TO PUBLIC;
COMMENT ON FUNCTION addsecond IS 'the timestamp shifted by n seconds [vexal 1.1.0]';
CREATE OR ALTER FUNCTION addminute (ts TIMESTAMP, n INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!addminute' ENGINE UDR;
GRANT EXECUTE ON FUNCTION addminute TO PUBLIC;
COMMENT ON FUNCTION addminute IS 'the timestamp shifted by n minutes [vexal 1.1.0]';
CREATE OR ALTER FUNCTION addhour (ts TIMESTAMP, n INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!addhour' ENGINE UDR;
GRANT EXECUTE ON FUNCTION addhour TO PUBLIC;
COMMENT ON FUNCTION addhour IS 'the timestamp shifted by n hours [vexal 1.1.0]';
CREATE OR ALTER FUNCTION addday (ts TIMESTAMP, n INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!addday' ENGINE UDR;
GRANT EXECUTE ON FUNCTION addday TO PUBLIC;
COMMENT ON FUNCTION addday IS 'the timestamp shifted by n days [vexal 1.1.0]';
CREATE OR ALTER FUNCTION addweek (ts TIMESTAMP, n INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!addweek' ENGINE UDR;
GRANT EXECUTE ON FUNCTION addweek TO PUBLIC;
COMMENT ON FUNCTION addweek IS 'the timestamp shifted by n weeks [vexal 1.1.0]';
CREATE OR ALTER FUNCTION addmonth (ts TIMESTAMP, n INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!addmonth' ENGINE UDR;
GRANT EXECUTE ON FUNCTION addmonth TO PUBLIC;
COMMENT ON FUNCTION addmonth IS 'the timestamp shifted by n months, the day clamped to the month''s end [vexal 1.1.0]';
CREATE OR ALTER FUNCTION addyear (ts TIMESTAMP, n INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!addyear' ENGINE UDR;
GRANT EXECUTE ON FUNCTION addyear TO PUBLIC;
COMMENT ON FUNCTION addyear IS 'the timestamp shifted by n years, 29 February clamped [vexal 1.1.0]';
CREATE OR ALTER FUNCTION incdate (ts TIMESTAMP, days INTEGER, months INTEGER, years INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!incdate' ENGINE UDR;
GRANT EXECUTE ON FUNCTION incdate TO PUBLIC;
COMMENT ON FUNCTION incdate IS 'the timestamp shifted by months, then years, then days (days, months, years) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION incdatetime (ts TIMESTAMP, days INTEGER, months INTEGER, years INTEGER, hours INTEGER, minutes INTEGER, seconds INTEGER)
  RETURNS TIMESTAMP DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!incdatetime' ENGINE UDR;
GRANT EXECUTE ON FUNCTION incdatetime TO PUBLIC;
COMMENT ON FUNCTION incdatetime IS 'incdate, then hours, minutes and seconds (days, months, years, hours, minutes, seconds) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION seconds2period (seconds INTEGER)
  RETURNS VARCHAR(24) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!seconds2period' ENGINE UDR;
GRANT EXECUTE ON FUNCTION seconds2period TO PUBLIC;
COMMENT ON FUNCTION seconds2period IS 'seconds as a period [-][days:]hh:mm:ss [vexal 1.1.0]';
CREATE OR ALTER FUNCTION period2seconds (period VARCHAR(64) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!period2seconds' ENGINE UDR;
GRANT EXECUTE ON FUNCTION period2seconds TO PUBLIC;
COMMENT ON FUNCTION period2seconds IS 'the seconds of a period text; NULL if it does not read [vexal 1.1.0]';
CREATE OR ALTER FUNCTION addperiod (period1 VARCHAR(64) CHARACTER SET ISO8859_1, period2 VARCHAR(64) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(24) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!addperiod' ENGINE UDR;
GRANT EXECUTE ON FUNCTION addperiod TO PUBLIC;
COMMENT ON FUNCTION addperiod IS 'the sum of two periods [vexal 1.1.0]';
CREATE OR ALTER FUNCTION subperiod (period1 VARCHAR(64) CHARACTER SET ISO8859_1, period2 VARCHAR(64) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(24) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!subperiod' ENGINE UDR;
GRANT EXECUTE ON FUNCTION subperiod TO PUBLIC;
COMMENT ON FUNCTION subperiod IS 'the first period minus the second [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cmonthlonglang (ts TIMESTAMP, lang VARCHAR(16) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(16) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cmonthlonglang' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cmonthlonglang TO PUBLIC;
COMMENT ON FUNCTION cmonthlonglang IS 'the month''s name in a language (''uk''/''us'', ''de'', ''fr'', ''it'', ''es''), else ''???'' [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cmonthshortlang (ts TIMESTAMP, lang VARCHAR(16) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(16) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cmonthshortlang' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cmonthshortlang TO PUBLIC;
COMMENT ON FUNCTION cmonthshortlang IS 'the month''s name in a language, three letters [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cmonthlong (ts TIMESTAMP)
  RETURNS VARCHAR(16) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cmonthlong' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cmonthlong TO PUBLIC;
COMMENT ON FUNCTION cmonthlong IS 'the month''s English name [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cmonthshort (ts TIMESTAMP)
  RETURNS VARCHAR(16) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cmonthshort' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cmonthshort TO PUBLIC;
COMMENT ON FUNCTION cmonthshort IS 'the month''s English name, three letters [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cdowlonglang (ts TIMESTAMP, lang VARCHAR(16) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(16) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cdowlonglang' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cdowlonglang TO PUBLIC;
COMMENT ON FUNCTION cdowlonglang IS 'the weekday''s name in a language, else ''???'' [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cdowshortlang (ts TIMESTAMP, lang VARCHAR(16) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(16) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cdowshortlang' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cdowshortlang TO PUBLIC;
COMMENT ON FUNCTION cdowshortlang IS 'the weekday''s name in a language, three letters [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cdowlong (ts TIMESTAMP)
  RETURNS VARCHAR(16) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cdowlong' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cdowlong TO PUBLIC;
COMMENT ON FUNCTION cdowlong IS 'the weekday''s English name [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cdowshort (ts TIMESTAMP)
  RETURNS VARCHAR(16) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cdowshort' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cdowshort TO PUBLIC;
COMMENT ON FUNCTION cdowshort IS 'the weekday''s English name, three letters [vexal 1.1.0]';
CREATE OR ALTER FUNCTION gformatd (format VARCHAR(256) CHARACTER SET ISO8859_1, ts TIMESTAMP)
  RETURNS VARCHAR(640) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!gformatd' ENGINE UDR;
GRANT EXECUTE ON FUNCTION gformatd TO PUBLIC;
COMMENT ON FUNCTION gformatd IS 'the timestamp formatted by d, m, y, h, n, s runs with German names (format first) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION datetostr (ts TIMESTAMP, format VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(255) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!datetostr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION datetostr TO PUBLIC;
COMMENT ON FUNCTION datetostr IS 'the timestamp formatted by strftime (at most 254 bytes, else empty) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION strtotime (clock_text VARCHAR(64) CHARACTER SET ISO8859_1)
  RETURNS TIME DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!strtotime' ENGINE UDR;
GRANT EXECUTE ON FUNCTION strtotime TO PUBLIC;
COMMENT ON FUNCTION strtotime IS 'a TIME of a 12-hour clock text; without a closing ''AM'' it counts as afternoon [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_round (x DOUBLE PRECISION)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_round' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_round TO PUBLIC;
COMMENT ON FUNCTION f_round IS 'nearest whole number, halves away from zero; -2147483648 outside the 32-bit range or NaN [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_truncate (x DOUBLE PRECISION)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_truncate' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_truncate TO PUBLIC;
COMMENT ON FUNCTION f_truncate IS 'whole number toward zero; -2147483648 outside the 32-bit range or NaN [vexal 1.1.0]';
CREATE OR ALTER FUNCTION zahlrunden (x DOUBLE PRECISION, places INTEGER)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!zahlrunden' ENGINE UDR;
GRANT EXECUTE ON FUNCTION zahlrunden TO PUBLIC;
COMMENT ON FUNCTION zahlrunden IS 'rounded to n places, halves away from zero; negative n rounds left of the point [vexal 1.1.0]';
CREATE OR ALTER FUNCTION roundtoeven (x DOUBLE PRECISION, places INTEGER)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!roundtoeven' ENGINE UDR;
GRANT EXECUTE ON FUNCTION roundtoeven TO PUBLIC;
COMMENT ON FUNCTION roundtoeven IS 'rounded to n places, halves to the even neighbour; negative n rounds left of the point [vexal 1.1.0]';
CREATE OR ALTER FUNCTION softround (x DOUBLE PRECISION, places INTEGER)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!softround' ENGINE UDR;
GRANT EXECUTE ON FUNCTION softround TO PUBLIC;
COMMENT ON FUNCTION softround IS 'like zahlrunden, but a value below one unit of the last place comes back unchanged [vexal 1.1.0]';
CREATE OR ALTER FUNCTION roundfloat (x DOUBLE PRECISION, step DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!roundfloat' ENGINE UDR;
GRANT EXECUTE ON FUNCTION roundfloat TO PUBLIC;
COMMENT ON FUNCTION roundfloat IS 'nearest multiple of the step (ties toward +infinity); 0.0 for step 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_frac (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_frac' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_frac TO PUBLIC;
COMMENT ON FUNCTION f_frac IS 'fractional part with the sign of the value [vexal 1.1.0]';
CREATE OR ALTER FUNCTION fixedpoint (x DOUBLE PRECISION, places INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!fixedpoint' ENGINE UDR;
GRANT EXECUTE ON FUNCTION fixedpoint TO PUBLIC;
COMMENT ON FUNCTION fixedpoint IS 'printf %.*f: n decimals, exact ties to even; negative n gives six decimals [vexal 1.1.0]';
CREATE OR ALTER FUNCTION fixedpointlang (x DOUBLE PRECISION, places INTEGER, decimal_sep VARCHAR(16) CHARACTER SET NONE, thousands_sep VARCHAR(16) CHARACTER SET NONE)
  RETURNS VARCHAR(800) CHARACTER SET NONE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!fixedpointlang' ENGINE UDR;
GRANT EXECUTE ON FUNCTION fixedpointlang TO PUBLIC;
COMMENT ON FUNCTION fixedpointlang IS 'rounded like zahlrunden, with the decimal and thousands separators given; '''' beyond 127 characters [vexal 1.1.0]';
CREATE OR ALTER FUNCTION converttodollar (x DOUBLE PRECISION)
  RETURNS VARCHAR(320) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!converttodollar' ENGINE UDR;
GRANT EXECUTE ON FUNCTION converttodollar TO PUBLIC;
COMMENT ON FUNCTION converttodollar IS '''$'' and two decimals, no grouping [vexal 1.1.0]';
CREATE OR ALTER FUNCTION numinwords (x DOUBLE PRECISION, places INTEGER, lang VARCHAR(16) CHARACTER SET NONE)
  RETURNS VARCHAR(320) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!numinwords' ENGINE UDR;
GRANT EXECUTE ON FUNCTION numinwords TO PUBLIC;
COMMENT ON FUNCTION numinwords IS 'digits spelt as words in uk/us, de, fr, it or es, 0 to 10 places cut, not rounded; ??? if it cannot [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_z (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_z' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_z TO PUBLIC;
COMMENT ON FUNCTION r_z IS 'its argument, returned by value (SQL NULL gives 0.0) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_dividezero (a DOUBLE PRECISION, b DOUBLE PRECISION, fallback DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_dividezero' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_dividezero TO PUBLIC;
COMMENT ON FUNCTION r_dividezero IS 'a / b, or the fallback when b is 0, by value (SQL NULL counts as 0) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_bin_and (a INTEGER, b INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_bin_and' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_bin_and TO PUBLIC;
COMMENT ON FUNCTION f_bin_and IS 'bitwise AND [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_bin_or (a INTEGER, b INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_bin_or' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_bin_or TO PUBLIC;
COMMENT ON FUNCTION f_bin_or IS 'bitwise OR [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_bin_xor (a INTEGER, b INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_bin_xor' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_bin_xor TO PUBLIC;
COMMENT ON FUNCTION f_bin_xor IS 'bitwise exclusive OR [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_bin_not (n INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_bin_not' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_bin_not TO PUBLIC;
COMMENT ON FUNCTION f_bin_not IS 'every bit complemented [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_bin_shl (n INTEGER, shift INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_bin_shl' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_bin_shl TO PUBLIC;
COMMENT ON FUNCTION f_bin_shl IS 'shifted left by the count''s low five bits [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_bin_shr (n INTEGER, shift INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_bin_shr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_bin_shr TO PUBLIC;
COMMENT ON FUNCTION f_bin_shr IS 'shifted right by the count''s low five bits, the sign copied in [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_setbit (n INTEGER, bit INTEGER, state INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_setbit' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_setbit TO PUBLIC;
COMMENT ON FUNCTION r_setbit IS 'bit 0 to 31 set (state 1) or cleared (state 0); other bits or states leave the value [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_getbit (n INTEGER, bit INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_getbit' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_getbit TO PUBLIC;
COMMENT ON FUNCTION r_getbit IS 'bit 0 to 31 of the value, 0 or 1; -1 for another bit number [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_sign (x DOUBLE PRECISION)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_sign' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_sign TO PUBLIC;
COMMENT ON FUNCTION f_sign IS '1, -1 or 0 (also for NaN) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION integerabs (n INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!integerabs' ENGINE UDR;
GRANT EXECUTE ON FUNCTION integerabs TO PUBLIC;
COMMENT ON FUNCTION integerabs IS 'absolute value; -2147483648 stays [vexal 1.1.0]';
CREATE OR ALTER FUNCTION doubleabs (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!doubleabs' ENGINE UDR;
GRANT EXECUTE ON FUNCTION doubleabs TO PUBLIC;
COMMENT ON FUNCTION doubleabs IS 'absolute value; -0.0 and NaN stay [vexal 1.1.0]';
CREATE OR ALTER FUNCTION minnum (a DOUBLE PRECISION, b DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!minnum' ENGINE UDR;
GRANT EXECUTE ON FUNCTION minnum TO PUBLIC;
COMMENT ON FUNCTION minnum IS 'the smaller value; the first on a tie, the second if NaN [vexal 1.1.0]';
CREATE OR ALTER FUNCTION maxnum (a DOUBLE PRECISION, b DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!maxnum' ENGINE UDR;
GRANT EXECUTE ON FUNCTION maxnum TO PUBLIC;
COMMENT ON FUNCTION maxnum IS 'the larger value; the first on a tie, the second if NaN [vexal 1.1.0]';
CREATE OR ALTER FUNCTION equalinteger (a INTEGER, b INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!equalinteger' ENGINE UDR;
GRANT EXECUTE ON FUNCTION equalinteger TO PUBLIC;
COMMENT ON FUNCTION equalinteger IS '1 if equal, else 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION equalfloat (a DOUBLE PRECISION, b DOUBLE PRECISION)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!equalfloat' ENGINE UDR;
GRANT EXECUTE ON FUNCTION equalfloat TO PUBLIC;
COMMENT ON FUNCTION equalfloat IS '1 if equal (0.0 equals -0.0, NaN equals nothing), else 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION prozente (a DOUBLE PRECISION, b DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!prozente' ENGINE UDR;
GRANT EXECUTE ON FUNCTION prozente TO PUBLIC;
COMMENT ON FUNCTION prozente IS 'a * b / 100 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION fact (n INTEGER)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!fact' ENGINE UDR;
GRANT EXECUTE ON FUNCTION fact TO PUBLIC;
COMMENT ON FUNCTION fact IS 'n! as a running double product; 0.0 below 0 and above 100 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION evenodd (n INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!evenodd' ENGINE UDR;
GRANT EXECUTE ON FUNCTION evenodd TO PUBLIC;
COMMENT ON FUNCTION evenodd IS '1 if even, 0 if odd [vexal 1.1.0]';
CREATE OR ALTER FUNCTION isdivisibleby (a INTEGER, b INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!isdivisibleby' ENGINE UDR;
GRANT EXECUTE ON FUNCTION isdivisibleby TO PUBLIC;
COMMENT ON FUNCTION isdivisibleby IS '1 if a divides by b without remainder, else 0; 0 for b = 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION modulo (a INTEGER, b INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!modulo' ENGINE UDR;
GRANT EXECUTE ON FUNCTION modulo TO PUBLIC;
COMMENT ON FUNCTION modulo IS 'remainder of a / b with the sign of a; 0 for b = 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_div (a INTEGER, b INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_div' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_div TO PUBLIC;
COMMENT ON FUNCTION r_div IS 'quotient of a / b toward zero; 0 for b = 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_exp (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_exp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_exp TO PUBLIC;
COMMENT ON FUNCTION f_exp IS 'e to the power x [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_power (x DOUBLE PRECISION, y DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_power' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_power TO PUBLIC;
COMMENT ON FUNCTION f_power IS 'x to the power y [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_sqrt (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_sqrt' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_sqrt TO PUBLIC;
COMMENT ON FUNCTION f_sqrt IS 'square root (NaN below 0) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_ln (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_ln' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_ln TO PUBLIC;
COMMENT ON FUNCTION f_ln IS 'natural logarithm [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_log10 (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_log10' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_log10 TO PUBLIC;
COMMENT ON FUNCTION f_log10 IS 'logarithm to base 10 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_log (x DOUBLE PRECISION, base DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_log' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_log TO PUBLIC;
COMMENT ON FUNCTION f_log IS 'logarithm of x to the base given, ln(x) / ln(base) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_floor (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_floor' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_floor TO PUBLIC;
COMMENT ON FUNCTION f_floor IS 'largest whole number not above x [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_ceiling (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f_ceiling' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_ceiling TO PUBLIC;
COMMENT ON FUNCTION f_ceiling IS 'smallest whole number not below x [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sinhyp (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sinhyp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sinhyp TO PUBLIC;
COMMENT ON FUNCTION sinhyp IS 'hyperbolic sine [vexal 1.1.0]';
CREATE OR ALTER FUNCTION coshyp (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!coshyp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION coshyp TO PUBLIC;
COMMENT ON FUNCTION coshyp IS 'hyperbolic cosine [vexal 1.1.0]';
CREATE OR ALTER FUNCTION tanhyp (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!tanhyp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION tanhyp TO PUBLIC;
COMMENT ON FUNCTION tanhyp IS 'hyperbolic tangent [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cothyp (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cothyp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cothyp TO PUBLIC;
COMMENT ON FUNCTION cothyp IS 'hyperbolic cotangent; NULL for 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arsinh (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arsinh' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arsinh TO PUBLIC;
COMMENT ON FUNCTION arsinh IS 'inverse hyperbolic sine [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arcosh (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arcosh' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arcosh TO PUBLIC;
COMMENT ON FUNCTION arcosh IS 'inverse hyperbolic cosine; NULL below 1 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION artanh (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!artanh' ENGINE UDR;
GRANT EXECUTE ON FUNCTION artanh TO PUBLIC;
COMMENT ON FUNCTION artanh IS 'inverse hyperbolic tangent; NULL outside (-1, 1) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arcoth (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arcoth' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arcoth TO PUBLIC;
COMMENT ON FUNCTION arcoth IS 'inverse hyperbolic cotangent; NULL inside [-1, 1] [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sin_rad (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sin_rad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sin_rad TO PUBLIC;
COMMENT ON FUNCTION sin_rad IS 'sine of radians [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cos_rad (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cos_rad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cos_rad TO PUBLIC;
COMMENT ON FUNCTION cos_rad IS 'cosine of radians [vexal 1.1.0]';
CREATE OR ALTER FUNCTION tan_rad (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!tan_rad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION tan_rad TO PUBLIC;
COMMENT ON FUNCTION tan_rad IS 'tangent of radians [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cot_rad (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cot_rad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cot_rad TO PUBLIC;
COMMENT ON FUNCTION cot_rad IS 'cotangent of radians, 1 / tan [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arcsin_rad (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arcsin_rad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arcsin_rad TO PUBLIC;
COMMENT ON FUNCTION arcsin_rad IS 'arcsine in radians; NULL outside [-1, 1] [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arccos_rad (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arccos_rad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arccos_rad TO PUBLIC;
COMMENT ON FUNCTION arccos_rad IS 'arccosine in radians; NULL outside [-1, 1] [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arctan_rad (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arctan_rad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arctan_rad TO PUBLIC;
COMMENT ON FUNCTION arctan_rad IS 'arctangent in radians [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arccot_rad (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arccot_rad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arccot_rad TO PUBLIC;
COMMENT ON FUNCTION arccot_rad IS 'inverse cotangent in radians, pi/2 - atan(x), in (0, pi) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arctan2_rad (y DOUBLE PRECISION, x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arctan2_rad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arctan2_rad TO PUBLIC;
COMMENT ON FUNCTION arctan2_rad IS 'angle of the point (x, y) in radians, y first [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sin_deg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sin_deg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sin_deg TO PUBLIC;
COMMENT ON FUNCTION sin_deg IS 'sine of degrees [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cos_deg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cos_deg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cos_deg TO PUBLIC;
COMMENT ON FUNCTION cos_deg IS 'cosine of degrees [vexal 1.1.0]';
CREATE OR ALTER FUNCTION tan_deg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!tan_deg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION tan_deg TO PUBLIC;
COMMENT ON FUNCTION tan_deg IS 'tangent of degrees [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cot_deg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cot_deg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cot_deg TO PUBLIC;
COMMENT ON FUNCTION cot_deg IS 'cotangent of degrees, 1 / tan [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arcsin_deg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arcsin_deg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arcsin_deg TO PUBLIC;
COMMENT ON FUNCTION arcsin_deg IS 'arcsine in degrees; NULL outside [-1, 1] [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arccos_deg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arccos_deg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arccos_deg TO PUBLIC;
COMMENT ON FUNCTION arccos_deg IS 'arccosine in degrees; NULL outside [-1, 1] [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arctan_deg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arctan_deg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arctan_deg TO PUBLIC;
COMMENT ON FUNCTION arctan_deg IS 'arctangent in degrees [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arccot_deg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arccot_deg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arccot_deg TO PUBLIC;
COMMENT ON FUNCTION arccot_deg IS 'inverse cotangent in degrees, in (0, 180) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f_rand ()
  RETURNS DOUBLE PRECISION
  EXTERNAL NAME 'vexal_udr!f_rand' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f_rand TO PUBLIC;
COMMENT ON FUNCTION f_rand IS 'pseudo-random double in [0, 1] [vexal 1.1.0]';
CREATE OR ALTER FUNCTION doublerandom (low INTEGER, high INTEGER)
  RETURNS DOUBLE PRECISION
  EXTERNAL NAME 'vexal_udr!doublerandom' ENGINE UDR;
GRANT EXECUTE ON FUNCTION doublerandom TO PUBLIC;
COMMENT ON FUNCTION doublerandom IS 'pseudo-random double in [low, high + 1) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION getrandom (bound INTEGER)
  RETURNS INTEGER
  EXTERNAL NAME 'vexal_udr!getrandom' ENGINE UDR;
GRANT EXECUTE ON FUNCTION getrandom TO PUBLIC;
COMMENT ON FUNCTION getrandom IS 'pseudo-random whole number in [0, bound] [vexal 1.1.0]';
CREATE OR ALTER FUNCTION intrandom (low INTEGER, high INTEGER)
  RETURNS INTEGER
  EXTERNAL NAME 'vexal_udr!intrandom' ENGINE UDR;
GRANT EXECUTE ON FUNCTION intrandom TO PUBLIC;
COMMENT ON FUNCTION intrandom IS 'pseudo-random whole number in [low, high] [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_upper (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!upper' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_upper TO PUBLIC;
COMMENT ON FUNCTION vx_upper IS 'upper case through the Latin-1 table (a-z and accented letters; not sharp s, y diaeresis) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_lower (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!lower' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_lower TO PUBLIC;
COMMENT ON FUNCTION vx_lower IS 'lower case through the Latin-1 table [vexal 1.1.0]';
CREATE OR ALTER FUNCTION propercase (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!propercase' ENGINE UDR;
GRANT EXECUTE ON FUNCTION propercase TO PUBLIC;
COMMENT ON FUNCTION propercase IS 'each word capitalised, the rest of it lower case; apostrophes and hyphens start words [vexal 1.1.0]';
CREATE OR ALTER FUNCTION keyup (text VARCHAR(32765) CHARACTER SET ISO8859_1, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!keyup' ENGINE UDR;
GRANT EXECUTE ON FUNCTION keyup TO PUBLIC;
COMMENT ON FUNCTION keyup IS 'key of at most n capitals and digits, accented letters spelled out [vexal 1.1.0]';
CREATE OR ALTER FUNCTION collatebr (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!collatebr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION collatebr TO PUBLIC;
COMMENT ON FUNCTION collatebr IS 'accented letters folded to bare capitals, all else unchanged [vexal 1.1.0]';
CREATE OR ALTER FUNCTION padleft (text VARCHAR(32765) CHARACTER SET ISO8859_1, padding VARCHAR(255) CHARACTER SET ISO8859_1, len INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!padleft' ENGINE UDR;
GRANT EXECUTE ON FUNCTION padleft TO PUBLIC;
COMMENT ON FUNCTION padleft IS 'padded on the left to a length (text, padding, length) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_padleft (text VARCHAR(32765) CHARACTER SET ISO8859_1, len INTEGER, padding VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_padleft' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_padleft TO PUBLIC;
COMMENT ON FUNCTION r_padleft IS 'padleft with the arguments (text, length, padding) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION padright (text VARCHAR(32765) CHARACTER SET ISO8859_1, padding VARCHAR(255) CHARACTER SET ISO8859_1, len INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!padright' ENGINE UDR;
GRANT EXECUTE ON FUNCTION padright TO PUBLIC;
COMMENT ON FUNCTION padright IS 'padded on the right to a length (text, padding, length) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_padright (text VARCHAR(32765) CHARACTER SET ISO8859_1, len INTEGER, padding VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_padright' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_padright TO PUBLIC;
COMMENT ON FUNCTION r_padright IS 'padright with the arguments (text, length, padding) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION padcenter (text VARCHAR(32765) CHARACTER SET ISO8859_1, padding VARCHAR(255) CHARACTER SET ISO8859_1, len INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!padcenter' ENGINE UDR;
GRANT EXECUTE ON FUNCTION padcenter TO PUBLIC;
COMMENT ON FUNCTION padcenter IS 'centred by padding on both sides, the odd one on the left [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ltrim (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ltrim' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ltrim TO PUBLIC;
COMMENT ON FUNCTION ltrim IS 'leading whitespace removed [vexal 1.1.0]';
CREATE OR ALTER FUNCTION rtrim (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!rtrim' ENGINE UDR;
GRANT EXECUTE ON FUNCTION rtrim TO PUBLIC;
COMMENT ON FUNCTION rtrim IS 'trailing whitespace removed [vexal 1.1.0]';
CREATE OR ALTER FUNCTION lrtrim (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!lrtrim' ENGINE UDR;
GRANT EXECUTE ON FUNCTION lrtrim TO PUBLIC;
COMMENT ON FUNCTION lrtrim IS 'leading and trailing whitespace removed [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_left (text VARCHAR(32765) CHARACTER SET ISO8859_1, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!left' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_left TO PUBLIC;
COMMENT ON FUNCTION vx_left IS 'the first n characters [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_right (text VARCHAR(32765) CHARACTER SET ISO8859_1, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!right' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_right TO PUBLIC;
COMMENT ON FUNCTION vx_right IS 'the last n characters [vexal 1.1.0]';
CREATE OR ALTER FUNCTION mid (text VARCHAR(32765) CHARACTER SET ISO8859_1, pos INTEGER, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!mid' ENGINE UDR;
GRANT EXECUTE ON FUNCTION mid TO PUBLIC;
COMMENT ON FUNCTION mid IS 'at most n characters from a position counted from 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION mid1 (text VARCHAR(32765) CHARACTER SET ISO8859_1, pos INTEGER, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!mid1' ENGINE UDR;
GRANT EXECUTE ON FUNCTION mid1 TO PUBLIC;
COMMENT ON FUNCTION mid1 IS 'at most n characters from a position counted from 1 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION strcopy (text VARCHAR(32765) CHARACTER SET ISO8859_1, pos INTEGER, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!strcopy' ENGINE UDR;
GRANT EXECUTE ON FUNCTION strcopy TO PUBLIC;
COMMENT ON FUNCTION strcopy IS 'at most n characters from a position counted from 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION strrm (text VARCHAR(32765) CHARACTER SET ISO8859_1, pos INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!strrm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION strrm TO PUBLIC;
COMMENT ON FUNCTION strrm IS 'the character at a position (from 0) removed; NULL for the empty text [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_reverse (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!reverse' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_reverse TO PUBLIC;
COMMENT ON FUNCTION vx_reverse IS 'the characters in reverse order [vexal 1.1.0]';
CREATE OR ALTER FUNCTION stringlength (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!stringlength' ENGINE UDR;
GRANT EXECUTE ON FUNCTION stringlength TO PUBLIC;
COMMENT ON FUNCTION stringlength IS 'the number of characters [vexal 1.1.0]';
CREATE OR ALTER FUNCTION substr (text VARCHAR(32765) CHARACTER SET ISO8859_1, pattern VARCHAR(1024) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!substr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION substr TO PUBLIC;
COMMENT ON FUNCTION substr IS 'position (from 0) of a pattern in a text (text, pattern), -1 if absent [vexal 1.1.0]';
CREATE OR ALTER FUNCTION substrnull (text VARCHAR(32765) CHARACTER SET ISO8859_1, pattern VARCHAR(1024) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!substrnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION substrnull TO PUBLIC;
COMMENT ON FUNCTION substrnull IS 'substr, NULL where the pattern does not occur [vexal 1.1.0]';
CREATE OR ALTER FUNCTION strsub (pattern VARCHAR(1024) CHARACTER SET ISO8859_1, text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!strsub' ENGINE UDR;
GRANT EXECUTE ON FUNCTION strsub TO PUBLIC;
COMMENT ON FUNCTION strsub IS 'substr with the arguments (pattern, text) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION strsubnull (pattern VARCHAR(1024) CHARACTER SET ISO8859_1, text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!strsubnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION strsubnull TO PUBLIC;
COMMENT ON FUNCTION strsubnull IS 'strsub, NULL where the pattern does not occur [vexal 1.1.0]';
CREATE OR ALTER FUNCTION strpos (pattern VARCHAR(1024) CHARACTER SET ISO8859_1, text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!strpos' ENGINE UDR;
GRANT EXECUTE ON FUNCTION strpos TO PUBLIC;
COMMENT ON FUNCTION strpos IS 'position (from 1) of a pattern in a text (pattern, text), 0 if absent [vexal 1.1.0]';
CREATE OR ALTER FUNCTION stringcount (text VARCHAR(32765) CHARACTER SET ISO8859_1, pattern VARCHAR(1024) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!stringcount' ENGINE UDR;
GRANT EXECUTE ON FUNCTION stringcount TO PUBLIC;
COMMENT ON FUNCTION stringcount IS 'occurrences without overlap (text, pattern); NULL if either is empty [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_stringcount (pattern VARCHAR(1024) CHARACTER SET ISO8859_1, text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_stringcount' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_stringcount TO PUBLIC;
COMMENT ON FUNCTION r_stringcount IS 'stringcount with the arguments (pattern, text) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION equalstring (text1 VARCHAR(32765) CHARACTER SET ISO8859_1, text2 VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!equalstring' ENGINE UDR;
GRANT EXECUTE ON FUNCTION equalstring TO PUBLIC;
COMMENT ON FUNCTION equalstring IS '1 if both texts have the same bytes, else 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_strcmp (text1 VARCHAR(32765) CHARACTER SET ISO8859_1, text2 VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_strcmp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_strcmp TO PUBLIC;
COMMENT ON FUNCTION r_strcmp IS '-1, 0 or 1 as the first text sorts before, equal to or after the second [vexal 1.1.0]';
CREATE OR ALTER FUNCTION stringlistitem (items VARCHAR(32765) CHARACTER SET ISO8859_1, item_key VARCHAR(1024) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!stringlistitem' ENGINE UDR;
GRANT EXECUTE ON FUNCTION stringlistitem TO PUBLIC;
COMMENT ON FUNCTION stringlistitem IS 'the item key=value of a list of double-quoted items, NULL if absent [vexal 1.1.0]';
CREATE OR ALTER FUNCTION wordcount (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!wordcount' ENGINE UDR;
GRANT EXECUTE ON FUNCTION wordcount TO PUBLIC;
COMMENT ON FUNCTION wordcount IS 'number of words between whitespace [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_wordcount (text VARCHAR(32765) CHARACTER SET ISO8859_1, delimiters VARCHAR(255) CHARACTER SET ISO8859_1, mode INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_wordcount' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_wordcount TO PUBLIC;
COMMENT ON FUNCTION r_wordcount IS 'words between delimiters (mode 0), or fields that each delimiter ends (other modes) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION wordnum (text VARCHAR(32765) CHARACTER SET ISO8859_1, n INTEGER, delimiters VARCHAR(255) CHARACTER SET ISO8859_1, mode INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!wordnum' ENGINE UDR;
GRANT EXECUTE ON FUNCTION wordnum TO PUBLIC;
COMMENT ON FUNCTION wordnum IS 'word (mode 0) or field (other modes) number n from 1; empty if none [vexal 1.1.0]';
CREATE OR ALTER FUNCTION findword (text VARCHAR(32765) CHARACTER SET ISO8859_1, pos INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!findword' ENGINE UDR;
GRANT EXECUTE ON FUNCTION findword TO PUBLIC;
COMMENT ON FUNCTION findword IS 'the word at or after a position (from 0), words split at blanks [vexal 1.1.0]';
CREATE OR ALTER FUNCTION findnthword (text VARCHAR(32765) CHARACTER SET ISO8859_1, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!findnthword' ENGINE UDR;
GRANT EXECUTE ON FUNCTION findnthword TO PUBLIC;
COMMENT ON FUNCTION findnthword IS 'word number n counted from 0, split at blanks; NULL if none [vexal 1.1.0]';
CREATE OR ALTER FUNCTION findwordindex (text VARCHAR(32765) CHARACTER SET ISO8859_1, pos INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!findwordindex' ENGINE UDR;
GRANT EXECUTE ON FUNCTION findwordindex TO PUBLIC;
COMMENT ON FUNCTION findwordindex IS 'position (from 0) of the next word start at or after a position, -1 if none [vexal 1.1.0]';
CREATE OR ALTER FUNCTION findwordindexnull (text VARCHAR(32765) CHARACTER SET ISO8859_1, pos INTEGER)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!findwordindexnull' ENGINE UDR;
GRANT EXECUTE ON FUNCTION findwordindexnull TO PUBLIC;
COMMENT ON FUNCTION findwordindexnull IS 'findwordindex, NULL where it gives -1 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION linewrap (text VARCHAR(32765) CHARACTER SET ISO8859_1, pos INTEGER, width INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!linewrap' ENGINE UDR;
GRANT EXECUTE ON FUNCTION linewrap TO PUBLIC;
COMMENT ON FUNCTION linewrap IS 'the next line of at most a width from a position, broken after whitespace where possible [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_replace (text VARCHAR(32765) CHARACTER SET ISO8859_1, search VARCHAR(1024) CHARACTER SET ISO8859_1, replacement VARCHAR(4096) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!replace' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_replace TO PUBLIC;
COMMENT ON FUNCTION vx_replace IS 'every occurrence replaced; an empty search changes nothing [vexal 1.1.0]';
CREATE OR ALTER FUNCTION replacestring (text VARCHAR(32765) CHARACTER SET ISO8859_1, search VARCHAR(1024) CHARACTER SET ISO8859_1, replacement VARCHAR(4096) CHARACTER SET ISO8859_1, every INTEGER, ignore_case INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!replacestring' ENGINE UDR;
GRANT EXECUTE ON FUNCTION replacestring TO PUBLIC;
COMMENT ON FUNCTION replacestring IS 'replacement with flags: all occurrences, ignore case (through the Latin-1 table) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION convertsymbols (text VARCHAR(32765) CHARACTER SET ISO8859_1, from_chars VARCHAR(255) CHARACTER SET ISO8859_1, to_chars VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!convertsymbols' ENGINE UDR;
GRANT EXECUTE ON FUNCTION convertsymbols TO PUBLIC;
COMMENT ON FUNCTION convertsymbols IS 'each character of from replaced by the one at its place in to; NULL if from is longer [vexal 1.1.0]';
CREATE OR ALTER FUNCTION stripstring (text VARCHAR(32765) CHARACTER SET ISO8859_1, chars VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!stripstring' ENGINE UDR;
GRANT EXECUTE ON FUNCTION stripstring TO PUBLIC;
COMMENT ON FUNCTION stripstring IS 'the characters not in a set [vexal 1.1.0]';
CREATE OR ALTER FUNCTION stripstringhold (text VARCHAR(32765) CHARACTER SET ISO8859_1, chars VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!stripstringhold' ENGINE UDR;
GRANT EXECUTE ON FUNCTION stripstringhold TO PUBLIC;
COMMENT ON FUNCTION stripstringhold IS 'only the characters in a set [vexal 1.1.0]';
CREATE OR ALTER FUNCTION digits (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!digits' ENGINE UDR;
GRANT EXECUTE ON FUNCTION digits TO PUBLIC;
COMMENT ON FUNCTION digits IS 'only the digits 0 to 9 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION telefonnr (text VARCHAR(32765) CHARACTER SET ISO8859_1, masked INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!telefonnr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION telefonnr TO PUBLIC;
COMMENT ON FUNCTION telefonnr IS 'digits and a leading plus, the last n of them masked by asterisks [vexal 1.1.0]';
CREATE OR ALTER FUNCTION excelstring (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!excelstring' ENGINE UDR;
GRANT EXECUTE ON FUNCTION excelstring TO PUBLIC;
COMMENT ON FUNCTION excelstring IS 'a CSV field: double quotes doubled, carriage returns dropped, enclosed in quotes [vexal 1.1.0]';
CREATE OR ALTER FUNCTION euroval (amount DOUBLE PRECISION)
  RETURNS VARCHAR(320) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!euroval' ENGINE UDR;
GRANT EXECUTE ON FUNCTION euroval TO PUBLIC;
COMMENT ON FUNCTION euroval IS 'an amount with two decimals and EUR [vexal 1.1.0]';
CREATE OR ALTER FUNCTION dollarval (amount DOUBLE PRECISION)
  RETURNS VARCHAR(320) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!dollarval' ENGINE UDR;
GRANT EXECUTE ON FUNCTION dollarval TO PUBLIC;
COMMENT ON FUNCTION dollarval IS 'an amount with a dollar sign and two decimals [vexal 1.1.0]';
CREATE OR ALTER FUNCTION soundex (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(5) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!soundex' ENGINE UDR;
GRANT EXECUTE ON FUNCTION soundex TO PUBLIC;
COMMENT ON FUNCTION soundex IS 'Soundex code: first letter and four digits [vexal 1.1.0]';
CREATE OR ALTER FUNCTION gsoundex (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!gsoundex' ENGINE UDR;
GRANT EXECUTE ON FUNCTION gsoundex TO PUBLIC;
COMMENT ON FUNCTION gsoundex IS 'phonetic code for German names [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_c (arg VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_c' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_c TO PUBLIC;
COMMENT ON FUNCTION r_c IS 'its argument, handed back as it came (declarable for any type) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_character (code INTEGER)
  RETURNS VARCHAR(1) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!character' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_character TO PUBLIC;
COMMENT ON FUNCTION vx_character IS 'the character of a code, modulo 256; empty for 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ord (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS SMALLINT DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ord' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ord TO PUBLIC;
COMMENT ON FUNCTION ord IS 'the code 0 to 255 of the first character, 0 for the empty text [vexal 1.1.0]';
CREATE OR ALTER FUNCTION successor (text VARCHAR(32765) CHARACTER SET ISO8859_1, step INTEGER)
  RETURNS VARCHAR(1) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!successor' ENGINE UDR;
GRANT EXECUTE ON FUNCTION successor TO PUBLIC;
COMMENT ON FUNCTION successor IS 'the character a step after the first one, modulo 256 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION predecessor (text VARCHAR(32765) CHARACTER SET ISO8859_1, step INTEGER)
  RETURNS VARCHAR(1) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!predecessor' ENGINE UDR;
GRANT EXECUTE ON FUNCTION predecessor TO PUBLIC;
COMMENT ON FUNCTION predecessor IS 'the character a step before the first one, modulo 256 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION strofchar (text VARCHAR(32765) CHARACTER SET ISO8859_1, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!strofchar' ENGINE UDR;
GRANT EXECUTE ON FUNCTION strofchar TO PUBLIC;
COMMENT ON FUNCTION strofchar IS 'the first character repeated n times [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_space (n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!space' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_space TO PUBLIC;
COMMENT ON FUNCTION vx_space IS 'n blanks [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sqm ()
  RETURNS VARCHAR(1) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sqm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sqm TO PUBLIC;
COMMENT ON FUNCTION sqm IS 'the apostrophe [vexal 1.1.0]';
CREATE OR ALTER FUNCTION dqm ()
  RETURNS VARCHAR(1) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!dqm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION dqm TO PUBLIC;
COMMENT ON FUNCTION dqm IS 'the double quote [vexal 1.1.0]';
CREATE OR ALTER FUNCTION nbsp ()
  RETURNS VARCHAR(1) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!nbsp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION nbsp TO PUBLIC;
COMMENT ON FUNCTION nbsp IS 'the no-break space (Latin-1 0xA0) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION tab ()
  RETURNS VARCHAR(1) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!tab' ENGINE UDR;
GRANT EXECUTE ON FUNCTION tab TO PUBLIC;
COMMENT ON FUNCTION tab IS 'the horizontal tab [vexal 1.1.0]';
CREATE OR ALTER FUNCTION lf ()
  RETURNS VARCHAR(1) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!lf' ENGINE UDR;
GRANT EXECUTE ON FUNCTION lf TO PUBLIC;
COMMENT ON FUNCTION lf IS 'the line feed [vexal 1.1.0]';
CREATE OR ALTER FUNCTION crlf ()
  RETURNS VARCHAR(2) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!crlf' ENGINE UDR;
GRANT EXECUTE ON FUNCTION crlf TO PUBLIC;
COMMENT ON FUNCTION crlf IS 'carriage return and line feed [vexal 1.1.0]';
CREATE OR ALTER FUNCTION version ()
  RETURNS VARCHAR(14) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!version' ENGINE UDR;
GRANT EXECUTE ON FUNCTION version TO PUBLIC;
COMMENT ON FUNCTION version IS 'the version text of the library [vexal 1.1.0]';
CREATE OR ALTER FUNCTION aif (left_text VARCHAR(19657) CHARACTER SET ISO8859_1, operator VARCHAR(16) CHARACTER SET ISO8859_1, right_text VARCHAR(19657) CHARACTER SET ISO8859_1, then_text VARCHAR(19657) CHARACTER SET ISO8859_1, else_text VARCHAR(19657) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(19657) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!aif' ENGINE UDR;
GRANT EXECUTE ON FUNCTION aif TO PUBLIC;
COMMENT ON FUNCTION aif IS 'then or else by comparing two texts as strings (=, <>, <, >, <=, >=) or as numbers (n=, n<, ...) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobsegmentcount (b BLOB)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobsegmentcount' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobsegmentcount TO PUBLIC;
COMMENT ON FUNCTION blobsegmentcount IS 'number of segments, as the blob''s record states it; NULL if that is negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobmaxsegmentlength (b BLOB)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobmaxsegmentlength' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobmaxsegmentlength TO PUBLIC;
COMMENT ON FUNCTION blobmaxsegmentlength IS 'length of the longest segment, as the record states it; NULL if that is negative [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobsize (b BLOB)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobsize' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobsize TO PUBLIC;
COMMENT ON FUNCTION blobsize IS 'length in bytes as the record states it: NULL if that is negative (from 2 GiB; past 4 GiB the record''s 32-bit figure wraps) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobcat (b1 BLOB, b2 BLOB)
  RETURNS BLOB DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobcat' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobcat TO PUBLIC;
COMMENT ON FUNCTION blobcat IS 'a blob of a, CR LF and b (a missing blob is skipped) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobcatstr (b BLOB, text VARCHAR(32765) CHARACTER SET NONE)
  RETURNS BLOB DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobcatstr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobcatstr TO PUBLIC;
COMMENT ON FUNCTION blobcatstr IS 'a blob of a, CR LF and the string less its trailing white space [vexal 1.1.0]';
CREATE OR ALTER FUNCTION strblob (text VARCHAR(32765) CHARACTER SET NONE)
  RETURNS BLOB DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!strblob' ENGINE UDR;
GRANT EXECUTE ON FUNCTION strblob TO PUBLIC;
COMMENT ON FUNCTION strblob IS 'a blob of the string less its trailing white space, as one segment [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobaspchar (b BLOB)
  RETURNS VARCHAR(32765) CHARACTER SET NONE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobaspchar' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobaspchar TO PUBLIC;
COMMENT ON FUNCTION blobaspchar IS 'the blob''s text: trailing white space dropped, up to 32767 bytes [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobwordcount (b BLOB)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobwordcount' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobwordcount TO PUBLIC;
COMMENT ON FUNCTION blobwordcount IS 'words separated by space, TAB and LF; NULL past 2147483647 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION bloblinecount (b BLOB)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!bloblinecount' ENGINE UDR;
GRANT EXECUTE ON FUNCTION bloblinecount TO PUBLIC;
COMMENT ON FUNCTION bloblinecount IS 'lines of the text (LF ends a line); NULL past 2147483647 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobsubstr (b BLOB, pattern VARCHAR(1024) CHARACTER SET NONE)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobsubstr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobsubstr TO PUBLIC;
COMMENT ON FUNCTION blobsubstr IS 'zero-based byte offset of the pattern in the text, -1 if absent, NULL past 2147483647 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobcompare (b1 BLOB, b2 BLOB)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobcompare' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobcompare TO PUBLIC;
COMMENT ON FUNCTION blobcompare IS '1 if the two texts are equal byte for byte, else 0 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobline (b BLOB, line_no INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET NONE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobline' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobline TO PUBLIC;
COMMENT ON FUNCTION blobline IS 'line n of the text, from 1, without its CR LF [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobmid (b BLOB, pos INTEGER, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET NONE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobmid' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobmid TO PUBLIC;
COMMENT ON FUNCTION blobmid IS 'length bytes from a zero-based start [vexal 1.1.0]';
CREATE OR ALTER FUNCTION r_blobmid (b BLOB, pos INTEGER, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET NONE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!r_blobmid' ENGINE UDR;
GRANT EXECUTE ON FUNCTION r_blobmid TO PUBLIC;
COMMENT ON FUNCTION r_blobmid IS 'length bytes from a start counted from 1 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobleft (b BLOB, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET NONE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobleft' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobleft TO PUBLIC;
COMMENT ON FUNCTION blobleft IS 'the first n bytes [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobright (b BLOB, n INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET NONE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobright' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobright TO PUBLIC;
COMMENT ON FUNCTION blobright IS 'the last n bytes of the blob as stored [vexal 1.1.0]';
CREATE OR ALTER FUNCTION blobreplacestring (b BLOB, search VARCHAR(1024) CHARACTER SET NONE, replacement VARCHAR(4096) CHARACTER SET NONE, every INTEGER, ignore_case INTEGER)
  RETURNS BLOB DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!blobreplacestring' ENGINE UDR;
GRANT EXECUTE ON FUNCTION blobreplacestring TO PUBLIC;
COMMENT ON FUNCTION blobreplacestring IS 'the text with search replaced (all: every one; ignore case: Latin-1), less trailing white space [vexal 1.1.0]';
CREATE OR ALTER FUNCTION excelblob (b BLOB)
  RETURNS VARCHAR(32760) CHARACTER SET NONE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!excelblob' ENGINE UDR;
GRANT EXECUTE ON FUNCTION excelblob TO PUBLIC;
COMMENT ON FUNCTION excelblob IS 'the text as one double-quoted spreadsheet field: CR dropped, quotes doubled [vexal 1.1.0]';
CREATE OR ALTER FUNCTION encryptmd5 (text VARCHAR(32765) CHARACTER SET OCTETS)
  RETURNS VARCHAR(32) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!encryptmd5' ENGINE UDR;
GRANT EXECUTE ON FUNCTION encryptmd5 TO PUBLIC;
COMMENT ON FUNCTION encryptmd5 IS 'MD5 digest of the string''s bytes as 32 lower-case hexadecimal digits [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid4 ()
  RETURNS VARCHAR(36) CHARACTER SET ASCII
  EXTERNAL NAME 'vexal_udr!uuid4' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid4 TO PUBLIC;
COMMENT ON FUNCTION uuid4 IS 'new random (version 4) UUID in the standard form [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid4compr ()
  RETURNS VARCHAR(22) CHARACTER SET ASCII
  EXTERNAL NAME 'vexal_udr!uuid4compr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid4compr TO PUBLIC;
COMMENT ON FUNCTION uuid4compr IS 'new random (version 4) UUID in the compressed form [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid1mac ()
  RETURNS VARCHAR(36) CHARACTER SET ASCII
  EXTERNAL NAME 'vexal_udr!uuid1mac' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid1mac TO PUBLIC;
COMMENT ON FUNCTION uuid1mac IS 'new time-based (version 1) UUID with eth0''s address (a random node without it) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid1maccompr ()
  RETURNS VARCHAR(22) CHARACTER SET ASCII
  EXTERNAL NAME 'vexal_udr!uuid1maccompr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid1maccompr TO PUBLIC;
COMMENT ON FUNCTION uuid1maccompr IS 'uuid1mac in the compressed form [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid1rand ()
  RETURNS VARCHAR(36) CHARACTER SET ASCII
  EXTERNAL NAME 'vexal_udr!uuid1rand' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid1rand TO PUBLIC;
COMMENT ON FUNCTION uuid1rand IS 'new time-based (version 1) UUID with the random node [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid1randcompr ()
  RETURNS VARCHAR(22) CHARACTER SET ASCII
  EXTERNAL NAME 'vexal_udr!uuid1randcompr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid1randcompr TO PUBLIC;
COMMENT ON FUNCTION uuid1randcompr IS 'uuid1rand in the compressed form [vexal 1.1.0]';
CREATE OR ALTER FUNCTION compressuuid (uuid VARCHAR(255) CHARACTER SET NONE)
  RETURNS VARCHAR(22) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!compressuuid' ENGINE UDR;
GRANT EXECUTE ON FUNCTION compressuuid TO PUBLIC;
COMMENT ON FUNCTION compressuuid IS 'the compressed form of a standard UUID, or ''Input no RFC4122 UUID'' [vexal 1.1.0]';
CREATE OR ALTER FUNCTION expanduuidcompr (uuid VARCHAR(255) CHARACTER SET NONE)
  RETURNS VARCHAR(36) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!expanduuidcompr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION expanduuidcompr TO PUBLIC;
COMMENT ON FUNCTION expanduuidcompr IS 'the standard form of a compressed UUID, or ''Input no compressed UUID'' [vexal 1.1.0]';
CREATE OR ALTER FUNCTION check_uuid (uuid VARCHAR(255) CHARACTER SET NONE)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!check_uuid' ENGINE UDR;
GRANT EXECUTE ON FUNCTION check_uuid TO PUBLIC;
COMMENT ON FUNCTION check_uuid IS '1 for a UUID in the standard form, else 0 (also for NULL) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION check_uuidcompr (uuid VARCHAR(255) CHARACTER SET NONE)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!check_uuidcompr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION check_uuidcompr TO PUBLIC;
COMMENT ON FUNCTION check_uuidcompr IS '1 for a UUID in the compressed form, else 0 (also for NULL) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuidversion (uuid VARCHAR(255) CHARACTER SET NONE)
  RETURNS VARCHAR(3) CHARACTER SET NONE DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!uuidversion' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuidversion TO PUBLIC;
COMMENT ON FUNCTION uuidversion IS '''V'' and the version digit; ''V1a'' (hardware node) or ''V1b'' (random node) for version 1 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid1macmac (uuid VARCHAR(255) CHARACTER SET NONE)
  RETURNS VARCHAR(17) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!uuid1macmac' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid1macmac TO PUBLIC;
COMMENT ON FUNCTION uuid1macmac IS 'the hardware address in a version 1 UUID; NULL for other versions and random nodes [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid1maccomprmac (uuid VARCHAR(255) CHARACTER SET NONE)
  RETURNS VARCHAR(17) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!uuid1maccomprmac' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid1maccomprmac TO PUBLIC;
COMMENT ON FUNCTION uuid1maccomprmac IS 'uuid1macmac of a compressed UUID [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid1timestamp (uuid VARCHAR(255) CHARACTER SET NONE)
  RETURNS TIMESTAMP
  EXTERNAL NAME 'vexal_udr!uuid1timestamp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid1timestamp TO PUBLIC;
COMMENT ON FUNCTION uuid1timestamp IS 'creation time of a version 1 UUID, local time in whole seconds [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uuid1comprtimestamp (uuid VARCHAR(255) CHARACTER SET NONE)
  RETURNS TIMESTAMP
  EXTERNAL NAME 'vexal_udr!uuid1comprtimestamp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uuid1comprtimestamp TO PUBLIC;
COMMENT ON FUNCTION uuid1comprtimestamp IS 'uuid1timestamp of a compressed UUID [vexal 1.1.0]';
CREATE OR ALTER FUNCTION vx_pi ()
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!pi' ENGINE UDR;
GRANT EXECUTE ON FUNCTION vx_pi TO PUBLIC;
COMMENT ON FUNCTION vx_pi IS 'pi, 3.141592653589793 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION euler ()
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!euler' ENGINE UDR;
GRANT EXECUTE ON FUNCTION euler TO PUBLIC;
COMMENT ON FUNCTION euler IS 'Euler''s number e, 2.718281828459045 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION c ()
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!c' ENGINE UDR;
GRANT EXECUTE ON FUNCTION c TO PUBLIC;
COMMENT ON FUNCTION c IS 'speed of light, 299792458 metres per second [vexal 1.1.0]';
CREATE OR ALTER FUNCTION g ()
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!g' ENGINE UDR;
GRANT EXECUTE ON FUNCTION g TO PUBLIC;
COMMENT ON FUNCTION g IS 'standard gravity, 9.80665 metres per second squared [vexal 1.1.0]';
CREATE OR ALTER FUNCTION k ()
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!k' ENGINE UDR;
GRANT EXECUTE ON FUNCTION k TO PUBLIC;
COMMENT ON FUNCTION k IS 'absolute zero, -273.15 degrees Celsius [vexal 1.1.0]';
CREATE OR ALTER FUNCTION radtodeg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!radtodeg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION radtodeg TO PUBLIC;
COMMENT ON FUNCTION radtodeg IS 'radians to degrees: (x / pi) * 180 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION degtorad (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!degtorad' ENGINE UDR;
GRANT EXECUTE ON FUNCTION degtorad TO PUBLIC;
COMMENT ON FUNCTION degtorad IS 'degrees to radians: (x / 180) * pi [vexal 1.1.0]';
CREATE OR ALTER FUNCTION f2c (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!f2c' ENGINE UDR;
GRANT EXECUTE ON FUNCTION f2c TO PUBLIC;
COMMENT ON FUNCTION f2c IS 'degrees Fahrenheit to degrees Celsius: (x - 32) / 1.8 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION c2f (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!c2f' ENGINE UDR;
GRANT EXECUTE ON FUNCTION c2f TO PUBLIC;
COMMENT ON FUNCTION c2f IS 'degrees Celsius to degrees Fahrenheit: 1.8 * x + 32 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION m2in (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!m2in' ENGINE UDR;
GRANT EXECUTE ON FUNCTION m2in TO PUBLIC;
COMMENT ON FUNCTION m2in IS 'metre to inch: (x / 2.54) * 100 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION in2m (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!in2m' ENGINE UDR;
GRANT EXECUTE ON FUNCTION in2m TO PUBLIC;
COMMENT ON FUNCTION in2m IS 'inch to metre: (2.54 * x) / 100 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION converttobase (n INTEGER, base INTEGER, alphabet VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(33) CHARACTER SET ISO8859_1 DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!converttobase' ENGINE UDR;
GRANT EXECUTE ON FUNCTION converttobase TO PUBLIC;
COMMENT ON FUNCTION converttobase IS 'value in a base with the given digit alphabet, ''-'' before a negative; NULL for a base below 2 or longer than the alphabet [vexal 1.1.0]';
CREATE OR ALTER FUNCTION convertfrombase (text VARCHAR(255) CHARACTER SET ISO8859_1, base INTEGER, alphabet VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!convertfrombase' ENGINE UDR;
GRANT EXECUTE ON FUNCTION convertfrombase TO PUBLIC;
COMMENT ON FUNCTION convertfrombase IS 'text read in a base with the given alphabet; a character not in it counts the alphabet''s length [vexal 1.1.0]';
CREATE OR ALTER FUNCTION convertto33 (n INTEGER)
  RETURNS VARCHAR(8) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!convertto33' ENGINE UDR;
GRANT EXECUTE ON FUNCTION convertto33 TO PUBLIC;
COMMENT ON FUNCTION convertto33 IS 'value in base 33, digits 1-9 and A-Z without O [vexal 1.1.0]';
CREATE OR ALTER FUNCTION convertfrom33 (text VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!convertfrom33' ENGINE UDR;
GRANT EXECUTE ON FUNCTION convertfrom33 TO PUBLIC;
COMMENT ON FUNCTION convertfrom33 IS 'base-33 text read back [vexal 1.1.0]';
CREATE OR ALTER FUNCTION hextoint (hex VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!hextoint' ENGINE UDR;
GRANT EXECUTE ON FUNCTION hextoint TO PUBLIC;
COMMENT ON FUNCTION hextoint IS 'hexadecimal text as a 32-bit integer, any letter counted (G is 16) [vexal 1.1.0]';
CREATE OR ALTER FUNCTION inttohex (n INTEGER, width INTEGER)
  RETURNS VARCHAR(32765) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!inttohex' ENGINE UDR;
GRANT EXECUTE ON FUNCTION inttohex TO PUBLIC;
COMMENT ON FUNCTION inttohex IS '32-bit pattern in lower-case hexadecimal, zero-padded to the width; a negative width pads on the right [vexal 1.1.0]';
CREATE OR ALTER FUNCTION arabic2roman (n INTEGER)
  RETURNS VARCHAR(211) CHARACTER SET ASCII DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!arabic2roman' ENGINE UDR;
GRANT EXECUTE ON FUNCTION arabic2roman TO PUBLIC;
COMMENT ON FUNCTION arabic2roman IS 'Roman numeral of 1 to 200000 (thousands repeat M); empty for any other value [vexal 1.1.0]';
CREATE OR ALTER FUNCTION roman2arabic (roman VARCHAR(255) CHARACTER SET ISO8859_1)
  RETURNS INTEGER DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!roman2arabic' ENGINE UDR;
GRANT EXECUTE ON FUNCTION roman2arabic TO PUBLIC;
COMMENT ON FUNCTION roman2arabic IS 'value of a Roman numeral in either case; -1 for any other character [vexal 1.1.0]';
CREATE OR ALTER FUNCTION kw2bhp (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!kw2bhp' ENGINE UDR;
GRANT EXECUTE ON FUNCTION kw2bhp TO PUBLIC;
COMMENT ON FUNCTION kw2bhp IS 'kilowatt to brake horsepower: x / 0.745699 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION bhp2kw (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!bhp2kw' ENGINE UDR;
GRANT EXECUTE ON FUNCTION bhp2kw TO PUBLIC;
COMMENT ON FUNCTION bhp2kw IS 'brake horsepower to kilowatt: x * 0.745699 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION kw2ps (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!kw2ps' ENGINE UDR;
GRANT EXECUTE ON FUNCTION kw2ps TO PUBLIC;
COMMENT ON FUNCTION kw2ps IS 'kilowatt to metric horsepower (PS): x / 0.73549875 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ps2kw (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ps2kw' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ps2kw TO PUBLIC;
COMMENT ON FUNCTION ps2kw IS 'metric horsepower (PS) to kilowatt: x * 0.73549875 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION j2cal (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!j2cal' ENGINE UDR;
GRANT EXECUTE ON FUNCTION j2cal TO PUBLIC;
COMMENT ON FUNCTION j2cal IS 'joule to calorie: x / 4.1868 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cal2j (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cal2j' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cal2j TO PUBLIC;
COMMENT ON FUNCTION cal2j IS 'calorie to joule: x * 4.1868 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION pa2torr (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!pa2torr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION pa2torr TO PUBLIC;
COMMENT ON FUNCTION pa2torr IS 'pascal to torr: x / 133.322 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION torr2pa (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!torr2pa' ENGINE UDR;
GRANT EXECUTE ON FUNCTION torr2pa TO PUBLIC;
COMMENT ON FUNCTION torr2pa IS 'torr to pascal: x * 133.322 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION pa2psi (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!pa2psi' ENGINE UDR;
GRANT EXECUTE ON FUNCTION pa2psi TO PUBLIC;
COMMENT ON FUNCTION pa2psi IS 'pascal to pound per square inch: x / 6894.757 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION psi2pa (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!psi2pa' ENGINE UDR;
GRANT EXECUTE ON FUNCTION psi2pa TO PUBLIC;
COMMENT ON FUNCTION psi2pa IS 'pound per square inch to pascal: x * 6894.757 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION pa2bar (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!pa2bar' ENGINE UDR;
GRANT EXECUTE ON FUNCTION pa2bar TO PUBLIC;
COMMENT ON FUNCTION pa2bar IS 'pascal to bar: x / 100000 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION bar2pa (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!bar2pa' ENGINE UDR;
GRANT EXECUTE ON FUNCTION bar2pa TO PUBLIC;
COMMENT ON FUNCTION bar2pa IS 'bar to pascal: x * 100000 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION torr2bar (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!torr2bar' ENGINE UDR;
GRANT EXECUTE ON FUNCTION torr2bar TO PUBLIC;
COMMENT ON FUNCTION torr2bar IS 'torr to bar: x / 750.0638 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION bar2torr (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!bar2torr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION bar2torr TO PUBLIC;
COMMENT ON FUNCTION bar2torr IS 'bar to torr: x * 750.0638 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION g2t (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!g2t' ENGINE UDR;
GRANT EXECUTE ON FUNCTION g2t TO PUBLIC;
COMMENT ON FUNCTION g2t IS 'gram to tonne: x / 1000000 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION t2g (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!t2g' ENGINE UDR;
GRANT EXECUTE ON FUNCTION t2g TO PUBLIC;
COMMENT ON FUNCTION t2g IS 'tonne to gram: x * 1000000 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION kg2lb (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!kg2lb' ENGINE UDR;
GRANT EXECUTE ON FUNCTION kg2lb TO PUBLIC;
COMMENT ON FUNCTION kg2lb IS 'kilogram to pound: x / 0.45359237 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION lb2kg (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!lb2kg' ENGINE UDR;
GRANT EXECUTE ON FUNCTION lb2kg TO PUBLIC;
COMMENT ON FUNCTION lb2kg IS 'pound to kilogram: x * 0.45359237 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION g2oztr (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!g2oztr' ENGINE UDR;
GRANT EXECUTE ON FUNCTION g2oztr TO PUBLIC;
COMMENT ON FUNCTION g2oztr IS 'gram to troy ounce: x / 31.1 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION oztr2g (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!oztr2g' ENGINE UDR;
GRANT EXECUTE ON FUNCTION oztr2g TO PUBLIC;
COMMENT ON FUNCTION oztr2g IS 'troy ounce to gram: x * 31.1 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION g2oz (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!g2oz' ENGINE UDR;
GRANT EXECUTE ON FUNCTION g2oz TO PUBLIC;
COMMENT ON FUNCTION g2oz IS 'gram to ounce: x / 28.3495 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION oz2g (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!oz2g' ENGINE UDR;
GRANT EXECUTE ON FUNCTION oz2g TO PUBLIC;
COMMENT ON FUNCTION oz2g IS 'ounce to gram: x * 28.3495 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION g2ct (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!g2ct' ENGINE UDR;
GRANT EXECUTE ON FUNCTION g2ct TO PUBLIC;
COMMENT ON FUNCTION g2ct IS 'gram to carat: x / 0.2 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ct2g (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ct2g' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ct2g TO PUBLIC;
COMMENT ON FUNCTION ct2g IS 'carat to gram: x * 0.2 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION cbm2rt (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!cbm2rt' ENGINE UDR;
GRANT EXECUTE ON FUNCTION cbm2rt TO PUBLIC;
COMMENT ON FUNCTION cbm2rt IS 'cubic metre to register ton: x / 2.83168 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION rt2cbm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!rt2cbm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION rt2cbm TO PUBLIC;
COMMENT ON FUNCTION rt2cbm IS 'register ton to cubic metre: x * 2.83168 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION l2usgal (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!l2usgal' ENGINE UDR;
GRANT EXECUTE ON FUNCTION l2usgal TO PUBLIC;
COMMENT ON FUNCTION l2usgal IS 'litre to US gallon: x / 3.785411 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION usgal2l (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!usgal2l' ENGINE UDR;
GRANT EXECUTE ON FUNCTION usgal2l TO PUBLIC;
COMMENT ON FUNCTION usgal2l IS 'US gallon to litre: x * 3.785411 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION l2gbgal (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!l2gbgal' ENGINE UDR;
GRANT EXECUTE ON FUNCTION l2gbgal TO PUBLIC;
COMMENT ON FUNCTION l2gbgal IS 'litre to imperial gallon: x / 4.546091 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION gbgal2l (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!gbgal2l' ENGINE UDR;
GRANT EXECUTE ON FUNCTION gbgal2l TO PUBLIC;
COMMENT ON FUNCTION gbgal2l IS 'imperial gallon to litre: x * 4.546091 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION l2usqt (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!l2usqt' ENGINE UDR;
GRANT EXECUTE ON FUNCTION l2usqt TO PUBLIC;
COMMENT ON FUNCTION l2usqt IS 'litre to US quart: x / 0.9463531 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION usqt2l (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!usqt2l' ENGINE UDR;
GRANT EXECUTE ON FUNCTION usqt2l TO PUBLIC;
COMMENT ON FUNCTION usqt2l IS 'US quart to litre: x * 0.9463531 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION l2gbqt (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!l2gbqt' ENGINE UDR;
GRANT EXECUTE ON FUNCTION l2gbqt TO PUBLIC;
COMMENT ON FUNCTION l2gbqt IS 'litre to imperial quart: x / 1.136521 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION gbqt2l (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!gbqt2l' ENGINE UDR;
GRANT EXECUTE ON FUNCTION gbqt2l TO PUBLIC;
COMMENT ON FUNCTION gbqt2l IS 'imperial quart to litre: x * 1.136521 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION l2uspt (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!l2uspt' ENGINE UDR;
GRANT EXECUTE ON FUNCTION l2uspt TO PUBLIC;
COMMENT ON FUNCTION l2uspt IS 'litre to US pint: x / 0.473176 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION uspt2l (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!uspt2l' ENGINE UDR;
GRANT EXECUTE ON FUNCTION uspt2l TO PUBLIC;
COMMENT ON FUNCTION uspt2l IS 'US pint to litre: x * 0.473176 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION l2gbpt (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!l2gbpt' ENGINE UDR;
GRANT EXECUTE ON FUNCTION l2gbpt TO PUBLIC;
COMMENT ON FUNCTION l2gbpt IS 'litre to imperial pint: x / 0.568262 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION gbpt2l (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!gbpt2l' ENGINE UDR;
GRANT EXECUTE ON FUNCTION gbpt2l TO PUBLIC;
COMMENT ON FUNCTION gbpt2l IS 'imperial pint to litre: x * 0.568262 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ml2usfloz (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ml2usfloz' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ml2usfloz TO PUBLIC;
COMMENT ON FUNCTION ml2usfloz IS 'millilitre to US fluid ounce: x / 29.5735 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION usfloz2ml (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!usfloz2ml' ENGINE UDR;
GRANT EXECUTE ON FUNCTION usfloz2ml TO PUBLIC;
COMMENT ON FUNCTION usfloz2ml IS 'US fluid ounce to millilitre: x * 29.5735 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ml2gbfloz (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ml2gbfloz' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ml2gbfloz TO PUBLIC;
COMMENT ON FUNCTION ml2gbfloz IS 'millilitre to imperial fluid ounce: x / 28.4131 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION gbfloz2ml (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!gbfloz2ml' ENGINE UDR;
GRANT EXECUTE ON FUNCTION gbfloz2ml TO PUBLIC;
COMMENT ON FUNCTION gbfloz2ml IS 'imperial fluid ounce to millilitre: x * 28.4131 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION l2bbl (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!l2bbl' ENGINE UDR;
GRANT EXECUTE ON FUNCTION l2bbl TO PUBLIC;
COMMENT ON FUNCTION l2bbl IS 'litre to barrel: x / 158.988 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION bbl2l (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!bbl2l' ENGINE UDR;
GRANT EXECUTE ON FUNCTION bbl2l TO PUBLIC;
COMMENT ON FUNCTION bbl2l IS 'barrel to litre: x * 158.988 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sqm2sqyd (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sqm2sqyd' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sqm2sqyd TO PUBLIC;
COMMENT ON FUNCTION sqm2sqyd IS 'square metre to square yard: x / 0.8361 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sqyd2sqm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sqyd2sqm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sqyd2sqm TO PUBLIC;
COMMENT ON FUNCTION sqyd2sqm IS 'square yard to square metre: x * 0.8361 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sqm2ac (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sqm2ac' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sqm2ac TO PUBLIC;
COMMENT ON FUNCTION sqm2ac IS 'square metre to acre: x / 4046.856 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ac2sqm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ac2sqm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ac2sqm TO PUBLIC;
COMMENT ON FUNCTION ac2sqm IS 'acre to square metre: x * 4046.856 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sqm2sqft (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sqm2sqft' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sqm2sqft TO PUBLIC;
COMMENT ON FUNCTION sqm2sqft IS 'square metre to square foot: x / 0.09290306 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sqft2sqm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sqft2sqm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sqft2sqm TO PUBLIC;
COMMENT ON FUNCTION sqft2sqm IS 'square foot to square metre: x * 0.09290306 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sqm2morgen (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sqm2morgen' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sqm2morgen TO PUBLIC;
COMMENT ON FUNCTION sqm2morgen IS 'square metre to Morgen: x / 2500 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION morgen2sqm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!morgen2sqm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION morgen2sqm TO PUBLIC;
COMMENT ON FUNCTION morgen2sqm IS 'Morgen to square metre: x * 2500 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sqm2ha (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sqm2ha' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sqm2ha TO PUBLIC;
COMMENT ON FUNCTION sqm2ha IS 'square metre to hectare: x / 10000 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ha2sqm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ha2sqm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ha2sqm TO PUBLIC;
COMMENT ON FUNCTION ha2sqm IS 'hectare to square metre: x * 10000 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sqm2ar (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sqm2ar' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sqm2ar TO PUBLIC;
COMMENT ON FUNCTION sqm2ar IS 'square metre to are: x / 100 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ar2sqm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ar2sqm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ar2sqm TO PUBLIC;
COMMENT ON FUNCTION ar2sqm IS 'are to square metre: x * 100 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION mm2p (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!mm2p' ENGINE UDR;
GRANT EXECUTE ON FUNCTION mm2p TO PUBLIC;
COMMENT ON FUNCTION mm2p IS 'millimetre to typographic point: x / 0.376065 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION p2mm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!p2mm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION p2mm TO PUBLIC;
COMMENT ON FUNCTION p2mm IS 'typographic point to millimetre: x * 0.376065 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION m2fm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!m2fm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION m2fm TO PUBLIC;
COMMENT ON FUNCTION m2fm IS 'metre to fathom: x / 1.829 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION fm2m (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!fm2m' ENGINE UDR;
GRANT EXECUTE ON FUNCTION fm2m TO PUBLIC;
COMMENT ON FUNCTION fm2m IS 'fathom to metre: x * 1.829 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION km2sm (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!km2sm' ENGINE UDR;
GRANT EXECUTE ON FUNCTION km2sm TO PUBLIC;
COMMENT ON FUNCTION km2sm IS 'kilometre to sea mile: x / 1.852 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION sm2km (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!sm2km' ENGINE UDR;
GRANT EXECUTE ON FUNCTION sm2km TO PUBLIC;
COMMENT ON FUNCTION sm2km IS 'sea mile to kilometre: x * 1.852 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION km2mile (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!km2mile' ENGINE UDR;
GRANT EXECUTE ON FUNCTION km2mile TO PUBLIC;
COMMENT ON FUNCTION km2mile IS 'kilometre to mile: x / 1.609344 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION mile2km (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!mile2km' ENGINE UDR;
GRANT EXECUTE ON FUNCTION mile2km TO PUBLIC;
COMMENT ON FUNCTION mile2km IS 'mile to kilometre: x * 1.609344 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION m2yd (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!m2yd' ENGINE UDR;
GRANT EXECUTE ON FUNCTION m2yd TO PUBLIC;
COMMENT ON FUNCTION m2yd IS 'metre to yard: x / 0.9144 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION yd2m (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!yd2m' ENGINE UDR;
GRANT EXECUTE ON FUNCTION yd2m TO PUBLIC;
COMMENT ON FUNCTION yd2m IS 'yard to metre: x * 0.9144 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION m2ft (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!m2ft' ENGINE UDR;
GRANT EXECUTE ON FUNCTION m2ft TO PUBLIC;
COMMENT ON FUNCTION m2ft IS 'metre to foot: x / 0.3048 [vexal 1.1.0]';
CREATE OR ALTER FUNCTION ft2m (x DOUBLE PRECISION)
  RETURNS DOUBLE PRECISION DETERMINISTIC
  EXTERNAL NAME 'vexal_udr!ft2m' ENGINE UDR;
GRANT EXECUTE ON FUNCTION ft2m TO PUBLIC;
COMMENT ON FUNCTION ft2m IS 'foot to metre: x * 0.3048 [vexal 1.1.0]';
COMMIT;
