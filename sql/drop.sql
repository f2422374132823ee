-- Generated from the catalog by tools/gen_catalog; do not edit.
-- Drops the vexal 1.1.0 functions, and only them: a function of one of our names is
-- dropped when it is ours (module vexal or our entry point, and arguments and result stored
-- exactly as this version declares them, full or compact). Every other function of our names
-- is left as it is and named on a line of its own (LEFT ALONE); one that a view, procedure or
-- trigger still uses is kept and named (NOT DROPPED). Can be run again; the last line counts
-- what was done.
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
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_minute' fn, 'minute' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_hour' fn, 'hour' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'dayofmonth' fn, 'dayofmonth' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_month' fn, 'month' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'quarter' fn, 'quarter' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_year' fn, 'year' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'dayofyear' fn, 'dayofyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_yearday' fn, 'r_yearday' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'dayofweek' fn, 'dayofweek' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_weekday' fn, 'r_weekday' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_dow' fn, 'r_dow' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'isleapyear' fn, 'isleapyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_isleapyear' fn, 'r_isleapyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'daysofmonth' fn, 'daysofmonth' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'lastday' fn, 'lastday' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_week' fn, 'week' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'weekofyear' fn, 'weekofyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'yearofyear' fn, 'yearofyear' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'woy' fn, 'woy' entry,
      'r0 0:-1:40:0:12:0:2 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'dtime' fn, 'dtime' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_millisecond' fn, 'millisecond' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageindays' fn, 'ageindays' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageindaysnull' fn, 'ageindaysnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageindaysthreshold' fn, 'ageindaysthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageindaysthresholdnull' fn, 'ageindaysthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'daysbetween' fn, 'daysbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinweeks' fn, 'ageinweeks' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinweeksnull' fn, 'ageinweeksnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinweeksthreshold' fn, 'ageinweeksthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinweeksthresholdnull' fn, 'ageinweeksthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'weeksbetween' fn, 'weeksbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinmonths' fn, 'ageinmonths' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinmonthsnull' fn, 'ageinmonthsnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinmonthsthreshold' fn, 'ageinmonthsthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinmonthsthresholdnull' fn, 'ageinmonthsthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'monthsbetween' fn, 'monthsbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinyears' fn, 'ageinyears' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinyearsnull' fn, 'ageinyearsnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinyearsthreshold' fn, 'ageinyearsthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database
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
    IF (n = 0) THEN CONTINUE;
    IF (ours) THEN BEGIN
      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.
      -- A view's column depends through its domain (type 3): name the view.
      SELECT COUNT(DISTINCT u), MIN(u) FROM (
        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d
        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name
        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;
      IF (users > 0) THEN BEGIN
        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||
               '; drop or change that first, then run drop.sql again';
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.in_use', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER) + 1);
        CONTINUE;
      END
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.dropped', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';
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
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'yearsbetween' fn, 'yearsbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinhours' fn, 'ageinhours' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinhoursnull' fn, 'ageinhoursnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinhoursthreshold' fn, 'ageinhoursthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinhoursthresholdnull' fn, 'ageinhoursthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'hoursbetween' fn, 'hoursbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinminutes' fn, 'ageinminutes' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinminutesnull' fn, 'ageinminutesnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinminutesthreshold' fn, 'ageinminutesthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinminutesthresholdnull' fn, 'ageinminutesthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'minutesbetween' fn, 'minutesbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinseconds' fn, 'ageinseconds' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinsecondsnull' fn, 'ageinsecondsnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinsecondsthreshold' fn, 'ageinsecondsthreshold' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ageinsecondsthresholdnull' fn, 'ageinsecondsthresholdnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'secondsbetween' fn, 'secondsbetween' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'zeitdifferenz' fn, 'zeitdifferenz' entry,
      'r0 0:-1:27:0:8:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0 3:5:40:0:8:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'equaldate' fn, 'equaldate' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'equaldatetime' fn, 'equaldatetime' entry,
      'r0 0:-1:8:0:4:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'mindate' fn, 'mindate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'maxdate' fn, 'maxdate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'encodedate' fn, 'encodedate' entry,
      'r0 0:-1:12:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'encodedatenull' fn, 'encodedatenull' entry,
      'r0 0:-1:12:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'encodetime' fn, 'encodetime' entry,
      'r0 0:-1:13:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'encodetimenull' fn, 'encodetimenull' entry,
      'r0 0:-1:13:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'encodetimestamp' fn, 'encodetimestamp' entry,
      'r0 0:-1:35:0:8:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_encodedate' fn, 'r_encodedate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_encodedatetime' fn, 'r_encodedatetime' entry,
      'r0 0:-1:35:0:8:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'firstdaymonth' fn, 'firstdaymonth' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'lastdaymonth' fn, 'lastdaymonth' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'osterdatum' fn, 'osterdatum' entry,
      'r0 0:-1:35:0:8:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'striptime' fn, 'striptime' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'stripdate' fn, 'stripdate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'datetodouble' fn, 'datetodouble' entry,
      'r0 0:-1:27:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'timetodouble' fn, 'timetodouble' entry,
      'r0 0:-1:27:0:8:0:0 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'doubletodate' fn, 'doubletodate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'doubletotime' fn, 'doubletotime' entry,
      'r0 0:-1:35:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'addsecond' fn, 'addsecond' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'addminute' fn, 'addminute' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database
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
    IF (n = 0) THEN CONTINUE;
    IF (ours) THEN BEGIN
      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.
      -- A view's column depends through its domain (type 3): name the view.
      SELECT COUNT(DISTINCT u), MIN(u) FROM (
        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d
        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name
        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;
      IF (users > 0) THEN BEGIN
        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||
               '; drop or change that first, then run drop.sql again';
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.in_use', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER) + 1);
        CONTINUE;
      END
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.dropped', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';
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
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'addday' fn, 'addday' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'addweek' fn, 'addweek' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'addmonth' fn, 'addmonth' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'addyear' fn, 'addyear' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'incdate' fn, 'incdate' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'incdatetime' fn, 'incdatetime' entry,
      'r0 0:-1:35:0:8:0:0 1:5:35:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:5:8:0:4:0:0 7:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'seconds2period' fn, 'seconds2period' entry,
      'r0 0:-1:40:0:24:0:2 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'period2seconds' fn, 'period2seconds' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:64:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'addperiod' fn, 'addperiod' entry,
      'r0 0:-1:40:0:24:0:2 1:5:40:0:64:0:21 2:5:40:0:64:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'subperiod' fn, 'subperiod' entry,
      'r0 0:-1:40:0:24:0:2 1:5:40:0:64:0:21 2:5:40:0:64:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cmonthlonglang' fn, 'cmonthlonglang' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0 2:5:40:0:16:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cmonthshortlang' fn, 'cmonthshortlang' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0 2:5:40:0:16:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cmonthlong' fn, 'cmonthlong' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cmonthshort' fn, 'cmonthshort' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cdowlonglang' fn, 'cdowlonglang' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0 2:5:40:0:16:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cdowshortlang' fn, 'cdowshortlang' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0 2:5:40:0:16:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cdowlong' fn, 'cdowlong' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cdowshort' fn, 'cdowshort' entry,
      'r0 0:-1:40:0:16:0:21 1:5:35:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'gformatd' fn, 'gformatd' entry,
      'r0 0:-1:40:0:640:0:21 1:5:40:0:256:0:21 2:5:35:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:35:0:8:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'datetostr' fn, 'datetostr' entry,
      'r0 0:-1:40:0:255:0:21 1:5:35:0:8:0:0 2:5:40:0:255:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'strtotime' fn, 'strtotime' entry,
      'r0 0:-1:13:0:4:0:0 1:5:40:0:64:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_round' fn, 'f_round' entry,
      'r0 0:-1:8:0:4:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_truncate' fn, 'f_truncate' entry,
      'r0 0:-1:8:0:4:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'zahlrunden' fn, 'zahlrunden' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'roundtoeven' fn, 'roundtoeven' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'softround' fn, 'softround' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'roundfloat' fn, 'roundfloat' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_frac' fn, 'f_frac' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'fixedpoint' fn, 'fixedpoint' entry,
      'r0 0:-1:40:0:32767:0:2 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:27:0:8:0:0 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'fixedpointlang' fn, 'fixedpointlang' entry,
      'r0 0:-1:40:0:800:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0 3:5:40:0:16:0:0 4:5:40:0:16:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:5:27:0:8:0:0 2:5:8:0:4:0:0 3:5:40:0:16:0:0 4:5:40:0:16:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'converttodollar' fn, 'converttodollar' entry,
      'r0 0:-1:40:0:320:0:2 1:5:27:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:27:0:8:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'numinwords' fn, 'numinwords' entry,
      'r0 0:-1:40:0:320:0:21 1:5:27:0:8:0:0 2:5:8:0:4:0:0 3:5:40:0:16:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:27:0:8:0:0 2:5:8:0:4:0:0 3:5:40:0:16:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_z' fn, 'r_z' entry,
      'r0 0:0:27:0:8:0:0 1:1:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_dividezero' fn, 'r_dividezero' entry,
      'r0 0:0:27:0:8:0:0 1:1:27:0:8:0:0 2:1:27:0:8:0:0 3:1:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_and' fn, 'f_bin_and' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_or' fn, 'f_bin_or' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_xor' fn, 'f_bin_xor' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_not' fn, 'f_bin_not' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_bin_shl' fn, 'f_bin_shl' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database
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
    IF (n = 0) THEN CONTINUE;
    IF (ours) THEN BEGIN
      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.
      -- A view's column depends through its domain (type 3): name the view.
      SELECT COUNT(DISTINCT u), MIN(u) FROM (
        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d
        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name
        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;
      IF (users > 0) THEN BEGIN
        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||
               '; drop or change that first, then run drop.sql again';
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.in_use', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER) + 1);
        CONTINUE;
      END
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.dropped', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';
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
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_setbit' fn, 'r_setbit' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_getbit' fn, 'r_getbit' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_sign' fn, 'f_sign' entry,
      'r0 0:-1:8:0:4:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'integerabs' fn, 'integerabs' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'doubleabs' fn, 'doubleabs' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'minnum' fn, 'minnum' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'maxnum' fn, 'maxnum' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'equalinteger' fn, 'equalinteger' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'equalfloat' fn, 'equalfloat' entry,
      'r0 0:-1:8:0:4:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'prozente' fn, 'prozente' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'fact' fn, 'fact' entry,
      'r0 0:-1:27:0:8:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'evenodd' fn, 'evenodd' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'isdivisibleby' fn, 'isdivisibleby' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'modulo' fn, 'modulo' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_div' fn, 'r_div' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_exp' fn, 'f_exp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_power' fn, 'f_power' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_sqrt' fn, 'f_sqrt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_ln' fn, 'f_ln' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_log10' fn, 'f_log10' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_log' fn, 'f_log' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0 2:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_floor' fn, 'f_floor' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_ceiling' fn, 'f_ceiling' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sinhyp' fn, 'sinhyp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'coshyp' fn, 'coshyp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'tanhyp' fn, 'tanhyp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cothyp' fn, 'cothyp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arsinh' fn, 'arsinh' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arcosh' fn, 'arcosh' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'artanh' fn, 'artanh' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arcoth' fn, 'arcoth' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sin_rad' fn, 'sin_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cos_rad' fn, 'cos_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'tan_rad' fn, 'tan_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cot_rad' fn, 'cot_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arcsin_rad' fn, 'arcsin_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arccos_rad' fn, 'arccos_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arctan_rad' fn, 'arctan_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arccot_rad' fn, 'arccot_rad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database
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
    IF (n = 0) THEN CONTINUE;
    IF (ours) THEN BEGIN
      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.
      -- A view's column depends through its domain (type 3): name the view.
      SELECT COUNT(DISTINCT u), MIN(u) FROM (
        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d
        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name
        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;
      IF (users > 0) THEN BEGIN
        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||
               '; drop or change that first, then run drop.sql again';
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.in_use', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER) + 1);
        CONTINUE;
      END
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.dropped', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';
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
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sin_deg' fn, 'sin_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cos_deg' fn, 'cos_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'tan_deg' fn, 'tan_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cot_deg' fn, 'cot_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arcsin_deg' fn, 'arcsin_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arccos_deg' fn, 'arccos_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arctan_deg' fn, 'arctan_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arccot_deg' fn, 'arccot_deg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'f_rand' fn, 'f_rand' entry,
      'r0 0:-1:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'doublerandom' fn, 'doublerandom' entry,
      'r0 0:-1:27:0:8:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'getrandom' fn, 'getrandom' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'intrandom' fn, 'intrandom' entry,
      'r0 0:-1:8:0:4:0:0 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_upper' fn, 'upper' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_lower' fn, 'lower' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'propercase' fn, 'propercase' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'keyup' fn, 'keyup' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'collatebr' fn, 'collatebr' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'padleft' fn, 'padleft' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_padleft' fn, 'r_padleft' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'padright' fn, 'padright' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_padright' fn, 'r_padright' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'padcenter' fn, 'padcenter' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ltrim' fn, 'ltrim' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'rtrim' fn, 'rtrim' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'lrtrim' fn, 'lrtrim' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_left' fn, 'left' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_right' fn, 'right' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'mid' fn, 'mid' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'mid1' fn, 'mid1' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'strcopy' fn, 'strcopy' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'strrm' fn, 'strrm' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_reverse' fn, 'reverse' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'stringlength' fn, 'stringlength' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'substr' fn, 'substr' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'substrnull' fn, 'substrnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'strsub' fn, 'strsub' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:1024:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'strsubnull' fn, 'strsubnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:1024:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'strpos' fn, 'strpos' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:1024:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'stringcount' fn, 'stringcount' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database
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
    IF (n = 0) THEN CONTINUE;
    IF (ours) THEN BEGIN
      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.
      -- A view's column depends through its domain (type 3): name the view.
      SELECT COUNT(DISTINCT u), MIN(u) FROM (
        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d
        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name
        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;
      IF (users > 0) THEN BEGIN
        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||
               '; drop or change that first, then run drop.sql again';
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.in_use', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER) + 1);
        CONTINUE;
      END
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.dropped', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';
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
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'equalstring' fn, 'equalstring' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_strcmp' fn, 'r_strcmp' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'stringlistitem' fn, 'stringlistitem' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'wordcount' fn, 'wordcount' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_wordcount' fn, 'r_wordcount' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'wordnum' fn, 'wordnum' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21 4:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21 4:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'findword' fn, 'findword' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'findnthword' fn, 'findnthword' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'findwordindex' fn, 'findwordindex' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'findwordindexnull' fn, 'findwordindexnull' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'linewrap' fn, 'linewrap' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_replace' fn, 'replace' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21 3:5:40:0:4096:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'replacestring' fn, 'replacestring' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:1024:0:21 3:5:40:0:4096:0:21 4:5:8:0:4:0:0 5:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:40:0:255:0:21 4:5:8:0:4:0:0 5:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'convertsymbols' fn, 'convertsymbols' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21 3:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21 3:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'stripstring' fn, 'stripstring' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'stripstringhold' fn, 'stripstringhold' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:255:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'digits' fn, 'digits' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'telefonnr' fn, 'telefonnr' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'excelstring' fn, 'excelstring' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'euroval' fn, 'euroval' entry,
      'r0 0:-1:40:0:320:0:2 1:5:27:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:27:0:8:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'dollarval' fn, 'dollarval' entry,
      'r0 0:-1:40:0:320:0:2 1:5:27:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:27:0:8:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'soundex' fn, 'soundex' entry,
      'r0 0:-1:40:0:5:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:5:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'gsoundex' fn, 'gsoundex' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_c' fn, 'r_c' entry,
      'r0 0:1:40:0:32767:0:21 1:5:40:0:32767:0:21' ours_full,
      'r0 0:1:40:0:255:0:21 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_character' fn, 'character' entry,
      'r0 0:-1:40:0:1:0:21 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ord' fn, 'ord' entry,
      'r0 0:-1:7:0:2:0:0 1:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:7:0:2:0:0 1:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'successor' fn, 'successor' entry,
      'r0 0:-1:40:0:1:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:1:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'predecessor' fn, 'predecessor' entry,
      'r0 0:-1:40:0:1:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:1:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'strofchar' fn, 'strofchar' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_space' fn, 'space' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sqm' fn, 'sqm' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'dqm' fn, 'dqm' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'nbsp' fn, 'nbsp' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'tab' fn, 'tab' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'lf' fn, 'lf' entry,
      'r0 0:-1:40:0:1:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'crlf' fn, 'crlf' entry,
      'r0 0:-1:40:0:2:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'version' fn, 'version' entry,
      'r0 0:-1:40:0:14:0:2' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'aif' fn, 'aif' entry,
      'r0 0:-1:40:0:32767:0:21 1:5:40:0:32767:0:21 2:5:40:0:16:0:21 3:5:40:0:32767:0:21 4:5:40:0:32767:0:21 5:5:40:0:32767:0:21' ours_full,
      'r0 0:-1:40:0:255:0:21 1:5:40:0:255:0:21 2:5:40:0:16:0:21 3:5:40:0:255:0:21 4:5:40:0:255:0:21 5:5:40:0:255:0:21' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobsegmentcount' fn, 'blobsegmentcount' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database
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
    IF (n = 0) THEN CONTINUE;
    IF (ours) THEN BEGIN
      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.
      -- A view's column depends through its domain (type 3): name the view.
      SELECT COUNT(DISTINCT u), MIN(u) FROM (
        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d
        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name
        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;
      IF (users > 0) THEN BEGIN
        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||
               '; drop or change that first, then run drop.sql again';
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.in_use', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER) + 1);
        CONTINUE;
      END
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.dropped', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';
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
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobsize' fn, 'blobsize' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobcat' fn, 'blobcat' entry,
      'r3 1:3:261:0:8:0:0 2:3:261:0:8:0:0 3:3:261:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobcatstr' fn, 'blobcatstr' entry,
      'r3 1:3:261:0:8:0:0 2:5:40:0:32767:0:0 3:3:261:0:8:0:0' ours_full,
      'r3 1:3:261:0:8:0:0 2:5:40:0:255:0:0 3:3:261:0:8:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'strblob' fn, 'strblob' entry,
      'r2 1:5:40:0:32767:0:0 2:3:261:0:8:0:0' ours_full,
      'r2 1:5:40:0:255:0:0 2:3:261:0:8:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobaspchar' fn, 'blobaspchar' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobwordcount' fn, 'blobwordcount' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'bloblinecount' fn, 'bloblinecount' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobsubstr' fn, 'blobsubstr' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0 2:5:40:0:1024:0:0' ours_full,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0 2:5:40:0:255:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobcompare' fn, 'blobcompare' entry,
      'r0 0:-1:8:0:4:0:0 1:3:261:0:8:0:0 2:3:261:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobline' fn, 'blobline' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobmid' fn, 'blobmid' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'r_blobmid' fn, 'r_blobmid' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0 3:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobleft' fn, 'blobleft' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobright' fn, 'blobright' entry,
      'r0 0:-1:40:0:32767:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'blobreplacestring' fn, 'blobreplacestring' entry,
      'r6 1:3:261:0:8:0:0 2:5:40:0:1024:0:0 3:5:40:0:4096:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:3:261:0:8:0:0' ours_full,
      'r6 1:3:261:0:8:0:0 2:5:40:0:255:0:0 3:5:40:0:255:0:0 4:5:8:0:4:0:0 5:5:8:0:4:0:0 6:3:261:0:8:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'excelblob' fn, 'excelblob' entry,
      'r0 0:-1:40:0:32760:0:0 1:3:261:0:8:0:0' ours_full,
      'r0 0:-1:40:0:255:0:0 1:3:261:0:8:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'encryptmd5' fn, 'encryptmd5' entry,
      'r0 0:-1:40:0:32:0:2 1:5:40:0:32767:0:1' ours_full,
      'r0 0:-1:40:0:32:0:2 1:5:40:0:255:0:1' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid4' fn, 'uuid4' entry,
      'r0 0:-1:40:0:36:0:2' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid4compr' fn, 'uuid4compr' entry,
      'r0 0:-1:40:0:22:0:2' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid1mac' fn, 'uuid1mac' entry,
      'r0 0:-1:40:0:36:0:2' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid1maccompr' fn, 'uuid1maccompr' entry,
      'r0 0:-1:40:0:22:0:2' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid1rand' fn, 'uuid1rand' entry,
      'r0 0:-1:40:0:36:0:2' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid1randcompr' fn, 'uuid1randcompr' entry,
      'r0 0:-1:40:0:22:0:2' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'compressuuid' fn, 'compressuuid' entry,
      'r0 0:-1:40:0:22:0:2 1:5:40:0:255:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'expanduuidcompr' fn, 'expanduuidcompr' entry,
      'r0 0:-1:40:0:36:0:2 1:5:40:0:255:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'check_uuid' fn, 'check_uuid' entry,
      'r0 0:0:8:0:4:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'check_uuidcompr' fn, 'check_uuidcompr' entry,
      'r0 0:0:8:0:4:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuidversion' fn, 'uuidversion' entry,
      'r0 0:-1:40:0:3:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid1macmac' fn, 'uuid1macmac' entry,
      'r0 0:-1:40:0:17:0:2 1:5:40:0:255:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid1maccomprmac' fn, 'uuid1maccomprmac' entry,
      'r0 0:-1:40:0:17:0:2 1:5:40:0:255:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid1timestamp' fn, 'uuid1timestamp' entry,
      'r0 0:-1:35:0:8:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uuid1comprtimestamp' fn, 'uuid1comprtimestamp' entry,
      'r0 0:-1:35:0:8:0:0 1:5:40:0:255:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'vx_pi' fn, 'pi' entry,
      'r0 0:0:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'euler' fn, 'euler' entry,
      'r0 0:0:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'c' fn, 'c' entry,
      'r0 0:0:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'g' fn, 'g' entry,
      'r0 0:0:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'k' fn, 'k' entry,
      'r0 0:0:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'radtodeg' fn, 'radtodeg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'degtorad' fn, 'degtorad' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database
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
    IF (n = 0) THEN CONTINUE;
    IF (ours) THEN BEGIN
      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.
      -- A view's column depends through its domain (type 3): name the view.
      SELECT COUNT(DISTINCT u), MIN(u) FROM (
        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d
        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name
        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;
      IF (users > 0) THEN BEGIN
        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||
               '; drop or change that first, then run drop.sql again';
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.in_use', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER) + 1);
        CONTINUE;
      END
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.dropped', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';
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
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'c2f' fn, 'c2f' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'm2in' fn, 'm2in' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'in2m' fn, 'in2m' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'converttobase' fn, 'converttobase' entry,
      'r0 0:-1:40:0:33:0:21 1:5:8:0:4:0:0 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'convertfrombase' fn, 'convertfrombase' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21 2:5:8:0:4:0:0 3:5:40:0:255:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'convertto33' fn, 'convertto33' entry,
      'r0 0:-1:40:0:8:0:2 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'convertfrom33' fn, 'convertfrom33' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'hextoint' fn, 'hextoint' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'inttohex' fn, 'inttohex' entry,
      'r0 0:-1:40:0:32767:0:2 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_full,
      'r0 0:-1:40:0:255:0:2 1:5:8:0:4:0:0 2:5:8:0:4:0:0' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'arabic2roman' fn, 'arabic2roman' entry,
      'r0 0:-1:40:0:211:0:2 1:5:8:0:4:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'roman2arabic' fn, 'roman2arabic' entry,
      'r0 0:-1:8:0:4:0:0 1:5:40:0:255:0:21' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'kw2bhp' fn, 'kw2bhp' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'bhp2kw' fn, 'bhp2kw' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'kw2ps' fn, 'kw2ps' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ps2kw' fn, 'ps2kw' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'j2cal' fn, 'j2cal' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cal2j' fn, 'cal2j' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'pa2torr' fn, 'pa2torr' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'torr2pa' fn, 'torr2pa' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'pa2psi' fn, 'pa2psi' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'psi2pa' fn, 'psi2pa' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'pa2bar' fn, 'pa2bar' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'bar2pa' fn, 'bar2pa' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'torr2bar' fn, 'torr2bar' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'bar2torr' fn, 'bar2torr' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'g2t' fn, 'g2t' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 't2g' fn, 't2g' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'kg2lb' fn, 'kg2lb' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'lb2kg' fn, 'lb2kg' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'g2oztr' fn, 'g2oztr' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'oztr2g' fn, 'oztr2g' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'g2oz' fn, 'g2oz' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'oz2g' fn, 'oz2g' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'g2ct' fn, 'g2ct' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ct2g' fn, 'ct2g' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'cbm2rt' fn, 'cbm2rt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'rt2cbm' fn, 'rt2cbm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'l2usgal' fn, 'l2usgal' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'usgal2l' fn, 'usgal2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database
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
    IF (n = 0) THEN CONTINUE;
    IF (ours) THEN BEGIN
      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.
      -- A view's column depends through its domain (type 3): name the view.
      SELECT COUNT(DISTINCT u), MIN(u) FROM (
        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d
        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name
        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;
      IF (users > 0) THEN BEGIN
        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||
               '; drop or change that first, then run drop.sql again';
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.in_use', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER) + 1);
        CONTINUE;
      END
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.dropped', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';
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
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'gbgal2l' fn, 'gbgal2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'l2usqt' fn, 'l2usqt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'usqt2l' fn, 'usqt2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'l2gbqt' fn, 'l2gbqt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'gbqt2l' fn, 'gbqt2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'l2uspt' fn, 'l2uspt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'uspt2l' fn, 'uspt2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'l2gbpt' fn, 'l2gbpt' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'gbpt2l' fn, 'gbpt2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ml2usfloz' fn, 'ml2usfloz' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'usfloz2ml' fn, 'usfloz2ml' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ml2gbfloz' fn, 'ml2gbfloz' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'gbfloz2ml' fn, 'gbfloz2ml' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'l2bbl' fn, 'l2bbl' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'bbl2l' fn, 'bbl2l' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sqm2sqyd' fn, 'sqm2sqyd' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sqyd2sqm' fn, 'sqyd2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sqm2ac' fn, 'sqm2ac' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ac2sqm' fn, 'ac2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sqm2sqft' fn, 'sqm2sqft' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sqft2sqm' fn, 'sqft2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sqm2morgen' fn, 'sqm2morgen' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'morgen2sqm' fn, 'morgen2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sqm2ha' fn, 'sqm2ha' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ha2sqm' fn, 'ha2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sqm2ar' fn, 'sqm2ar' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ar2sqm' fn, 'ar2sqm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'mm2p' fn, 'mm2p' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'p2mm' fn, 'p2mm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'm2fm' fn, 'm2fm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'fm2m' fn, 'fm2m' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'km2sm' fn, 'km2sm' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'sm2km' fn, 'sm2km' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'km2mile' fn, 'km2mile' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'mile2km' fn, 'mile2km' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'm2yd' fn, 'm2yd' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'yd2m' fn, 'yd2m' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'm2ft' fn, 'm2ft' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database UNION ALL
    SELECT 'ft2m' fn, 'ft2m' entry,
      'r0 0:-1:27:0:8:0:0 1:5:27:0:8:0:0' ours_full,
      '' ours_compact, '' note, '' decl FROM rdb$database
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
    IF (n = 0) THEN CONTINUE;
    IF (ours) THEN BEGIN
      -- Firebird refuses such a drop only at commit, which would undo every other drop: ask first.
      -- A view's column depends through its domain (type 3): name the view.
      SELECT COUNT(DISTINCT u), MIN(u) FROM (
        SELECT TRIM(COALESCE(f.rdb$relation_name, d.rdb$dependent_name)) u FROM rdb$dependencies d
        LEFT JOIN rdb$relation_fields f ON d.rdb$dependent_type = 3 AND f.rdb$field_source = d.rdb$dependent_name
        WHERE d.rdb$depended_on_name = UPPER(:fn) AND d.rdb$depended_on_type = 15) INTO users, user_name;
      IF (users > 0) THEN BEGIN
        line = 'NOT DROPPED ' || fn || ': in use by ' || user_name || IIF(users > 1, ' and ' || (users - 1) || ' more', '') ||
               '; drop or change that first, then run drop.sql again';
        SUSPEND;
        n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.in_use', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER) + 1);
        CONTINUE;
      END
      EXECUTE STATEMENT 'DROP EXTERNAL FUNCTION ' || fn;
      n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.dropped', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER) + 1);
      CONTINUE;
    END
    IF (legacy = 1 AND module = 'vexal') THEN
      line = 'LEFT ALONE  ' || fn || ': declared with module vexal (entry point ' || COALESCE(point, '') ||
             ') but with arguments or result that differ from vexal 1.1.0''s, so its calls would give vexal''s code other types. Drop it yourself: DROP EXTERNAL FUNCTION ' || fn || ';';
    ELSE
      line = 'LEFT ALONE  ' || fn || ': not vexal''s (' || whose || ')';
    SUSPEND;
    n = RDB$SET_CONTEXT('USER_TRANSACTION', 'vexal.left', CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER) + 1);
  END
END^
EXECUTE BLOCK RETURNS (line VARCHAR(300) CHARACTER SET NONE) AS
  DECLARE n_dropped INTEGER;
  DECLARE n_in_use INTEGER;
  DECLARE n_left INTEGER;
  DECLARE n INTEGER;
BEGIN
  n_dropped = CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.dropped'), '0') AS INTEGER);
  n_in_use = CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.in_use'), '0') AS INTEGER);
  n_left = CAST(COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', 'vexal.left'), '0') AS INTEGER);
  line = 'vexal 1.1.0 drop.sql: ' || n_dropped || ' dropped' || ', ' || n_in_use || ' not dropped (in use)' || ', ' || n_left || ' left alone' ||
         IIF(n_left > 0, ' (each named above)', '');
  SUSPEND;
END^
SET TERM ;^
SET HEADING ON;
COMMIT;
