SET LIST ON;
-- Character sets: the server hands a text blob to the functions as the bytes stored, in the
-- blob's own character set, and takes the output blob's bytes as written. The strings that go
-- with blobs (and the texts that come out) are declared NONE so that they pass untouched too:
-- in a UTF8 database with UTF8 text, e-acute is the two bytes C3 A9 in the blob, in the
-- pattern and in the result alike.
CREATE TABLE bc (id INTEGER, u BLOB SUB_TYPE TEXT CHARACTER SET UTF8, l BLOB SUB_TYPE TEXT CHARACTER SET ISO8859_1);
COMMIT;
INSERT INTO bc VALUES (1, _UTF8 'café au lait', _UTF8 'café au lait');
COMMIT;

-- Sizes are bytes of the stored character set.
SELECT blobsize(u) AS utf8_bytes, blobsize(l) AS latin1_bytes FROM bc;
-- The UTF8 text comes back as it is; the Latin-1 one as its Latin-1 bytes (233 is e-acute).
SELECT blobaspchar(u) AS utf8_text, octet_length(blobaspchar(l)) AS latin1_length,
       ASCII_VAL(blobmid(l, 3, 1)) AS latin1_byte FROM bc;
-- Positions and pieces count bytes.
SELECT blobsubstr(u, 'é') AS utf8_e, blobsubstr(u, 'au') AS utf8_au, blobsubstr(l, 'au') AS latin1_au,
       blobleft(u, 5) AS utf8_left_5, blobwordcount(u) AS words FROM bc;
-- A string made a blob keeps its bytes: stored into a UTF8 column it reads back the same.
INSERT INTO bc (id, u) VALUES (2, strblob('naïve  '));
INSERT INTO bc (id, u) SELECT 3, blobcatstr(u, 'crème') FROM bc WHERE id = 1;
SELECT id, REPLACE(CAST(u AS VARCHAR(40)), ASCII_CHAR(13), '<CR>') AS stored, blobsize(u) AS size_, blobline(u, 2) AS line_2 FROM bc WHERE id > 1 ORDER BY id;
-- Replacement is byte-wise; a UTF8 character is replaced as its bytes.
SELECT blobaspchar(blobreplacestring(u, 'é', 'e', 1, 0)) AS utf8_replaced FROM bc WHERE id = 1;
