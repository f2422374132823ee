SET LIST ON;
-- Accented text arrives as Latin-1 whatever the database's character set: the arguments and
-- results are declared ISO8859_1, so the server transliterates. Results with accents are shown
-- through UTF8 so that this file and its output read as UTF-8.
CREATE TABLE names (u VARCHAR(20) CHARACTER SET UTF8, l VARCHAR(20) CHARACTER SET ISO8859_1);
COMMIT;
INSERT INTO names VALUES (_UTF8 'straße', _UTF8 'straße');
INSERT INTO names VALUES (_UTF8 'École', _UTF8 'École');
INSERT INTO names VALUES (_UTF8 'Müller', _UTF8 'Müller');
COMMIT;

SELECT CAST(vx_upper(u) AS VARCHAR(20) CHARACTER SET UTF8) AS up_utf8,
       CAST(vx_upper(l) AS VARCHAR(20) CHARACTER SET UTF8) AS up_latin1,
       CAST(vx_lower(u) AS VARCHAR(20) CHARACTER SET UTF8) AS low,
       CAST(propercase(vx_upper(u)) AS VARCHAR(20) CHARACTER SET UTF8) AS proper,
       keyup(u, 20) AS key20, keyup(u, 5) AS key5,
       CAST(collatebr(u) AS VARCHAR(20) CHARACTER SET UTF8) AS bare,
       char_length(vx_upper(u)) AS chars,
       octet_length(CAST(vx_upper(u) AS VARCHAR(20) CHARACTER SET UTF8)) AS utf8_bytes
FROM names ORDER BY l;

SELECT CAST(vx_upper(_UTF8 'ÿð') AS VARCHAR(10) CHARACTER SET UTF8) AS no_capitals,
       CAST(vx_lower(_UTF8 'ÐÀ×') AS VARCHAR(10) CHARACTER SET UTF8) AS no_smalls,
       propercase('hELLO wORLD') AS hello, propercase('3RD') AS third,
       keyup(_UTF8 'Æ', 1) AS ae1, keyup(_UTF8 'ÿ-ð', 5) AS dropped,
       CAST(collatebr(_UTF8 'Ação') AS VARCHAR(10) CHARACTER SET UTF8) AS acao,
       CAST(collatebr(_UTF8 'ÆØß') AS VARCHAR(10) CHARACTER SET UTF8) AS kept,
       vx_upper('') AS empty_upper, vx_upper(NULL) AS null_upper, keyup('a', NULL) AS null_key
FROM rdb$database;

-- Replacement and quoting.
SELECT replacestring('aXbxc', 'x', '-', 1, 0) AS exact_all, replacestring('aXbxc', 'x', '-', 1, 1) AS blind_all,
       replacestring('aXbxc', 'x', '-', 0, 1) AS blind_first,
       CAST(replacestring(_UTF8 'École ÉCOLE', _UTF8 'école', 'x', 1, 1) AS VARCHAR(20) CHARACTER SET UTF8) AS accents,
       replacestring('abc', '', 'z', 1, 0) AS empty_search, vx_replace('abc', '', 'z') AS empty_search2,
       vx_replace('aaa', 'aa', 'b') AS no_overlap, vx_replace('abab', 'ab', 'abab') AS not_rescanned,
       vx_replace('abc', 'b', '') AS removed, replacestring('a', 'a', 'b', NULL, 0) AS null_flag
FROM rdb$database;

SELECT excelstring('ab') AS plain, excelstring('"') AS quote, char_length(excelstring('a' || ascii_char(13) || ascii_char(10) || 'b')) AS crlf_len,
       excelstring('') AS empty, excelstring(NULL) AS null_text
FROM rdb$database;

-- A result that grows past 32767 bytes is cut there, inside the declared length.
SELECT char_length(vx_replace(CAST(lpad('', 20000, 'a') AS VARCHAR(20000) CHARACTER SET ISO8859_1), 'a', 'bc')) AS cut
FROM rdb$database;
