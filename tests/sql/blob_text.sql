SET LIST ON;
-- Words, lines, search, comparison and lines cut out, on real text blobs; the text of these
-- functions is held whole in working memory, shown on a blob of 10 MiB.
CREATE TABLE bt (id INTEGER, b BLOB SUB_TYPE TEXT CHARACTER SET NONE);
CREATE TABLE bt_big (b BLOB SUB_TYPE TEXT CHARACTER SET NONE);
COMMIT;
INSERT INTO bt VALUES (1, '  a b' || ASCII_CHAR(9) || 'c' || ASCII_CHAR(10) || 'd ');
INSERT INTO bt VALUES (2, blobcatstr(blobcatstr(strblob('one'), 'two'), 'three'));
INSERT INTO bt VALUES (3, 'a' || ASCII_CHAR(13) || ASCII_CHAR(10) || ASCII_CHAR(13) || ASCII_CHAR(10) || 'b');
INSERT INTO bt VALUES (4, 'ab' || ASCII_CHAR(10) || 'cd');
INSERT INTO bt VALUES (5, CAST('hello ' AS BLOB SUB_TYPE TEXT) || 'world');
INSERT INTO bt VALUES (6, '    ');
INSERT INTO bt VALUES (7, '');
INSERT INTO bt VALUES (8, NULL);
INSERT INTO bt VALUES (9, 'a ' || ASCII_CHAR(13) || ' b');
COMMIT;
SET TERM ^;
-- 10 MiB: 2^20 lines of 'abc defg' + CR + LF, then 'zz'.
EXECUTE BLOCK AS
  DECLARE b BLOB SUB_TYPE TEXT CHARACTER SET NONE = 'abc defg';
  DECLARE i INTEGER = 0;
BEGIN
  b = b || ASCII_CHAR(13) || ASCII_CHAR(10);
  WHILE (i < 20) DO BEGIN b = b || b; i = i + 1; END
  INSERT INTO bt_big VALUES (:b || 'zz');
END^
SET TERM ;^
COMMIT;

SELECT id, blobwordcount(b) AS words, bloblinecount(b) AS lines_, blobsubstr(b, 'world') AS world,
       blobsubstr(b, 'xyz') AS xyz, blobsubstr(b, '') AS empty_pattern, blobsubstr(b, NULL) AS null_pattern
  FROM bt ORDER BY id;

SELECT id, blobline(b, 0) || '|' AS line_0, blobline(b, 1) || '|' AS line_1, blobline(b, 2) || '|' AS line_2,
       blobline(b, 3) || '|' AS line_3, blobline(b, 4) || '|' AS line_4, blobline(b, NULL) AS line_null
  FROM bt WHERE id IN (2, 3, 4, 8) ORDER BY id;

-- Equal texts: trailing white space does not count; NULL on either side gives NULL.
SELECT a.id AS a, c.id AS c, blobcompare(a.b, c.b) AS equal_
  FROM bt a, bt c WHERE a.id IN (5, 6, 8) AND c.id IN (5, 6, 7, 8) ORDER BY a.id, c.id;
SELECT blobcompare(strblob('abc'), strblob('abc  ')) AS trailing_ws, blobcompare(strblob('abc'), strblob('abd')) AS other
  FROM rdb$database;

-- 10 MiB.
SELECT blobsize(b) AS size_, blobwordcount(b) AS words, bloblinecount(b) AS lines_, blobsubstr(b, 'zz') AS zz,
       blobsubstr(b, 'defgzz') AS defgzz, blobcompare(b, b) AS self, blobline(b, 1048577) AS last_line,
       blobline(b, 1048578) || '|' AS past_the_end
  FROM bt_big;
SELECT blobcompare(b, b || 'x') AS longer, blobcompare(b, blobcatstr(b, '  ')) AS crlf_and_spaces
  FROM bt_big;
