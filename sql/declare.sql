-- Generated from the catalog by tools/gen_catalog; do not edit.
-- Declares every vexal 1.1.0 function, grants EXECUTE on each to PUBLIC and
-- describes each (COMMENT ON), all in one transaction.
--
-- For a database that holds none of these names. Where functions of these names exist already
-- (an earlier vexal's, ib_udf's, fbudf's or any other), it names them, declares nothing and fails:
-- for such a database run upgrade.sql instead, which declares what is missing, brings our
-- own declarations up to date and reports every other function of our names.
--
-- The module must sit in a folder that UdfAccess in firebird.conf allows. To grant the
-- functions to a role instead of everyone, see the README (REVOKE ... FROM PUBLIC).
SET BAIL ON;
SET AUTODDL OFF;

-- Stops here, declaring nothing, where a function of one of these names exists already.
SET HEADING OFF;
SET TERM ^;
EXECUTE BLOCK RETURNS (line VARCHAR(300) CHARACTER SET NONE) AS
  DECLARE n INTEGER;
  DECLARE taken VARCHAR(8000);
BEGIN
  SELECT COUNT(*), LIST(TRIM(rdb$function_name), ', ') FROM rdb$functions
    WHERE rdb$package_name IS NULL AND rdb$function_name IN (
      'VX_SECOND', 'VX_MINUTE', 'VX_HOUR', 'DAYOFMONTH', 'VX_MONTH', 'QUARTER', 'VX_YEAR',
      'DAYOFYEAR', 'R_YEARDAY', 'DAYOFWEEK', 'R_WEEKDAY', 'R_DOW', 'ISLEAPYEAR', 'R_ISLEAPYEAR',
      'DAYSOFMONTH', 'LASTDAY', 'VX_WEEK', 'WEEKOFYEAR', 'YEAROFYEAR', 'WOY', 'DTIME',
      'VX_MILLISECOND', 'AGEINDAYS', 'AGEINDAYSNULL', 'AGEINDAYSTHRESHOLD',
      'AGEINDAYSTHRESHOLDNULL', 'DAYSBETWEEN', 'AGEINWEEKS', 'AGEINWEEKSNULL',
      'AGEINWEEKSTHRESHOLD', 'AGEINWEEKSTHRESHOLDNULL', 'WEEKSBETWEEN', 'AGEINMONTHS',
      'AGEINMONTHSNULL', 'AGEINMONTHSTHRESHOLD', 'AGEINMONTHSTHRESHOLDNULL', 'MONTHSBETWEEN',
      'AGEINYEARS', 'AGEINYEARSNULL', 'AGEINYEARSTHRESHOLD', 'AGEINYEARSTHRESHOLDNULL',
      'YEARSBETWEEN', 'AGEINHOURS', 'AGEINHOURSNULL', 'AGEINHOURSTHRESHOLD',
      'AGEINHOURSTHRESHOLDNULL', 'HOURSBETWEEN', 'AGEINMINUTES', 'AGEINMINUTESNULL',
      'AGEINMINUTESTHRESHOLD', 'AGEINMINUTESTHRESHOLDNULL', 'MINUTESBETWEEN', 'AGEINSECONDS',
      'AGEINSECONDSNULL', 'AGEINSECONDSTHRESHOLD', 'AGEINSECONDSTHRESHOLDNULL', 'SECONDSBETWEEN',
      'ZEITDIFFERENZ', 'EQUALDATE', 'EQUALDATETIME', 'MINDATE', 'MAXDATE', 'ENCODEDATE',
      'ENCODEDATENULL', 'ENCODETIME', 'ENCODETIMENULL', 'ENCODETIMESTAMP', 'R_ENCODEDATE',
      'R_ENCODEDATETIME', 'FIRSTDAYMONTH', 'LASTDAYMONTH', 'OSTERDATUM', 'STRIPTIME',
      'STRIPDATE', 'DATETODOUBLE', 'TIMETODOUBLE', 'DOUBLETODATE', 'DOUBLETOTIME', 'ADDSECOND',
      'ADDMINUTE', 'ADDHOUR', 'ADDDAY', 'ADDWEEK', 'ADDMONTH', 'ADDYEAR', 'INCDATE',
      'INCDATETIME', 'SECONDS2PERIOD', 'PERIOD2SECONDS', 'ADDPERIOD', 'SUBPERIOD',
      'CMONTHLONGLANG', 'CMONTHSHORTLANG', 'CMONTHLONG', 'CMONTHSHORT', 'CDOWLONGLANG',
      'CDOWSHORTLANG', 'CDOWLONG', 'CDOWSHORT', 'GFORMATD', 'DATETOSTR', 'STRTOTIME', 'F_ROUND',
      'F_TRUNCATE', 'ZAHLRUNDEN', 'ROUNDTOEVEN', 'SOFTROUND', 'ROUNDFLOAT', 'F_FRAC',
      'FIXEDPOINT', 'FIXEDPOINTLANG', 'CONVERTTODOLLAR', 'NUMINWORDS', 'R_Z', 'R_DIVIDEZERO',
      'F_BIN_AND', 'F_BIN_OR', 'F_BIN_XOR', 'F_BIN_NOT', 'F_BIN_SHL', 'F_BIN_SHR', 'R_SETBIT',
      'R_GETBIT', 'F_SIGN', 'INTEGERABS', 'DOUBLEABS', 'MINNUM', 'MAXNUM', 'EQUALINTEGER',
      'EQUALFLOAT', 'PROZENTE', 'FACT', 'EVENODD', 'ISDIVISIBLEBY', 'MODULO', 'R_DIV', 'F_EXP',
      'F_POWER', 'F_SQRT', 'F_LN', 'F_LOG10', 'F_LOG', 'F_FLOOR', 'F_CEILING', 'SINHYP',
      'COSHYP', 'TANHYP', 'COTHYP', 'ARSINH', 'ARCOSH', 'ARTANH', 'ARCOTH', 'SIN_RAD', 'COS_RAD',
      'TAN_RAD', 'COT_RAD', 'ARCSIN_RAD', 'ARCCOS_RAD', 'ARCTAN_RAD', 'ARCCOT_RAD',
      'ARCTAN2_RAD', 'SIN_DEG', 'COS_DEG', 'TAN_DEG', 'COT_DEG', 'ARCSIN_DEG', 'ARCCOS_DEG',
      'ARCTAN_DEG', 'ARCCOT_DEG', 'F_RAND', 'DOUBLERANDOM', 'GETRANDOM', 'INTRANDOM', 'VX_UPPER',
      'VX_LOWER', 'PROPERCASE', 'KEYUP', 'COLLATEBR', 'PADLEFT', 'R_PADLEFT', 'PADRIGHT',
      'R_PADRIGHT', 'PADCENTER', 'LTRIM', 'RTRIM', 'LRTRIM', 'VX_LEFT', 'VX_RIGHT', 'MID',
      'MID1', 'STRCOPY', 'STRRM', 'VX_REVERSE', 'STRINGLENGTH', 'SUBSTR', 'SUBSTRNULL', 'STRSUB',
      'STRSUBNULL', 'STRPOS', 'STRINGCOUNT', 'R_STRINGCOUNT', 'EQUALSTRING', 'R_STRCMP',
      'STRINGLISTITEM', 'WORDCOUNT', 'R_WORDCOUNT', 'WORDNUM', 'FINDWORD', 'FINDNTHWORD',
      'FINDWORDINDEX', 'FINDWORDINDEXNULL', 'LINEWRAP', 'VX_REPLACE', 'REPLACESTRING',
      'CONVERTSYMBOLS', 'STRIPSTRING', 'STRIPSTRINGHOLD', 'DIGITS', 'TELEFONNR', 'EXCELSTRING',
      'EUROVAL', 'DOLLARVAL', 'SOUNDEX', 'GSOUNDEX', 'R_C', 'VX_CHARACTER', 'ORD', 'SUCCESSOR',
      'PREDECESSOR', 'STROFCHAR', 'VX_SPACE', 'SQM', 'DQM', 'NBSP', 'TAB', 'LF', 'CRLF',
      'VERSION', 'AIF', 'BLOBSEGMENTCOUNT', 'BLOBMAXSEGMENTLENGTH', 'BLOBSIZE', 'BLOBCAT',
      'BLOBCATSTR', 'STRBLOB', 'BLOBASPCHAR', 'BLOBWORDCOUNT', 'BLOBLINECOUNT', 'BLOBSUBSTR',
      'BLOBCOMPARE', 'BLOBLINE', 'BLOBMID', 'R_BLOBMID', 'BLOBLEFT', 'BLOBRIGHT',
      'BLOBREPLACESTRING', 'EXCELBLOB', 'ENCRYPTMD5', 'UUID4', 'UUID4COMPR', 'UUID1MAC',
      'UUID1MACCOMPR', 'UUID1RAND', 'UUID1RANDCOMPR', 'COMPRESSUUID', 'EXPANDUUIDCOMPR',
      'CHECK_UUID', 'CHECK_UUIDCOMPR', 'UUIDVERSION', 'UUID1MACMAC', 'UUID1MACCOMPRMAC',
      'UUID1TIMESTAMP', 'UUID1COMPRTIMESTAMP', 'VX_PI', 'EULER', 'C', 'G', 'K', 'RADTODEG',
      'DEGTORAD', 'F2C', 'C2F', 'M2IN', 'IN2M', 'CONVERTTOBASE', 'CONVERTFROMBASE',
      'CONVERTTO33', 'CONVERTFROM33', 'HEXTOINT', 'INTTOHEX', 'ARABIC2ROMAN', 'ROMAN2ARABIC',
      'KW2BHP', 'BHP2KW', 'KW2PS', 'PS2KW', 'J2CAL', 'CAL2J', 'PA2TORR', 'TORR2PA', 'PA2PSI',
      'PSI2PA', 'PA2BAR', 'BAR2PA', 'TORR2BAR', 'BAR2TORR', 'G2T', 'T2G', 'KG2LB', 'LB2KG',
      'G2OZTR', 'OZTR2G', 'G2OZ', 'OZ2G', 'G2CT', 'CT2G', 'CBM2RT', 'RT2CBM', 'L2USGAL',
      'USGAL2L', 'L2GBGAL', 'GBGAL2L', 'L2USQT', 'USQT2L', 'L2GBQT', 'GBQT2L', 'L2USPT',
      'USPT2L', 'L2GBPT', 'GBPT2L', 'ML2USFLOZ', 'USFLOZ2ML', 'ML2GBFLOZ', 'GBFLOZ2ML', 'L2BBL',
      'BBL2L', 'SQM2SQYD', 'SQYD2SQM', 'SQM2AC', 'AC2SQM', 'SQM2SQFT', 'SQFT2SQM', 'SQM2MORGEN',
      'MORGEN2SQM', 'SQM2HA', 'HA2SQM', 'SQM2AR', 'AR2SQM', 'MM2P', 'P2MM', 'M2FM', 'FM2M',
      'KM2SM', 'SM2KM', 'KM2MILE', 'MILE2KM', 'M2YD', 'YD2M', 'M2FT', 'FT2M')
    INTO n, taken;
  IF (n > 0) THEN BEGIN
    line = 'declare.sql declares nothing: this database has ' || n || ' functions of vexal''s names already (' ||
           LEFT(taken, 120) || IIF(CHAR_LENGTH(taken) > 120, '...', '') || '). Run upgrade.sql instead.';
    SUSPEND;
    n = CAST('vexal names taken: run upgrade.sql instead' AS INTEGER);  -- the error that stops the script
  END
END^
SET TERM ;^
SET HEADING ON;

/*
 * vx_second: second of the minute, 0 to 59
 *   vx_second(TIMESTAMP '2007-01-06 12:34:56') gives 56
 */
DECLARE EXTERNAL FUNCTION vx_second
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'second' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_second TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_second IS 'second of the minute, 0 to 59 [vexal 1.1.0]';

/*
 * vx_minute: minute of the hour, 0 to 59
 *   vx_minute(TIMESTAMP '2007-01-06 12:34:56') gives 34
 */
DECLARE EXTERNAL FUNCTION vx_minute
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'minute' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_minute TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_minute IS 'minute of the hour, 0 to 59 [vexal 1.1.0]';

/*
 * vx_hour: hour of the day, 0 to 23
 *   vx_hour(TIMESTAMP '2007-01-06 12:34:56') gives 12
 */
DECLARE EXTERNAL FUNCTION vx_hour
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'hour' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_hour TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_hour IS 'hour of the day, 0 to 23 [vexal 1.1.0]';

/*
 * dayofmonth: day of the month, 1 to 31
 *   dayofmonth(TIMESTAMP '2007-01-06 12:34:56') gives 6
 */
DECLARE EXTERNAL FUNCTION dayofmonth
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'dayofmonth' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION dayofmonth TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION dayofmonth IS 'day of the month, 1 to 31 [vexal 1.1.0]';

/*
 * vx_month: month, 1 to 12
 *   vx_month(TIMESTAMP '2007-11-06 00:00:00') gives 11
 */
DECLARE EXTERNAL FUNCTION vx_month
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'month' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_month TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_month IS 'month, 1 to 12 [vexal 1.1.0]';

/*
 * quarter: quarter of the year, 1 to 4
 *   quarter(TIMESTAMP '2007-04-01 00:00:00') gives 2
 */
DECLARE EXTERNAL FUNCTION quarter
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'quarter' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION quarter TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION quarter IS 'quarter of the year, 1 to 4 [vexal 1.1.0]';

/*
 * vx_year: the full year
 *   vx_year(TIMESTAMP '2007-01-06 00:00:00') gives 2007
 */
DECLARE EXTERNAL FUNCTION vx_year
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'year' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_year TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_year IS 'the full year [vexal 1.1.0]';

/*
 * dayofyear: day of the year, 1 to 366
 *   dayofyear(TIMESTAMP '2004-12-31 00:00:00') gives 366
 */
DECLARE EXTERNAL FUNCTION dayofyear
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'dayofyear' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION dayofyear TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION dayofyear IS 'day of the year, 1 to 366 [vexal 1.1.0]';

/*
 * r_yearday: day of the year counted from 0, 0 to 365
 *   r_yearday(TIMESTAMP '2004-12-31 00:00:00') gives 365
 */
DECLARE EXTERNAL FUNCTION r_yearday
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_yearday' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_yearday TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_yearday IS 'day of the year counted from 0, 0 to 365 [vexal 1.1.0]';

/*
 * dayofweek: day of the week, 1 = Sunday to 7 = Saturday
 *   dayofweek(TIMESTAMP '2007-01-07 00:00:00') gives 1
 */
DECLARE EXTERNAL FUNCTION dayofweek
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'dayofweek' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION dayofweek TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION dayofweek IS 'day of the week, 1 = Sunday to 7 = Saturday [vexal 1.1.0]';

/*
 * r_weekday: day of the week, 0 = Sunday to 6 = Saturday
 *   r_weekday(TIMESTAMP '2007-01-06 00:00:00') gives 6
 */
DECLARE EXTERNAL FUNCTION r_weekday
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_weekday' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_weekday TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_weekday IS 'day of the week, 0 = Sunday to 6 = Saturday [vexal 1.1.0]';

/*
 * r_dow: day of the week, 1 = Monday to 7 = Sunday
 *   r_dow(TIMESTAMP '2007-01-07 00:00:00') gives 7
 */
DECLARE EXTERNAL FUNCTION r_dow
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_dow' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_dow TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_dow IS 'day of the week, 1 = Monday to 7 = Sunday [vexal 1.1.0]';

/*
 * isleapyear: 1 if the timestamp's year is a leap year, else 0
 *   isleapyear(TIMESTAMP '2000-06-01 00:00:00') gives 1
 */
DECLARE EXTERNAL FUNCTION isleapyear
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'isleapyear' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION isleapyear TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION isleapyear IS '1 if the timestamp''s year is a leap year, else 0 [vexal 1.1.0]';

/*
 * r_isleapyear: 1 if the year is a leap year, else 0
 *   r_isleapyear(1900) gives 0
 */
DECLARE EXTERNAL FUNCTION r_isleapyear
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_isleapyear' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_isleapyear TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_isleapyear IS '1 if the year is a leap year, else 0 [vexal 1.1.0]';

/*
 * daysofmonth: days in a month (month, year); 31 for a month outside 1 to 12
 *   daysofmonth(2, 2004) gives 29
 */
DECLARE EXTERNAL FUNCTION daysofmonth
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'daysofmonth' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION daysofmonth TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION daysofmonth IS 'days in a month (month, year); 31 for a month outside 1 to 12 [vexal 1.1.0]';

/*
 * lastday: days in a month (year, month)
 *   lastday(2004, 2) gives 29
 */
DECLARE EXTERNAL FUNCTION lastday
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'lastday' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION lastday TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION lastday IS 'days in a month (year, month) [vexal 1.1.0]';

/*
 * vx_week: simple week number: week 1 holds 1 January, Sunday to Saturday, 1 to 54
 *   vx_week(TIMESTAMP '2000-12-31 00:00:00') gives 54
 */
DECLARE EXTERNAL FUNCTION vx_week
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'week' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_week TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_week IS 'simple week number: week 1 holds 1 January, Sunday to Saturday, 1 to 54 [vexal 1.1.0]';

/*
 * weekofyear: week of the year, Sunday to Saturday, week 1 holds the first Wednesday
 *   weekofyear(TIMESTAMP '2007-01-07 00:00:00') gives 2
 */
DECLARE EXTERNAL FUNCTION weekofyear
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'weekofyear' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION weekofyear TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION weekofyear IS 'week of the year, Sunday to Saturday, week 1 holds the first Wednesday [vexal 1.1.0]';

/*
 * yearofyear: the year the week of weekofyear belongs to
 *   yearofyear(TIMESTAMP '2005-01-01 00:00:00') gives 2004
 */
DECLARE EXTERNAL FUNCTION yearofyear
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'yearofyear' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION yearofyear TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION yearofyear IS 'the year the week of weekofyear belongs to [vexal 1.1.0]';

/*
 * woy: week-year and week as text
 *   woy(TIMESTAMP '2007-01-07 00:00:00') gives 200702
 */
DECLARE EXTERNAL FUNCTION woy
  TIMESTAMP NULL
  RETURNS CSTRING(12) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'woy' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION woy TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION woy IS 'week-year and week as text [vexal 1.1.0]';

/*
 * dtime: days since 1 January 1900, negative before it
 *   dtime(TIMESTAMP '1900-12-31 00:00:00') gives 364
 */
DECLARE EXTERNAL FUNCTION dtime
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'dtime' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION dtime TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION dtime IS 'days since 1 January 1900, negative before it [vexal 1.1.0]';

/*
 * vx_millisecond: fraction of the second in ten-thousandths, 0 to 9999
 *   vx_millisecond(TIMESTAMP '2007-01-06 12:00:00.1234') gives 1234
 */
DECLARE EXTERNAL FUNCTION vx_millisecond
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'millisecond' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_millisecond TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_millisecond IS 'fraction of the second in ten-thousandths, 0 to 9999 [vexal 1.1.0]';

/*
 * ageindays: age in calendar days
 *   ageindays(TIMESTAMP '2007-01-01 23:00:00', TIMESTAMP '2007-01-02 01:00:00') gives 1
 */
DECLARE EXTERNAL FUNCTION ageindays
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageindays' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageindays TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageindays IS 'age in calendar days [vexal 1.1.0]';

/*
 * ageindaysnull: age in calendar days; NULL if negative
 *   ageindaysnull(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 00:00:00') gives <null>
 */
DECLARE EXTERNAL FUNCTION ageindaysnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageindaysnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageindaysnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageindaysnull IS 'age in calendar days; NULL if negative [vexal 1.1.0]';

/*
 * ageindaysthreshold: age in days held between limits (lower, switch, upper, switch)
 *   ageindaysthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-03-01 00:00:00', 0, 1, 30, 1) gives 30
 */
DECLARE EXTERNAL FUNCTION ageindaysthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageindaysthreshold' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageindaysthreshold TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageindaysthreshold IS 'age in days held between limits (lower, switch, upper, switch) [vexal 1.1.0]';

/*
 * ageindaysthresholdnull: age in days held between limits; NULL if the limited age is negative
 *   ageindaysthresholdnull(TIMESTAMP '2007-02-10 00:00:00', TIMESTAMP '2007-02-09 00:00:00', 0, 1, 100, 1) gives 0
 */
DECLARE EXTERNAL FUNCTION ageindaysthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageindaysthresholdnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageindaysthresholdnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageindaysthresholdnull IS 'age in days held between limits; NULL if the limited age is negative [vexal 1.1.0]';

/*
 * daysbetween: calendar days between two timestamps, without sign
 *   daysbetween(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 00:00:00') gives 1
 */
DECLARE EXTERNAL FUNCTION daysbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'daysbetween' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION daysbetween TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION daysbetween IS 'calendar days between two timestamps, without sign [vexal 1.1.0]';

/*
 * ageinweeks: age in Sunday-to-Saturday weeks
 *   ageinweeks(TIMESTAMP '2007-01-06 00:00:00', TIMESTAMP '2007-01-07 00:00:00') gives 1
 */
DECLARE EXTERNAL FUNCTION ageinweeks
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeks' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinweeks TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinweeks IS 'age in Sunday-to-Saturday weeks [vexal 1.1.0]';

/*
 * ageinweeksnull: age in weeks; NULL if negative
 *   ageinweeksnull(TIMESTAMP '2007-01-07 00:00:00', TIMESTAMP '2007-01-13 00:00:00') gives 0
 */
DECLARE EXTERNAL FUNCTION ageinweeksnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinweeksnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinweeksnull IS 'age in weeks; NULL if negative [vexal 1.1.0]';

/*
 * ageinweeksthreshold: age in weeks held between limits
 *   ageinweeksthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-12-31 00:00:00', 0, 0, 10, 1) gives 10
 */
DECLARE EXTERNAL FUNCTION ageinweeksthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksthreshold' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinweeksthreshold TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinweeksthreshold IS 'age in weeks held between limits [vexal 1.1.0]';

/*
 * ageinweeksthresholdnull: age in weeks held between limits; NULL if the limited age is negative
 *   ageinweeksthresholdnull(TIMESTAMP '2007-12-31 00:00:00', TIMESTAMP '2007-01-01 00:00:00', 0, 0, 10, 1) gives <null>
 */
DECLARE EXTERNAL FUNCTION ageinweeksthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinweeksthresholdnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinweeksthresholdnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinweeksthresholdnull IS 'age in weeks held between limits; NULL if the limited age is negative [vexal 1.1.0]';

/*
 * weeksbetween: weeks between two timestamps, without sign
 *   weeksbetween(TIMESTAMP '2007-01-14 00:00:00', TIMESTAMP '2007-01-06 00:00:00') gives 2
 */
DECLARE EXTERNAL FUNCTION weeksbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'weeksbetween' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION weeksbetween TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION weeksbetween IS 'weeks between two timestamps, without sign [vexal 1.1.0]';

/*
 * ageinmonths: age in calendar months
 *   ageinmonths(TIMESTAMP '2007-01-31 00:00:00', TIMESTAMP '2007-02-01 00:00:00') gives 1
 */
DECLARE EXTERNAL FUNCTION ageinmonths
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinmonths' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinmonths TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinmonths IS 'age in calendar months [vexal 1.1.0]';

/*
 * ageinmonthsnull: age in calendar months; NULL if negative
 *   ageinmonthsnull(TIMESTAMP '2007-02-01 00:00:00', TIMESTAMP '2007-01-31 00:00:00') gives <null>
 */
DECLARE EXTERNAL FUNCTION ageinmonthsnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinmonthsnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinmonthsnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinmonthsnull IS 'age in calendar months; NULL if negative [vexal 1.1.0]';

/*
 * ageinmonthsthreshold: age in months held between limits
 *   ageinmonthsthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-03-01 00:00:00', 6, 1, 12, 1) gives 6
 */
DECLARE EXTERNAL FUNCTION ageinmonthsthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinmonthsthreshold' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinmonthsthreshold TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinmonthsthreshold IS 'age in months held between limits [vexal 1.1.0]';

/*
 * ageinmonthsthresholdnull: age in months held between limits; NULL if the limited age is negative
 *   ageinmonthsthresholdnull(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2008-03-01 00:00:00', 6, 1, 12, 1) gives 12
 */
DECLARE EXTERNAL FUNCTION ageinmonthsthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinmonthsthresholdnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinmonthsthresholdnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinmonthsthresholdnull IS 'age in months held between limits; NULL if the limited age is negative [vexal 1.1.0]';

/*
 * monthsbetween: calendar months between two timestamps, without sign
 *   monthsbetween(TIMESTAMP '2008-03-01 00:00:00', TIMESTAMP '2007-01-31 00:00:00') gives 14
 */
DECLARE EXTERNAL FUNCTION monthsbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'monthsbetween' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION monthsbetween TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION monthsbetween IS 'calendar months between two timestamps, without sign [vexal 1.1.0]';

/*
 * ageinyears: age in calendar years
 *   ageinyears(TIMESTAMP '2006-12-31 00:00:00', TIMESTAMP '2007-01-01 00:00:00') gives 1
 */
DECLARE EXTERNAL FUNCTION ageinyears
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinyears' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinyears TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinyears IS 'age in calendar years [vexal 1.1.0]';

/*
 * ageinyearsnull: age in calendar years; NULL if negative
 *   ageinyearsnull(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2006-12-31 00:00:00') gives <null>
 */
DECLARE EXTERNAL FUNCTION ageinyearsnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinyearsnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinyearsnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinyearsnull IS 'age in calendar years; NULL if negative [vexal 1.1.0]';

/*
 * ageinyearsthreshold: age in years held between limits
 *   ageinyearsthreshold(TIMESTAMP '1990-05-01 00:00:00', TIMESTAMP '2007-02-09 00:00:00', 18, 1, 65, 1) gives 18
 */
DECLARE EXTERNAL FUNCTION ageinyearsthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinyearsthreshold' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinyearsthreshold TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinyearsthreshold IS 'age in years held between limits [vexal 1.1.0]';

/*
 * ageinyearsthresholdnull: age in years held between limits; NULL if the limited age is negative
 *   ageinyearsthresholdnull(TIMESTAMP '1990-05-01 00:00:00', TIMESTAMP '2007-02-09 00:00:00', 10, 1, 15, 1) gives 15
 */
DECLARE EXTERNAL FUNCTION ageinyearsthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinyearsthresholdnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinyearsthresholdnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinyearsthresholdnull IS 'age in years held between limits; NULL if the limited age is negative [vexal 1.1.0]';

/*
 * yearsbetween: calendar years between two timestamps, without sign
 *   yearsbetween(TIMESTAMP '2007-02-09 00:00:00', TIMESTAMP '1990-05-01 00:00:00') gives 17
 */
DECLARE EXTERNAL FUNCTION yearsbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'yearsbetween' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION yearsbetween TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION yearsbetween IS 'calendar years between two timestamps, without sign [vexal 1.1.0]';

/*
 * ageinhours: age in whole hours, cut towards zero
 *   ageinhours(TIMESTAMP '2007-01-01 10:59:59', TIMESTAMP '2007-01-01 12:00:00') gives 1
 */
DECLARE EXTERNAL FUNCTION ageinhours
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinhours' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinhours TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinhours IS 'age in whole hours, cut towards zero [vexal 1.1.0]';

/*
 * ageinhoursnull: age in whole hours; NULL if negative
 *   ageinhoursnull(TIMESTAMP '2007-01-01 12:00:00', TIMESTAMP '2007-01-01 10:00:00') gives <null>
 */
DECLARE EXTERNAL FUNCTION ageinhoursnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinhoursnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinhoursnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinhoursnull IS 'age in whole hours; NULL if negative [vexal 1.1.0]';

/*
 * ageinhoursthreshold: age in hours held between limits
 *   ageinhoursthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-01-03 00:00:00', 0, 1, 24, 1) gives 24
 */
DECLARE EXTERNAL FUNCTION ageinhoursthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinhoursthreshold' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinhoursthreshold TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinhoursthreshold IS 'age in hours held between limits [vexal 1.1.0]';

/*
 * ageinhoursthresholdnull: age in hours held between limits; NULL if the limited age is negative
 *   ageinhoursthresholdnull(TIMESTAMP '2007-01-03 00:00:00', TIMESTAMP '2007-01-01 00:00:00', 0, 0, 24, 1) gives <null>
 */
DECLARE EXTERNAL FUNCTION ageinhoursthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinhoursthresholdnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinhoursthresholdnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinhoursthresholdnull IS 'age in hours held between limits; NULL if the limited age is negative [vexal 1.1.0]';

/*
 * hoursbetween: whole hours between two timestamps, without sign
 *   hoursbetween(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 00:00:00') gives 24
 */
DECLARE EXTERNAL FUNCTION hoursbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'hoursbetween' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION hoursbetween TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION hoursbetween IS 'whole hours between two timestamps, without sign [vexal 1.1.0]';

/*
 * ageinminutes: age in whole minutes, cut towards zero
 *   ageinminutes(TIMESTAMP '2007-01-01 12:00:30', TIMESTAMP '2007-01-01 12:00:00') gives 0
 */
DECLARE EXTERNAL FUNCTION ageinminutes
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinminutes' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinminutes TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinminutes IS 'age in whole minutes, cut towards zero [vexal 1.1.0]';

/*
 * ageinminutesnull: age in whole minutes; NULL if negative
 *   ageinminutesnull(TIMESTAMP '2007-01-01 12:00:30', TIMESTAMP '2007-01-01 12:00:00') gives 0
 */
DECLARE EXTERNAL FUNCTION ageinminutesnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinminutesnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinminutesnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinminutesnull IS 'age in whole minutes; NULL if negative [vexal 1.1.0]';

/*
 * ageinminutesthreshold: age in minutes held between limits
 *   ageinminutesthreshold(TIMESTAMP '2007-01-01 12:00:00', TIMESTAMP '2007-01-01 12:05:00', 10, 1, 60, 1) gives 10
 */
DECLARE EXTERNAL FUNCTION ageinminutesthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinminutesthreshold' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinminutesthreshold TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinminutesthreshold IS 'age in minutes held between limits [vexal 1.1.0]';

/*
 * ageinminutesthresholdnull: age in minutes held between limits; NULL if the limited age is negative
 *   ageinminutesthresholdnull(TIMESTAMP '2007-01-01 12:00:00', TIMESTAMP '2007-01-01 13:00:00', 10, 1, 30, 1) gives 30
 */
DECLARE EXTERNAL FUNCTION ageinminutesthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinminutesthresholdnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinminutesthresholdnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinminutesthresholdnull IS 'age in minutes held between limits; NULL if the limited age is negative [vexal 1.1.0]';

/*
 * minutesbetween: whole minutes between two timestamps, without sign
 *   minutesbetween(TIMESTAMP '2007-01-01 13:00:00', TIMESTAMP '2007-01-01 12:00:00') gives 60
 */
DECLARE EXTERNAL FUNCTION minutesbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'minutesbetween' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION minutesbetween TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION minutesbetween IS 'whole minutes between two timestamps, without sign [vexal 1.1.0]';

/*
 * ageinseconds: age in seconds
 *   ageinseconds(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-01-02 00:00:01') gives 86401
 */
DECLARE EXTERNAL FUNCTION ageinseconds
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinseconds' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinseconds TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinseconds IS 'age in seconds [vexal 1.1.0]';

/*
 * ageinsecondsnull: age in seconds; NULL if negative
 *   ageinsecondsnull(TIMESTAMP '2007-01-01 00:00:01', TIMESTAMP '2007-01-01 00:00:00') gives <null>
 */
DECLARE EXTERNAL FUNCTION ageinsecondsnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinsecondsnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinsecondsnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinsecondsnull IS 'age in seconds; NULL if negative [vexal 1.1.0]';

/*
 * ageinsecondsthreshold: age in seconds held between limits
 *   ageinsecondsthreshold(TIMESTAMP '2007-01-01 00:00:00', TIMESTAMP '2007-01-01 01:00:00', 0, 1, 60, 1) gives 60
 */
DECLARE EXTERNAL FUNCTION ageinsecondsthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinsecondsthreshold' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinsecondsthreshold TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinsecondsthreshold IS 'age in seconds held between limits [vexal 1.1.0]';

/*
 * ageinsecondsthresholdnull: age in seconds held between limits; NULL if the limited age is negative
 *   ageinsecondsthresholdnull(TIMESTAMP '2007-01-01 00:01:00', TIMESTAMP '2007-01-01 00:00:00', -10, 1, 0, 0) gives <null>
 */
DECLARE EXTERNAL FUNCTION ageinsecondsthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'ageinsecondsthresholdnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ageinsecondsthresholdnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ageinsecondsthresholdnull IS 'age in seconds held between limits; NULL if the limited age is negative [vexal 1.1.0]';

/*
 * secondsbetween: seconds between two timestamps, without sign
 *   secondsbetween(TIMESTAMP '2007-01-01 00:01:00', TIMESTAMP '2007-01-01 00:00:00') gives 60
 */
DECLARE EXTERNAL FUNCTION secondsbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'secondsbetween' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION secondsbetween TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION secondsbetween IS 'seconds between two timestamps, without sign [vexal 1.1.0]';

/*
 * zeitdifferenz: first minus second timestamp in unit 'h', 'm', 's' or 't' (days); 0.0 for another unit
 *   zeitdifferenz(TIMESTAMP '2007-01-02 00:00:00', TIMESTAMP '2007-01-01 12:00:00', 't') gives 0.5000000000000000
 */
DECLARE EXTERNAL FUNCTION zeitdifferenz
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  CSTRING(8) CHARACTER SET ISO8859_1 NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'zeitdifferenz' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION zeitdifferenz TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION zeitdifferenz IS 'first minus second timestamp in unit ''h'', ''m'', ''s'' or ''t'' (days); 0.0 for another unit [vexal 1.1.0]';

/*
 * equaldate: 1 if both timestamps fall on the same day, else 0
 *   equaldate(TIMESTAMP '2007-02-09 08:00:00', TIMESTAMP '2007-02-09 23:59:00') gives 1
 */
DECLARE EXTERNAL FUNCTION equaldate
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equaldate' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION equaldate TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION equaldate IS '1 if both timestamps fall on the same day, else 0 [vexal 1.1.0]';

/*
 * equaldatetime: 1 if both are equal to the second, else 0
 *   equaldatetime(TIMESTAMP '2007-02-09 08:00:00', TIMESTAMP '2007-02-09 23:59:00') gives 0
 */
DECLARE EXTERNAL FUNCTION equaldatetime
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equaldatetime' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION equaldatetime TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION equaldatetime IS '1 if both are equal to the second, else 0 [vexal 1.1.0]';

/*
 * mindate: the earlier of two timestamps
 *   mindate(TIMESTAMP '2007-02-09 09:00:00', TIMESTAMP '2007-02-09 08:00:00.5') gives 2007-02-09 08:00:00.5000
 */
DECLARE EXTERNAL FUNCTION mindate
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'mindate' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION mindate TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION mindate IS 'the earlier of two timestamps [vexal 1.1.0]';

/*
 * maxdate: the later of two timestamps
 *   maxdate(TIMESTAMP '2007-02-09 09:00:00', TIMESTAMP '2007-02-09 08:00:00') gives 2007-02-09 09:00:00.0000
 */
DECLARE EXTERNAL FUNCTION maxdate
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'maxdate' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION maxdate TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION maxdate IS 'the later of two timestamps [vexal 1.1.0]';

/*
 * encodedate: a date of year, month and day; fields outside their range carry
 *   encodedate(2007, 2, 29) gives 2007-03-01
 */
DECLARE EXTERNAL FUNCTION encodedate
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS DATE FREE_IT
  ENTRY_POINT 'encodedate' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION encodedate TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION encodedate IS 'a date of year, month and day; fields outside their range carry [vexal 1.1.0]';

/*
 * encodedatenull: a date of year, month and day; NULL if month > 12, day > 31, or a day or month carries into another month (the year is not checked)
 *   encodedatenull(2007, 2, 29) gives <null>
 */
DECLARE EXTERNAL FUNCTION encodedatenull
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS DATE FREE_IT
  ENTRY_POINT 'encodedatenull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION encodedatenull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION encodedatenull IS 'a date of year, month and day; NULL if month > 12, day > 31, or a day or month carries into another month (the year is not checked) [vexal 1.1.0]';

/*
 * encodetime: a time of hour, minute and second, reduced into one day
 *   encodetime(25, 0, 1) gives 01:00:01.0000
 */
DECLARE EXTERNAL FUNCTION encodetime
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT 'encodetime' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION encodetime TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION encodetime IS 'a time of hour, minute and second, reduced into one day [vexal 1.1.0]';

/*
 * encodetimenull: a time of hour, minute and second; NULL if hour > 23, minute > 59 or second > 59, or if a negative minute or second carries into another hour (5, 1, -1 gives 05:00:59)
 *   encodetimenull(5, 1, -1) gives 05:00:59.0000
 */
DECLARE EXTERNAL FUNCTION encodetimenull
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT 'encodetimenull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION encodetimenull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION encodetimenull IS 'a time of hour, minute and second; NULL if hour > 23, minute > 59 or second > 59, or if a negative minute or second carries into another hour (5, 1, -1 gives 05:00:59) [vexal 1.1.0]';

/*
 * encodetimestamp: a timestamp of year, month, day, hour, minute, second
 *   encodetimestamp(2007, 12, 31, 25, 0, 0) gives 2008-01-01 01:00:00.0000
 */
DECLARE EXTERNAL FUNCTION encodetimestamp
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'encodetimestamp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION encodetimestamp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION encodetimestamp IS 'a timestamp of year, month, day, hour, minute, second [vexal 1.1.0]';

/*
 * r_encodedate: a timestamp at midnight of day, month and year
 *   r_encodedate(17, 5, 2007) gives 2007-05-17 00:00:00.0000
 */
DECLARE EXTERNAL FUNCTION r_encodedate
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'r_encodedate' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_encodedate TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_encodedate IS 'a timestamp at midnight of day, month and year [vexal 1.1.0]';

/*
 * r_encodedatetime: a timestamp of day, month, year, hour, minute, second
 *   r_encodedatetime(17, 5, 2007, 14, 30, 15) gives 2007-05-17 14:30:15.0000
 */
DECLARE EXTERNAL FUNCTION r_encodedatetime
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'r_encodedatetime' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_encodedatetime TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_encodedatetime IS 'a timestamp of day, month, year, hour, minute, second [vexal 1.1.0]';

/*
 * firstdaymonth: midnight of the first day of the timestamp's month
 *   firstdaymonth(TIMESTAMP '2007-05-17 14:30:00') gives 2007-05-01 00:00:00.0000
 */
DECLARE EXTERNAL FUNCTION firstdaymonth
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'firstdaymonth' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION firstdaymonth TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION firstdaymonth IS 'midnight of the first day of the timestamp''s month [vexal 1.1.0]';

/*
 * lastdaymonth: midnight of the last day of the timestamp's month
 *   lastdaymonth(TIMESTAMP '2000-02-10 14:30:00') gives 2000-02-29 00:00:00.0000
 */
DECLARE EXTERNAL FUNCTION lastdaymonth
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'lastdaymonth' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION lastdaymonth TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION lastdaymonth IS 'midnight of the last day of the timestamp''s month [vexal 1.1.0]';

/*
 * osterdatum: Easter Sunday of a year (two-digit years 81 to 99 are 19xx, else 20xx)
 *   osterdatum(2007) gives 2007-04-08 00:00:00.0000
 */
DECLARE EXTERNAL FUNCTION osterdatum
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'osterdatum' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION osterdatum TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION osterdatum IS 'Easter Sunday of a year (two-digit years 81 to 99 are 19xx, else 20xx) [vexal 1.1.0]';

/*
 * striptime: the same date at midnight
 *   striptime(TIMESTAMP '2007-05-17 14:30:15') gives 2007-05-17 00:00:00.0000
 */
DECLARE EXTERNAL FUNCTION striptime
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'striptime' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION striptime TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION striptime IS 'the same date at midnight [vexal 1.1.0]';

/*
 * stripdate: the same time of day on 31 December 1899
 *   stripdate(TIMESTAMP '2007-05-17 14:30:15') gives 1899-12-31 14:30:15.0000
 */
DECLARE EXTERNAL FUNCTION stripdate
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'stripdate' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION stripdate TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION stripdate IS 'the same time of day on 31 December 1899 [vexal 1.1.0]';

/*
 * datetodouble: day number (0 = 17 November 1858) plus the fraction of the day
 *   datetodouble(TIMESTAMP '1858-11-17 12:00:00') gives 0.5000000000000000
 */
DECLARE EXTERNAL FUNCTION datetodouble
  TIMESTAMP NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'datetodouble' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION datetodouble TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION datetodouble IS 'day number (0 = 17 November 1858) plus the fraction of the day [vexal 1.1.0]';

/*
 * timetodouble: the time of day as a fraction of the day
 *   timetodouble(TIMESTAMP '2007-05-17 18:00:00') gives 0.7500000000000000
 */
DECLARE EXTERNAL FUNCTION timetodouble
  TIMESTAMP NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'timetodouble' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION timetodouble TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION timetodouble IS 'the time of day as a fraction of the day [vexal 1.1.0]';

/*
 * doubletodate: the timestamp of a day-count double
 *   doubletodate(1.75) gives 1858-11-18 18:00:00.0000
 */
DECLARE EXTERNAL FUNCTION doubletodate
  DOUBLE PRECISION NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'doubletodate' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION doubletodate TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION doubletodate IS 'the timestamp of a day-count double [vexal 1.1.0]';

/*
 * doubletotime: the time of day of a day-count double, on 17 November 1858
 *   doubletotime(1.75) gives 1858-11-17 18:00:00.0000
 */
DECLARE EXTERNAL FUNCTION doubletotime
  DOUBLE PRECISION NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'doubletotime' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION doubletotime TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION doubletotime IS 'the time of day of a day-count double, on 17 November 1858 [vexal 1.1.0]';

/*
 * addsecond: the timestamp shifted by n seconds
 *   addsecond(TIMESTAMP '2007-05-17 10:05:00', -61) gives 2007-05-17 10:03:59.0000
 */
DECLARE EXTERNAL FUNCTION addsecond
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addsecond' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION addsecond TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION addsecond IS 'the timestamp shifted by n seconds [vexal 1.1.0]';

/*
 * addminute: the timestamp shifted by n minutes
 *   addminute(TIMESTAMP '2007-05-17 23:30:00', 45) gives 2007-05-18 00:15:00.0000
 */
DECLARE EXTERNAL FUNCTION addminute
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addminute' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION addminute TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION addminute IS 'the timestamp shifted by n minutes [vexal 1.1.0]';

/*
 * addhour: the timestamp shifted by n hours
 *   addhour(TIMESTAMP '2008-03-01 00:30:00', -1) gives 2008-02-29 23:30:00.0000
 */
DECLARE EXTERNAL FUNCTION addhour
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addhour' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION addhour TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION addhour IS 'the timestamp shifted by n hours [vexal 1.1.0]';

/*
 * addday: the timestamp shifted by n days
 *   addday(TIMESTAMP '2006-12-31 10:00:00', 1) gives 2007-01-01 10:00:00.0000
 */
DECLARE EXTERNAL FUNCTION addday
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addday' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION addday TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION addday IS 'the timestamp shifted by n days [vexal 1.1.0]';

/*
 * addweek: the timestamp shifted by n weeks
 *   addweek(TIMESTAMP '2007-01-06 10:00:00', -1) gives 2006-12-30 10:00:00.0000
 */
DECLARE EXTERNAL FUNCTION addweek
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addweek' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION addweek TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION addweek IS 'the timestamp shifted by n weeks [vexal 1.1.0]';

/*
 * addmonth: the timestamp shifted by n months, the day clamped to the month's end
 *   addmonth(TIMESTAMP '2007-01-31 10:00:00', 1) gives 2007-02-28 10:00:00.0000
 */
DECLARE EXTERNAL FUNCTION addmonth
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addmonth' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION addmonth TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION addmonth IS 'the timestamp shifted by n months, the day clamped to the month''s end [vexal 1.1.0]';

/*
 * addyear: the timestamp shifted by n years, 29 February clamped
 *   addyear(TIMESTAMP '2008-02-29 10:00:00', 1) gives 2009-02-28 10:00:00.0000
 */
DECLARE EXTERNAL FUNCTION addyear
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'addyear' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION addyear TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION addyear IS 'the timestamp shifted by n years, 29 February clamped [vexal 1.1.0]';

/*
 * incdate: the timestamp shifted by months, then years, then days (days, months, years)
 *   incdate(TIMESTAMP '2003-01-31 00:00:00', 0, 1, 1) gives 2004-02-28 00:00:00.0000
 */
DECLARE EXTERNAL FUNCTION incdate
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'incdate' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION incdate TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION incdate IS 'the timestamp shifted by months, then years, then days (days, months, years) [vexal 1.1.0]';

/*
 * incdatetime: incdate, then hours, minutes and seconds (days, months, years, hours, minutes, seconds)
 *   incdatetime(TIMESTAMP '2007-01-31 12:00:00', 1, 1, 0, 12, 0, 1) gives 2007-03-02 00:00:01.0000
 */
DECLARE EXTERNAL FUNCTION incdatetime
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'incdatetime' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION incdatetime TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION incdatetime IS 'incdate, then hours, minutes and seconds (days, months, years, hours, minutes, seconds) [vexal 1.1.0]';

/*
 * seconds2period: seconds as a period [-][days:]hh:mm:ss
 *   seconds2period(90061) gives 01:01:01:01
 */
DECLARE EXTERNAL FUNCTION seconds2period
  INTEGER NULL
  RETURNS CSTRING(24) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'seconds2period' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION seconds2period TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION seconds2period IS 'seconds as a period [-][days:]hh:mm:ss [vexal 1.1.0]';

/*
 * period2seconds: the seconds of a period text; NULL if it does not read
 *   period2seconds('1:99:99') gives 9639
 */
DECLARE EXTERNAL FUNCTION period2seconds
  CSTRING(64) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'period2seconds' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION period2seconds TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION period2seconds IS 'the seconds of a period text; NULL if it does not read [vexal 1.1.0]';

/*
 * addperiod: the sum of two periods
 *   addperiod('23:59:59', '00:00:01') gives 01:00:00:00
 */
DECLARE EXTERNAL FUNCTION addperiod
  CSTRING(64) CHARACTER SET ISO8859_1 NULL,
  CSTRING(64) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(24) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'addperiod' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION addperiod TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION addperiod IS 'the sum of two periods [vexal 1.1.0]';

/*
 * subperiod: the first period minus the second
 *   subperiod('00:00:10', '00:01:00') gives -00:00:50
 */
DECLARE EXTERNAL FUNCTION subperiod
  CSTRING(64) CHARACTER SET ISO8859_1 NULL,
  CSTRING(64) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(24) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'subperiod' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION subperiod TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION subperiod IS 'the first period minus the second [vexal 1.1.0]';

/*
 * cmonthlonglang: the month's name in a language ('uk'/'us', 'de', 'fr', 'it', 'es'), else '???'
 *   cmonthlonglang(TIMESTAMP '2007-03-09 00:00:00', 'IT') gives Marzo
 */
DECLARE EXTERNAL FUNCTION cmonthlonglang
  TIMESTAMP NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cmonthlonglang' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cmonthlonglang TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cmonthlonglang IS 'the month''s name in a language (''uk''/''us'', ''de'', ''fr'', ''it'', ''es''), else ''???'' [vexal 1.1.0]';

/*
 * cmonthshortlang: the month's name in a language, three letters
 *   cmonthshortlang(TIMESTAMP '2007-06-09 00:00:00', 'fr') gives Jun
 */
DECLARE EXTERNAL FUNCTION cmonthshortlang
  TIMESTAMP NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cmonthshortlang' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cmonthshortlang TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cmonthshortlang IS 'the month''s name in a language, three letters [vexal 1.1.0]';

/*
 * cmonthlong: the month's English name
 *   cmonthlong(TIMESTAMP '2007-09-09 00:00:00') gives September
 */
DECLARE EXTERNAL FUNCTION cmonthlong
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cmonthlong' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cmonthlong TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cmonthlong IS 'the month''s English name [vexal 1.1.0]';

/*
 * cmonthshort: the month's English name, three letters
 *   cmonthshort(TIMESTAMP '2007-09-09 00:00:00') gives Sep
 */
DECLARE EXTERNAL FUNCTION cmonthshort
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cmonthshort' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cmonthshort TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cmonthshort IS 'the month''s English name, three letters [vexal 1.1.0]';

/*
 * cdowlonglang: the weekday's name in a language, else '???'
 *   cdowlonglang(TIMESTAMP '2007-02-09 00:00:00', 'de') gives Freitag
 */
DECLARE EXTERNAL FUNCTION cdowlonglang
  TIMESTAMP NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cdowlonglang' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cdowlonglang TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cdowlonglang IS 'the weekday''s name in a language, else ''???'' [vexal 1.1.0]';

/*
 * cdowshortlang: the weekday's name in a language, three letters
 *   cdowshortlang(TIMESTAMP '2007-02-09 00:00:00', 'es') gives Vie
 */
DECLARE EXTERNAL FUNCTION cdowshortlang
  TIMESTAMP NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cdowshortlang' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cdowshortlang TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cdowshortlang IS 'the weekday''s name in a language, three letters [vexal 1.1.0]';

/*
 * cdowlong: the weekday's English name
 *   cdowlong(TIMESTAMP '2007-01-07 00:00:00') gives Sunday
 */
DECLARE EXTERNAL FUNCTION cdowlong
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cdowlong' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cdowlong TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cdowlong IS 'the weekday''s English name [vexal 1.1.0]';

/*
 * cdowshort: the weekday's English name, three letters
 *   cdowshort(TIMESTAMP '2007-01-07 00:00:00') gives Sun
 */
DECLARE EXTERNAL FUNCTION cdowshort
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'cdowshort' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cdowshort TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cdowshort IS 'the weekday''s English name, three letters [vexal 1.1.0]';

/*
 * gformatd: the timestamp formatted by d, m, y, h, n, s runs with German names (format first)
 *   gformatd('dddd, d. mmmm yyyy hh:nn', TIMESTAMP '2007-02-09 14:05:03') gives Freitag, 9. Februar 2007 14:05
 */
DECLARE EXTERNAL FUNCTION gformatd
  CSTRING(256) CHARACTER SET ISO8859_1 NULL,
  TIMESTAMP NULL
  RETURNS CSTRING(640) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'gformatd' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION gformatd TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION gformatd IS 'the timestamp formatted by d, m, y, h, n, s runs with German names (format first) [vexal 1.1.0]';

/*
 * datetostr: the timestamp formatted by strftime (at most 254 bytes, else empty)
 *   datetostr(TIMESTAMP '2007-02-09 14:05:03', '%Y-%m-%d') gives 2007-02-09
 */
DECLARE EXTERNAL FUNCTION datetostr
  TIMESTAMP NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(255) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'datetostr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION datetostr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION datetostr IS 'the timestamp formatted by strftime (at most 254 bytes, else empty) [vexal 1.1.0]';

/*
 * strtotime: a TIME of a 12-hour clock text; without a closing 'AM' it counts as afternoon
 *   strtotime('1:05:09 PM') gives 13:05:09.0000
 */
DECLARE EXTERNAL FUNCTION strtotime
  CSTRING(64) CHARACTER SET ISO8859_1 NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT 'strtotime' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION strtotime TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION strtotime IS 'a TIME of a 12-hour clock text; without a closing ''AM'' it counts as afternoon [vexal 1.1.0]';

/*
 * f_round: nearest whole number, halves away from zero; -2147483648 outside the 32-bit range or NaN
 *   f_round(-2.5) gives -3
 */
DECLARE EXTERNAL FUNCTION f_round
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_round' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_round TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_round IS 'nearest whole number, halves away from zero; -2147483648 outside the 32-bit range or NaN [vexal 1.1.0]';

/*
 * f_truncate: whole number toward zero; -2147483648 outside the 32-bit range or NaN
 *   f_truncate(-2.7) gives -2
 */
DECLARE EXTERNAL FUNCTION f_truncate
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_truncate' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_truncate TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_truncate IS 'whole number toward zero; -2147483648 outside the 32-bit range or NaN [vexal 1.1.0]';

/*
 * zahlrunden: rounded to n places, halves away from zero; negative n rounds left of the point
 *   zahlrunden(2.675, 2) gives 2.680000000000000
 */
DECLARE EXTERNAL FUNCTION zahlrunden
  DOUBLE PRECISION NULL,
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'zahlrunden' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION zahlrunden TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION zahlrunden IS 'rounded to n places, halves away from zero; negative n rounds left of the point [vexal 1.1.0]';

/*
 * roundtoeven: rounded to n places, halves to the even neighbour; negative n rounds left of the point
 *   roundtoeven(12.345, 2) gives 12.34000000000000
 */
DECLARE EXTERNAL FUNCTION roundtoeven
  DOUBLE PRECISION NULL,
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'roundtoeven' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION roundtoeven TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION roundtoeven IS 'rounded to n places, halves to the even neighbour; negative n rounds left of the point [vexal 1.1.0]';

/*
 * softround: like zahlrunden, but a value below one unit of the last place comes back unchanged
 *   softround(0.004, 2) gives 0.004000000000000000
 */
DECLARE EXTERNAL FUNCTION softround
  DOUBLE PRECISION NULL,
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'softround' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION softround TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION softround IS 'like zahlrunden, but a value below one unit of the last place comes back unchanged [vexal 1.1.0]';

/*
 * roundfloat: nearest multiple of the step (ties toward +infinity); 0.0 for step 0
 *   roundfloat(17, 5) gives 15.00000000000000
 */
DECLARE EXTERNAL FUNCTION roundfloat
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'roundfloat' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION roundfloat TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION roundfloat IS 'nearest multiple of the step (ties toward +infinity); 0.0 for step 0 [vexal 1.1.0]';

/*
 * f_frac: fractional part with the sign of the value
 *   f_frac(-2.75) gives -0.7500000000000000
 */
DECLARE EXTERNAL FUNCTION f_frac
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_frac' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_frac TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_frac IS 'fractional part with the sign of the value [vexal 1.1.0]';

/*
 * fixedpoint: printf %.*f: n decimals, exact ties to even; negative n gives six decimals
 *   fixedpoint(2.675, 2) gives 2.67
 */
DECLARE EXTERNAL FUNCTION fixedpoint
  DOUBLE PRECISION NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'fixedpoint' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION fixedpoint TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION fixedpoint IS 'printf %.*f: n decimals, exact ties to even; negative n gives six decimals [vexal 1.1.0]';

/*
 * fixedpointlang: rounded like zahlrunden, with the decimal and thousands separators given; '' beyond 127 characters
 *   fixedpointlang(1234567.891, 2, ',', '.') gives 1.234.567,89
 */
DECLARE EXTERNAL FUNCTION fixedpointlang
  DOUBLE PRECISION NULL,
  INTEGER NULL,
  CSTRING(16) CHARACTER SET NONE NULL,
  CSTRING(16) CHARACTER SET NONE NULL
  RETURNS CSTRING(800) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'fixedpointlang' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION fixedpointlang TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION fixedpointlang IS 'rounded like zahlrunden, with the decimal and thousands separators given; '''' beyond 127 characters [vexal 1.1.0]';

/*
 * converttodollar: '$' and two decimals, no grouping
 *   converttodollar(-1234.5) gives $-1234.50
 */
DECLARE EXTERNAL FUNCTION converttodollar
  DOUBLE PRECISION NULL
  RETURNS CSTRING(320) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'converttodollar' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION converttodollar TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION converttodollar IS '''$'' and two decimals, no grouping [vexal 1.1.0]';

/*
 * numinwords: digits spelt as words in uk/us, de, fr, it or es, 0 to 10 places cut, not rounded; ??? if it cannot
 *   numinwords(-12.5, 1, 'uk') gives ***minus-one-two-point-five***
 */
DECLARE EXTERNAL FUNCTION numinwords
  DOUBLE PRECISION NULL,
  INTEGER NULL,
  CSTRING(16) CHARACTER SET NONE NULL
  RETURNS CSTRING(320) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'numinwords' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION numinwords TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION numinwords IS 'digits spelt as words in uk/us, de, fr, it or es, 0 to 10 places cut, not rounded; ??? if it cannot [vexal 1.1.0]';

/*
 * r_z: its argument, returned by value (SQL NULL gives 0.0)
 *   r_z(2.5) gives 2.500000000000000
 */
DECLARE EXTERNAL FUNCTION r_z
  DOUBLE PRECISION
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'r_z' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_z TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_z IS 'its argument, returned by value (SQL NULL gives 0.0) [vexal 1.1.0]';

/*
 * r_dividezero: a / b, or the fallback when b is 0, by value (SQL NULL counts as 0)
 *   r_dividezero(1, 0, 7) gives 7.000000000000000
 */
DECLARE EXTERNAL FUNCTION r_dividezero
  DOUBLE PRECISION,
  DOUBLE PRECISION,
  DOUBLE PRECISION
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'r_dividezero' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_dividezero TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_dividezero IS 'a / b, or the fallback when b is 0, by value (SQL NULL counts as 0) [vexal 1.1.0]';

/*
 * f_bin_and: bitwise AND
 *   f_bin_and(12, 10) gives 8
 */
DECLARE EXTERNAL FUNCTION f_bin_and
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_and' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_bin_and TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_bin_and IS 'bitwise AND [vexal 1.1.0]';

/*
 * f_bin_or: bitwise OR
 *   f_bin_or(12, 10) gives 14
 */
DECLARE EXTERNAL FUNCTION f_bin_or
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_or' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_bin_or TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_bin_or IS 'bitwise OR [vexal 1.1.0]';

/*
 * f_bin_xor: bitwise exclusive OR
 *   f_bin_xor(12, 10) gives 6
 */
DECLARE EXTERNAL FUNCTION f_bin_xor
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_xor' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_bin_xor TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_bin_xor IS 'bitwise exclusive OR [vexal 1.1.0]';

/*
 * f_bin_not: every bit complemented
 *   f_bin_not(0) gives -1
 */
DECLARE EXTERNAL FUNCTION f_bin_not
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_not' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_bin_not TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_bin_not IS 'every bit complemented [vexal 1.1.0]';

/*
 * f_bin_shl: shifted left by the count's low five bits
 *   f_bin_shl(1, 31) gives -2147483648
 */
DECLARE EXTERNAL FUNCTION f_bin_shl
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_shl' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_bin_shl TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_bin_shl IS 'shifted left by the count''s low five bits [vexal 1.1.0]';

/*
 * f_bin_shr: shifted right by the count's low five bits, the sign copied in
 *   f_bin_shr(-8, 1) gives -4
 */
DECLARE EXTERNAL FUNCTION f_bin_shr
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_bin_shr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_bin_shr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_bin_shr IS 'shifted right by the count''s low five bits, the sign copied in [vexal 1.1.0]';

/*
 * r_setbit: bit 0 to 31 set (state 1) or cleared (state 0); other bits or states leave the value
 *   r_setbit(5, 1, 1) gives 7
 */
DECLARE EXTERNAL FUNCTION r_setbit
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_setbit' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_setbit TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_setbit IS 'bit 0 to 31 set (state 1) or cleared (state 0); other bits or states leave the value [vexal 1.1.0]';

/*
 * r_getbit: bit 0 to 31 of the value, 0 or 1; -1 for another bit number
 *   r_getbit(5, 2) gives 1
 */
DECLARE EXTERNAL FUNCTION r_getbit
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_getbit' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_getbit TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_getbit IS 'bit 0 to 31 of the value, 0 or 1; -1 for another bit number [vexal 1.1.0]';

/*
 * f_sign: 1, -1 or 0 (also for NaN)
 *   f_sign(-0.5) gives -1
 */
DECLARE EXTERNAL FUNCTION f_sign
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'f_sign' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_sign TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_sign IS '1, -1 or 0 (also for NaN) [vexal 1.1.0]';

/*
 * integerabs: absolute value; -2147483648 stays
 *   integerabs(-7) gives 7
 */
DECLARE EXTERNAL FUNCTION integerabs
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'integerabs' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION integerabs TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION integerabs IS 'absolute value; -2147483648 stays [vexal 1.1.0]';

/*
 * doubleabs: absolute value; -0.0 and NaN stay
 *   doubleabs(-2.5) gives 2.500000000000000
 */
DECLARE EXTERNAL FUNCTION doubleabs
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'doubleabs' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION doubleabs TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION doubleabs IS 'absolute value; -0.0 and NaN stay [vexal 1.1.0]';

/*
 * minnum: the smaller value; the first on a tie, the second if NaN
 *   minnum(3, 2) gives 2.000000000000000
 */
DECLARE EXTERNAL FUNCTION minnum
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'minnum' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION minnum TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION minnum IS 'the smaller value; the first on a tie, the second if NaN [vexal 1.1.0]';

/*
 * maxnum: the larger value; the first on a tie, the second if NaN
 *   maxnum(3, 2) gives 3.000000000000000
 */
DECLARE EXTERNAL FUNCTION maxnum
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'maxnum' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION maxnum TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION maxnum IS 'the larger value; the first on a tie, the second if NaN [vexal 1.1.0]';

/*
 * equalinteger: 1 if equal, else 0
 *   equalinteger(4, 4) gives 1
 */
DECLARE EXTERNAL FUNCTION equalinteger
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equalinteger' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION equalinteger TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION equalinteger IS '1 if equal, else 0 [vexal 1.1.0]';

/*
 * equalfloat: 1 if equal (0.0 equals -0.0, NaN equals nothing), else 0
 *   equalfloat(0.5, 0.25) gives 0
 */
DECLARE EXTERNAL FUNCTION equalfloat
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equalfloat' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION equalfloat TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION equalfloat IS '1 if equal (0.0 equals -0.0, NaN equals nothing), else 0 [vexal 1.1.0]';

/*
 * prozente: a * b / 100
 *   prozente(200, 15) gives 30.00000000000000
 */
DECLARE EXTERNAL FUNCTION prozente
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'prozente' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION prozente TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION prozente IS 'a * b / 100 [vexal 1.1.0]';

/*
 * fact: n! as a running double product; 0.0 below 0 and above 100
 *   fact(5) gives 120.0000000000000
 */
DECLARE EXTERNAL FUNCTION fact
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'fact' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION fact TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION fact IS 'n! as a running double product; 0.0 below 0 and above 100 [vexal 1.1.0]';

/*
 * evenodd: 1 if even, 0 if odd
 *   evenodd(-4) gives 1
 */
DECLARE EXTERNAL FUNCTION evenodd
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'evenodd' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION evenodd TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION evenodd IS '1 if even, 0 if odd [vexal 1.1.0]';

/*
 * isdivisibleby: 1 if a divides by b without remainder, else 0; 0 for b = 0
 *   isdivisibleby(-6, 3) gives 1
 */
DECLARE EXTERNAL FUNCTION isdivisibleby
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'isdivisibleby' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION isdivisibleby TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION isdivisibleby IS '1 if a divides by b without remainder, else 0; 0 for b = 0 [vexal 1.1.0]';

/*
 * modulo: remainder of a / b with the sign of a; 0 for b = 0
 *   modulo(-7, 3) gives -1
 */
DECLARE EXTERNAL FUNCTION modulo
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'modulo' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION modulo TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION modulo IS 'remainder of a / b with the sign of a; 0 for b = 0 [vexal 1.1.0]';

/*
 * r_div: quotient of a / b toward zero; 0 for b = 0
 *   r_div(-7, 2) gives -3
 */
DECLARE EXTERNAL FUNCTION r_div
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_div' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_div TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_div IS 'quotient of a / b toward zero; 0 for b = 0 [vexal 1.1.0]';

/*
 * f_exp: e to the power x
 *   f_exp(0) gives 1.000000000000000
 */
DECLARE EXTERNAL FUNCTION f_exp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_exp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_exp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_exp IS 'e to the power x [vexal 1.1.0]';

/*
 * f_power: x to the power y
 *   f_power(2, 10) gives 1024.000000000000
 */
DECLARE EXTERNAL FUNCTION f_power
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_power' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_power TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_power IS 'x to the power y [vexal 1.1.0]';

/*
 * f_sqrt: square root (NaN below 0)
 *   f_sqrt(2) gives 1.414213562373095
 */
DECLARE EXTERNAL FUNCTION f_sqrt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_sqrt' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_sqrt TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_sqrt IS 'square root (NaN below 0) [vexal 1.1.0]';

/*
 * f_ln: natural logarithm
 *   f_ln(1) gives 0.000000000000000
 */
DECLARE EXTERNAL FUNCTION f_ln
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_ln' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_ln TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_ln IS 'natural logarithm [vexal 1.1.0]';

/*
 * f_log10: logarithm to base 10
 *   f_log10(1000) gives 3.000000000000000
 */
DECLARE EXTERNAL FUNCTION f_log10
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_log10' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_log10 TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_log10 IS 'logarithm to base 10 [vexal 1.1.0]';

/*
 * f_log: logarithm of x to the base given, ln(x) / ln(base)
 *   f_log(8, 2) gives 3.000000000000000
 */
DECLARE EXTERNAL FUNCTION f_log
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_log' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_log TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_log IS 'logarithm of x to the base given, ln(x) / ln(base) [vexal 1.1.0]';

/*
 * f_floor: largest whole number not above x
 *   f_floor(-2.5) gives -3.000000000000000
 */
DECLARE EXTERNAL FUNCTION f_floor
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_floor' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_floor TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_floor IS 'largest whole number not above x [vexal 1.1.0]';

/*
 * f_ceiling: smallest whole number not below x
 *   f_ceiling(-2.5) gives -2.000000000000000
 */
DECLARE EXTERNAL FUNCTION f_ceiling
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_ceiling' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_ceiling TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_ceiling IS 'smallest whole number not below x [vexal 1.1.0]';

/*
 * sinhyp: hyperbolic sine
 *   sinhyp(0) gives 0.000000000000000
 */
DECLARE EXTERNAL FUNCTION sinhyp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sinhyp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sinhyp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sinhyp IS 'hyperbolic sine [vexal 1.1.0]';

/*
 * coshyp: hyperbolic cosine
 *   coshyp(0) gives 1.000000000000000
 */
DECLARE EXTERNAL FUNCTION coshyp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'coshyp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION coshyp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION coshyp IS 'hyperbolic cosine [vexal 1.1.0]';

/*
 * tanhyp: hyperbolic tangent
 *   tanhyp(0) gives 0.000000000000000
 */
DECLARE EXTERNAL FUNCTION tanhyp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'tanhyp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION tanhyp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION tanhyp IS 'hyperbolic tangent [vexal 1.1.0]';

/*
 * cothyp: hyperbolic cotangent; NULL for 0
 *   cothyp(0) gives <null>
 */
DECLARE EXTERNAL FUNCTION cothyp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cothyp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cothyp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cothyp IS 'hyperbolic cotangent; NULL for 0 [vexal 1.1.0]';

/*
 * arsinh: inverse hyperbolic sine
 *   arsinh(0) gives 0.000000000000000
 */
DECLARE EXTERNAL FUNCTION arsinh
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arsinh' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arsinh TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arsinh IS 'inverse hyperbolic sine [vexal 1.1.0]';

/*
 * arcosh: inverse hyperbolic cosine; NULL below 1
 *   arcosh(1) gives 0.000000000000000
 */
DECLARE EXTERNAL FUNCTION arcosh
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arcosh' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arcosh TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arcosh IS 'inverse hyperbolic cosine; NULL below 1 [vexal 1.1.0]';

/*
 * artanh: inverse hyperbolic tangent; NULL outside (-1, 1)
 *   artanh(1) gives <null>
 */
DECLARE EXTERNAL FUNCTION artanh
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'artanh' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION artanh TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION artanh IS 'inverse hyperbolic tangent; NULL outside (-1, 1) [vexal 1.1.0]';

/*
 * arcoth: inverse hyperbolic cotangent; NULL inside [-1, 1]
 *   arcoth(2) gives 0.5493061443340549
 */
DECLARE EXTERNAL FUNCTION arcoth
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arcoth' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arcoth TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arcoth IS 'inverse hyperbolic cotangent; NULL inside [-1, 1] [vexal 1.1.0]';

/*
 * sin_rad: sine of radians
 *   sin_rad(0) gives 0.000000000000000
 */
DECLARE EXTERNAL FUNCTION sin_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sin_rad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sin_rad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sin_rad IS 'sine of radians [vexal 1.1.0]';

/*
 * cos_rad: cosine of radians
 *   cos_rad(0) gives 1.000000000000000
 */
DECLARE EXTERNAL FUNCTION cos_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cos_rad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cos_rad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cos_rad IS 'cosine of radians [vexal 1.1.0]';

/*
 * tan_rad: tangent of radians
 *   tan_rad(0) gives 0.000000000000000
 */
DECLARE EXTERNAL FUNCTION tan_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'tan_rad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION tan_rad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION tan_rad IS 'tangent of radians [vexal 1.1.0]';

/*
 * cot_rad: cotangent of radians, 1 / tan
 *   cot_rad(1) gives 0.6420926159343306
 */
DECLARE EXTERNAL FUNCTION cot_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cot_rad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cot_rad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cot_rad IS 'cotangent of radians, 1 / tan [vexal 1.1.0]';

/*
 * arcsin_rad: arcsine in radians; NULL outside [-1, 1]
 *   arcsin_rad(1.0000001) gives <null>
 */
DECLARE EXTERNAL FUNCTION arcsin_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arcsin_rad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arcsin_rad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arcsin_rad IS 'arcsine in radians; NULL outside [-1, 1] [vexal 1.1.0]';

/*
 * arccos_rad: arccosine in radians; NULL outside [-1, 1]
 *   arccos_rad(1) gives 0.000000000000000
 */
DECLARE EXTERNAL FUNCTION arccos_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arccos_rad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arccos_rad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arccos_rad IS 'arccosine in radians; NULL outside [-1, 1] [vexal 1.1.0]';

/*
 * arctan_rad: arctangent in radians
 *   arctan_rad(0) gives 0.000000000000000
 */
DECLARE EXTERNAL FUNCTION arctan_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arctan_rad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arctan_rad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arctan_rad IS 'arctangent in radians [vexal 1.1.0]';

/*
 * arccot_rad: inverse cotangent in radians, pi/2 - atan(x), in (0, pi)
 *   arccot_rad(0) gives 1.570796326794897
 */
DECLARE EXTERNAL FUNCTION arccot_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arccot_rad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arccot_rad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arccot_rad IS 'inverse cotangent in radians, pi/2 - atan(x), in (0, pi) [vexal 1.1.0]';

/*
 * arctan2_rad: angle of the point (x, y) in radians, y first
 *   arctan2_rad(1, -1) gives 2.356194490192345
 */
DECLARE EXTERNAL FUNCTION arctan2_rad
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arctan2_rad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arctan2_rad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arctan2_rad IS 'angle of the point (x, y) in radians, y first [vexal 1.1.0]';

/*
 * sin_deg: sine of degrees
 *   sin_deg(90) gives 1.000000000000000
 */
DECLARE EXTERNAL FUNCTION sin_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sin_deg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sin_deg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sin_deg IS 'sine of degrees [vexal 1.1.0]';

/*
 * cos_deg: cosine of degrees
 *   cos_deg(0) gives 1.000000000000000
 */
DECLARE EXTERNAL FUNCTION cos_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cos_deg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cos_deg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cos_deg IS 'cosine of degrees [vexal 1.1.0]';

/*
 * tan_deg: tangent of degrees
 *   tan_deg(45) gives 0.9999999999999999
 */
DECLARE EXTERNAL FUNCTION tan_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'tan_deg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION tan_deg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION tan_deg IS 'tangent of degrees [vexal 1.1.0]';

/*
 * cot_deg: cotangent of degrees, 1 / tan
 *   cot_deg(45) gives 1.000000000000000
 */
DECLARE EXTERNAL FUNCTION cot_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cot_deg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cot_deg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cot_deg IS 'cotangent of degrees, 1 / tan [vexal 1.1.0]';

/*
 * arcsin_deg: arcsine in degrees; NULL outside [-1, 1]
 *   arcsin_deg(1) gives 90.00000000000000
 */
DECLARE EXTERNAL FUNCTION arcsin_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arcsin_deg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arcsin_deg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arcsin_deg IS 'arcsine in degrees; NULL outside [-1, 1] [vexal 1.1.0]';

/*
 * arccos_deg: arccosine in degrees; NULL outside [-1, 1]
 *   arccos_deg(-1) gives 180.0000000000000
 */
DECLARE EXTERNAL FUNCTION arccos_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arccos_deg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arccos_deg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arccos_deg IS 'arccosine in degrees; NULL outside [-1, 1] [vexal 1.1.0]';

/*
 * arctan_deg: arctangent in degrees
 *   arctan_deg(1) gives 45.00000000000000
 */
DECLARE EXTERNAL FUNCTION arctan_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arctan_deg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arctan_deg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arctan_deg IS 'arctangent in degrees [vexal 1.1.0]';

/*
 * arccot_deg: inverse cotangent in degrees, in (0, 180)
 *   arccot_deg(1) gives 45.00000000000000
 */
DECLARE EXTERNAL FUNCTION arccot_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'arccot_deg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arccot_deg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arccot_deg IS 'inverse cotangent in degrees, in (0, 180) [vexal 1.1.0]';

/*
 * f_rand: pseudo-random double in [0, 1]
 *   f_rand() BETWEEN 0 AND 1 gives <true>
 */
DECLARE EXTERNAL FUNCTION f_rand
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f_rand' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f_rand TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f_rand IS 'pseudo-random double in [0, 1] [vexal 1.1.0]';

/*
 * doublerandom: pseudo-random double in [low, high + 1)
 *   doublerandom(5, 5) BETWEEN 5 AND 6 gives <true>
 */
DECLARE EXTERNAL FUNCTION doublerandom
  INTEGER NULL,
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'doublerandom' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION doublerandom TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION doublerandom IS 'pseudo-random double in [low, high + 1) [vexal 1.1.0]';

/*
 * getrandom: pseudo-random whole number in [0, bound]
 *   getrandom(0) gives 0
 */
DECLARE EXTERNAL FUNCTION getrandom
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'getrandom' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION getrandom TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION getrandom IS 'pseudo-random whole number in [0, bound] [vexal 1.1.0]';

/*
 * intrandom: pseudo-random whole number in [low, high]
 *   intrandom(5, 5) gives 5
 */
DECLARE EXTERNAL FUNCTION intrandom
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'intrandom' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION intrandom TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION intrandom IS 'pseudo-random whole number in [low, high] [vexal 1.1.0]';

/*
 * vx_upper: upper case through the Latin-1 table (a-z and accented letters; not sharp s, y diaeresis)
 *   vx_upper('Hello') gives HELLO
 */
DECLARE EXTERNAL FUNCTION vx_upper
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'upper' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_upper TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_upper IS 'upper case through the Latin-1 table (a-z and accented letters; not sharp s, y diaeresis) [vexal 1.1.0]';

/*
 * vx_lower: lower case through the Latin-1 table
 *   vx_lower('Hello') gives hello
 */
DECLARE EXTERNAL FUNCTION vx_lower
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'lower' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_lower TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_lower IS 'lower case through the Latin-1 table [vexal 1.1.0]';

/*
 * propercase: each word capitalised, the rest of it lower case; apostrophes and hyphens start words
 *   propercase('o''neil jean-LUC') gives O'Neil Jean-Luc
 */
DECLARE EXTERNAL FUNCTION propercase
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'propercase' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION propercase TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION propercase IS 'each word capitalised, the rest of it lower case; apostrophes and hyphens start words [vexal 1.1.0]';

/*
 * keyup: key of at most n capitals and digits, accented letters spelled out
 *   keyup('Gr' || ascii_char(252) || 'n-Stra' || ascii_char(223) || 'e 7', 20) gives GRUNSTRASSE7
 */
DECLARE EXTERNAL FUNCTION keyup
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'keyup' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION keyup TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION keyup IS 'key of at most n capitals and digits, accented letters spelled out [vexal 1.1.0]';

/*
 * collatebr: accented letters folded to bare capitals, all else unchanged
 *   collatebr('caf' || ascii_char(233)) gives cafE
 */
DECLARE EXTERNAL FUNCTION collatebr
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'collatebr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION collatebr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION collatebr IS 'accented letters folded to bare capitals, all else unchanged [vexal 1.1.0]';

/*
 * padleft: padded on the left to a length (text, padding, length)
 *   padleft('abc', 'xyz', 7) gives zxyzabc
 */
DECLARE EXTERNAL FUNCTION padleft
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'padleft' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION padleft TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION padleft IS 'padded on the left to a length (text, padding, length) [vexal 1.1.0]';

/*
 * r_padleft: padleft with the arguments (text, length, padding)
 *   r_padleft('7', 3, '0') gives 007
 */
DECLARE EXTERNAL FUNCTION r_padleft
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'r_padleft' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_padleft TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_padleft IS 'padleft with the arguments (text, length, padding) [vexal 1.1.0]';

/*
 * padright: padded on the right to a length (text, padding, length)
 *   padright('abc', 'xyz', 7) gives abcxyzx
 */
DECLARE EXTERNAL FUNCTION padright
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'padright' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION padright TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION padright IS 'padded on the right to a length (text, padding, length) [vexal 1.1.0]';

/*
 * r_padright: padright with the arguments (text, length, padding)
 *   r_padright('ab', 4, '.') gives ab..
 */
DECLARE EXTERNAL FUNCTION r_padright
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'r_padright' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_padright TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_padright IS 'padright with the arguments (text, length, padding) [vexal 1.1.0]';

/*
 * padcenter: centred by padding on both sides, the odd one on the left
 *   padcenter('ab', '-', 5) gives --ab-
 */
DECLARE EXTERNAL FUNCTION padcenter
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'padcenter' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION padcenter TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION padcenter IS 'centred by padding on both sides, the odd one on the left [vexal 1.1.0]';

/*
 * ltrim: leading whitespace removed
 *   '[' || ltrim('  a ') || ']' gives [a ]
 */
DECLARE EXTERNAL FUNCTION ltrim
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'ltrim' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ltrim TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ltrim IS 'leading whitespace removed [vexal 1.1.0]';

/*
 * rtrim: trailing whitespace removed
 *   '[' || rtrim('  a ') || ']' gives [  a]
 */
DECLARE EXTERNAL FUNCTION rtrim
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'rtrim' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION rtrim TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION rtrim IS 'trailing whitespace removed [vexal 1.1.0]';

/*
 * lrtrim: leading and trailing whitespace removed
 *   '[' || lrtrim('  a ') || ']' gives [a]
 */
DECLARE EXTERNAL FUNCTION lrtrim
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'lrtrim' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION lrtrim TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION lrtrim IS 'leading and trailing whitespace removed [vexal 1.1.0]';

/*
 * vx_left: the first n characters
 *   vx_left('hello', 2) gives he
 */
DECLARE EXTERNAL FUNCTION vx_left
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'left' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_left TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_left IS 'the first n characters [vexal 1.1.0]';

/*
 * vx_right: the last n characters
 *   vx_right('hello', 2) gives lo
 */
DECLARE EXTERNAL FUNCTION vx_right
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'right' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_right TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_right IS 'the last n characters [vexal 1.1.0]';

/*
 * mid: at most n characters from a position counted from 0
 *   mid('hello', 1, 3) gives ell
 */
DECLARE EXTERNAL FUNCTION mid
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'mid' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION mid TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION mid IS 'at most n characters from a position counted from 0 [vexal 1.1.0]';

/*
 * mid1: at most n characters from a position counted from 1
 *   mid1('hello', 1, 3) gives hel
 */
DECLARE EXTERNAL FUNCTION mid1
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'mid1' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION mid1 TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION mid1 IS 'at most n characters from a position counted from 1 [vexal 1.1.0]';

/*
 * strcopy: at most n characters from a position counted from 0
 *   strcopy('hello', 3, 10) gives lo
 */
DECLARE EXTERNAL FUNCTION strcopy
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'strcopy' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION strcopy TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION strcopy IS 'at most n characters from a position counted from 0 [vexal 1.1.0]';

/*
 * strrm: the character at a position (from 0) removed; NULL for the empty text
 *   strrm('hello', 0) gives ello
 */
DECLARE EXTERNAL FUNCTION strrm
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'strrm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION strrm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION strrm IS 'the character at a position (from 0) removed; NULL for the empty text [vexal 1.1.0]';

/*
 * vx_reverse: the characters in reverse order
 *   vx_reverse('abc') gives cba
 */
DECLARE EXTERNAL FUNCTION vx_reverse
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'reverse' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_reverse TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_reverse IS 'the characters in reverse order [vexal 1.1.0]';

/*
 * stringlength: the number of characters
 *   stringlength('hello') gives 5
 */
DECLARE EXTERNAL FUNCTION stringlength
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'stringlength' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION stringlength TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION stringlength IS 'the number of characters [vexal 1.1.0]';

/*
 * substr: position (from 0) of a pattern in a text (text, pattern), -1 if absent
 *   substr('hello', 'l') gives 2
 */
DECLARE EXTERNAL FUNCTION substr
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'substr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION substr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION substr IS 'position (from 0) of a pattern in a text (text, pattern), -1 if absent [vexal 1.1.0]';

/*
 * substrnull: substr, NULL where the pattern does not occur
 *   substrnull('hello', 'x') gives <null>
 */
DECLARE EXTERNAL FUNCTION substrnull
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'substrnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION substrnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION substrnull IS 'substr, NULL where the pattern does not occur [vexal 1.1.0]';

/*
 * strsub: substr with the arguments (pattern, text)
 *   strsub('l', 'hello') gives 2
 */
DECLARE EXTERNAL FUNCTION strsub
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'strsub' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION strsub TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION strsub IS 'substr with the arguments (pattern, text) [vexal 1.1.0]';

/*
 * strsubnull: strsub, NULL where the pattern does not occur
 *   strsubnull('l', 'hello') gives 2
 */
DECLARE EXTERNAL FUNCTION strsubnull
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'strsubnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION strsubnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION strsubnull IS 'strsub, NULL where the pattern does not occur [vexal 1.1.0]';

/*
 * strpos: position (from 1) of a pattern in a text (pattern, text), 0 if absent
 *   strpos('l', 'hello') gives 3
 */
DECLARE EXTERNAL FUNCTION strpos
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'strpos' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION strpos TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION strpos IS 'position (from 1) of a pattern in a text (pattern, text), 0 if absent [vexal 1.1.0]';

/*
 * stringcount: occurrences without overlap (text, pattern); NULL if either is empty
 *   stringcount('aaaa', 'aa') gives 2
 */
DECLARE EXTERNAL FUNCTION stringcount
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'stringcount' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION stringcount TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION stringcount IS 'occurrences without overlap (text, pattern); NULL if either is empty [vexal 1.1.0]';

/*
 * r_stringcount: stringcount with the arguments (pattern, text)
 *   r_stringcount('a', 'banana') gives 3
 */
DECLARE EXTERNAL FUNCTION r_stringcount
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_stringcount' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_stringcount TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_stringcount IS 'stringcount with the arguments (pattern, text) [vexal 1.1.0]';

/*
 * equalstring: 1 if both texts have the same bytes, else 0
 *   equalstring('A', 'a') gives 0
 */
DECLARE EXTERNAL FUNCTION equalstring
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'equalstring' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION equalstring TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION equalstring IS '1 if both texts have the same bytes, else 0 [vexal 1.1.0]';

/*
 * r_strcmp: -1, 0 or 1 as the first text sorts before, equal to or after the second
 *   r_strcmp('ab', 'abc') gives -1
 */
DECLARE EXTERNAL FUNCTION r_strcmp
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_strcmp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_strcmp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_strcmp IS '-1, 0 or 1 as the first text sorts before, equal to or after the second [vexal 1.1.0]';

/*
 * stringlistitem: the item key=value of a list of double-quoted items, NULL if absent
 *   stringlistitem('"a=1","b=2"', 'b') gives b=2
 */
DECLARE EXTERNAL FUNCTION stringlistitem
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'stringlistitem' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION stringlistitem TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION stringlistitem IS 'the item key=value of a list of double-quoted items, NULL if absent [vexal 1.1.0]';

/*
 * wordcount: number of words between whitespace
 *   wordcount('  two  words ') gives 2
 */
DECLARE EXTERNAL FUNCTION wordcount
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'wordcount' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION wordcount TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION wordcount IS 'number of words between whitespace [vexal 1.1.0]';

/*
 * r_wordcount: words between delimiters (mode 0), or fields that each delimiter ends (other modes)
 *   r_wordcount('a,,b,', ',', 1) gives 4
 */
DECLARE EXTERNAL FUNCTION r_wordcount
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'r_wordcount' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_wordcount TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_wordcount IS 'words between delimiters (mode 0), or fields that each delimiter ends (other modes) [vexal 1.1.0]';

/*
 * wordnum: word (mode 0) or field (other modes) number n from 1; empty if none
 *   wordnum('a,,b', 3, ',', 1) gives b
 */
DECLARE EXTERNAL FUNCTION wordnum
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'wordnum' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION wordnum TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION wordnum IS 'word (mode 0) or field (other modes) number n from 1; empty if none [vexal 1.1.0]';

/*
 * findword: the word at or after a position (from 0), words split at blanks
 *   findword('  ab cd', 0) gives ab
 */
DECLARE EXTERNAL FUNCTION findword
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'findword' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION findword TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION findword IS 'the word at or after a position (from 0), words split at blanks [vexal 1.1.0]';

/*
 * findnthword: word number n counted from 0, split at blanks; NULL if none
 *   findnthword('  ab cd', 1) gives cd
 */
DECLARE EXTERNAL FUNCTION findnthword
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'findnthword' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION findnthword TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION findnthword IS 'word number n counted from 0, split at blanks; NULL if none [vexal 1.1.0]';

/*
 * findwordindex: position (from 0) of the next word start at or after a position, -1 if none
 *   findwordindex('  ab', 0) gives 2
 */
DECLARE EXTERNAL FUNCTION findwordindex
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'findwordindex' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION findwordindex TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION findwordindex IS 'position (from 0) of the next word start at or after a position, -1 if none [vexal 1.1.0]';

/*
 * findwordindexnull: findwordindex, NULL where it gives -1
 *   findwordindexnull('ab', 5) gives <null>
 */
DECLARE EXTERNAL FUNCTION findwordindexnull
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'findwordindexnull' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION findwordindexnull TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION findwordindexnull IS 'findwordindex, NULL where it gives -1 [vexal 1.1.0]';

/*
 * linewrap: the next line of at most a width from a position, broken after whitespace where possible
 *   linewrap('the quick brown fox', 10, 10) gives brown fox
 */
DECLARE EXTERNAL FUNCTION linewrap
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'linewrap' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION linewrap TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION linewrap IS 'the next line of at most a width from a position, broken after whitespace where possible [vexal 1.1.0]';

/*
 * vx_replace: every occurrence replaced; an empty search changes nothing
 *   vx_replace('abab', 'ab', 'x') gives xx
 */
DECLARE EXTERNAL FUNCTION vx_replace
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(4096) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'replace' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_replace TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_replace IS 'every occurrence replaced; an empty search changes nothing [vexal 1.1.0]';

/*
 * replacestring: replacement with flags: all occurrences, ignore case (through the Latin-1 table)
 *   replacestring('aXbxc', 'x', '-', 1, 1) gives a-b-c
 */
DECLARE EXTERNAL FUNCTION replacestring
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(4096) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'replacestring' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION replacestring TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION replacestring IS 'replacement with flags: all occurrences, ignore case (through the Latin-1 table) [vexal 1.1.0]';

/*
 * convertsymbols: each character of from replaced by the one at its place in to; NULL if from is longer
 *   convertsymbols('hello', 'lo', 'LO') gives heLLO
 */
DECLARE EXTERNAL FUNCTION convertsymbols
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'convertsymbols' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION convertsymbols TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION convertsymbols IS 'each character of from replaced by the one at its place in to; NULL if from is longer [vexal 1.1.0]';

/*
 * stripstring: the characters not in a set
 *   stripstring('a-b c', '- ') gives abc
 */
DECLARE EXTERNAL FUNCTION stripstring
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'stripstring' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION stripstring TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION stripstring IS 'the characters not in a set [vexal 1.1.0]';

/*
 * stripstringhold: only the characters in a set
 *   stripstringhold('a-b c', 'ab') gives ab
 */
DECLARE EXTERNAL FUNCTION stripstringhold
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'stripstringhold' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION stripstringhold TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION stripstringhold IS 'only the characters in a set [vexal 1.1.0]';

/*
 * digits: only the digits 0 to 9
 *   digits('Tel. 030/12 34') gives 0301234
 */
DECLARE EXTERNAL FUNCTION digits
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'digits' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION digits TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION digits IS 'only the digits 0 to 9 [vexal 1.1.0]';

/*
 * telefonnr: digits and a leading plus, the last n of them masked by asterisks
 *   telefonnr('+49 (0)30-123456', 3) gives +49030123***
 */
DECLARE EXTERNAL FUNCTION telefonnr
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'telefonnr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION telefonnr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION telefonnr IS 'digits and a leading plus, the last n of them masked by asterisks [vexal 1.1.0]';

/*
 * excelstring: a CSV field: double quotes doubled, carriage returns dropped, enclosed in quotes
 *   excelstring('say "hi"') gives "say ""hi"""
 */
DECLARE EXTERNAL FUNCTION excelstring
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'excelstring' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION excelstring TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION excelstring IS 'a CSV field: double quotes doubled, carriage returns dropped, enclosed in quotes [vexal 1.1.0]';

/*
 * euroval: an amount with two decimals and EUR
 *   euroval(1234.5) gives 1234.50 EUR
 */
DECLARE EXTERNAL FUNCTION euroval
  DOUBLE PRECISION NULL
  RETURNS CSTRING(320) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'euroval' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION euroval TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION euroval IS 'an amount with two decimals and EUR [vexal 1.1.0]';

/*
 * dollarval: an amount with a dollar sign and two decimals
 *   dollarval(-2) gives $-2.00
 */
DECLARE EXTERNAL FUNCTION dollarval
  DOUBLE PRECISION NULL
  RETURNS CSTRING(320) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'dollarval' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION dollarval TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION dollarval IS 'an amount with a dollar sign and two decimals [vexal 1.1.0]';

/*
 * soundex: Soundex code: first letter and four digits
 *   soundex('Tymczak') gives T5200
 */
DECLARE EXTERNAL FUNCTION soundex
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(5) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'soundex' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION soundex TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION soundex IS 'Soundex code: first letter and four digits [vexal 1.1.0]';

/*
 * gsoundex: phonetic code for German names
 *   gsoundex('Schmidt') gives CMYD
 */
DECLARE EXTERNAL FUNCTION gsoundex
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'gsoundex' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION gsoundex TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION gsoundex IS 'phonetic code for German names [vexal 1.1.0]';

/*
 * r_c: its argument, handed back as it came (declarable for any type)
 *   r_c('abc') gives abc
 */
DECLARE EXTERNAL FUNCTION r_c
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1
  ENTRY_POINT 'r_c' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_c TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_c IS 'its argument, handed back as it came (declarable for any type) [vexal 1.1.0]';

/*
 * vx_character: the character of a code, modulo 256; empty for 0
 *   vx_character(321) gives A
 */
DECLARE EXTERNAL FUNCTION vx_character
  INTEGER NULL
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'character' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_character TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_character IS 'the character of a code, modulo 256; empty for 0 [vexal 1.1.0]';

/*
 * ord: the code 0 to 255 of the first character, 0 for the empty text
 *   ord('A') gives 65
 */
DECLARE EXTERNAL FUNCTION ord
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS SMALLINT FREE_IT
  ENTRY_POINT 'ord' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ord TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ord IS 'the code 0 to 255 of the first character, 0 for the empty text [vexal 1.1.0]';

/*
 * successor: the character a step after the first one, modulo 256
 *   successor('b', 1) gives c
 */
DECLARE EXTERNAL FUNCTION successor
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'successor' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION successor TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION successor IS 'the character a step after the first one, modulo 256 [vexal 1.1.0]';

/*
 * predecessor: the character a step before the first one, modulo 256
 *   predecessor('b', 1) gives a
 */
DECLARE EXTERNAL FUNCTION predecessor
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'predecessor' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION predecessor TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION predecessor IS 'the character a step before the first one, modulo 256 [vexal 1.1.0]';

/*
 * strofchar: the first character repeated n times
 *   strofchar('xyz', 3) gives xxx
 */
DECLARE EXTERNAL FUNCTION strofchar
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'strofchar' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION strofchar TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION strofchar IS 'the first character repeated n times [vexal 1.1.0]';

/*
 * vx_space: n blanks
 *   '[' || vx_space(3) || ']' gives [   ]
 */
DECLARE EXTERNAL FUNCTION vx_space
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'space' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_space TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_space IS 'n blanks [vexal 1.1.0]';

/*
 * sqm: the apostrophe
 *   sqm() gives '
 */
DECLARE EXTERNAL FUNCTION sqm
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'sqm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sqm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sqm IS 'the apostrophe [vexal 1.1.0]';

/*
 * dqm: the double quote
 *   dqm() gives "
 */
DECLARE EXTERNAL FUNCTION dqm
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'dqm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION dqm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION dqm IS 'the double quote [vexal 1.1.0]';

/*
 * nbsp: the no-break space (Latin-1 0xA0)
 *   ascii_val(nbsp()) gives 160
 */
DECLARE EXTERNAL FUNCTION nbsp
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'nbsp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION nbsp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION nbsp IS 'the no-break space (Latin-1 0xA0) [vexal 1.1.0]';

/*
 * tab: the horizontal tab
 *   ascii_val(tab()) gives 9
 */
DECLARE EXTERNAL FUNCTION tab
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'tab' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION tab TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION tab IS 'the horizontal tab [vexal 1.1.0]';

/*
 * lf: the line feed
 *   ascii_val(lf()) gives 10
 */
DECLARE EXTERNAL FUNCTION lf
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'lf' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION lf TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION lf IS 'the line feed [vexal 1.1.0]';

/*
 * crlf: carriage return and line feed
 *   char_length(crlf()) gives 2
 */
DECLARE EXTERNAL FUNCTION crlf
  RETURNS CSTRING(2) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'crlf' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION crlf TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION crlf IS 'carriage return and line feed [vexal 1.1.0]';

/*
 * version: the version text of the library
 *   version() gives vexal 20070209
 */
DECLARE EXTERNAL FUNCTION version
  RETURNS CSTRING(14) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'version' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION version TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION version IS 'the version text of the library [vexal 1.1.0]';

/*
 * aif: then or else by comparing two texts as strings (=, <>, <, >, <=, >=) or as numbers (n=, n<, ...)
 *   aif('10', 'n<', '9', 'yes', 'no') gives no
 */
DECLARE EXTERNAL FUNCTION aif
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'aif' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION aif TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION aif IS 'then or else by comparing two texts as strings (=, <>, <, >, <=, >=) or as numbers (n=, n<, ...) [vexal 1.1.0]';

/*
 * blobsegmentcount: number of segments, as the blob's record states it; NULL if that is negative
 *   blobsegmentcount(blobcatstr(strblob('ab'), 'cd')) gives 3
 */
DECLARE EXTERNAL FUNCTION blobsegmentcount
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobsegmentcount' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobsegmentcount TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobsegmentcount IS 'number of segments, as the blob''s record states it; NULL if that is negative [vexal 1.1.0]';

/*
 * blobmaxsegmentlength: length of the longest segment, as the record states it; NULL if that is negative
 *   blobmaxsegmentlength(blobcatstr(strblob('abc'), 'd')) gives 3
 */
DECLARE EXTERNAL FUNCTION blobmaxsegmentlength
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobmaxsegmentlength' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobmaxsegmentlength TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobmaxsegmentlength IS 'length of the longest segment, as the record states it; NULL if that is negative [vexal 1.1.0]';

/*
 * blobsize: length in bytes as the record states it: NULL if that is negative (from 2 GiB; past 4 GiB the record's 32-bit figure wraps)
 *   blobsize(CAST('abc  ' AS BLOB SUB_TYPE TEXT)) gives 5
 */
DECLARE EXTERNAL FUNCTION blobsize
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobsize' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobsize TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobsize IS 'length in bytes as the record states it: NULL if that is negative (from 2 GiB; past 4 GiB the record''s 32-bit figure wraps) [vexal 1.1.0]';

/*
 * blobcat: a blob of a, CR LF and b (a missing blob is skipped)
 *   blobsize(blobcat(strblob('ab'), strblob('cd'))) gives 6
 */
DECLARE EXTERNAL FUNCTION blobcat
  BLOB,
  BLOB,
  BLOB
  RETURNS PARAMETER 3
  ENTRY_POINT 'blobcat' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobcat TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobcat IS 'a blob of a, CR LF and b (a missing blob is skipped) [vexal 1.1.0]';

/*
 * blobcatstr: a blob of a, CR LF and the string less its trailing white space
 *   blobsize(blobcatstr(strblob('ab'), 'cd  ')) gives 6
 */
DECLARE EXTERNAL FUNCTION blobcatstr
  BLOB,
  CSTRING(32767) CHARACTER SET NONE NULL,
  BLOB
  RETURNS PARAMETER 3
  ENTRY_POINT 'blobcatstr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobcatstr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobcatstr IS 'a blob of a, CR LF and the string less its trailing white space [vexal 1.1.0]';

/*
 * strblob: a blob of the string less its trailing white space, as one segment
 *   blobaspchar(strblob('abc  ')) || '|' gives abc|
 */
DECLARE EXTERNAL FUNCTION strblob
  CSTRING(32767) CHARACTER SET NONE NULL,
  BLOB
  RETURNS PARAMETER 2
  ENTRY_POINT 'strblob' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION strblob TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION strblob IS 'a blob of the string less its trailing white space, as one segment [vexal 1.1.0]';

/*
 * blobaspchar: the blob's text: trailing white space dropped, up to 32767 bytes
 *   blobaspchar(strblob('abc')) gives abc
 */
DECLARE EXTERNAL FUNCTION blobaspchar
  BLOB
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobaspchar' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobaspchar TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobaspchar IS 'the blob''s text: trailing white space dropped, up to 32767 bytes [vexal 1.1.0]';

/*
 * blobwordcount: words separated by space, TAB and LF; NULL past 2147483647
 *   blobwordcount(strblob('  a b c')) gives 3
 */
DECLARE EXTERNAL FUNCTION blobwordcount
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobwordcount' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobwordcount TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobwordcount IS 'words separated by space, TAB and LF; NULL past 2147483647 [vexal 1.1.0]';

/*
 * bloblinecount: lines of the text (LF ends a line); NULL past 2147483647
 *   bloblinecount(blobcatstr(strblob('a'), 'b')) gives 2
 */
DECLARE EXTERNAL FUNCTION bloblinecount
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'bloblinecount' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION bloblinecount TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION bloblinecount IS 'lines of the text (LF ends a line); NULL past 2147483647 [vexal 1.1.0]';

/*
 * blobsubstr: zero-based byte offset of the pattern in the text, -1 if absent, NULL past 2147483647
 *   blobsubstr(strblob('hello world'), 'world') gives 6
 */
DECLARE EXTERNAL FUNCTION blobsubstr
  BLOB,
  CSTRING(1024) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobsubstr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobsubstr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobsubstr IS 'zero-based byte offset of the pattern in the text, -1 if absent, NULL past 2147483647 [vexal 1.1.0]';

/*
 * blobcompare: 1 if the two texts are equal byte for byte, else 0
 *   blobcompare(strblob('abc'), strblob('abc')) gives 1
 */
DECLARE EXTERNAL FUNCTION blobcompare
  BLOB,
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobcompare' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobcompare TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobcompare IS '1 if the two texts are equal byte for byte, else 0 [vexal 1.1.0]';

/*
 * blobline: line n of the text, from 1, without its CR LF
 *   blobline(blobcatstr(strblob('one'), 'two'), 2) gives two
 */
DECLARE EXTERNAL FUNCTION blobline
  BLOB,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobline' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobline TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobline IS 'line n of the text, from 1, without its CR LF [vexal 1.1.0]';

/*
 * blobmid: length bytes from a zero-based start
 *   blobmid(strblob('abcde'), 1, 2) gives bc
 */
DECLARE EXTERNAL FUNCTION blobmid
  BLOB,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobmid' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobmid TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobmid IS 'length bytes from a zero-based start [vexal 1.1.0]';

/*
 * r_blobmid: length bytes from a start counted from 1
 *   r_blobmid(strblob('abcde'), 5, 1) gives e
 */
DECLARE EXTERNAL FUNCTION r_blobmid
  BLOB,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'r_blobmid' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION r_blobmid TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION r_blobmid IS 'length bytes from a start counted from 1 [vexal 1.1.0]';

/*
 * blobleft: the first n bytes
 *   blobleft(strblob('abcde'), 2) gives ab
 */
DECLARE EXTERNAL FUNCTION blobleft
  BLOB,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobleft' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobleft TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobleft IS 'the first n bytes [vexal 1.1.0]';

/*
 * blobright: the last n bytes of the blob as stored
 *   blobright(strblob('abcde'), 2) gives de
 */
DECLARE EXTERNAL FUNCTION blobright
  BLOB,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobright' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobright TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobright IS 'the last n bytes of the blob as stored [vexal 1.1.0]';

/*
 * blobreplacestring: the text with search replaced (all: every one; ignore case: Latin-1), less trailing white space
 *   blobaspchar(blobreplacestring(strblob('aXbxc'), 'x', '-', 1, 1)) gives a-b-c
 */
DECLARE EXTERNAL FUNCTION blobreplacestring
  BLOB,
  CSTRING(1024) CHARACTER SET NONE NULL,
  CSTRING(4096) CHARACTER SET NONE NULL,
  INTEGER NULL,
  INTEGER NULL,
  BLOB
  RETURNS PARAMETER 6
  ENTRY_POINT 'blobreplacestring' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION blobreplacestring TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION blobreplacestring IS 'the text with search replaced (all: every one; ignore case: Latin-1), less trailing white space [vexal 1.1.0]';

/*
 * excelblob: the text as one double-quoted spreadsheet field: CR dropped, quotes doubled
 *   excelblob(strblob('say "hi"')) gives "say ""hi"""
 */
DECLARE EXTERNAL FUNCTION excelblob
  BLOB
  RETURNS CSTRING(32760) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'excelblob' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION excelblob TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION excelblob IS 'the text as one double-quoted spreadsheet field: CR dropped, quotes doubled [vexal 1.1.0]';

/*
 * encryptmd5: MD5 digest of the string's bytes as 32 lower-case hexadecimal digits
 *   encryptmd5('abc') gives 900150983cd24fb0d6963f7d28e17f72
 */
DECLARE EXTERNAL FUNCTION encryptmd5
  CSTRING(32767) CHARACTER SET OCTETS NULL
  RETURNS CSTRING(32) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'encryptmd5' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION encryptmd5 TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION encryptmd5 IS 'MD5 digest of the string''s bytes as 32 lower-case hexadecimal digits [vexal 1.1.0]';

/*
 * uuid4: new random (version 4) UUID in the standard form
 *   substring(uuid4() from 15 for 1) gives 4
 */
DECLARE EXTERNAL FUNCTION uuid4
  RETURNS CSTRING(36) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'uuid4' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid4 TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid4 IS 'new random (version 4) UUID in the standard form [vexal 1.1.0]';

/*
 * uuid4compr: new random (version 4) UUID in the compressed form
 *   uuidversion(expanduuidcompr(uuid4compr())) gives V4
 */
DECLARE EXTERNAL FUNCTION uuid4compr
  RETURNS CSTRING(22) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'uuid4compr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid4compr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid4compr IS 'new random (version 4) UUID in the compressed form [vexal 1.1.0]';

/*
 * uuid1mac: new time-based (version 1) UUID with eth0's address (a random node without it)
 *   substring(uuid1mac() from 15 for 1) gives 1
 */
DECLARE EXTERNAL FUNCTION uuid1mac
  RETURNS CSTRING(36) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'uuid1mac' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid1mac TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid1mac IS 'new time-based (version 1) UUID with eth0''s address (a random node without it) [vexal 1.1.0]';

/*
 * uuid1maccompr: uuid1mac in the compressed form
 *   char_length(uuid1maccompr()) gives 22
 */
DECLARE EXTERNAL FUNCTION uuid1maccompr
  RETURNS CSTRING(22) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'uuid1maccompr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid1maccompr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid1maccompr IS 'uuid1mac in the compressed form [vexal 1.1.0]';

/*
 * uuid1rand: new time-based (version 1) UUID with the random node
 *   uuidversion(uuid1rand()) gives V1b
 */
DECLARE EXTERNAL FUNCTION uuid1rand
  RETURNS CSTRING(36) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'uuid1rand' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid1rand TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid1rand IS 'new time-based (version 1) UUID with the random node [vexal 1.1.0]';

/*
 * uuid1randcompr: uuid1rand in the compressed form
 *   uuidversion(expanduuidcompr(uuid1randcompr())) gives V1b
 */
DECLARE EXTERNAL FUNCTION uuid1randcompr
  RETURNS CSTRING(22) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'uuid1randcompr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid1randcompr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid1randcompr IS 'uuid1rand in the compressed form [vexal 1.1.0]';

/*
 * compressuuid: the compressed form of a standard UUID, or 'Input no RFC4122 UUID'
 *   compressuuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8') gives !!k2zIAAWoU*5FbOpfdvUE
 */
DECLARE EXTERNAL FUNCTION compressuuid
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(22) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'compressuuid' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION compressuuid TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION compressuuid IS 'the compressed form of a standard UUID, or ''Input no RFC4122 UUID'' [vexal 1.1.0]';

/*
 * expanduuidcompr: the standard form of a compressed UUID, or 'Input no compressed UUID'
 *   expanduuidcompr('!!k2zIAAWoU*5FbOpfdvUE') gives 6ba7b810-9dad-11d1-80b4-00c04fd430c8
 */
DECLARE EXTERNAL FUNCTION expanduuidcompr
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(36) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'expanduuidcompr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION expanduuidcompr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION expanduuidcompr IS 'the standard form of a compressed UUID, or ''Input no compressed UUID'' [vexal 1.1.0]';

/*
 * check_uuid: 1 for a UUID in the standard form, else 0 (also for NULL)
 *   check_uuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8') gives 1
 */
DECLARE EXTERNAL FUNCTION check_uuid
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS INTEGER BY VALUE
  ENTRY_POINT 'check_uuid' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION check_uuid TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION check_uuid IS '1 for a UUID in the standard form, else 0 (also for NULL) [vexal 1.1.0]';

/*
 * check_uuidcompr: 1 for a UUID in the compressed form, else 0 (also for NULL)
 *   check_uuidcompr('!!k2zIAAWoU*5FbOpfdvUE') gives 1
 */
DECLARE EXTERNAL FUNCTION check_uuidcompr
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS INTEGER BY VALUE
  ENTRY_POINT 'check_uuidcompr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION check_uuidcompr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION check_uuidcompr IS '1 for a UUID in the compressed form, else 0 (also for NULL) [vexal 1.1.0]';

/*
 * uuidversion: 'V' and the version digit; 'V1a' (hardware node) or 'V1b' (random node) for version 1
 *   uuidversion('6ba7b810-9dad-11d1-80b4-00c04fd430c8') gives V1a
 */
DECLARE EXTERNAL FUNCTION uuidversion
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(3) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'uuidversion' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuidversion TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuidversion IS '''V'' and the version digit; ''V1a'' (hardware node) or ''V1b'' (random node) for version 1 [vexal 1.1.0]';

/*
 * uuid1macmac: the hardware address in a version 1 UUID; NULL for other versions and random nodes
 *   uuid1macmac('6ba7b810-9dad-11d1-80b4-00c04fd430c8') gives 00:c0:4f:d4:30:c8
 */
DECLARE EXTERNAL FUNCTION uuid1macmac
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(17) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'uuid1macmac' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid1macmac TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid1macmac IS 'the hardware address in a version 1 UUID; NULL for other versions and random nodes [vexal 1.1.0]';

/*
 * uuid1maccomprmac: uuid1macmac of a compressed UUID
 *   uuid1maccomprmac('!!k2zIAAWoU*5FbOpfdvUE') gives 00:c0:4f:d4:30:c8
 */
DECLARE EXTERNAL FUNCTION uuid1maccomprmac
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(17) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'uuid1maccomprmac' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid1maccomprmac TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid1maccomprmac IS 'uuid1macmac of a compressed UUID [vexal 1.1.0]';

/*
 * uuid1timestamp: creation time of a version 1 UUID, local time in whole seconds
 *   extract(year from uuid1timestamp('6ba7b810-9dad-11d1-80b4-00c04fd430c8')) gives 1998
 */
DECLARE EXTERNAL FUNCTION uuid1timestamp
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'uuid1timestamp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid1timestamp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid1timestamp IS 'creation time of a version 1 UUID, local time in whole seconds [vexal 1.1.0]';

/*
 * uuid1comprtimestamp: uuid1timestamp of a compressed UUID
 *   extract(year from uuid1comprtimestamp('!!k2zIAAWoU*5FbOpfdvUE')) gives 1998
 */
DECLARE EXTERNAL FUNCTION uuid1comprtimestamp
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT 'uuid1comprtimestamp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uuid1comprtimestamp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uuid1comprtimestamp IS 'uuid1timestamp of a compressed UUID [vexal 1.1.0]';

/*
 * vx_pi: pi, 3.141592653589793
 *   vx_pi() gives 3.141592653589793
 */
DECLARE EXTERNAL FUNCTION vx_pi
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'pi' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION vx_pi TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION vx_pi IS 'pi, 3.141592653589793 [vexal 1.1.0]';

/*
 * euler: Euler's number e, 2.718281828459045
 *   euler() gives 2.718281828459045
 */
DECLARE EXTERNAL FUNCTION euler
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'euler' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION euler TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION euler IS 'Euler''s number e, 2.718281828459045 [vexal 1.1.0]';

/*
 * c: speed of light, 299792458 metres per second
 *   c() gives 299792458
 */
DECLARE EXTERNAL FUNCTION c
  RETURNS INTEGER BY VALUE
  ENTRY_POINT 'c' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION c TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION c IS 'speed of light, 299792458 metres per second [vexal 1.1.0]';

/*
 * g: standard gravity, 9.80665 metres per second squared
 *   g() gives 9.806649999999999
 */
DECLARE EXTERNAL FUNCTION g
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'g' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION g TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION g IS 'standard gravity, 9.80665 metres per second squared [vexal 1.1.0]';

/*
 * k: absolute zero, -273.15 degrees Celsius
 *   k() gives -273.1500000000000
 */
DECLARE EXTERNAL FUNCTION k
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT 'k' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION k TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION k IS 'absolute zero, -273.15 degrees Celsius [vexal 1.1.0]';

/*
 * radtodeg: radians to degrees: (x / pi) * 180
 *   radtodeg(vx_pi()) gives 180.0000000000000
 */
DECLARE EXTERNAL FUNCTION radtodeg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'radtodeg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION radtodeg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION radtodeg IS 'radians to degrees: (x / pi) * 180 [vexal 1.1.0]';

/*
 * degtorad: degrees to radians: (x / 180) * pi
 *   degtorad(180) gives 3.141592653589793
 */
DECLARE EXTERNAL FUNCTION degtorad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'degtorad' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION degtorad TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION degtorad IS 'degrees to radians: (x / 180) * pi [vexal 1.1.0]';

/*
 * f2c: degrees Fahrenheit to degrees Celsius: (x - 32) / 1.8
 *   f2c(212) gives 100.0000000000000
 */
DECLARE EXTERNAL FUNCTION f2c
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'f2c' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION f2c TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION f2c IS 'degrees Fahrenheit to degrees Celsius: (x - 32) / 1.8 [vexal 1.1.0]';

/*
 * c2f: degrees Celsius to degrees Fahrenheit: 1.8 * x + 32
 *   c2f(-40) gives -40.00000000000000
 */
DECLARE EXTERNAL FUNCTION c2f
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'c2f' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION c2f TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION c2f IS 'degrees Celsius to degrees Fahrenheit: 1.8 * x + 32 [vexal 1.1.0]';

/*
 * m2in: metre to inch: (x / 2.54) * 100
 *   m2in(1) gives 39.37007874015747
 */
DECLARE EXTERNAL FUNCTION m2in
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2in' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION m2in TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION m2in IS 'metre to inch: (x / 2.54) * 100 [vexal 1.1.0]';

/*
 * in2m: inch to metre: (2.54 * x) / 100
 *   in2m(100) gives 2.540000000000000
 */
DECLARE EXTERNAL FUNCTION in2m
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'in2m' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION in2m TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION in2m IS 'inch to metre: (2.54 * x) / 100 [vexal 1.1.0]';

/*
 * converttobase: value in a base with the given digit alphabet, '-' before a negative; NULL for a base below 2 or longer than the alphabet
 *   converttobase(255, 16, '0123456789ABCDEF') gives FF
 */
DECLARE EXTERNAL FUNCTION converttobase
  INTEGER NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(33) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT 'converttobase' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION converttobase TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION converttobase IS 'value in a base with the given digit alphabet, ''-'' before a negative; NULL for a base below 2 or longer than the alphabet [vexal 1.1.0]';

/*
 * convertfrombase: text read in a base with the given alphabet; a character not in it counts the alphabet's length
 *   convertfrombase('FF', 16, '0123456789ABCDEF') gives 255
 */
DECLARE EXTERNAL FUNCTION convertfrombase
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'convertfrombase' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION convertfrombase TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION convertfrombase IS 'text read in a base with the given alphabet; a character not in it counts the alphabet''s length [vexal 1.1.0]';

/*
 * convertto33: value in base 33, digits 1-9 and A-Z without O
 *   convertto33(1000) gives WB
 */
DECLARE EXTERNAL FUNCTION convertto33
  INTEGER NULL
  RETURNS CSTRING(8) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'convertto33' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION convertto33 TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION convertto33 IS 'value in base 33, digits 1-9 and A-Z without O [vexal 1.1.0]';

/*
 * convertfrom33: base-33 text read back
 *   convertfrom33('WB') gives 1000
 */
DECLARE EXTERNAL FUNCTION convertfrom33
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'convertfrom33' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION convertfrom33 TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION convertfrom33 IS 'base-33 text read back [vexal 1.1.0]';

/*
 * hextoint: hexadecimal text as a 32-bit integer, any letter counted (G is 16)
 *   hextoint('ff') gives 255
 */
DECLARE EXTERNAL FUNCTION hextoint
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'hextoint' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION hextoint TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION hextoint IS 'hexadecimal text as a 32-bit integer, any letter counted (G is 16) [vexal 1.1.0]';

/*
 * inttohex: 32-bit pattern in lower-case hexadecimal, zero-padded to the width; a negative width pads on the right
 *   inttohex(255, 4) gives 00ff
 */
DECLARE EXTERNAL FUNCTION inttohex
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'inttohex' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION inttohex TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION inttohex IS '32-bit pattern in lower-case hexadecimal, zero-padded to the width; a negative width pads on the right [vexal 1.1.0]';

/*
 * arabic2roman: Roman numeral of 1 to 200000 (thousands repeat M); empty for any other value
 *   arabic2roman(1994) gives MCMXCIV
 */
DECLARE EXTERNAL FUNCTION arabic2roman
  INTEGER NULL
  RETURNS CSTRING(211) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT 'arabic2roman' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION arabic2roman TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION arabic2roman IS 'Roman numeral of 1 to 200000 (thousands repeat M); empty for any other value [vexal 1.1.0]';

/*
 * roman2arabic: value of a Roman numeral in either case; -1 for any other character
 *   roman2arabic('mcmxciv') gives 1994
 */
DECLARE EXTERNAL FUNCTION roman2arabic
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'roman2arabic' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION roman2arabic TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION roman2arabic IS 'value of a Roman numeral in either case; -1 for any other character [vexal 1.1.0]';

/*
 * kw2bhp: kilowatt to brake horsepower: x / 0.745699
 *   kw2bhp(1) gives 1.341023656998333
 */
DECLARE EXTERNAL FUNCTION kw2bhp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'kw2bhp' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION kw2bhp TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION kw2bhp IS 'kilowatt to brake horsepower: x / 0.745699 [vexal 1.1.0]';

/*
 * bhp2kw: brake horsepower to kilowatt: x * 0.745699
 *   bhp2kw(1) gives 0.7456990000000000
 */
DECLARE EXTERNAL FUNCTION bhp2kw
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'bhp2kw' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION bhp2kw TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION bhp2kw IS 'brake horsepower to kilowatt: x * 0.745699 [vexal 1.1.0]';

/*
 * kw2ps: kilowatt to metric horsepower (PS): x / 0.73549875
 *   kw2ps(1) gives 1.359621617303904
 */
DECLARE EXTERNAL FUNCTION kw2ps
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'kw2ps' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION kw2ps TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION kw2ps IS 'kilowatt to metric horsepower (PS): x / 0.73549875 [vexal 1.1.0]';

/*
 * ps2kw: metric horsepower (PS) to kilowatt: x * 0.73549875
 *   ps2kw(1) gives 0.7354987500000000
 */
DECLARE EXTERNAL FUNCTION ps2kw
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ps2kw' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ps2kw TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ps2kw IS 'metric horsepower (PS) to kilowatt: x * 0.73549875 [vexal 1.1.0]';

/*
 * j2cal: joule to calorie: x / 4.1868
 *   j2cal(1) gives 0.2388458966274959
 */
DECLARE EXTERNAL FUNCTION j2cal
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'j2cal' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION j2cal TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION j2cal IS 'joule to calorie: x / 4.1868 [vexal 1.1.0]';

/*
 * cal2j: calorie to joule: x * 4.1868
 *   cal2j(1) gives 4.186800000000000
 */
DECLARE EXTERNAL FUNCTION cal2j
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cal2j' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cal2j TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cal2j IS 'calorie to joule: x * 4.1868 [vexal 1.1.0]';

/*
 * pa2torr: pascal to torr: x / 133.322
 *   pa2torr(1) gives 0.007500637554192106
 */
DECLARE EXTERNAL FUNCTION pa2torr
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'pa2torr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION pa2torr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION pa2torr IS 'pascal to torr: x / 133.322 [vexal 1.1.0]';

/*
 * torr2pa: torr to pascal: x * 133.322
 *   torr2pa(1) gives 133.3220000000000
 */
DECLARE EXTERNAL FUNCTION torr2pa
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'torr2pa' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION torr2pa TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION torr2pa IS 'torr to pascal: x * 133.322 [vexal 1.1.0]';

/*
 * pa2psi: pascal to pound per square inch: x / 6894.757
 *   pa2psi(1) gives 0.0001450377438972831
 */
DECLARE EXTERNAL FUNCTION pa2psi
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'pa2psi' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION pa2psi TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION pa2psi IS 'pascal to pound per square inch: x / 6894.757 [vexal 1.1.0]';

/*
 * psi2pa: pound per square inch to pascal: x * 6894.757
 *   psi2pa(1) gives 6894.757000000000
 */
DECLARE EXTERNAL FUNCTION psi2pa
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'psi2pa' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION psi2pa TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION psi2pa IS 'pound per square inch to pascal: x * 6894.757 [vexal 1.1.0]';

/*
 * pa2bar: pascal to bar: x / 100000
 *   pa2bar(1) gives 1.000000000000000e-05
 */
DECLARE EXTERNAL FUNCTION pa2bar
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'pa2bar' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION pa2bar TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION pa2bar IS 'pascal to bar: x / 100000 [vexal 1.1.0]';

/*
 * bar2pa: bar to pascal: x * 100000
 *   bar2pa(1) gives 100000.0000000000
 */
DECLARE EXTERNAL FUNCTION bar2pa
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'bar2pa' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION bar2pa TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION bar2pa IS 'bar to pascal: x * 100000 [vexal 1.1.0]';

/*
 * torr2bar: torr to bar: x / 750.0638
 *   torr2bar(1) gives 0.001333219920758741
 */
DECLARE EXTERNAL FUNCTION torr2bar
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'torr2bar' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION torr2bar TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION torr2bar IS 'torr to bar: x / 750.0638 [vexal 1.1.0]';

/*
 * bar2torr: bar to torr: x * 750.0638
 *   bar2torr(1) gives 750.0638000000000
 */
DECLARE EXTERNAL FUNCTION bar2torr
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'bar2torr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION bar2torr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION bar2torr IS 'bar to torr: x * 750.0638 [vexal 1.1.0]';

/*
 * g2t: gram to tonne: x / 1000000
 *   g2t(1) gives 1.000000000000000e-06
 */
DECLARE EXTERNAL FUNCTION g2t
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2t' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION g2t TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION g2t IS 'gram to tonne: x / 1000000 [vexal 1.1.0]';

/*
 * t2g: tonne to gram: x * 1000000
 *   t2g(1) gives 1000000.000000000
 */
DECLARE EXTERNAL FUNCTION t2g
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 't2g' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION t2g TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION t2g IS 'tonne to gram: x * 1000000 [vexal 1.1.0]';

/*
 * kg2lb: kilogram to pound: x / 0.45359237
 *   kg2lb(1) gives 2.204622621848776
 */
DECLARE EXTERNAL FUNCTION kg2lb
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'kg2lb' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION kg2lb TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION kg2lb IS 'kilogram to pound: x / 0.45359237 [vexal 1.1.0]';

/*
 * lb2kg: pound to kilogram: x * 0.45359237
 *   lb2kg(1) gives 0.4535923700000000
 */
DECLARE EXTERNAL FUNCTION lb2kg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'lb2kg' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION lb2kg TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION lb2kg IS 'pound to kilogram: x * 0.45359237 [vexal 1.1.0]';

/*
 * g2oztr: gram to troy ounce: x / 31.1
 *   g2oztr(1) gives 0.03215434083601286
 */
DECLARE EXTERNAL FUNCTION g2oztr
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2oztr' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION g2oztr TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION g2oztr IS 'gram to troy ounce: x / 31.1 [vexal 1.1.0]';

/*
 * oztr2g: troy ounce to gram: x * 31.1
 *   oztr2g(1) gives 31.10000000000000
 */
DECLARE EXTERNAL FUNCTION oztr2g
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'oztr2g' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION oztr2g TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION oztr2g IS 'troy ounce to gram: x * 31.1 [vexal 1.1.0]';

/*
 * g2oz: gram to ounce: x / 28.3495
 *   g2oz(1) gives 0.03527399072294044
 */
DECLARE EXTERNAL FUNCTION g2oz
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2oz' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION g2oz TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION g2oz IS 'gram to ounce: x / 28.3495 [vexal 1.1.0]';

/*
 * oz2g: ounce to gram: x * 28.3495
 *   oz2g(1) gives 28.34950000000000
 */
DECLARE EXTERNAL FUNCTION oz2g
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'oz2g' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION oz2g TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION oz2g IS 'ounce to gram: x * 28.3495 [vexal 1.1.0]';

/*
 * g2ct: gram to carat: x / 0.2
 *   g2ct(1) gives 5.000000000000000
 */
DECLARE EXTERNAL FUNCTION g2ct
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'g2ct' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION g2ct TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION g2ct IS 'gram to carat: x / 0.2 [vexal 1.1.0]';

/*
 * ct2g: carat to gram: x * 0.2
 *   ct2g(1) gives 0.2000000000000000
 */
DECLARE EXTERNAL FUNCTION ct2g
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ct2g' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ct2g TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ct2g IS 'carat to gram: x * 0.2 [vexal 1.1.0]';

/*
 * cbm2rt: cubic metre to register ton: x / 2.83168
 *   cbm2rt(1) gives 0.3531472482766415
 */
DECLARE EXTERNAL FUNCTION cbm2rt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'cbm2rt' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION cbm2rt TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION cbm2rt IS 'cubic metre to register ton: x / 2.83168 [vexal 1.1.0]';

/*
 * rt2cbm: register ton to cubic metre: x * 2.83168
 *   rt2cbm(1) gives 2.831680000000000
 */
DECLARE EXTERNAL FUNCTION rt2cbm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'rt2cbm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION rt2cbm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION rt2cbm IS 'register ton to cubic metre: x * 2.83168 [vexal 1.1.0]';

/*
 * l2usgal: litre to US gallon: x / 3.785411
 *   l2usgal(1) gives 0.2641721070710684
 */
DECLARE EXTERNAL FUNCTION l2usgal
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2usgal' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION l2usgal TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION l2usgal IS 'litre to US gallon: x / 3.785411 [vexal 1.1.0]';

/*
 * usgal2l: US gallon to litre: x * 3.785411
 *   usgal2l(1) gives 3.785411000000000
 */
DECLARE EXTERNAL FUNCTION usgal2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'usgal2l' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION usgal2l TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION usgal2l IS 'US gallon to litre: x * 3.785411 [vexal 1.1.0]';

/*
 * l2gbgal: litre to imperial gallon: x / 4.546091
 *   l2gbgal(1) gives 0.2199691999126283
 */
DECLARE EXTERNAL FUNCTION l2gbgal
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2gbgal' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION l2gbgal TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION l2gbgal IS 'litre to imperial gallon: x / 4.546091 [vexal 1.1.0]';

/*
 * gbgal2l: imperial gallon to litre: x * 4.546091
 *   gbgal2l(1) gives 4.546091000000000
 */
DECLARE EXTERNAL FUNCTION gbgal2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'gbgal2l' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION gbgal2l TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION gbgal2l IS 'imperial gallon to litre: x * 4.546091 [vexal 1.1.0]';

/*
 * l2usqt: litre to US quart: x / 0.9463531
 *   l2usqt(1) gives 1.056688037477766
 */
DECLARE EXTERNAL FUNCTION l2usqt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2usqt' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION l2usqt TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION l2usqt IS 'litre to US quart: x / 0.9463531 [vexal 1.1.0]';

/*
 * usqt2l: US quart to litre: x * 0.9463531
 *   usqt2l(1) gives 0.9463530999999999
 */
DECLARE EXTERNAL FUNCTION usqt2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'usqt2l' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION usqt2l TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION usqt2l IS 'US quart to litre: x * 0.9463531 [vexal 1.1.0]';

/*
 * l2gbqt: litre to imperial quart: x / 1.136521
 *   l2gbqt(1) gives 0.8798781544731686
 */
DECLARE EXTERNAL FUNCTION l2gbqt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2gbqt' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION l2gbqt TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION l2gbqt IS 'litre to imperial quart: x / 1.136521 [vexal 1.1.0]';

/*
 * gbqt2l: imperial quart to litre: x * 1.136521
 *   gbqt2l(1) gives 1.136521000000000
 */
DECLARE EXTERNAL FUNCTION gbqt2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'gbqt2l' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION gbqt2l TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION gbqt2l IS 'imperial quart to litre: x * 1.136521 [vexal 1.1.0]';

/*
 * l2uspt: litre to US pint: x / 0.473176
 *   l2uspt(1) gives 2.113378531455526
 */
DECLARE EXTERNAL FUNCTION l2uspt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2uspt' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION l2uspt TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION l2uspt IS 'litre to US pint: x / 0.473176 [vexal 1.1.0]';

/*
 * uspt2l: US pint to litre: x * 0.473176
 *   uspt2l(1) gives 0.4731760000000000
 */
DECLARE EXTERNAL FUNCTION uspt2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'uspt2l' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION uspt2l TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION uspt2l IS 'US pint to litre: x * 0.473176 [vexal 1.1.0]';

/*
 * l2gbpt: litre to imperial pint: x / 0.568262
 *   l2gbpt(1) gives 1.759751663845198
 */
DECLARE EXTERNAL FUNCTION l2gbpt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2gbpt' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION l2gbpt TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION l2gbpt IS 'litre to imperial pint: x / 0.568262 [vexal 1.1.0]';

/*
 * gbpt2l: imperial pint to litre: x * 0.568262
 *   gbpt2l(1) gives 0.5682620000000000
 */
DECLARE EXTERNAL FUNCTION gbpt2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'gbpt2l' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION gbpt2l TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION gbpt2l IS 'imperial pint to litre: x * 0.568262 [vexal 1.1.0]';

/*
 * ml2usfloz: millilitre to US fluid ounce: x / 29.5735
 *   ml2usfloz(1) gives 0.03381405650328842
 */
DECLARE EXTERNAL FUNCTION ml2usfloz
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ml2usfloz' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ml2usfloz TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ml2usfloz IS 'millilitre to US fluid ounce: x / 29.5735 [vexal 1.1.0]';

/*
 * usfloz2ml: US fluid ounce to millilitre: x * 29.5735
 *   usfloz2ml(1) gives 29.57350000000000
 */
DECLARE EXTERNAL FUNCTION usfloz2ml
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'usfloz2ml' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION usfloz2ml TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION usfloz2ml IS 'US fluid ounce to millilitre: x * 29.5735 [vexal 1.1.0]';

/*
 * ml2gbfloz: millilitre to imperial fluid ounce: x / 28.4131
 *   ml2gbfloz(1) gives 0.03519503327690397
 */
DECLARE EXTERNAL FUNCTION ml2gbfloz
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ml2gbfloz' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ml2gbfloz TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ml2gbfloz IS 'millilitre to imperial fluid ounce: x / 28.4131 [vexal 1.1.0]';

/*
 * gbfloz2ml: imperial fluid ounce to millilitre: x * 28.4131
 *   gbfloz2ml(1) gives 28.41310000000000
 */
DECLARE EXTERNAL FUNCTION gbfloz2ml
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'gbfloz2ml' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION gbfloz2ml TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION gbfloz2ml IS 'imperial fluid ounce to millilitre: x * 28.4131 [vexal 1.1.0]';

/*
 * l2bbl: litre to barrel: x / 158.988
 *   l2bbl(1) gives 0.006289782876695097
 */
DECLARE EXTERNAL FUNCTION l2bbl
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'l2bbl' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION l2bbl TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION l2bbl IS 'litre to barrel: x / 158.988 [vexal 1.1.0]';

/*
 * bbl2l: barrel to litre: x * 158.988
 *   bbl2l(1) gives 158.9880000000000
 */
DECLARE EXTERNAL FUNCTION bbl2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'bbl2l' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION bbl2l TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION bbl2l IS 'barrel to litre: x * 158.988 [vexal 1.1.0]';

/*
 * sqm2sqyd: square metre to square yard: x / 0.8361
 *   sqm2sqyd(1) gives 1.196029183112068
 */
DECLARE EXTERNAL FUNCTION sqm2sqyd
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2sqyd' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sqm2sqyd TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sqm2sqyd IS 'square metre to square yard: x / 0.8361 [vexal 1.1.0]';

/*
 * sqyd2sqm: square yard to square metre: x * 0.8361
 *   sqyd2sqm(1) gives 0.8361000000000000
 */
DECLARE EXTERNAL FUNCTION sqyd2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqyd2sqm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sqyd2sqm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sqyd2sqm IS 'square yard to square metre: x * 0.8361 [vexal 1.1.0]';

/*
 * sqm2ac: square metre to acre: x / 4046.856
 *   sqm2ac(1) gives 0.0002471054072593638
 */
DECLARE EXTERNAL FUNCTION sqm2ac
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2ac' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sqm2ac TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sqm2ac IS 'square metre to acre: x / 4046.856 [vexal 1.1.0]';

/*
 * ac2sqm: acre to square metre: x * 4046.856
 *   ac2sqm(1) gives 4046.856000000000
 */
DECLARE EXTERNAL FUNCTION ac2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ac2sqm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ac2sqm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ac2sqm IS 'acre to square metre: x * 4046.856 [vexal 1.1.0]';

/*
 * sqm2sqft: square metre to square foot: x / 0.09290306
 *   sqm2sqft(1) gives 10.76390809947487
 */
DECLARE EXTERNAL FUNCTION sqm2sqft
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2sqft' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sqm2sqft TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sqm2sqft IS 'square metre to square foot: x / 0.09290306 [vexal 1.1.0]';

/*
 * sqft2sqm: square foot to square metre: x * 0.09290306
 *   sqft2sqm(1) gives 0.09290306000000000
 */
DECLARE EXTERNAL FUNCTION sqft2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqft2sqm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sqft2sqm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sqft2sqm IS 'square foot to square metre: x * 0.09290306 [vexal 1.1.0]';

/*
 * sqm2morgen: square metre to Morgen: x / 2500
 *   sqm2morgen(1) gives 0.0004000000000000000
 */
DECLARE EXTERNAL FUNCTION sqm2morgen
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2morgen' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sqm2morgen TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sqm2morgen IS 'square metre to Morgen: x / 2500 [vexal 1.1.0]';

/*
 * morgen2sqm: Morgen to square metre: x * 2500
 *   morgen2sqm(1) gives 2500.000000000000
 */
DECLARE EXTERNAL FUNCTION morgen2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'morgen2sqm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION morgen2sqm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION morgen2sqm IS 'Morgen to square metre: x * 2500 [vexal 1.1.0]';

/*
 * sqm2ha: square metre to hectare: x / 10000
 *   sqm2ha(1) gives 0.0001000000000000000
 */
DECLARE EXTERNAL FUNCTION sqm2ha
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2ha' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sqm2ha TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sqm2ha IS 'square metre to hectare: x / 10000 [vexal 1.1.0]';

/*
 * ha2sqm: hectare to square metre: x * 10000
 *   ha2sqm(1) gives 10000.00000000000
 */
DECLARE EXTERNAL FUNCTION ha2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ha2sqm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ha2sqm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ha2sqm IS 'hectare to square metre: x * 10000 [vexal 1.1.0]';

/*
 * sqm2ar: square metre to are: x / 100
 *   sqm2ar(1) gives 0.01000000000000000
 */
DECLARE EXTERNAL FUNCTION sqm2ar
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sqm2ar' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sqm2ar TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sqm2ar IS 'square metre to are: x / 100 [vexal 1.1.0]';

/*
 * ar2sqm: are to square metre: x * 100
 *   ar2sqm(1) gives 100.0000000000000
 */
DECLARE EXTERNAL FUNCTION ar2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ar2sqm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ar2sqm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ar2sqm IS 'are to square metre: x * 100 [vexal 1.1.0]';

/*
 * mm2p: millimetre to typographic point: x / 0.376065
 *   mm2p(1) gives 2.659114780689509
 */
DECLARE EXTERNAL FUNCTION mm2p
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'mm2p' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION mm2p TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION mm2p IS 'millimetre to typographic point: x / 0.376065 [vexal 1.1.0]';

/*
 * p2mm: typographic point to millimetre: x * 0.376065
 *   p2mm(1) gives 0.3760650000000000
 */
DECLARE EXTERNAL FUNCTION p2mm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'p2mm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION p2mm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION p2mm IS 'typographic point to millimetre: x * 0.376065 [vexal 1.1.0]';

/*
 * m2fm: metre to fathom: x / 1.829
 *   m2fm(1) gives 0.5467468562055768
 */
DECLARE EXTERNAL FUNCTION m2fm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2fm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION m2fm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION m2fm IS 'metre to fathom: x / 1.829 [vexal 1.1.0]';

/*
 * fm2m: fathom to metre: x * 1.829
 *   fm2m(1) gives 1.829000000000000
 */
DECLARE EXTERNAL FUNCTION fm2m
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'fm2m' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION fm2m TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION fm2m IS 'fathom to metre: x * 1.829 [vexal 1.1.0]';

/*
 * km2sm: kilometre to sea mile: x / 1.852
 *   km2sm(1) gives 0.5399568034557235
 */
DECLARE EXTERNAL FUNCTION km2sm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'km2sm' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION km2sm TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION km2sm IS 'kilometre to sea mile: x / 1.852 [vexal 1.1.0]';

/*
 * sm2km: sea mile to kilometre: x * 1.852
 *   sm2km(1) gives 1.852000000000000
 */
DECLARE EXTERNAL FUNCTION sm2km
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'sm2km' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION sm2km TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION sm2km IS 'sea mile to kilometre: x * 1.852 [vexal 1.1.0]';

/*
 * km2mile: kilometre to mile: x / 1.609344
 *   km2mile(1) gives 0.6213711922373339
 */
DECLARE EXTERNAL FUNCTION km2mile
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'km2mile' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION km2mile TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION km2mile IS 'kilometre to mile: x / 1.609344 [vexal 1.1.0]';

/*
 * mile2km: mile to kilometre: x * 1.609344
 *   mile2km(1) gives 1.609344000000000
 */
DECLARE EXTERNAL FUNCTION mile2km
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'mile2km' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION mile2km TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION mile2km IS 'mile to kilometre: x * 1.609344 [vexal 1.1.0]';

/*
 * m2yd: metre to yard: x / 0.9144
 *   m2yd(1) gives 1.093613298337708
 */
DECLARE EXTERNAL FUNCTION m2yd
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2yd' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION m2yd TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION m2yd IS 'metre to yard: x / 0.9144 [vexal 1.1.0]';

/*
 * yd2m: yard to metre: x * 0.9144
 *   yd2m(1) gives 0.9144000000000000
 */
DECLARE EXTERNAL FUNCTION yd2m
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'yd2m' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION yd2m TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION yd2m IS 'yard to metre: x * 0.9144 [vexal 1.1.0]';

/*
 * m2ft: metre to foot: x / 0.3048
 *   m2ft(1) gives 3.280839895013123
 */
DECLARE EXTERNAL FUNCTION m2ft
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'm2ft' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION m2ft TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION m2ft IS 'metre to foot: x / 0.3048 [vexal 1.1.0]';

/*
 * ft2m: foot to metre: x * 0.3048
 *   ft2m(1) gives 0.3048000000000000
 */
DECLARE EXTERNAL FUNCTION ft2m
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT 'ft2m' MODULE_NAME 'vexal';
GRANT EXECUTE ON FUNCTION ft2m TO PUBLIC;
COMMENT ON EXTERNAL FUNCTION ft2m IS 'foot to metre: x * 0.3048 [vexal 1.1.0]';

COMMIT;
SET AUTODDL ON;
SET BAIL OFF;
