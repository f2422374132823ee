-- Everything a script could change about a function, one line each, sorted: the function, its
-- arguments as stored, and the privileges on it (not Firebird's own system functions).
SET HEADING OFF;
SET LIST OFF;
SELECT 'F ' || TRIM(rdb$function_name) || ' ' || COALESCE(TRIM(rdb$module_name), '-') || ' ' ||
       COALESCE(TRIM(rdb$entrypoint), '-') || ' r' || COALESCE(rdb$return_argument, '-') || ' legacy ' ||
       COALESCE(rdb$legacy_flag, '-') || ' ' || COALESCE(TRIM(rdb$engine_name), '-') || ' [' ||
       COALESCE(CAST(rdb$description AS VARCHAR(2000)), '') || ']'
  FROM rdb$functions WHERE COALESCE(rdb$system_flag, 0) = 0 ORDER BY rdb$function_name;
SELECT 'A ' || TRIM(rdb$function_name) || ' ' || rdb$argument_position || ' ' || COALESCE(rdb$mechanism, '-') ||
       ' ' || COALESCE(rdb$field_type, '-') || ' ' || COALESCE(rdb$field_scale, '-') || ' ' ||
       COALESCE(rdb$field_length, '-') || ' ' || COALESCE(rdb$field_sub_type, '-') || ' ' ||
       COALESCE(rdb$character_set_id, '-') || ' ' || COALESCE(rdb$field_precision, '-') || ' ' ||
       COALESCE(TRIM(rdb$argument_name), '-')
  FROM rdb$function_arguments WHERE COALESCE(rdb$system_flag, 0) = 0 ORDER BY rdb$function_name, rdb$argument_position;
SELECT 'P ' || TRIM(rdb$relation_name) || ' ' || TRIM(rdb$user) || ' ' || rdb$privilege || ' ' ||
       COALESCE(rdb$grant_option, '-')
  FROM rdb$user_privileges WHERE rdb$object_type = 15 ORDER BY rdb$relation_name, rdb$user;
