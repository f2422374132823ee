-- Generated from the catalog by tools/gen_catalog; do not edit.
-- Brings any database up to vexal 1.1.0, and can be run any number of times:
-- - declares each function the database lacks, grants EXECUTE on it to PUBLIC, describes it;
-- - a function of our name that is ours (module vexal or our entry point, and arguments and
--   result stored exactly as this version declares them, full or compact) is pointed at this
--   module's entry point when it is not (RE-POINTED), and its description brought up to date;
-- - every other function of our names (ib_udf's, fbudf's, another library's, an earlier vexal
--   declaration with other arguments, a PSQL or UDR function) is left exactly as it is and
--   named on a line of its own (LEFT ALONE), with what you can do about it.
-- The last line counts what was done. A second run declares and changes nothing.
SET HEADING OFF;
SET LIST OFF;
SET TERM ^;
EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS
  DECLARE fn VARCHAR(63);
  DECLARE entry VARCHAR(255);
  DECLARE ours_full VARCHAR(1000);
  DECLARE ours_compact VARCHAR(1000);
  DECLARE note VARCHAR(1000);
  DECLARE decl VARCHAR(4000);
  DECLARE module VARCHAR(255);
  DECLARE point VARCHAR(255);
  DECLARE legacy INTEGER;
  DECLARE owner VARCHAR(63);
  DECLARE engine VARCHAR(63);
  DECLARE sig VARCHAR(8000);
  DECLARE one VARCHAR(200);
  DECLARE whose VARCHAR(300);
  DECLARE user_name VARCHAR(63);
  DECLARE users INTEGER;
  DECLARE ours BOOLEAN;
  DECLARE n INTEGER;
