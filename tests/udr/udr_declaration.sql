SET LIST ON;
-- What create_udr.sql made: every routine described and callable by PUBLIC, parameters named,
-- DETERMINISTIC unless its result depends on more than its arguments.
SELECT COUNT(*) AS routines, COUNT(RDB$DESCRIPTION) AS described,
       SUM(IIF(RDB$DESCRIPTION CONTAINING '[vexal ', 1, 0)) AS with_version,
       SUM(IIF(RDB$DETERMINISTIC_FLAG = 1, 1, 0)) AS deterministic_
  FROM RDB$FUNCTIONS WHERE RDB$ENGINE_NAME = 'UDR';
SELECT COUNT(*) AS granted_to_public FROM RDB$USER_PRIVILEGES
 WHERE RDB$USER = 'PUBLIC' AND RDB$PRIVILEGE = 'X' AND RDB$OBJECT_TYPE = 15;
SELECT CAST(LIST(n, ' ') AS VARCHAR(400)) AS not_deterministic FROM
  (SELECT TRIM(RDB$FUNCTION_NAME) AS n FROM RDB$FUNCTIONS
    WHERE RDB$ENGINE_NAME = 'UDR' AND COALESCE(RDB$DETERMINISTIC_FLAG, 0) = 0 ORDER BY 1);
SELECT CAST(LIST(n, ', ') AS VARCHAR(100)) AS padleft_parameters FROM
  (SELECT TRIM(RDB$ARGUMENT_NAME) AS n FROM RDB$FUNCTION_ARGUMENTS
    WHERE RDB$FUNCTION_NAME = 'PADLEFT' AND RDB$ARGUMENT_POSITION > 0 ORDER BY RDB$ARGUMENT_POSITION);
SELECT COUNT(*) AS unnamed_parameters FROM RDB$FUNCTION_ARGUMENTS a JOIN RDB$FUNCTIONS f
    ON f.RDB$FUNCTION_NAME = a.RDB$FUNCTION_NAME
 WHERE f.RDB$ENGINE_NAME = 'UDR' AND a.RDB$ARGUMENT_POSITION > 0 AND a.RDB$ARGUMENT_NAME STARTING WITH 'A'
   AND TRIM(a.RDB$ARGUMENT_NAME) SIMILAR TO 'A[0-9]+';

-- Declared otherwise than its entry point takes and returns, a routine is refused on first use
-- with the declaration it must have; it never gives a result.
CREATE FUNCTION bad_result_type (a INTEGER, b INTEGER) RETURNS VARCHAR(10) CHARACTER SET NONE
  EXTERNAL NAME 'vexal_udr!f_bin_and' ENGINE UDR;
CREATE FUNCTION bad_result_width (n INTEGER) RETURNS SMALLINT EXTERNAL NAME 'vexal_udr!integerabs' ENGINE UDR;
CREATE FUNCTION bad_count (a INTEGER) RETURNS INTEGER EXTERNAL NAME 'vexal_udr!f_bin_and' ENGINE UDR;
CREATE FUNCTION bad_extra (a INTEGER, b INTEGER, c INTEGER) RETURNS INTEGER EXTERNAL NAME 'vexal_udr!f_bin_and' ENGINE UDR;
CREATE FUNCTION bad_text_short (text VARCHAR(10) CHARACTER SET ISO8859_1) RETURNS INTEGER
  EXTERNAL NAME 'vexal_udr!stringlength' ENGINE UDR;
CREATE FUNCTION bad_text_long (ts1 TIMESTAMP, ts2 TIMESTAMP, unit VARCHAR(9) CHARACTER SET ISO8859_1)
  RETURNS DOUBLE PRECISION EXTERNAL NAME 'vexal_udr!zeitdifferenz' ENGINE UDR;
CREATE FUNCTION bad_result_short (text VARCHAR(32765) CHARACTER SET ISO8859_1)
  RETURNS VARCHAR(10) CHARACTER SET ISO8859_1 EXTERNAL NAME 'vexal_udr!upper' ENGINE UDR;
CREATE FUNCTION bad_charset (uuid VARCHAR(255) CHARACTER SET UTF8) RETURNS VARCHAR(3) CHARACTER SET NONE
  EXTERNAL NAME 'vexal_udr!uuidversion' ENGINE UDR;
CREATE FUNCTION bad_scale (ts TIMESTAMP, n NUMERIC(9, 2)) RETURNS TIMESTAMP EXTERNAL NAME 'vexal_udr!addday' ENGINE UDR;
CREATE FUNCTION bad_not_blob (b VARCHAR(100) CHARACTER SET NONE) RETURNS INTEGER
  EXTERNAL NAME 'vexal_udr!blobsize' ENGINE UDR;
CREATE FUNCTION bad_not_null (n INTEGER NOT NULL) RETURNS INTEGER EXTERNAL NAME 'vexal_udr!f_bin_not' ENGINE UDR;
COMMIT;
SELECT bad_result_type(6, 3) AS r FROM rdb$database;
SELECT bad_result_width(-70000) AS r FROM rdb$database;
SELECT bad_count(6) AS r FROM rdb$database;
SELECT bad_extra(6, 3, 1) AS r FROM rdb$database;
SELECT bad_text_short('abc') AS r FROM rdb$database;
SELECT bad_text_long(TIMESTAMP '2020-01-02 00:00:00', TIMESTAMP '2020-01-01 00:00:00', 't') AS r FROM rdb$database;
SELECT bad_result_short('abc') AS r FROM rdb$database;
SELECT bad_charset('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS r FROM rdb$database;
SELECT bad_scale(TIMESTAMP '2020-01-01 00:00:00', 1) AS r FROM rdb$database;
SELECT bad_not_blob('abc') AS r FROM rdb$database;
SELECT bad_not_null(1) AS r FROM rdb$database;

-- Declared as one of the scripts does, under a name of one's own, a routine answers; the compact
-- script's shorter texts are accepted too.
CREATE FUNCTION my_upper (text VARCHAR(32765) CHARACTER SET ISO8859_1) RETURNS VARCHAR(32765) CHARACTER SET ISO8859_1
  EXTERNAL NAME 'vexal_udr!upper' ENGINE UDR;
CREATE FUNCTION my_upper_compact (text VARCHAR(8191) CHARACTER SET ISO8859_1) RETURNS VARCHAR(8191) CHARACTER SET ISO8859_1
  EXTERNAL NAME 'vexal_udr!upper' ENGINE UDR;
COMMIT;
SELECT my_upper('abc') AS full_, my_upper_compact('abc') AS compact_ FROM rdb$database;
