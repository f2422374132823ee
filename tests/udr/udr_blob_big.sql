SET LIST ON;
-- A 10 MiB blob through the routines and through the UDFs of the same entry points, declared
-- here under other names: the same figures, the same bytes.
DECLARE EXTERNAL FUNCTION udf_blobsize
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobsize' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobsegmentcount
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobsegmentcount' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobmaxsegmentlength
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobmaxsegmentlength' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_bloblinecount
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'bloblinecount' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobwordcount
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobwordcount' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobsubstr
  BLOB,
  CSTRING(1024) CHARACTER SET NONE NULL
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobsubstr' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobright
  BLOB,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobright' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobcompare
  BLOB,
  BLOB
  RETURNS INTEGER FREE_IT
  ENTRY_POINT 'blobcompare' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobcat
  BLOB,
  BLOB,
  BLOB
  RETURNS PARAMETER 3
  ENTRY_POINT 'blobcat' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobcatstr
  BLOB,
  CSTRING(32767) CHARACTER SET NONE NULL,
  BLOB
  RETURNS PARAMETER 3
  ENTRY_POINT 'blobcatstr' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobreplacestring
  BLOB,
  CSTRING(1024) CHARACTER SET NONE NULL,
  CSTRING(32767) CHARACTER SET NONE NULL,
  INTEGER NULL,
  INTEGER NULL,
  BLOB
  RETURNS PARAMETER 6
  ENTRY_POINT 'blobreplacestring' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_excelblob
  BLOB
  RETURNS CSTRING(32760) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'excelblob' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobleft
  BLOB,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobleft' MODULE_NAME 'vexal';
DECLARE EXTERNAL FUNCTION udf_blobline
  BLOB,
  INTEGER NULL
  RETURNS CSTRING(32767) CHARACTER SET NONE FREE_IT
  ENTRY_POINT 'blobline' MODULE_NAME 'vexal';
CREATE TABLE big (b BLOB SUB_TYPE TEXT CHARACTER SET NONE);
COMMIT;
SET TERM ^;
-- 1048576 lines of 'ab cd efg' and LF, then 'END' and two spaces: 10485765 bytes.
EXECUTE BLOCK AS
  DECLARE b BLOB SUB_TYPE TEXT CHARACTER SET NONE = 'ab cd efg';
  DECLARE i INTEGER = 0;
BEGIN
  b = b || ASCII_CHAR(10);
  WHILE (i < 20) DO BEGIN b = b || b; i = i + 1; END
  INSERT INTO big VALUES (:b || 'END  ');
END^
SET TERM ;^
COMMIT;

SELECT blobsize(b) AS size_, udf_blobsize(b) AS udf_size, blobsegmentcount(b) AS segments,
       udf_blobsegmentcount(b) AS udf_segments, blobmaxsegmentlength(b) AS longest,
       udf_blobmaxsegmentlength(b) AS udf_longest, bloblinecount(b) AS lines_, udf_bloblinecount(b) AS udf_lines,
       blobwordcount(b) AS words, udf_blobwordcount(b) AS udf_words, blobsubstr(b, 'END') AS end_at,
       udf_blobsubstr(b, 'END') AS udf_end_at, blobright(b, 6) || '|' AS right_6, udf_blobright(b, 6) || '|' AS udf_right_6,
       blobcompare(b, b) AS same, udf_blobcompare(b, b) AS udf_same, blobline(b, 1048577) AS last_line,
       udf_blobline(b, 1048577) AS udf_last_line, octet_length(blobleft(b, 32765)) AS left_bytes,
       octet_length(udf_blobleft(b, 32765)) AS udf_left_bytes
  FROM big;
-- New blobs: their lengths, hashes and bytes agree.
SELECT octet_length(c) AS joined, octet_length(u) AS udf_joined, HASH(c) = HASH(u) AS same_hash, c = u AS same_bytes,
       blobcompare(c, u) AS compare_
  FROM (SELECT blobcat(b, b) AS c, udf_blobcat(b, b) AS u FROM big);
SELECT octet_length(c) AS replaced, octet_length(u) AS udf_replaced, HASH(c) = HASH(u) AS same_hash, c = u AS same_bytes,
       blobsubstr(c, 'ab XYZ') AS first_at
  FROM (SELECT blobreplacestring(b, 'cd', 'XYZ', 1, 0) AS c, udf_blobreplacestring(b, 'cd', 'XYZ', 1, 0) AS u FROM big);
SELECT octet_length(c) AS appended, HASH(c) = HASH(u) AS same_hash, c = u AS same_bytes
  FROM (SELECT blobcatstr(b, 'tail  ') AS c, udf_blobcatstr(b, 'tail  ') AS u FROM big);
SELECT octet_length(excelblob(b)) AS quoted, excelblob(b) = udf_excelblob(b) AS same_quoted FROM big;
