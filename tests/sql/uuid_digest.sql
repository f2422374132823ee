SET LIST ON;
-- encryptmd5 digests the bytes the server hands over. Its argument is declared OCTETS, so nothing
-- is transliterated on the way: the function sees a value's bytes in that value's own character
-- set. In a UTF8 database a UTF8 string hands its UTF-8 bytes (e-acute is C3 A9), while an
-- ISO8859_1 value hands its Latin-1 bytes (E9); in a NONE database text is bytes as stored.
-- This script's connection has character set NONE, so a plain literal arrives as its file bytes.
SELECT encryptmd5('') AS empty_string,
       encryptmd5('a') AS a,
       encryptmd5('abc') AS abc,
       encryptmd5('message digest') AS message_digest,
       encryptmd5('abcdefghijklmnopqrstuvwxyz') AS alphabet,
       encryptmd5('ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789') AS alnum,
       encryptmd5('12345678901234567890123456789012345678901234567890123456789012345678901234567890') AS digits
FROM rdb$database;

-- NULL in, NULL out; the result is always 32 characters.
SELECT encryptmd5(NULL) AS null_in,
       char_length(encryptmd5(rpad('', 32767, 'x'))) AS longest_input
FROM rdb$database;

-- Non-ASCII text: the same character digests differently by its bytes.
SELECT encryptmd5(_UTF8 'é') AS utf8_e_acute,
       encryptmd5(x'C3A9') AS bytes_c3a9,
       encryptmd5(CAST(_UTF8 'é' AS VARCHAR(5) CHARACTER SET ISO8859_1)) AS latin1_e_acute,
       encryptmd5(x'E9') AS byte_e9
FROM rdb$database;

CREATE TABLE digested (u VARCHAR(10) CHARACTER SET UTF8, l VARCHAR(10) CHARACTER SET ISO8859_1);
COMMIT;
INSERT INTO digested VALUES (_UTF8 'é', _UTF8 'é');
SELECT encryptmd5(u) AS utf8_column, encryptmd5(l) AS latin1_column FROM digested;

-- Text in the database's default character set: a UTF8 database stores the Latin-1 e-acute as
-- C3 A9 and hands those two bytes; a NONE database keeps the one byte E9.
CREATE TABLE stored (d VARCHAR(10));
COMMIT;
INSERT INTO stored VALUES (_ISO8859_1 x'E9');
SELECT encryptmd5(d) AS default_charset_column, octet_length(d) AS bytes FROM stored;
