SET LIST ON;
-- Real BLOB SUB_TYPE TEXT values: several segments, empty, NULL, longer than 32 KiB, trailing
-- white space. CR shows as <CR> and LF as <LF> where the text holds them.
CREATE TABLE bv (id INTEGER, note VARCHAR(40), b BLOB SUB_TYPE TEXT CHARACTER SET NONE);
CREATE TABLE bv_long (b BLOB SUB_TYPE TEXT CHARACTER SET NONE);
COMMIT;
INSERT INTO bv VALUES (1, 'segments ab, cd + 3 spaces', CAST('ab' AS BLOB SUB_TYPE TEXT) || 'cd   ');
INSERT INTO bv VALUES (2, 'empty', '');
INSERT INTO bv VALUES (3, 'NULL', NULL);
INSERT INTO bv VALUES (4, 'white space only', ' ' || ASCII_CHAR(9) || ASCII_CHAR(13) || ASCII_CHAR(10) || ' ');
INSERT INTO bv VALUES (5, 'abcde', 'abcde');
INSERT INTO bv VALUES (6, 'abc + 2 spaces', 'abc  ');
INSERT INTO bv VALUES (7, 'joined by blobcatstr', blobcatstr(blobcatstr(strblob('one'), 'two'), 'three  '));
COMMIT;
SET TERM ^;
-- 40965 bytes: 4096 lines of abcdefghi + LF, then END and two spaces.
EXECUTE BLOCK AS
  DECLARE b BLOB SUB_TYPE TEXT CHARACTER SET NONE = 'abcdefghi';
  DECLARE i INTEGER = 0;
BEGIN
  b = b || ASCII_CHAR(10);
  WHILE (i < 12) DO BEGIN b = b || b; i = i + 1; END
  INSERT INTO bv_long VALUES (:b || 'END  ');
END^
SET TERM ;^
COMMIT;

-- The record's figures and the text.
SELECT id, note, blobsize(b) AS size_, blobsegmentcount(b) AS segments, blobmaxsegmentlength(b) AS longest,
       REPLACE(REPLACE(blobaspchar(b), ASCII_CHAR(13), '<CR>'), ASCII_CHAR(10), '<LF>') || '|' AS text_
  FROM bv ORDER BY id;

-- Pieces by byte position; positions count the blob as stored, trailing white space included.
SELECT id, blobmid(b, 1, 2) || '|' AS mid_1_2, r_blobmid(b, 1, 5) || '|' AS rmid_1_5,
       r_blobmid(b, 5, 1) || '|' AS rmid_5_1, blobmid(b, 9, 2) || '|' AS mid_9_2,
       blobleft(b, 2) || '|' AS left_2, blobright(b, 1) || '|' AS right_1, blobright(b, 2) || '|' AS right_2,
       blobright(b, 10) || '|' AS right_10
  FROM bv WHERE id IN (1, 3, 5, 6) ORDER BY id;
SELECT blobmid(b, NULL, 1) AS a, blobmid(b, 1, NULL) AS b_, blobleft(b, NULL) AS c, blobright(b, NULL) AS d
  FROM bv WHERE id = 5;

-- A blob longer than a result buffer: its text is its first 32767 bytes; pieces by position
-- come from anywhere in it, its last bytes included.
SELECT blobsize(b) AS size_, octet_length(blobaspchar(b)) AS text_bytes,
       RIGHT(blobaspchar(b), 12) AS text_end, blobmid(b, 32760, 20) AS mid_across_the_limit,
       octet_length(blobleft(b, 40000)) AS left_40000, blobright(b, 5) || '|' AS right_5
  FROM bv_long;
-- Cut inside the text: the CR LF at the cut is kept, since text follows it (32765 + 2 + 1 bytes).
SELECT octet_length(blobaspchar(b)) AS text_bytes, blobmid(b, 32765, 2) = ASCII_CHAR(13) || ASCII_CHAR(10) AS crlf_kept
  FROM (SELECT blobcatstr(strblob(RPAD('', 32765, 'a')), 'x') AS b FROM rdb$database);

-- New blobs: joined with CR LF, strings without their trailing white space.
SELECT blobsize(blobcat(a.b, c.b)) AS size_, blobsegmentcount(blobcat(a.b, c.b)) AS segments,
       REPLACE(REPLACE(blobaspchar(blobcat(a.b, c.b)), ASCII_CHAR(13), '<CR>'), ASCII_CHAR(10), '<LF>') AS text_
  FROM bv a, bv c WHERE a.id = 1 AND c.id = 5;
SELECT blobsize(blobcat(NULL, NULL)) AS two_nulls, blobsize(blobcat(b, NULL)) AS one_null,
       blobsize(blobcatstr(NULL, NULL)) AS catstr_nulls, blobsize(blobcatstr(b, 'x  ')) AS catstr
  FROM bv WHERE id = 3;
SELECT blobsize(strblob('abc  ' || ASCII_CHAR(9))) AS trimmed, blobsize(strblob(NULL)) AS null_string,
       strblob(NULL) IS NULL AS is_null, blobsegmentcount(strblob('abc')) AS segments
  FROM rdb$database;
-- Joining the long blob to itself copies every byte (81920 + 10 + 2), in segments.
SELECT blobsize(blobcat(b, b)) AS size_, blobcompare(blobcat(b, NULL), blobcatstr(b, '')) AS same,
       blobsubstr(blobcat(b, b), 'END  ' || ASCII_CHAR(13)) AS first_end
  FROM bv_long;
-- Stored and read back.
INSERT INTO bv SELECT 8, 'stored blobcat', blobcat(a.b, c.b) FROM bv a, bv c WHERE a.id = 5 AND c.id = 7;
SELECT blobsize(b) AS size_, bloblinecount(b) AS lines_, blobline(b, 2) AS line_2 FROM bv WHERE id = 8;
