SET LIST ON;
-- r_c hands back its argument: declared without FREE_IT, for any type. The catalog declares it
-- for text; here it is declared once more for an INTEGER.
DECLARE EXTERNAL FUNCTION r_c_int INTEGER NULL RETURNS INTEGER ENTRY_POINT 'r_c' MODULE_NAME 'vexal';
COMMIT;
SELECT r_c('abc') AS text, r_c(CAST(NULL AS VARCHAR(3))) AS null_text, r_c_int(42) AS int_value, r_c_int(NULL) AS null_int,
       CAST(r_c(_UTF8 'Müller') AS VARCHAR(10) CHARACTER SET UTF8) AS accented
FROM rdb$database;

SELECT vx_character(65) AS a, vx_character(321) AS a2, '[' || vx_character(0) || ']' AS c0,
       '[' || vx_character(256) || ']' AS c256, ord('A') AS o, ord(_UTF8 'é') AS o_acute, ord(_UTF8 'École') AS o_ecole,
       ord('') AS o_empty, CAST(vx_character(252) AS VARCHAR(1) CHARACTER SET UTF8) AS u_umlaut
FROM rdb$database;

SELECT successor('b', 1) AS s, predecessor('b', 1) AS p, '[' || predecessor('a', 97) || ']' AS p97,
       successor('a', 257) AS s257, predecessor('c', -1) AS pneg
FROM rdb$database;

SELECT strofchar('xyz', 3) AS sc, '[' || strofchar('x', 0) || ']' AS sc0, '[' || strofchar('x', -2) || ']' AS scneg,
       '[' || vx_space(3) || ']' AS sp, char_length(vx_space(50000)) AS sp_cut, char_length(strofchar('x', 50000)) AS sc_cut
FROM rdb$database;

SELECT sqm() AS sqm, dqm() AS dqm, ascii_val(nbsp()) AS nbsp, octet_length(CAST(nbsp() AS VARCHAR(1) CHARACTER SET UTF8)) AS nbsp_utf8_bytes,
       ascii_val(tab()) AS tab, ascii_val(lf()) AS lf, char_length(crlf()) AS crlf_len, version() AS version,
       char_length(version()) AS version_len
FROM rdb$database;

SELECT aif('10', '<', '9', 'yes', 'no') AS string_order, aif('10', 'n<', '9', 'yes', 'no') AS numeric_order,
       aif('16777217', 'n=', '16777216', 'yes', 'no') AS float_equal, aif('abc', 'n=', 'xyz', 'yes', 'no') AS zeros,
       aif('a', '==', 'a', 'yes', 'no') AS bad_op, aif('1', 'N=', '1', 'yes', 'no') AS capital_n,
       aif('a', 'A', 'b', 'yes', 'no') AS letter_op, aif('', '=', '', 'yes', 'no') AS empty_equal,
       aif('a', '=', 'a', NULL, 'no') AS null_then
FROM rdb$database;

-- Only the first character counts, but a long text is still an answer, not an error; so is an
-- operator that is none of the twelve, up to its declared 16 characters, whatever its letters.
SELECT strofchar(CAST(lpad('', 300, 'x') AS VARCHAR(300)), 3) AS long_strofchar,
       successor(CAST(lpad('', 300, 'b') AS VARCHAR(300)), 1) AS long_successor,
       predecessor(CAST(lpad('', 300, 'b') AS VARCHAR(300)), 1) AS long_predecessor,
       char_length(r_c(CAST(lpad('', 300, 'r') AS VARCHAR(300)))) AS long_r_c,
       aif('a', CAST(lpad('', 16, '=') AS VARCHAR(16)), 'a', 'yes', 'no') AS long_operator,
       aif('a', _UTF8 'é', 'a', 'yes', 'no') AS accented_operator
FROM rdb$database;

-- Text outside Latin-1 cannot reach the functions: the server refuses it cleanly.
SET TERM ^;
EXECUTE BLOCK RETURNS (euro VARCHAR(40)) AS
BEGIN
  BEGIN
    euro = vx_upper(_UTF8 '€');
  WHEN ANY DO euro = 'refused, SQLSTATE ' || SQLSTATE;
  END
  SUSPEND;
END^
SET TERM ;^
