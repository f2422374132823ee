-- firebird: 4
SET LIST ON;
-- A routine cancelled while it reads or writes a blob (the statement's timeout expires inside
-- an IBlob call) ends with the engine's error, and the attachment goes on.
CREATE TABLE big (b BLOB SUB_TYPE TEXT CHARACTER SET NONE);
COMMIT;
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE b BLOB SUB_TYPE TEXT CHARACTER SET NONE = 'ab cd efg';
  DECLARE i INTEGER = 0;
BEGIN
  b = b || ASCII_CHAR(10);
  WHILE (i < 21) DO BEGIN b = b || b; i = i + 1; END
  INSERT INTO big VALUES (:b);
END^
SET TERM ;^
COMMIT;
SET STATEMENT TIMEOUT 2 MILLISECOND;
SELECT bloblinecount(b) AS lines_ FROM big;
SELECT blobsize(blobreplacestring(b, 'cd', 'XYZ', 1, 0)) AS replaced FROM big;
SET STATEMENT TIMEOUT 0;
SELECT bloblinecount(b) AS lines_, blobsize(blobreplacestring(b, 'cd', 'XYZ', 1, 0)) AS replaced FROM big;
