SET LIST ON;
-- Replacement inside text blobs, in place by UPDATE, and spreadsheet quoting.
CREATE TABLE br (id INTEGER, b BLOB SUB_TYPE TEXT CHARACTER SET NONE);
COMMIT;
INSERT INTO br VALUES (1, CAST('aXb' AS BLOB SUB_TYPE TEXT) || 'xc  ');
INSERT INTO br VALUES (2, '');
INSERT INTO br VALUES (3, NULL);
INSERT INTO br VALUES (4, 'say "hi"' || ASCII_CHAR(13) || ASCII_CHAR(10) || 'bye');
COMMIT;
SET TERM ^;
-- 10 MiB: 2^20 times 'abc defg' + CR + LF.
EXECUTE BLOCK AS
  DECLARE b BLOB SUB_TYPE TEXT CHARACTER SET NONE = 'abc defg';
  DECLARE i INTEGER = 0;
BEGIN
  b = b || ASCII_CHAR(13) || ASCII_CHAR(10);
  WHILE (i < 20) DO BEGIN b = b || b; i = i + 1; END
  INSERT INTO br VALUES (5, :b);
END^
SET TERM ;^
COMMIT;

SELECT id, blobaspchar(blobreplacestring(b, 'x', '-', 1, 0)) || '|' AS all_exact,
       blobaspchar(blobreplacestring(b, 'x', '-', 1, 1)) || '|' AS all_any_case,
       blobaspchar(blobreplacestring(b, 'x', '-', 0, 1)) || '|' AS first_any_case,
       blobaspchar(blobreplacestring(b, '', '-', 1, 0)) || '|' AS empty_search,
       blobaspchar(blobreplacestring(b, NULL, '-', 1, 0)) || '|' AS null_search
  FROM br WHERE id < 4 ORDER BY id;
-- A NULL blob becomes an empty blob, not NULL.
SELECT blobreplacestring(b, 'x', '-', 1, 0) IS NULL AS is_null, blobsize(blobreplacestring(b, 'x', '-', 1, 0)) AS size_
  FROM br WHERE id = 3;
-- Latin-1 case mapping for the ignore-case flag: bytes E9 and C9 (e and E with acute accent).
SELECT blobaspchar(blobreplacestring(strblob('x' || ASCII_CHAR(233) || 'y'), ASCII_CHAR(201), '-', 1, 1)) AS latin1
  FROM rdb$database;

-- An UPDATE with an empty search string leaves every row's text as it was.
UPDATE br SET b = blobreplacestring(b, '', 'zz', 1, 0) WHERE id = 1;
SELECT blobaspchar(b) AS kept FROM br WHERE id = 1;

-- 10 MiB in, 12 MiB out: every 'defg' becomes 'defghi', in working memory, out in segments.
UPDATE br SET b = blobreplacestring(b, 'defg', 'defghi', 1, 0) WHERE id = 5;
SELECT blobsize(b) AS size_, blobwordcount(b) AS words, bloblinecount(b) AS lines_,
       blobsubstr(b, 'defg' || ASCII_CHAR(13)) AS old_word, blobline(b, 1048576) AS last_line
  FROM br WHERE id = 5;
UPDATE br SET b = blobreplacestring(b, 'DEFGHI', 'x', 0, 1) WHERE id = 5;
SELECT blobsize(b) AS size_, REPLACE(REPLACE(blobleft(b, 12), ASCII_CHAR(13), '<CR>'), ASCII_CHAR(10), '<LF>') AS start_ FROM br WHERE id = 5;

SELECT id, excelblob(b) AS quoted FROM br WHERE id IN (2, 3, 4) ORDER BY id;
SELECT octet_length(excelblob(b)) AS quoted_length, RIGHT(excelblob(b), 6) AS quoted_end FROM br WHERE id = 5;