BEGIN
  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (
    SELECT 'vx_second' fn, 'second' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'second of the minute, 0 to 59 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_second
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''second'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_minute' fn, 'minute' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'minute of the hour, 0 to 59 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_minute
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''minute'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_hour' fn, 'hour' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'hour of the day, 0 to 23 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_hour
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''hour'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'dayofmonth' fn, 'dayofmonth' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'day of the month, 1 to 31 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION dayofmonth
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''dayofmonth'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_month' fn, 'month' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'month, 1 to 12 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_month
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''month'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'quarter' fn, 'quarter' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'quarter of the year, 1 to 4 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION quarter
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''quarter'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_year' fn, 'year' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the full year [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_year
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''year'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'dayofyear' fn, 'dayofyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'day of the year, 1 to 366 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION dayofyear
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''dayofyear'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_yearday' fn, 'r_yearday' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'day of the year counted from 0, 0 to 365 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_yearday
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_yearday'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'dayofweek' fn, 'dayofweek' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'day of the week, 1 = Sunday to 7 = Saturday [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION dayofweek
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''dayofweek'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_weekday' fn, 'r_weekday' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'day of the week, 0 = Sunday to 6 = Saturday [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_weekday
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_weekday'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_dow' fn, 'r_dow' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'day of the week, 1 = Monday to 7 = Sunday [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_dow
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_dow'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'isleapyear' fn, 'isleapyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      '1 if the timestamp''s year is a leap year, else 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION isleapyear
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''isleapyear'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_isleapyear' fn, 'r_isleapyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      '1 if the year is a leap year, else 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_isleapyear
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_isleapyear'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'daysofmonth' fn, 'daysofmonth' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'days in a month (month, year); 31 for a month outside 1 to 12 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION daysofmonth
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''daysofmonth'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'lastday' fn, 'lastday' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'days in a month (year, month) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION lastday
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''lastday'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_week' fn, 'week' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'simple week number: week 1 holds 1 January, Sunday to Saturday, 1 to 54 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_week
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''week'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'weekofyear' fn, 'weekofyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'week of the year, Sunday to Saturday, week 1 holds the first Wednesday [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION weekofyear
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''weekofyear'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'yearofyear' fn, 'yearofyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the year the week of weekofyear belongs to [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION yearofyear
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''yearofyear'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'woy' fn, 'woy' entry,
      'r0 0:-1:40:0:12:0:2 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'week-year and week as text [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION woy
  TIMESTAMP NULL
  RETURNS CSTRING(12) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''woy'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'dtime' fn, 'dtime' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'days since 1 January 1900, negative before it [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION dtime
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''dtime'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_millisecond' fn, 'millisecond' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'fraction of the second in ten-thousandths, 0 to 9999 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_millisecond
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''millisecond'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageindays' fn, 'ageindays' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in calendar days [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageindays
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageindays'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageindaysnull' fn, 'ageindaysnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in calendar days; NULL if negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageindaysnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageindaysnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageindaysthreshold' fn, 'ageindaysthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in days held between limits (lower, switch, upper, switch) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageindaysthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageindaysthreshold'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageindaysthresholdnull' fn, 'ageindaysthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in days held between limits; NULL if the limited age is negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageindaysthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageindaysthresholdnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'daysbetween' fn, 'daysbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'calendar days between two timestamps, without sign [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION daysbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''daysbetween'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinweeks' fn, 'ageinweeks' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in Sunday-to-Saturday weeks [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinweeks
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinweeks'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinweeksnull' fn, 'ageinweeksnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in weeks; NULL if negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinweeksnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinweeksnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinweeksthreshold' fn, 'ageinweeksthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in weeks held between limits [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinweeksthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinweeksthreshold'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinweeksthresholdnull' fn, 'ageinweeksthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in weeks held between limits; NULL if the limited age is negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinweeksthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinweeksthresholdnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'weeksbetween' fn, 'weeksbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'weeks between two timestamps, without sign [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION weeksbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''weeksbetween'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinmonths' fn, 'ageinmonths' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in calendar months [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinmonths
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinmonths'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinmonthsnull' fn, 'ageinmonthsnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in calendar months; NULL if negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinmonthsnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinmonthsnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinmonthsthreshold' fn, 'ageinmonthsthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in months held between limits [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinmonthsthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinmonthsthreshold'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinmonthsthresholdnull' fn, 'ageinmonthsthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in months held between limits; NULL if the limited age is negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinmonthsthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinmonthsthresholdnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'monthsbetween' fn, 'monthsbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'calendar months between two timestamps, without sign [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION monthsbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''monthsbetween'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinyears' fn, 'ageinyears' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in calendar years [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinyears
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinyears'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinyearsnull' fn, 'ageinyearsnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in calendar years; NULL if negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinyearsnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinyearsnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinyearsthreshold' fn, 'ageinyearsthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in years held between limits [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinyearsthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinyearsthreshold'' MODULE_NAME ''vexal''' decl FROM rdb$database
  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN
    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;
    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),
           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')
      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
      INTO module, point, legacy, engine, owner, sig;
    n = ROW_COUNT;
    -- Only an external function can be ours.
    IF (n > 0 AND legacy = 1) THEN BEGIN
      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||
                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||
                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||
                 COALESCE(rdb$character_set_id, 0)
        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;
    END
    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);
    -- Whose it is, for the line that names it (a line holds at most 600 bytes).
    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',
                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),
                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));
    IF (n = 0) THEN BEGIN
      EXECUTE STATEMENT decl;
      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';
      EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.declared', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (ours) THEN BEGIN
      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN
        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';
        line = 'RE-POINTED  ' || fn || ': ' || whose ||
               ' -> module vexal, entry point ' || entry;
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.repointed', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER) + 1);
      END
      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.described', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER) + 1);
      END
      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.
      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)
                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER) + 1);
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ours', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop and declare again: DROP EXTERNAL FUNCTION ' ||
             fn || '; then run upgrade.sql';
    ELSE IF (point STARTING WITH 'vexal_udr!') THEN
      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||
             ' is not declared here. To have it instead: DROP ' ||
             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS
  DECLARE fn VARCHAR(63);
  DECLARE entry VARCHAR(255);
  DECLARE ours_full VARCHAR(1000);
  DECLARE ours_compact VARCHAR(1000);
  DECLARE note VARCHAR(1000);
  DECLARE decl VARCHAR(4000);
  DECLARE module VARCHAR(255);
  DECLARE point VARCHAR(255);
  DECLARE legacy INTEGER;
  DECLARE owner VARCHAR(63);
  DECLARE engine VARCHAR(63);
  DECLARE sig VARCHAR(8000);
  DECLARE one VARCHAR(200);
  DECLARE whose VARCHAR(300);
  DECLARE user_name VARCHAR(63);
  DECLARE users INTEGER;
  DECLARE ours BOOLEAN;
  DECLARE n INTEGER;
BEGIN
  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (
    SELECT 'ageinyearsthresholdnull' fn, 'ageinyearsthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in years held between limits; NULL if the limited age is negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinyearsthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinyearsthresholdnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'yearsbetween' fn, 'yearsbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'calendar years between two timestamps, without sign [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION yearsbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''yearsbetween'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinhours' fn, 'ageinhours' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in whole hours, cut towards zero [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinhours
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinhours'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinhoursnull' fn, 'ageinhoursnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in whole hours; NULL if negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinhoursnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinhoursnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinhoursthreshold' fn, 'ageinhoursthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in hours held between limits [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinhoursthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinhoursthreshold'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinhoursthresholdnull' fn, 'ageinhoursthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in hours held between limits; NULL if the limited age is negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinhoursthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinhoursthresholdnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'hoursbetween' fn, 'hoursbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'whole hours between two timestamps, without sign [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION hoursbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''hoursbetween'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinminutes' fn, 'ageinminutes' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in whole minutes, cut towards zero [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinminutes
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinminutes'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinminutesnull' fn, 'ageinminutesnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in whole minutes; NULL if negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinminutesnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinminutesnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinminutesthreshold' fn, 'ageinminutesthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in minutes held between limits [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinminutesthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinminutesthreshold'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinminutesthresholdnull' fn, 'ageinminutesthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in minutes held between limits; NULL if the limited age is negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinminutesthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinminutesthresholdnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'minutesbetween' fn, 'minutesbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'whole minutes between two timestamps, without sign [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION minutesbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''minutesbetween'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinseconds' fn, 'ageinseconds' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in seconds [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinseconds
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinseconds'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinsecondsnull' fn, 'ageinsecondsnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'age in seconds; NULL if negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinsecondsnull
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinsecondsnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinsecondsthreshold' fn, 'ageinsecondsthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in seconds held between limits [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinsecondsthreshold
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinsecondsthreshold'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ageinsecondsthresholdnull' fn, 'ageinsecondsthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'age in seconds held between limits; NULL if the limited age is negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ageinsecondsthresholdnull
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''ageinsecondsthresholdnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'secondsbetween' fn, 'secondsbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'seconds between two timestamps, without sign [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION secondsbetween
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''secondsbetween'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'zeitdifferenz' fn, 'zeitdifferenz' entry,
      'r0 0:-1:27:0:8:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:40:0:8:0:21' ours_full,
      '' ours_compact,
      'first minus second timestamp in unit ''h'', ''m'', ''s'' or ''t'' (days); 0.0 for another unit [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION zeitdifferenz
  TIMESTAMP NULL,
  TIMESTAMP NULL,
  CSTRING(8) CHARACTER SET ISO8859_1 NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''zeitdifferenz'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'equaldate' fn, 'equaldate' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      '1 if both timestamps fall on the same day, else 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION equaldate
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''equaldate'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'equaldatetime' fn, 'equaldatetime' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      '1 if both are equal to the second, else 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION equaldatetime
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''equaldatetime'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'mindate' fn, 'mindate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the earlier of two timestamps [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION mindate
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''mindate'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'maxdate' fn, 'maxdate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the later of two timestamps [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION maxdate
  TIMESTAMP NULL,
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''maxdate'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'encodedate' fn, 'encodedate' entry,
      'r0 0:-1:12:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'a date of year, month and day; fields outside their range carry [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION encodedate
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS DATE FREE_IT
  ENTRY_POINT ''encodedate'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'encodedatenull' fn, 'encodedatenull' entry,
      'r0 0:-1:12:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'a date of year, month and day; NULL if month > 12, day > 31, or a day or month carries into another month (the year is not checked) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION encodedatenull
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS DATE FREE_IT
  ENTRY_POINT ''encodedatenull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'encodetime' fn, 'encodetime' entry,
      'r0 0:-1:13:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'a time of hour, minute and second, reduced into one day [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION encodetime
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT ''encodetime'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'encodetimenull' fn, 'encodetimenull' entry,
      'r0 0:-1:13:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'a time of hour, minute and second; NULL if hour > 23, minute > 59 or second > 59, or if a negative minute or second carries into another hour (5, 1, -1 gives 05:00:59) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION encodetimenull
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT ''encodetimenull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'encodetimestamp' fn, 'encodetimestamp' entry,
      'r0 0:-1:35:0:8:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'a timestamp of year, month, day, hour, minute, second [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION encodetimestamp
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''encodetimestamp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_encodedate' fn, 'r_encodedate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'a timestamp at midnight of day, month and year [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_encodedate
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''r_encodedate'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_encodedatetime' fn, 'r_encodedatetime' entry,
      'r0 0:-1:35:0:8:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'a timestamp of day, month, year, hour, minute, second [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_encodedatetime
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''r_encodedatetime'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'firstdaymonth' fn, 'firstdaymonth' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'midnight of the first day of the timestamp''s month [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION firstdaymonth
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''firstdaymonth'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'lastdaymonth' fn, 'lastdaymonth' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'midnight of the last day of the timestamp''s month [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION lastdaymonth
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''lastdaymonth'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'osterdatum' fn, 'osterdatum' entry,
      'r0 0:-1:35:0:8:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'Easter Sunday of a year (two-digit years 81 to 99 are 19xx, else 20xx) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION osterdatum
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''osterdatum'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'striptime' fn, 'striptime' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the same date at midnight [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION striptime
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''striptime'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'stripdate' fn, 'stripdate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the same time of day on 31 December 1899 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION stripdate
  TIMESTAMP NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''stripdate'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'datetodouble' fn, 'datetodouble' entry,
      'r0 0:-1:27:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'day number (0 = 17 November 1858) plus the fraction of the day [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION datetodouble
  TIMESTAMP NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''datetodouble'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'timetodouble' fn, 'timetodouble' entry,
      'r0 0:-1:27:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the time of day as a fraction of the day [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION timetodouble
  TIMESTAMP NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''timetodouble'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'doubletodate' fn, 'doubletodate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'the timestamp of a day-count double [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION doubletodate
  DOUBLE PRECISION NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''doubletodate'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'doubletotime' fn, 'doubletotime' entry,
      'r0 0:-1:35:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'the time of day of a day-count double, on 17 November 1858 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION doubletotime
  DOUBLE PRECISION NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''doubletotime'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'addsecond' fn, 'addsecond' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'the timestamp shifted by n seconds [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION addsecond
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''addsecond'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'addminute' fn, 'addminute' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'the timestamp shifted by n minutes [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION addminute
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''addminute'' MODULE_NAME ''vexal''' decl FROM rdb$database
  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN
    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;
    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),
           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')
      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
      INTO module, point, legacy, engine, owner, sig;
    n = ROW_COUNT;
    -- Only an external function can be ours.
    IF (n > 0 AND legacy = 1) THEN BEGIN
      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||
                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||
                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||
                 COALESCE(rdb$character_set_id, 0)
        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;
    END
    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);
    -- Whose it is, for the line that names it (a line holds at most 600 bytes).
    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',
                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),
                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));
    IF (n = 0) THEN BEGIN
      EXECUTE STATEMENT decl;
      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';
      EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.declared', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (ours) THEN BEGIN
      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN
        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';
        line = 'RE-POINTED  ' || fn || ': ' || whose ||
               ' -> module vexal, entry point ' || entry;
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.repointed', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER) + 1);
      END
      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.described', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER) + 1);
      END
      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.
      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)
                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER) + 1);
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ours', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop and declare again: DROP EXTERNAL FUNCTION ' ||
             fn || '; then run upgrade.sql';
    ELSE IF (point STARTING WITH 'vexal_udr!') THEN
      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||
             ' is not declared here. To have it instead: DROP ' ||
             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS
  DECLARE fn VARCHAR(63);
  DECLARE entry VARCHAR(255);
  DECLARE ours_full VARCHAR(1000);
  DECLARE ours_compact VARCHAR(1000);
  DECLARE note VARCHAR(1000);
  DECLARE decl VARCHAR(4000);
  DECLARE module VARCHAR(255);
  DECLARE point VARCHAR(255);
  DECLARE legacy INTEGER;
  DECLARE owner VARCHAR(63);
  DECLARE engine VARCHAR(63);
  DECLARE sig VARCHAR(8000);
  DECLARE one VARCHAR(200);
  DECLARE whose VARCHAR(300);
  DECLARE user_name VARCHAR(63);
  DECLARE users INTEGER;
  DECLARE ours BOOLEAN;
  DECLARE n INTEGER;
BEGIN
  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (
    SELECT 'addhour' fn, 'addhour' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'the timestamp shifted by n hours [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION addhour
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''addhour'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'addday' fn, 'addday' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'the timestamp shifted by n days [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION addday
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''addday'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'addweek' fn, 'addweek' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'the timestamp shifted by n weeks [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION addweek
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''addweek'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'addmonth' fn, 'addmonth' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'the timestamp shifted by n months, the day clamped to the month''s end [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION addmonth
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''addmonth'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'addyear' fn, 'addyear' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'the timestamp shifted by n years, 29 February clamped [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION addyear
  TIMESTAMP NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''addyear'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'incdate' fn, 'incdate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'the timestamp shifted by months, then years, then days (days, months, years) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION incdate
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''incdate'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'incdatetime' fn, 'incdatetime' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0 7:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'incdate, then hours, minutes and seconds (days, months, years, hours, minutes, seconds) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION incdatetime
  TIMESTAMP NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''incdatetime'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'seconds2period' fn, 'seconds2period' entry,
      'r0 0:-1:40:0:24:0:2 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'seconds as a period [-][days:]hh:mm:ss [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION seconds2period
  INTEGER NULL
  RETURNS CSTRING(24) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''seconds2period'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'period2seconds' fn, 'period2seconds' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:64:0:21' ours_full,
      '' ours_compact,
      'the seconds of a period text; NULL if it does not read [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION period2seconds
  CSTRING(64) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''period2seconds'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'addperiod' fn, 'addperiod' entry,
      'r0 0:-1:40:0:24:0:2 1:5:40:0:64:0:21 2:5:40:0:64:0:21' ours_full,
      '' ours_compact,
      'the sum of two periods [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION addperiod
  CSTRING(64) CHARACTER SET ISO8859_1 NULL,
  CSTRING(64) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(24) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''addperiod'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'subperiod' fn, 'subperiod' entry,
      'r0 0:-1:40:0:24:0:2 1:5:40:0:64:0:21 2:5:40:0:64:0:21' ours_full,
      '' ours_compact,
      'the first period minus the second [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION subperiod
  CSTRING(64) CHARACTER SET ISO8859_1 NULL,
  CSTRING(64) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(24) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''subperiod'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cmonthlonglang' fn, 'cmonthlonglang' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0 2:5:40:0:16:0:21' ours_full,
      '' ours_compact,
      'the month''s name in a language (''uk''/''us'', ''de'', ''fr'', ''it'', ''es''), else ''???'' [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cmonthlonglang
  TIMESTAMP NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''cmonthlonglang'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cmonthshortlang' fn, 'cmonthshortlang' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0 2:5:40:0:16:0:21' ours_full,
      '' ours_compact,
      'the month''s name in a language, three letters [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cmonthshortlang
  TIMESTAMP NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''cmonthshortlang'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cmonthlong' fn, 'cmonthlong' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the month''s English name [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cmonthlong
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''cmonthlong'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cmonthshort' fn, 'cmonthshort' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the month''s English name, three letters [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cmonthshort
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''cmonthshort'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cdowlonglang' fn, 'cdowlonglang' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0 2:5:40:0:16:0:21' ours_full,
      '' ours_compact,
      'the weekday''s name in a language, else ''???'' [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cdowlonglang
  TIMESTAMP NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''cdowlonglang'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cdowshortlang' fn, 'cdowshortlang' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0 2:5:40:0:16:0:21' ours_full,
      '' ours_compact,
      'the weekday''s name in a language, three letters [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cdowshortlang
  TIMESTAMP NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''cdowshortlang'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cdowlong' fn, 'cdowlong' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the weekday''s English name [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cdowlong
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''cdowlong'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cdowshort' fn, 'cdowshort' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0' ours_full,
      '' ours_compact,
      'the weekday''s English name, three letters [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cdowshort
  TIMESTAMP NULL
  RETURNS CSTRING(16) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''cdowshort'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'gformatd' fn, 'gformatd' entry,
      'r0 0:-1:40:0:640:0:21 1:5:40:0:256:0:21 2:5:35:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:35:0:8:0:0' ours_compact,
      'the timestamp formatted by d, m, y, h, n, s runs with German names (format first) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION gformatd
  CSTRING(256) CHARACTER SET ISO8859_1 NULL,
  TIMESTAMP NULL
  RETURNS CSTRING(640) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''gformatd'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'datetostr' fn, 'datetostr' entry,
      'r0 0:-1:40:0:255:0:21 1:5:35:0:8:0:0 2:5:40:0:255:0:21' ours_full,
      '' ours_compact,
      'the timestamp formatted by strftime (at most 254 bytes, else empty) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION datetostr
  TIMESTAMP NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(255) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''datetostr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'strtotime' fn, 'strtotime' entry,
      'r0 0:-1:13:0:4:0:0 1:5:40:0:64:0:21' ours_full,
      '' ours_compact,
      'a TIME of a 12-hour clock text; without a closing ''AM'' it counts as afternoon [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION strtotime
  CSTRING(64) CHARACTER SET ISO8859_1 NULL
  RETURNS TIME FREE_IT
  ENTRY_POINT ''strtotime'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_round' fn, 'f_round' entry,
      'r0 0:-1:8:0:4:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'nearest whole number, halves away from zero; -2147483648 outside the 32-bit range or NaN [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_round
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''f_round'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_truncate' fn, 'f_truncate' entry,
      'r0 0:-1:8:0:4:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'whole number toward zero; -2147483648 outside the 32-bit range or NaN [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_truncate
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''f_truncate'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'zahlrunden' fn, 'zahlrunden' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'rounded to n places, halves away from zero; negative n rounds left of the point [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION zahlrunden
  DOUBLE PRECISION NULL,
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''zahlrunden'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'roundtoeven' fn, 'roundtoeven' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'rounded to n places, halves to the even neighbour; negative n rounds left of the point [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION roundtoeven
  DOUBLE PRECISION NULL,
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''roundtoeven'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'softround' fn, 'softround' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'like zahlrunden, but a value below one unit of the last place comes back unchanged [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION softround
  DOUBLE PRECISION NULL,
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''softround'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'roundfloat' fn, 'roundfloat' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'nearest multiple of the step (ties toward +infinity); 0.0 for step 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION roundfloat
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''roundfloat'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_frac' fn, 'f_frac' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'fractional part with the sign of the value [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_frac
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_frac'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'fixedpoint' fn, 'fixedpoint' entry,
      'r0 0:-1:40:0:32767:0:2 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_compact,
      'printf %.*f: n decimals, exact ties to even; negative n gives six decimals [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION fixedpoint
  DOUBLE PRECISION NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''fixedpoint'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'fixedpointlang' fn, 'fixedpointlang' entry,
      'r0 0:-1:40:0:800:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0 3:5:40:0:16:0:0 4:5:40:0:16:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0 3:5:40:0:16:0:0 4:5:40:0:16:0:0' ours_compact,
      'rounded like zahlrunden, with the decimal and thousands separators given; '''' beyond 127 characters [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION fixedpointlang
  DOUBLE PRECISION NULL,
  INTEGER NULL,
  CSTRING(16) CHARACTER SET NONE NULL,
  CSTRING(16) CHARACTER SET NONE NULL
  RETURNS CSTRING(800) CHARACTER SET NONE FREE_IT
  ENTRY_POINT ''fixedpointlang'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'converttodollar' fn, 'converttodollar' entry,
      'r0 0:-1:40:0:320:0:2 1:5:27:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:27:0:8:0:0' ours_compact,
      '''$'' and two decimals, no grouping [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION converttodollar
  DOUBLE PRECISION NULL
  RETURNS CSTRING(320) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''converttodollar'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'numinwords' fn, 'numinwords' entry,
      'r0 0:-1:40:0:320:0:21 1:5:27:0:8:0:0 2:5:8:0:4:0:0 3:5:40:0:16:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:27:0:8:0:0 2:5:8:0:4:0:0 3:5:40:0:16:0:0' ours_compact,
      'digits spelt as words in uk/us, de, fr, it or es, 0 to 10 places cut, not rounded; ??? if it cannot [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION numinwords
  DOUBLE PRECISION NULL,
  INTEGER NULL,
  CSTRING(16) CHARACTER SET NONE NULL
  RETURNS CSTRING(320) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''numinwords'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_z' fn, 'r_z' entry,
      'r0 0:0:27:0:8:0:0 1:1:27:0:8:0:0' ours_full,
      '' ours_compact,
      'its argument, returned by value (SQL NULL gives 0.0) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_z
  DOUBLE PRECISION
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT ''r_z'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_dividezero' fn, 'r_dividezero' entry,
      'r0 0:0:27:0:8:0:0 1:1:27:0:8:0:0 2:1:27:0:8:0:0 3:1:27:0:8:0:0' ours_full,
      '' ours_compact,
      'a / b, or the fallback when b is 0, by value (SQL NULL counts as 0) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_dividezero
  DOUBLE PRECISION,
  DOUBLE PRECISION,
  DOUBLE PRECISION
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT ''r_dividezero'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_and' fn, 'f_bin_and' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'bitwise AND [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_bin_and
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''f_bin_and'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_or' fn, 'f_bin_or' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'bitwise OR [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_bin_or
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''f_bin_or'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_xor' fn, 'f_bin_xor' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'bitwise exclusive OR [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_bin_xor
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''f_bin_xor'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_not' fn, 'f_bin_not' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'every bit complemented [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_bin_not
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''f_bin_not'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_shl' fn, 'f_bin_shl' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'shifted left by the count''s low five bits [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_bin_shl
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''f_bin_shl'' MODULE_NAME ''vexal''' decl FROM rdb$database
  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN
    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;
    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),
           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')
      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
      INTO module, point, legacy, engine, owner, sig;
    n = ROW_COUNT;
    -- Only an external function can be ours.
    IF (n > 0 AND legacy = 1) THEN BEGIN
      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||
                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||
                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||
                 COALESCE(rdb$character_set_id, 0)
        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;
    END
    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);
    -- Whose it is, for the line that names it (a line holds at most 600 bytes).
    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',
                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),
                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));
    IF (n = 0) THEN BEGIN
      EXECUTE STATEMENT decl;
      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';
      EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.declared', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (ours) THEN BEGIN
      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN
        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';
        line = 'RE-POINTED  ' || fn || ': ' || whose ||
               ' -> module vexal, entry point ' || entry;
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.repointed', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER) + 1);
      END
      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.described', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER) + 1);
      END
      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.
      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)
                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER) + 1);
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ours', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop and declare again: DROP EXTERNAL FUNCTION ' ||
             fn || '; then run upgrade.sql';
    ELSE IF (point STARTING WITH 'vexal_udr!') THEN
      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||
             ' is not declared here. To have it instead: DROP ' ||
             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS
  DECLARE fn VARCHAR(63);
  DECLARE entry VARCHAR(255);
  DECLARE ours_full VARCHAR(1000);
  DECLARE ours_compact VARCHAR(1000);
  DECLARE note VARCHAR(1000);
  DECLARE decl VARCHAR(4000);
  DECLARE module VARCHAR(255);
  DECLARE point VARCHAR(255);
  DECLARE legacy INTEGER;
  DECLARE owner VARCHAR(63);
  DECLARE engine VARCHAR(63);
  DECLARE sig VARCHAR(8000);
  DECLARE one VARCHAR(200);
  DECLARE whose VARCHAR(300);
  DECLARE user_name VARCHAR(63);
  DECLARE users INTEGER;
  DECLARE ours BOOLEAN;
  DECLARE n INTEGER;
BEGIN
  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (
    SELECT 'f_bin_shr' fn, 'f_bin_shr' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'shifted right by the count''s low five bits, the sign copied in [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_bin_shr
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''f_bin_shr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_setbit' fn, 'r_setbit' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'bit 0 to 31 set (state 1) or cleared (state 0); other bits or states leave the value [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_setbit
  INTEGER NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_setbit'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_getbit' fn, 'r_getbit' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'bit 0 to 31 of the value, 0 or 1; -1 for another bit number [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_getbit
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_getbit'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_sign' fn, 'f_sign' entry,
      'r0 0:-1:8:0:4:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      '1, -1 or 0 (also for NaN) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_sign
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''f_sign'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'integerabs' fn, 'integerabs' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'absolute value; -2147483648 stays [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION integerabs
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''integerabs'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'doubleabs' fn, 'doubleabs' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'absolute value; -0.0 and NaN stay [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION doubleabs
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''doubleabs'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'minnum' fn, 'minnum' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'the smaller value; the first on a tie, the second if NaN [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION minnum
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''minnum'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'maxnum' fn, 'maxnum' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'the larger value; the first on a tie, the second if NaN [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION maxnum
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''maxnum'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'equalinteger' fn, 'equalinteger' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      '1 if equal, else 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION equalinteger
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''equalinteger'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'equalfloat' fn, 'equalfloat' entry,
      'r0 0:-1:8:0:4:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      '1 if equal (0.0 equals -0.0, NaN equals nothing), else 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION equalfloat
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''equalfloat'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'prozente' fn, 'prozente' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'a * b / 100 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION prozente
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''prozente'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'fact' fn, 'fact' entry,
      'r0 0:-1:27:0:8:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'n! as a running double product; 0.0 below 0 and above 100 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION fact
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''fact'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'evenodd' fn, 'evenodd' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      '1 if even, 0 if odd [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION evenodd
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''evenodd'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'isdivisibleby' fn, 'isdivisibleby' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      '1 if a divides by b without remainder, else 0; 0 for b = 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION isdivisibleby
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''isdivisibleby'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'modulo' fn, 'modulo' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'remainder of a / b with the sign of a; 0 for b = 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION modulo
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''modulo'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_div' fn, 'r_div' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'quotient of a / b toward zero; 0 for b = 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_div
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_div'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_exp' fn, 'f_exp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'e to the power x [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_exp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_exp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_power' fn, 'f_power' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'x to the power y [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_power
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_power'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_sqrt' fn, 'f_sqrt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'square root (NaN below 0) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_sqrt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_sqrt'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_ln' fn, 'f_ln' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'natural logarithm [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_ln
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_ln'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_log10' fn, 'f_log10' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'logarithm to base 10 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_log10
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_log10'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_log' fn, 'f_log' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'logarithm of x to the base given, ln(x) / ln(base) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_log
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_log'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_floor' fn, 'f_floor' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'largest whole number not above x [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_floor
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_floor'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_ceiling' fn, 'f_ceiling' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'smallest whole number not below x [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_ceiling
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_ceiling'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sinhyp' fn, 'sinhyp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'hyperbolic sine [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sinhyp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sinhyp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'coshyp' fn, 'coshyp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'hyperbolic cosine [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION coshyp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''coshyp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'tanhyp' fn, 'tanhyp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'hyperbolic tangent [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION tanhyp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''tanhyp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cothyp' fn, 'cothyp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'hyperbolic cotangent; NULL for 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cothyp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''cothyp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arsinh' fn, 'arsinh' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'inverse hyperbolic sine [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arsinh
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arsinh'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arcosh' fn, 'arcosh' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'inverse hyperbolic cosine; NULL below 1 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arcosh
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arcosh'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'artanh' fn, 'artanh' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'inverse hyperbolic tangent; NULL outside (-1, 1) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION artanh
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''artanh'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arcoth' fn, 'arcoth' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'inverse hyperbolic cotangent; NULL inside [-1, 1] [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arcoth
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arcoth'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sin_rad' fn, 'sin_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'sine of radians [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sin_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sin_rad'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cos_rad' fn, 'cos_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'cosine of radians [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cos_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''cos_rad'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'tan_rad' fn, 'tan_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'tangent of radians [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION tan_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''tan_rad'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cot_rad' fn, 'cot_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'cotangent of radians, 1 / tan [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cot_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''cot_rad'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arcsin_rad' fn, 'arcsin_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'arcsine in radians; NULL outside [-1, 1] [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arcsin_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arcsin_rad'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arccos_rad' fn, 'arccos_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'arccosine in radians; NULL outside [-1, 1] [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arccos_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arccos_rad'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arctan_rad' fn, 'arctan_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'arctangent in radians [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arctan_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arctan_rad'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arccot_rad' fn, 'arccot_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'inverse cotangent in radians, pi/2 - atan(x), in (0, pi) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arccot_rad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arccot_rad'' MODULE_NAME ''vexal''' decl FROM rdb$database
  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN
    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;
    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),
           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')
      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
      INTO module, point, legacy, engine, owner, sig;
    n = ROW_COUNT;
    -- Only an external function can be ours.
    IF (n > 0 AND legacy = 1) THEN BEGIN
      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||
                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||
                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||
                 COALESCE(rdb$character_set_id, 0)
        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;
    END
    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);
    -- Whose it is, for the line that names it (a line holds at most 600 bytes).
    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',
                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),
                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));
    IF (n = 0) THEN BEGIN
      EXECUTE STATEMENT decl;
      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';
      EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.declared', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (ours) THEN BEGIN
      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN
        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';
        line = 'RE-POINTED  ' || fn || ': ' || whose ||
               ' -> module vexal, entry point ' || entry;
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.repointed', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER) + 1);
      END
      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.described', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER) + 1);
      END
      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.
      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)
                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER) + 1);
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ours', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop and declare again: DROP EXTERNAL FUNCTION ' ||
             fn || '; then run upgrade.sql';
    ELSE IF (point STARTING WITH 'vexal_udr!') THEN
      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||
             ' is not declared here. To have it instead: DROP ' ||
             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS
  DECLARE fn VARCHAR(63);
  DECLARE entry VARCHAR(255);
  DECLARE ours_full VARCHAR(1000);
  DECLARE ours_compact VARCHAR(1000);
  DECLARE note VARCHAR(1000);
  DECLARE decl VARCHAR(4000);
  DECLARE module VARCHAR(255);
  DECLARE point VARCHAR(255);
  DECLARE legacy INTEGER;
  DECLARE owner VARCHAR(63);
  DECLARE engine VARCHAR(63);
  DECLARE sig VARCHAR(8000);
  DECLARE one VARCHAR(200);
  DECLARE whose VARCHAR(300);
  DECLARE user_name VARCHAR(63);
  DECLARE users INTEGER;
  DECLARE ours BOOLEAN;
  DECLARE n INTEGER;
BEGIN
  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (
    SELECT 'arctan2_rad' fn, 'arctan2_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'angle of the point (x, y) in radians, y first [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arctan2_rad
  DOUBLE PRECISION NULL,
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arctan2_rad'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sin_deg' fn, 'sin_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'sine of degrees [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sin_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sin_deg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cos_deg' fn, 'cos_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'cosine of degrees [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cos_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''cos_deg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'tan_deg' fn, 'tan_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'tangent of degrees [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION tan_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''tan_deg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cot_deg' fn, 'cot_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'cotangent of degrees, 1 / tan [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cot_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''cot_deg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arcsin_deg' fn, 'arcsin_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'arcsine in degrees; NULL outside [-1, 1] [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arcsin_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arcsin_deg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arccos_deg' fn, 'arccos_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'arccosine in degrees; NULL outside [-1, 1] [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arccos_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arccos_deg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arctan_deg' fn, 'arctan_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'arctangent in degrees [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arctan_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arctan_deg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arccot_deg' fn, 'arccot_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'inverse cotangent in degrees, in (0, 180) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arccot_deg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''arccot_deg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'f_rand' fn, 'f_rand' entry,
      'r0 0:-1:27:0:8:0:0' ours_full,
      '' ours_compact,
      'pseudo-random double in [0, 1] [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f_rand
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f_rand'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'doublerandom' fn, 'doublerandom' entry,
      'r0 0:-1:27:0:8:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'pseudo-random double in [low, high + 1) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION doublerandom
  INTEGER NULL,
  INTEGER NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''doublerandom'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'getrandom' fn, 'getrandom' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'pseudo-random whole number in [0, bound] [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION getrandom
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''getrandom'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'intrandom' fn, 'intrandom' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'pseudo-random whole number in [low, high] [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION intrandom
  INTEGER NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''intrandom'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_upper' fn, 'upper' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'upper case through the Latin-1 table (a-z and accented letters; not sharp s, y diaeresis) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_upper
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''upper'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_lower' fn, 'lower' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'lower case through the Latin-1 table [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_lower
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''lower'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'propercase' fn, 'propercase' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'each word capitalised, the rest of it lower case; apostrophes and hyphens start words [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION propercase
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''propercase'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'keyup' fn, 'keyup' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'key of at most n capitals and digits, accented letters spelled out [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION keyup
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''keyup'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'collatebr' fn, 'collatebr' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'accented letters folded to bare capitals, all else unchanged [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION collatebr
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''collatebr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'padleft' fn, 'padleft' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_compact,
      'padded on the left to a length (text, padding, length) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION padleft
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''padleft'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_padleft' fn, 'r_padleft' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_compact,
      'padleft with the arguments (text, length, padding) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_padleft
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''r_padleft'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'padright' fn, 'padright' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_compact,
      'padded on the right to a length (text, padding, length) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION padright
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''padright'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_padright' fn, 'r_padright' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_compact,
      'padright with the arguments (text, length, padding) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_padright
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''r_padright'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'padcenter' fn, 'padcenter' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_compact,
      'centred by padding on both sides, the odd one on the left [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION padcenter
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''padcenter'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ltrim' fn, 'ltrim' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'leading whitespace removed [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ltrim
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''ltrim'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'rtrim' fn, 'rtrim' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'trailing whitespace removed [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION rtrim
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''rtrim'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'lrtrim' fn, 'lrtrim' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'leading and trailing whitespace removed [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION lrtrim
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''lrtrim'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_left' fn, 'left' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'the first n characters [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_left
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''left'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_right' fn, 'right' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'the last n characters [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_right
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''right'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'mid' fn, 'mid' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact,
      'at most n characters from a position counted from 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION mid
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''mid'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'mid1' fn, 'mid1' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact,
      'at most n characters from a position counted from 1 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION mid1
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''mid1'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'strcopy' fn, 'strcopy' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact,
      'at most n characters from a position counted from 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION strcopy
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''strcopy'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'strrm' fn, 'strrm' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'the character at a position (from 0) removed; NULL for the empty text [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION strrm
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''strrm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_reverse' fn, 'reverse' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'the characters in reverse order [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_reverse
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''reverse'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'stringlength' fn, 'stringlength' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_compact,
      'the number of characters [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION stringlength
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''stringlength'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'substr' fn, 'substr' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'position (from 0) of a pattern in a text (text, pattern), -1 if absent [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION substr
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''substr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'substrnull' fn, 'substrnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'substr, NULL where the pattern does not occur [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION substrnull
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''substrnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'strsub' fn, 'strsub' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:1024:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'substr with the arguments (pattern, text) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION strsub
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''strsub'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'strsubnull' fn, 'strsubnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:1024:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'strsub, NULL where the pattern does not occur [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION strsubnull
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''strsubnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'strpos' fn, 'strpos' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:1024:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'position (from 1) of a pattern in a text (pattern, text), 0 if absent [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION strpos
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''strpos'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'stringcount' fn, 'stringcount' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'occurrences without overlap (text, pattern); NULL if either is empty [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION stringcount
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''stringcount'' MODULE_NAME ''vexal''' decl FROM rdb$database
  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN
    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;
    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),
           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')
      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
      INTO module, point, legacy, engine, owner, sig;
    n = ROW_COUNT;
    -- Only an external function can be ours.
    IF (n > 0 AND legacy = 1) THEN BEGIN
      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||
                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||
                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||
                 COALESCE(rdb$character_set_id, 0)
        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;
    END
    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);
    -- Whose it is, for the line that names it (a line holds at most 600 bytes).
    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',
                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),
                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));
    IF (n = 0) THEN BEGIN
      EXECUTE STATEMENT decl;
      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';
      EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.declared', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (ours) THEN BEGIN
      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN
        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';
        line = 'RE-POINTED  ' || fn || ': ' || whose ||
               ' -> module vexal, entry point ' || entry;
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.repointed', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER) + 1);
      END
      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.described', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER) + 1);
      END
      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.
      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)
                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER) + 1);
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ours', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop and declare again: DROP EXTERNAL FUNCTION ' ||
             fn || '; then run upgrade.sql';
    ELSE IF (point STARTING WITH 'vexal_udr!') THEN
      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||
             ' is not declared here. To have it instead: DROP ' ||
             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS
  DECLARE fn VARCHAR(63);
  DECLARE entry VARCHAR(255);
  DECLARE ours_full VARCHAR(1000);
  DECLARE ours_compact VARCHAR(1000);
  DECLARE note VARCHAR(1000);
  DECLARE decl VARCHAR(4000);
  DECLARE module VARCHAR(255);
  DECLARE point VARCHAR(255);
  DECLARE legacy INTEGER;
  DECLARE owner VARCHAR(63);
  DECLARE engine VARCHAR(63);
  DECLARE sig VARCHAR(8000);
  DECLARE one VARCHAR(200);
  DECLARE whose VARCHAR(300);
  DECLARE user_name VARCHAR(63);
  DECLARE users INTEGER;
  DECLARE ours BOOLEAN;
  DECLARE n INTEGER;
BEGIN
  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (
    SELECT 'r_stringcount' fn, 'r_stringcount' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:1024:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'stringcount with the arguments (pattern, text) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_stringcount
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_stringcount'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'equalstring' fn, 'equalstring' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      '1 if both texts have the same bytes, else 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION equalstring
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''equalstring'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_strcmp' fn, 'r_strcmp' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      '-1, 0 or 1 as the first text sorts before, equal to or after the second [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_strcmp
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_strcmp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'stringlistitem' fn, 'stringlistitem' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'the item key=value of a list of double-quoted items, NULL if absent [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION stringlistitem
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''stringlistitem'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'wordcount' fn, 'wordcount' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_compact,
      'number of words between whitespace [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION wordcount
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''wordcount'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_wordcount' fn, 'r_wordcount' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_compact,
      'words between delimiters (mode 0), or fields that each delimiter ends (other modes) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_wordcount
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''r_wordcount'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'wordnum' fn, 'wordnum' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21 4:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21 4:5:8:0:4:0:0' ours_compact,
      'word (mode 0) or field (other modes) number n from 1; empty if none [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION wordnum
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''wordnum'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'findword' fn, 'findword' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'the word at or after a position (from 0), words split at blanks [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION findword
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''findword'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'findnthword' fn, 'findnthword' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'word number n counted from 0, split at blanks; NULL if none [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION findnthword
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''findnthword'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'findwordindex' fn, 'findwordindex' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'position (from 0) of the next word start at or after a position, -1 if none [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION findwordindex
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''findwordindex'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'findwordindexnull' fn, 'findwordindexnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'findwordindex, NULL where it gives -1 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION findwordindexnull
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''findwordindexnull'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'linewrap' fn, 'linewrap' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact,
      'the next line of at most a width from a position, broken after whitespace where possible [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION linewrap
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''linewrap'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_replace' fn, 'replace' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21 3:5:40:0:4096:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:40:0:255:0:21' ours_compact,
      'every occurrence replaced; an empty search changes nothing [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_replace
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(4096) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''replace'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'replacestring' fn, 'replacestring' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21 3:5:40:0:4096:0:21 4:5:8:0:4:0:0 5:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:40:0:255:0:21 4:5:8:0:4:0:0 5:5:8:0:4:0:0' ours_compact,
      'replacement with flags: all occurrences, ignore case (through the Latin-1 table) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION replacestring
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(1024) CHARACTER SET ISO8859_1 NULL,
  CSTRING(4096) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''replacestring'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'convertsymbols' fn, 'convertsymbols' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:40:0:255:0:21' ours_compact,
      'each character of from replaced by the one at its place in to; NULL if from is longer [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION convertsymbols
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''convertsymbols'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'stripstring' fn, 'stripstring' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'the characters not in a set [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION stripstring
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''stripstring'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'stripstringhold' fn, 'stripstringhold' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact,
      'only the characters in a set [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION stripstringhold
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''stripstringhold'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'digits' fn, 'digits' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'only the digits 0 to 9 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION digits
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''digits'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'telefonnr' fn, 'telefonnr' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'digits and a leading plus, the last n of them masked by asterisks [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION telefonnr
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''telefonnr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'excelstring' fn, 'excelstring' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'a CSV field: double quotes doubled, carriage returns dropped, enclosed in quotes [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION excelstring
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''excelstring'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'euroval' fn, 'euroval' entry,
      'r0 0:-1:40:0:320:0:2 1:5:27:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:27:0:8:0:0' ours_compact,
      'an amount with two decimals and EUR [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION euroval
  DOUBLE PRECISION NULL
  RETURNS CSTRING(320) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''euroval'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'dollarval' fn, 'dollarval' entry,
      'r0 0:-1:40:0:320:0:2 1:5:27:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:27:0:8:0:0' ours_compact,
      'an amount with a dollar sign and two decimals [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION dollarval
  DOUBLE PRECISION NULL
  RETURNS CSTRING(320) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''dollarval'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'soundex' fn, 'soundex' entry,
      'r0 0:-1:40:0:5:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:5:0:21 1:5:40:0:255:0:21' ours_compact,
      'Soundex code: first letter and four digits [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION soundex
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(5) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''soundex'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'gsoundex' fn, 'gsoundex' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'phonetic code for German names [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION gsoundex
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''gsoundex'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_c' fn, 'r_c' entry,
      'r0 0:1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact,
      'its argument, handed back as it came (declarable for any type) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_c
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1
  ENTRY_POINT ''r_c'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_character' fn, 'character' entry,
      'r0 0:-1:40:0:1:0:21 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'the character of a code, modulo 256; empty for 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_character
  INTEGER NULL
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''character'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ord' fn, 'ord' entry,
      'r0 0:-1:7:0:2:0:0 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:7:0:2:0:0 1:5:40:0:255:0:21' ours_compact,
      'the code 0 to 255 of the first character, 0 for the empty text [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ord
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS SMALLINT FREE_IT
  ENTRY_POINT ''ord'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'successor' fn, 'successor' entry,
      'r0 0:-1:40:0:1:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:1:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'the character a step after the first one, modulo 256 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION successor
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''successor'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'predecessor' fn, 'predecessor' entry,
      'r0 0:-1:40:0:1:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:1:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'the character a step before the first one, modulo 256 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION predecessor
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''predecessor'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'strofchar' fn, 'strofchar' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact,
      'the first character repeated n times [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION strofchar
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''strofchar'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_space' fn, 'space' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:8:0:4:0:0' ours_compact,
      'n blanks [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_space
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''space'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sqm' fn, 'sqm' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact,
      'the apostrophe [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sqm
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''sqm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'dqm' fn, 'dqm' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact,
      'the double quote [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION dqm
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''dqm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'nbsp' fn, 'nbsp' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact,
      'the no-break space (Latin-1 0xA0) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION nbsp
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''nbsp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'tab' fn, 'tab' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact,
      'the horizontal tab [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION tab
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''tab'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'lf' fn, 'lf' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact,
      'the line feed [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION lf
  RETURNS CSTRING(1) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''lf'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'crlf' fn, 'crlf' entry,
      'r0 0:-1:40:0:2:0:21' ours_full,
      '' ours_compact,
      'carriage return and line feed [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION crlf
  RETURNS CSTRING(2) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''crlf'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'version' fn, 'version' entry,
      'r0 0:-1:40:0:14:0:2' ours_full,
      '' ours_compact,
      'the version text of the library [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION version
  RETURNS CSTRING(14) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''version'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'aif' fn, 'aif' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:16:0:21 3:5:40:0:32767:0:21 4:5:40:0:32767:0:21 5:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:16:0:21 3:5:40:0:255:0:21 4:5:40:0:255:0:21 5:5:40:0:255:0:21' ours_compact,
      'then or else by comparing two texts as strings (=, <>, <, >, <=, >=) or as numbers (n=, n<, ...) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION aif
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(16) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL,
  CSTRING(32767) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(32767) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''aif'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobsegmentcount' fn, 'blobsegmentcount' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0' ours_full,
      '' ours_compact,
      'number of segments, as the blob''s record states it; NULL if that is negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobsegmentcount
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''blobsegmentcount'' MODULE_NAME ''vexal''' decl FROM rdb$database
  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN
    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;
    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),
           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')
      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
      INTO module, point, legacy, engine, owner, sig;
    n = ROW_COUNT;
    -- Only an external function can be ours.
    IF (n > 0 AND legacy = 1) THEN BEGIN
      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||
                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||
                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||
                 COALESCE(rdb$character_set_id, 0)
        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;
    END
    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);
    -- Whose it is, for the line that names it (a line holds at most 600 bytes).
    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',
                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),
                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));
    IF (n = 0) THEN BEGIN
      EXECUTE STATEMENT decl;
      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';
      EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.declared', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (ours) THEN BEGIN
      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN
        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';
        line = 'RE-POINTED  ' || fn || ': ' || whose ||
               ' -> module vexal, entry point ' || entry;
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.repointed', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER) + 1);
      END
      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.described', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER) + 1);
      END
      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.
      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)
                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER) + 1);
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ours', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop and declare again: DROP EXTERNAL FUNCTION ' ||
             fn || '; then run upgrade.sql';
    ELSE IF (point STARTING WITH 'vexal_udr!') THEN
      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||
             ' is not declared here. To have it instead: DROP ' ||
             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS
  DECLARE fn VARCHAR(63);
  DECLARE entry VARCHAR(255);
  DECLARE ours_full VARCHAR(1000);
  DECLARE ours_compact VARCHAR(1000);
  DECLARE note VARCHAR(1000);
  DECLARE decl VARCHAR(4000);
  DECLARE module VARCHAR(255);
  DECLARE point VARCHAR(255);
  DECLARE legacy INTEGER;
  DECLARE owner VARCHAR(63);
  DECLARE engine VARCHAR(63);
  DECLARE sig VARCHAR(8000);
  DECLARE one VARCHAR(200);
  DECLARE whose VARCHAR(300);
  DECLARE user_name VARCHAR(63);
  DECLARE users INTEGER;
  DECLARE ours BOOLEAN;
  DECLARE n INTEGER;
BEGIN
  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (
    SELECT 'blobmaxsegmentlength' fn, 'blobmaxsegmentlength' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0' ours_full,
      '' ours_compact,
      'length of the longest segment, as the record states it; NULL if that is negative [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobmaxsegmentlength
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''blobmaxsegmentlength'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobsize' fn, 'blobsize' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0' ours_full,
      '' ours_compact,
      'length in bytes as the record states it: NULL if that is negative (from 2 GiB; past 4 GiB the record''s 32-bit figure wraps) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobsize
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''blobsize'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobcat' fn, 'blobcat' entry,
      'r3 1:3:261:0:8:0:0 2:3:261:0:8:0:0 3:3:261:0:8:0:0' ours_full,
      '' ours_compact,
      'a blob of a, CR LF and b (a missing blob is skipped) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobcat
  BLOB,
  BLOB,
  BLOB
  RETURNS PARAMETER 3
  ENTRY_POINT ''blobcat'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobcatstr' fn, 'blobcatstr' entry,
      'r3 1:3:261:0:8:0:0 2:5:40:0:32767:0:0 3:3:261:0:8:0:0' ours_full,
      'r3 1:3:261:0:8:0:0 2:5:40:0:255:0:0 3:3:261:0:8:0:0' ours_compact,
      'a blob of a, CR LF and the string less its trailing white space [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobcatstr
  BLOB,
  CSTRING(32767) CHARACTER SET NONE NULL,
  BLOB
  RETURNS PARAMETER 3
  ENTRY_POINT ''blobcatstr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'strblob' fn, 'strblob' entry,
      'r2 1:5:40:0:32767:0:0 2:3:261:0:8:0:0' ours_full,
      'r2 1:5:40:0:255:0:0 2:3:261:0:8:0:0' ours_compact,
      'a blob of the string less its trailing white space, as one segment [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION strblob
  CSTRING(32767) CHARACTER SET NONE NULL,
  BLOB
  RETURNS PARAMETER 2
  ENTRY_POINT ''strblob'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobaspchar' fn, 'blobaspchar' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0' ours_compact,
      'the blob''s text: trailing white space dropped, up to 32767 bytes [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobaspchar
  BLOB
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT ''blobaspchar'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobwordcount' fn, 'blobwordcount' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0' ours_full,
      '' ours_compact,
      'words separated by space, TAB and LF; NULL past 2147483647 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobwordcount
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''blobwordcount'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'bloblinecount' fn, 'bloblinecount' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0' ours_full,
      '' ours_compact,
      'lines of the text (LF ends a line); NULL past 2147483647 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION bloblinecount
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''bloblinecount'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobsubstr' fn, 'blobsubstr' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0 2:5:40:0:1024:0:0' ours_full,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0 2:5:40:0:255:0:0' ours_compact,
      'zero-based byte offset of the pattern in the text, -1 if absent, NULL past 2147483647 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobsubstr
  BLOB,
  CSTRING(1024) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''blobsubstr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobcompare' fn, 'blobcompare' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0 2:3:261:0:8:0:0' ours_full,
      '' ours_compact,
      '1 if the two texts are equal byte for byte, else 0 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobcompare
  BLOB,
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''blobcompare'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobline' fn, 'blobline' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_compact,
      'line n of the text, from 1, without its CR LF [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobline
  BLOB,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT ''blobline'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobmid' fn, 'blobmid' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact,
      'length bytes from a zero-based start [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobmid
  BLOB,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT ''blobmid'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'r_blobmid' fn, 'r_blobmid' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact,
      'length bytes from a start counted from 1 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION r_blobmid
  BLOB,
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT ''r_blobmid'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobleft' fn, 'blobleft' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_compact,
      'the first n bytes [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobleft
  BLOB,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT ''blobleft'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobright' fn, 'blobright' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_compact,
      'the last n bytes of the blob as stored [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobright
  BLOB,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT ''blobright'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'blobreplacestring' fn, 'blobreplacestring' entry,
      'r6 1:3:261:0:8:0:0 2:5:40:0:1024:0:0 3:5:40:0:4096:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:3:261:0:8:0:0' ours_full,
      'r6 1:3:261:0:8:0:0 2:5:40:0:255:0:0 3:5:40:0:255:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:3:261:0:8:0:0' ours_compact,
      'the text with search replaced (all: every one; ignore case: Latin-1), less trailing white space [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION blobreplacestring
  BLOB,
  CSTRING(1024) CHARACTER SET NONE NULL,
  CSTRING(4096) CHARACTER SET NONE NULL,
  INTEGER NULL,
  INTEGER NULL,
  BLOB
  RETURNS PARAMETER 6
  ENTRY_POINT ''blobreplacestring'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'excelblob' fn, 'excelblob' entry,
      'r0 0:-1:40:0:32760:0:0 1:3:261:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0' ours_compact,
      'the text as one double-quoted spreadsheet field: CR dropped, quotes doubled [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION excelblob
  BLOB
  RETURNS CSTRING(32760) CHARACTER SET NONE FREE_IT
  ENTRY_POINT ''excelblob'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'encryptmd5' fn, 'encryptmd5' entry,
      'r0 0:-1:40:0:32:0:2 1:5:40:0:32767:0:1' ours_full,
      'r0 0:-1:40:0:32:0:2 1:5:40:0:255:0:1' ours_compact,
      'MD5 digest of the string''s bytes as 32 lower-case hexadecimal digits [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION encryptmd5
  CSTRING(32767) CHARACTER SET OCTETS NULL
  RETURNS CSTRING(32) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''encryptmd5'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid4' fn, 'uuid4' entry,
      'r0 0:-1:40:0:36:0:2' ours_full,
      '' ours_compact,
      'new random (version 4) UUID in the standard form [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid4
  RETURNS CSTRING(36) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''uuid4'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid4compr' fn, 'uuid4compr' entry,
      'r0 0:-1:40:0:22:0:2' ours_full,
      '' ours_compact,
      'new random (version 4) UUID in the compressed form [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid4compr
  RETURNS CSTRING(22) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''uuid4compr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid1mac' fn, 'uuid1mac' entry,
      'r0 0:-1:40:0:36:0:2' ours_full,
      '' ours_compact,
      'new time-based (version 1) UUID with eth0''s address (a random node without it) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid1mac
  RETURNS CSTRING(36) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''uuid1mac'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid1maccompr' fn, 'uuid1maccompr' entry,
      'r0 0:-1:40:0:22:0:2' ours_full,
      '' ours_compact,
      'uuid1mac in the compressed form [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid1maccompr
  RETURNS CSTRING(22) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''uuid1maccompr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid1rand' fn, 'uuid1rand' entry,
      'r0 0:-1:40:0:36:0:2' ours_full,
      '' ours_compact,
      'new time-based (version 1) UUID with the random node [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid1rand
  RETURNS CSTRING(36) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''uuid1rand'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid1randcompr' fn, 'uuid1randcompr' entry,
      'r0 0:-1:40:0:22:0:2' ours_full,
      '' ours_compact,
      'uuid1rand in the compressed form [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid1randcompr
  RETURNS CSTRING(22) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''uuid1randcompr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'compressuuid' fn, 'compressuuid' entry,
      'r0 0:-1:40:0:22:0:2 1:5:40:0:255:0:0' ours_full,
      '' ours_compact,
      'the compressed form of a standard UUID, or ''Input no RFC4122 UUID'' [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION compressuuid
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(22) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''compressuuid'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'expanduuidcompr' fn, 'expanduuidcompr' entry,
      'r0 0:-1:40:0:36:0:2 1:5:40:0:255:0:0' ours_full,
      '' ours_compact,
      'the standard form of a compressed UUID, or ''Input no compressed UUID'' [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION expanduuidcompr
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(36) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''expanduuidcompr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'check_uuid' fn, 'check_uuid' entry,
      'r0 0:0:8:0:4:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact,
      '1 for a UUID in the standard form, else 0 (also for NULL) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION check_uuid
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS INTEGER BY VALUE
  ENTRY_POINT ''check_uuid'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'check_uuidcompr' fn, 'check_uuidcompr' entry,
      'r0 0:0:8:0:4:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact,
      '1 for a UUID in the compressed form, else 0 (also for NULL) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION check_uuidcompr
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS INTEGER BY VALUE
  ENTRY_POINT ''check_uuidcompr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuidversion' fn, 'uuidversion' entry,
      'r0 0:-1:40:0:3:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact,
      '''V'' and the version digit; ''V1a'' (hardware node) or ''V1b'' (random node) for version 1 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuidversion
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(3) CHARACTER SET NONE FREE_IT
  ENTRY_POINT ''uuidversion'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid1macmac' fn, 'uuid1macmac' entry,
      'r0 0:-1:40:0:17:0:2 1:5:40:0:255:0:0' ours_full,
      '' ours_compact,
      'the hardware address in a version 1 UUID; NULL for other versions and random nodes [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid1macmac
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(17) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''uuid1macmac'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid1maccomprmac' fn, 'uuid1maccomprmac' entry,
      'r0 0:-1:40:0:17:0:2 1:5:40:0:255:0:0' ours_full,
      '' ours_compact,
      'uuid1macmac of a compressed UUID [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid1maccomprmac
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS CSTRING(17) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''uuid1maccomprmac'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid1timestamp' fn, 'uuid1timestamp' entry,
      'r0 0:-1:35:0:8:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact,
      'creation time of a version 1 UUID, local time in whole seconds [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid1timestamp
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''uuid1timestamp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uuid1comprtimestamp' fn, 'uuid1comprtimestamp' entry,
      'r0 0:-1:35:0:8:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact,
      'uuid1timestamp of a compressed UUID [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uuid1comprtimestamp
  CSTRING(255) CHARACTER SET NONE NULL
  RETURNS TIMESTAMP FREE_IT
  ENTRY_POINT ''uuid1comprtimestamp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'vx_pi' fn, 'pi' entry,
      'r0 0:0:27:0:8:0:0' ours_full,
      '' ours_compact,
      'pi, 3.141592653589793 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION vx_pi
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT ''pi'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'euler' fn, 'euler' entry,
      'r0 0:0:27:0:8:0:0' ours_full,
      '' ours_compact,
      'Euler''s number e, 2.718281828459045 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION euler
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT ''euler'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'c' fn, 'c' entry,
      'r0 0:0:8:0:4:0:0' ours_full,
      '' ours_compact,
      'speed of light, 299792458 metres per second [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION c
  RETURNS INTEGER BY VALUE
  ENTRY_POINT ''c'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'g' fn, 'g' entry,
      'r0 0:0:27:0:8:0:0' ours_full,
      '' ours_compact,
      'standard gravity, 9.80665 metres per second squared [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION g
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT ''g'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'k' fn, 'k' entry,
      'r0 0:0:27:0:8:0:0' ours_full,
      '' ours_compact,
      'absolute zero, -273.15 degrees Celsius [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION k
  RETURNS DOUBLE PRECISION BY VALUE
  ENTRY_POINT ''k'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'radtodeg' fn, 'radtodeg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'radians to degrees: (x / pi) * 180 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION radtodeg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''radtodeg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'degtorad' fn, 'degtorad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'degrees to radians: (x / 180) * pi [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION degtorad
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''degtorad'' MODULE_NAME ''vexal''' decl FROM rdb$database
  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN
    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;
    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),
           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')
      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
      INTO module, point, legacy, engine, owner, sig;
    n = ROW_COUNT;
    -- Only an external function can be ours.
    IF (n > 0 AND legacy = 1) THEN BEGIN
      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||
                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||
                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||
                 COALESCE(rdb$character_set_id, 0)
        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;
    END
    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);
    -- Whose it is, for the line that names it (a line holds at most 600 bytes).
    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',
                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),
                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));
    IF (n = 0) THEN BEGIN
      EXECUTE STATEMENT decl;
      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';
      EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.declared', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (ours) THEN BEGIN
      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN
        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';
        line = 'RE-POINTED  ' || fn || ': ' || whose ||
               ' -> module vexal, entry point ' || entry;
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.repointed', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER) + 1);
      END
      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.described', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER) + 1);
      END
      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.
      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)
                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER) + 1);
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ours', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop and declare again: DROP EXTERNAL FUNCTION ' ||
             fn || '; then run upgrade.sql';
    ELSE IF (point STARTING WITH 'vexal_udr!') THEN
      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||
             ' is not declared here. To have it instead: DROP ' ||
             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS
  DECLARE fn VARCHAR(63);
  DECLARE entry VARCHAR(255);
  DECLARE ours_full VARCHAR(1000);
  DECLARE ours_compact VARCHAR(1000);
  DECLARE note VARCHAR(1000);
  DECLARE decl VARCHAR(4000);
  DECLARE module VARCHAR(255);
  DECLARE point VARCHAR(255);
  DECLARE legacy INTEGER;
  DECLARE owner VARCHAR(63);
  DECLARE engine VARCHAR(63);
  DECLARE sig VARCHAR(8000);
  DECLARE one VARCHAR(200);
  DECLARE whose VARCHAR(300);
  DECLARE user_name VARCHAR(63);
  DECLARE users INTEGER;
  DECLARE ours BOOLEAN;
  DECLARE n INTEGER;
BEGIN
  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (
    SELECT 'f2c' fn, 'f2c' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'degrees Fahrenheit to degrees Celsius: (x - 32) / 1.8 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION f2c
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''f2c'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'c2f' fn, 'c2f' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'degrees Celsius to degrees Fahrenheit: 1.8 * x + 32 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION c2f
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''c2f'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'm2in' fn, 'm2in' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'metre to inch: (x / 2.54) * 100 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION m2in
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''m2in'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'in2m' fn, 'in2m' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'inch to metre: (2.54 * x) / 100 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION in2m
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''in2m'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'converttobase' fn, 'converttobase' entry,
      'r0 0:-1:40:0:33:0:21 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_full,
      '' ours_compact,
      'value in a base with the given digit alphabet, ''-'' before a negative; NULL for a base below 2 or longer than the alphabet [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION converttobase
  INTEGER NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS CSTRING(33) CHARACTER SET ISO8859_1 FREE_IT
  ENTRY_POINT ''converttobase'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'convertfrombase' fn, 'convertfrombase' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_full,
      '' ours_compact,
      'text read in a base with the given alphabet; a character not in it counts the alphabet''s length [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION convertfrombase
  CSTRING(255) CHARACTER SET ISO8859_1 NULL,
  INTEGER NULL,
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''convertfrombase'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'convertto33' fn, 'convertto33' entry,
      'r0 0:-1:40:0:8:0:2 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'value in base 33, digits 1-9 and A-Z without O [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION convertto33
  INTEGER NULL
  RETURNS CSTRING(8) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''convertto33'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'convertfrom33' fn, 'convertfrom33' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_full,
      '' ours_compact,
      'base-33 text read back [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION convertfrom33
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''convertfrom33'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'hextoint' fn, 'hextoint' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_full,
      '' ours_compact,
      'hexadecimal text as a 32-bit integer, any letter counted (G is 16) [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION hextoint
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''hextoint'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'inttohex' fn, 'inttohex' entry,
      'r0 0:-1:40:0:32767:0:2 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_compact,
      '32-bit pattern in lower-case hexadecimal, zero-padded to the width; a negative width pads on the right [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION inttohex
  INTEGER NULL,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''inttohex'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'arabic2roman' fn, 'arabic2roman' entry,
      'r0 0:-1:40:0:211:0:2 1:5:8:0:4:0:0' ours_full,
      '' ours_compact,
      'Roman numeral of 1 to 200000 (thousands repeat M); empty for any other value [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION arabic2roman
  INTEGER NULL
  RETURNS CSTRING(211) CHARACTER SET ASCII FREE_IT
  ENTRY_POINT ''arabic2roman'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'roman2arabic' fn, 'roman2arabic' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_full,
      '' ours_compact,
      'value of a Roman numeral in either case; -1 for any other character [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION roman2arabic
  CSTRING(255) CHARACTER SET ISO8859_1 NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT ''roman2arabic'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'kw2bhp' fn, 'kw2bhp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'kilowatt to brake horsepower: x / 0.745699 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION kw2bhp
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''kw2bhp'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'bhp2kw' fn, 'bhp2kw' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'brake horsepower to kilowatt: x * 0.745699 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION bhp2kw
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''bhp2kw'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'kw2ps' fn, 'kw2ps' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'kilowatt to metric horsepower (PS): x / 0.73549875 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION kw2ps
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''kw2ps'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ps2kw' fn, 'ps2kw' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'metric horsepower (PS) to kilowatt: x * 0.73549875 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ps2kw
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''ps2kw'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'j2cal' fn, 'j2cal' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'joule to calorie: x / 4.1868 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION j2cal
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''j2cal'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cal2j' fn, 'cal2j' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'calorie to joule: x * 4.1868 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cal2j
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''cal2j'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'pa2torr' fn, 'pa2torr' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'pascal to torr: x / 133.322 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION pa2torr
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''pa2torr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'torr2pa' fn, 'torr2pa' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'torr to pascal: x * 133.322 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION torr2pa
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''torr2pa'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'pa2psi' fn, 'pa2psi' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'pascal to pound per square inch: x / 6894.757 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION pa2psi
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''pa2psi'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'psi2pa' fn, 'psi2pa' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'pound per square inch to pascal: x * 6894.757 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION psi2pa
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''psi2pa'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'pa2bar' fn, 'pa2bar' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'pascal to bar: x / 100000 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION pa2bar
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''pa2bar'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'bar2pa' fn, 'bar2pa' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'bar to pascal: x * 100000 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION bar2pa
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''bar2pa'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'torr2bar' fn, 'torr2bar' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'torr to bar: x / 750.0638 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION torr2bar
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''torr2bar'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'bar2torr' fn, 'bar2torr' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'bar to torr: x * 750.0638 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION bar2torr
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''bar2torr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'g2t' fn, 'g2t' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'gram to tonne: x / 1000000 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION g2t
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''g2t'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 't2g' fn, 't2g' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'tonne to gram: x * 1000000 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION t2g
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''t2g'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'kg2lb' fn, 'kg2lb' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'kilogram to pound: x / 0.45359237 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION kg2lb
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''kg2lb'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'lb2kg' fn, 'lb2kg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'pound to kilogram: x * 0.45359237 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION lb2kg
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''lb2kg'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'g2oztr' fn, 'g2oztr' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'gram to troy ounce: x / 31.1 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION g2oztr
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''g2oztr'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'oztr2g' fn, 'oztr2g' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'troy ounce to gram: x * 31.1 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION oztr2g
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''oztr2g'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'g2oz' fn, 'g2oz' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'gram to ounce: x / 28.3495 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION g2oz
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''g2oz'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'oz2g' fn, 'oz2g' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'ounce to gram: x * 28.3495 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION oz2g
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''oz2g'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'g2ct' fn, 'g2ct' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'gram to carat: x / 0.2 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION g2ct
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''g2ct'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ct2g' fn, 'ct2g' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'carat to gram: x * 0.2 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ct2g
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''ct2g'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'cbm2rt' fn, 'cbm2rt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'cubic metre to register ton: x / 2.83168 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION cbm2rt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''cbm2rt'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'rt2cbm' fn, 'rt2cbm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'register ton to cubic metre: x * 2.83168 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION rt2cbm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''rt2cbm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'l2usgal' fn, 'l2usgal' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'litre to US gallon: x / 3.785411 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION l2usgal
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''l2usgal'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'usgal2l' fn, 'usgal2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'US gallon to litre: x * 3.785411 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION usgal2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''usgal2l'' MODULE_NAME ''vexal''' decl FROM rdb$database
  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN
    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;
    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),
           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')
      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
      INTO module, point, legacy, engine, owner, sig;
    n = ROW_COUNT;
    -- Only an external function can be ours.
    IF (n > 0 AND legacy = 1) THEN BEGIN
      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||
                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||
                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||
                 COALESCE(rdb$character_set_id, 0)
        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;
    END
    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);
    -- Whose it is, for the line that names it (a line holds at most 600 bytes).
    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',
                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),
                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));
    IF (n = 0) THEN BEGIN
      EXECUTE STATEMENT decl;
      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';
      EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.declared', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (ours) THEN BEGIN
      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN
        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';
        line = 'RE-POINTED  ' || fn || ': ' || whose ||
               ' -> module vexal, entry point ' || entry;
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.repointed', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER) + 1);
      END
      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.described', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER) + 1);
      END
      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.
      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)
                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER) + 1);
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ours', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop and declare again: DROP EXTERNAL FUNCTION ' ||
             fn || '; then run upgrade.sql';
    ELSE IF (point STARTING WITH 'vexal_udr!') THEN
      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||
             ' is not declared here. To have it instead: DROP ' ||
             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(600) CHARACTER SET NONE) AS
  DECLARE fn VARCHAR(63);
  DECLARE entry VARCHAR(255);
  DECLARE ours_full VARCHAR(1000);
  DECLARE ours_compact VARCHAR(1000);
  DECLARE note VARCHAR(1000);
  DECLARE decl VARCHAR(4000);
  DECLARE module VARCHAR(255);
  DECLARE point VARCHAR(255);
  DECLARE legacy INTEGER;
  DECLARE owner VARCHAR(63);
  DECLARE engine VARCHAR(63);
  DECLARE sig VARCHAR(8000);
  DECLARE one VARCHAR(200);
  DECLARE whose VARCHAR(300);
  DECLARE user_name VARCHAR(63);
  DECLARE users INTEGER;
  DECLARE ours BOOLEAN;
  DECLARE n INTEGER;
BEGIN
  FOR SELECT TRIM(fn), TRIM(entry), TRIM(ours_full), TRIM(ours_compact), TRIM(note), TRIM(decl) FROM (
    SELECT 'l2gbgal' fn, 'l2gbgal' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'litre to imperial gallon: x / 4.546091 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION l2gbgal
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''l2gbgal'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'gbgal2l' fn, 'gbgal2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'imperial gallon to litre: x * 4.546091 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION gbgal2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''gbgal2l'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'l2usqt' fn, 'l2usqt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'litre to US quart: x / 0.9463531 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION l2usqt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''l2usqt'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'usqt2l' fn, 'usqt2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'US quart to litre: x * 0.9463531 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION usqt2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''usqt2l'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'l2gbqt' fn, 'l2gbqt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'litre to imperial quart: x / 1.136521 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION l2gbqt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''l2gbqt'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'gbqt2l' fn, 'gbqt2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'imperial quart to litre: x * 1.136521 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION gbqt2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''gbqt2l'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'l2uspt' fn, 'l2uspt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'litre to US pint: x / 0.473176 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION l2uspt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''l2uspt'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'uspt2l' fn, 'uspt2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'US pint to litre: x * 0.473176 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION uspt2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''uspt2l'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'l2gbpt' fn, 'l2gbpt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'litre to imperial pint: x / 0.568262 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION l2gbpt
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''l2gbpt'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'gbpt2l' fn, 'gbpt2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'imperial pint to litre: x * 0.568262 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION gbpt2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''gbpt2l'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ml2usfloz' fn, 'ml2usfloz' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'millilitre to US fluid ounce: x / 29.5735 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ml2usfloz
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''ml2usfloz'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'usfloz2ml' fn, 'usfloz2ml' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'US fluid ounce to millilitre: x * 29.5735 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION usfloz2ml
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''usfloz2ml'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ml2gbfloz' fn, 'ml2gbfloz' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'millilitre to imperial fluid ounce: x / 28.4131 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ml2gbfloz
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''ml2gbfloz'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'gbfloz2ml' fn, 'gbfloz2ml' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'imperial fluid ounce to millilitre: x * 28.4131 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION gbfloz2ml
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''gbfloz2ml'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'l2bbl' fn, 'l2bbl' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'litre to barrel: x / 158.988 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION l2bbl
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''l2bbl'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'bbl2l' fn, 'bbl2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'barrel to litre: x * 158.988 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION bbl2l
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''bbl2l'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sqm2sqyd' fn, 'sqm2sqyd' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'square metre to square yard: x / 0.8361 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sqm2sqyd
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sqm2sqyd'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sqyd2sqm' fn, 'sqyd2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'square yard to square metre: x * 0.8361 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sqyd2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sqyd2sqm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sqm2ac' fn, 'sqm2ac' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'square metre to acre: x / 4046.856 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sqm2ac
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sqm2ac'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ac2sqm' fn, 'ac2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'acre to square metre: x * 4046.856 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ac2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''ac2sqm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sqm2sqft' fn, 'sqm2sqft' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'square metre to square foot: x / 0.09290306 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sqm2sqft
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sqm2sqft'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sqft2sqm' fn, 'sqft2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'square foot to square metre: x * 0.09290306 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sqft2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sqft2sqm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sqm2morgen' fn, 'sqm2morgen' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'square metre to Morgen: x / 2500 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sqm2morgen
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sqm2morgen'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'morgen2sqm' fn, 'morgen2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'Morgen to square metre: x * 2500 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION morgen2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''morgen2sqm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sqm2ha' fn, 'sqm2ha' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'square metre to hectare: x / 10000 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sqm2ha
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sqm2ha'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ha2sqm' fn, 'ha2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'hectare to square metre: x * 10000 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ha2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''ha2sqm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sqm2ar' fn, 'sqm2ar' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'square metre to are: x / 100 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sqm2ar
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sqm2ar'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ar2sqm' fn, 'ar2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'are to square metre: x * 100 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ar2sqm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''ar2sqm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'mm2p' fn, 'mm2p' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'millimetre to typographic point: x / 0.376065 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION mm2p
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''mm2p'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'p2mm' fn, 'p2mm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'typographic point to millimetre: x * 0.376065 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION p2mm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''p2mm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'm2fm' fn, 'm2fm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'metre to fathom: x / 1.829 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION m2fm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''m2fm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'fm2m' fn, 'fm2m' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'fathom to metre: x * 1.829 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION fm2m
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''fm2m'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'km2sm' fn, 'km2sm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'kilometre to sea mile: x / 1.852 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION km2sm
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''km2sm'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'sm2km' fn, 'sm2km' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'sea mile to kilometre: x * 1.852 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION sm2km
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''sm2km'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'km2mile' fn, 'km2mile' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'kilometre to mile: x / 1.609344 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION km2mile
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''km2mile'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'mile2km' fn, 'mile2km' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'mile to kilometre: x * 1.609344 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION mile2km
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''mile2km'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'm2yd' fn, 'm2yd' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'metre to yard: x / 0.9144 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION m2yd
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''m2yd'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'yd2m' fn, 'yd2m' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'yard to metre: x * 0.9144 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION yd2m
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''yd2m'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'm2ft' fn, 'm2ft' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'metre to foot: x / 0.3048 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION m2ft
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''m2ft'' MODULE_NAME ''vexal''' decl FROM rdb$database UNION ALL
    SELECT 'ft2m' fn, 'ft2m' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact,
      'foot to metre: x * 0.3048 [vexal 1.1.0]' note,
      'DECLARE EXTERNAL FUNCTION ft2m
  DOUBLE PRECISION NULL
  RETURNS DOUBLE PRECISION FREE_IT
  ENTRY_POINT ''ft2m'' MODULE_NAME ''vexal''' decl FROM rdb$database
  ) INTO fn, entry, ours_full, ours_compact, note, decl DO BEGIN
    module = NULL; point = NULL; legacy = NULL; engine = NULL; owner = NULL; sig = NULL;
    SELECT TRIM(rdb$module_name), TRIM(rdb$entrypoint), COALESCE(rdb$legacy_flag, 0), TRIM(rdb$engine_name),
           TRIM(rdb$owner_name), 'r' || COALESCE(rdb$return_argument, '-')
      FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
      INTO module, point, legacy, engine, owner, sig;
    n = ROW_COUNT;
    -- Only an external function can be ours.
    IF (n > 0 AND legacy = 1) THEN BEGIN
      FOR SELECT rdb$argument_position || ':' || COALESCE(rdb$mechanism, '-') || ':' ||
                 COALESCE(rdb$field_type, '-') || ':' || COALESCE(rdb$field_scale, 0) || ':' ||
                 COALESCE(rdb$field_length, '-') || ':' || COALESCE(rdb$field_sub_type, 0) || ':' ||
                 COALESCE(rdb$character_set_id, 0)
        FROM rdb$function_arguments WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
        ORDER BY rdb$argument_position INTO one DO sig = sig || ' ' || one;
    END
    ours = n > 0 AND legacy = 1 AND (module = 'vexal' OR point = entry) AND (sig = ours_full OR sig = ours_compact);
    -- Whose it is, for the line that names it (a line holds at most 600 bytes).
    whose = IIF(legacy = 0, IIF(engine IS NULL, 'a PSQL function',
                                'a ' || engine || ' routine (' || LEFT(COALESCE(point, ''), 100) || ')'),
                'module ' || LEFT(COALESCE(module, ''), 100) || ', entry point ' || LEFT(COALESCE(point, ''), 100));
    IF (n = 0) THEN BEGIN
      EXECUTE STATEMENT decl;
      EXECUTE STATEMENT 'GRANT EXECUTE ON FUNCTION ' || fn || ' TO PUBLIC';
      EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.declared', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (ours) THEN BEGIN
      IF (module IS DISTINCT FROM 'vexal' OR point IS DISTINCT FROM entry) THEN BEGIN
        EXECUTE STATEMENT 'ALTER EXTERNAL FUNCTION ' || fn || ' ENTRY_POINT ''' || entry || ''' MODULE_NAME ''vexal''';
        line = 'RE-POINTED  ' || fn || ': ' || whose ||
               ' -> module vexal, entry point ' || entry;
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.repointed', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER) + 1);
      END
      IF (NOT EXISTS(SELECT 1 FROM rdb$functions WHERE rdb$function_name = UPPER(:fn) AND rdb$package_name IS NULL
                     AND rdb$description IS NOT DISTINCT FROM :note)) THEN BEGIN
        EXECUTE STATEMENT 'COMMENT ON EXTERNAL FUNCTION ' || fn || ' IS ''' || REPLACE(note, '''', '''''') || '''';
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.described', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER) + 1);
      END
      -- An earlier vexal granted nothing: only the owner and SYSDBA can call such a function.
      IF (NOT EXISTS(SELECT 1 FROM rdb$user_privileges WHERE rdb$relation_name = UPPER(:fn)
                     AND rdb$object_type = 15 AND rdb$privilege = 'X' AND rdb$user <> :owner)) THEN
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER) + 1);
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.ours', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop and declare again: DROP EXTERNAL FUNCTION ' ||
             fn || '; then run upgrade.sql';
    ELSE IF (point STARTING WITH 'vexal_udr!') THEN
      line = 'LEFT ALONE  ' || fn || ': vexal''s UDR routine (' || LEFT(point, 100) || '); the UDF is not declared beside it';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || '); vexal''s ' || fn ||
             ' is not declared here. To have it instead: DROP ' ||
             TRIM(IIF(legacy = 1, 'EXTERNAL FUNCTION', 'FUNCTION')) || ' ' || fn || '; then run upgrade.sql';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(300) CHARACTER SET NONE) AS
  DECLARE n_declared INTEGER;
  DECLARE n_repointed INTEGER;
  DECLARE n_described INTEGER;
  DECLARE n_ours INTEGER;
  DECLARE n_left INTEGER;
  DECLARE n INTEGER;
BEGIN
  n_declared = CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.declared'), '0') AS INTEGER);
  n_repointed = CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.repointed'), '0') AS INTEGER);
  n_described = CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.described'), '0') AS INTEGER);
  n_ours = CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ours'), '0') AS INTEGER);
  n_left = CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER);
  line = 'vexal 1.1.0 upgrade.sql: ' || n_declared || ' declared' || ', ' || n_repointed || ' re-pointed' || ', ' || n_described || ' descriptions updated' || ', ' || n_ours || ' were here already' || ', ' || n_left || ' left alone' ||
         IIF(n_left > 0, ' (each named above)', '');
  SUSPEND;
  n = CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.ungranted'), '0') AS INTEGER);
  IF (n > 0) THEN BEGIN
    line = 'NOT GRANTED ' || n || ' of vexal''s functions here: nobody but their owner may call them ' ||
           '(an earlier vexal granted nothing). To let every user call them, grant EXECUTE to PUBLIC ' ||
           'or to a role (see the README)';
    SUSPEND;
  END
END^
SET TERM ;^
SET HEADING ON;
COMMIT;
