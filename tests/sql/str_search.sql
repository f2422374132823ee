SET LIST ON;
SELECT substr('hello', 'l') AS s, strpos('l', 'hello') AS p, strsub('l', 'hello') AS ss, substr('hello', 'L') AS miss,
       strpos('L', 'hello') AS pmiss, substrnull('hello', 'x') AS snull, strsubnull('x', 'hello') AS ssnull,
       substr('hello', '') AS empty_pattern, strpos('', 'hello') AS pempty,
       substr(_UTF8 'Müller', 'l') AS after_umlaut
FROM rdb$database;

SELECT stringcount('aaaa', 'aa') AS c, stringcount('', 'a') AS empty_text, stringcount('abc', '') AS empty_pattern,
       r_stringcount('a', 'banana') AS rc, equalstring('A', 'a') AS eq, equalstring('a', 'a') AS eq1,
       r_strcmp('ab', 'abc') AS cmp, r_strcmp('b', 'a') AS cmp2, r_strcmp(_UTF8 'é', 'z') AS accent_after_z
FROM rdb$database;

SELECT stringlistitem('"a=1","b=2"', 'b') AS b, stringlistitem('"a=1","b=2"', 'c') AS c,
       stringlistitem('"a=b"', 'b') AS not_a_key
FROM rdb$database;

SELECT wordcount('  two  words ') AS wc, wordcount('') AS wc0,
       r_wordcount('a,,b,', ',', 0) AS rw0, r_wordcount('a,,b,', ',', 1) AS rw1, r_wordcount('', ',', 1) AS rw_empty,
       wordnum('a,,b', 2, ',', 0) AS wn20, '[' || wordnum('a,,b', 2, ',', 1) || ']' AS wn21,
       wordnum('a,,b', 3, ',', 1) AS wn31, '[' || wordnum('a b', 5, ' ', 0) || ']' AS wn5
FROM rdb$database;

SELECT findword('  ab cd', 0) AS fw, findword('ab cd', 1) AS fw1, '[' || findword('ab   ', 2) || ']' AS fw_blanks,
       findword('ab', 2) AS fw_end, findword('ab', -1) AS fw_neg,
       findnthword('  ab cd', 0) AS n0, findnthword('  ab cd', 1) AS n1, findnthword('  ab cd', 2) AS n2,
       findnthword('', 0) AS n_empty, findnthword('ab cd', -1) AS nneg, findnthword(' ab', -1) AS nneg_blank
FROM rdb$database;

SELECT findwordindex('  ab', 0) AS wi, findwordindex('x .''', 1) AS apostrophe, findwordindex('x .''', 3) AS at_start,
       findwordindex('ab', 5) AS beyond, findwordindexnull('ab', 5) AS beyond_null,
       findwordindex('ab', -1) AS negative, findwordindexnull('ab', -1) AS negative_null
FROM rdb$database;

SELECT '[' || linewrap('the quick brown fox', 0, 10) || ']' AS line1, linewrap('the quick brown fox', 10, 10) AS line2,
       linewrap('abcdefghij klm', 0, 5) AS hard, '[' || linewrap('abc', 0, 0) || ']' AS zero_width,
       linewrap('abc', -1, 5) AS negative_start
FROM rdb$database;

-- Keys and patterns up to their declared 1024 characters and delimiter sets up to 255 are
-- answered; the server refuses a longer one before the call.
SELECT char_length(stringlistitem('"' || lpad('', 1024, 'k') || '=1"', CAST(lpad('', 1024, 'k') AS VARCHAR(1024)))) AS long_key,
       strpos(CAST(lpad('', 1024, 'k') AS VARCHAR(1024)), lpad('', 1100, 'k')) AS long_pattern,
       r_wordcount('a,b', CAST(lpad('', 255, ',') AS VARCHAR(255)), 0) AS long_delimiters,
       wordnum('a,b', 2, CAST(lpad('', 255, ',') AS VARCHAR(255)), 0) AS long_delimiters_word
FROM rdb$database;
SET TERM ^;
EXECUTE BLOCK RETURNS (too_long_pattern VARCHAR(40)) AS
BEGIN
  BEGIN
    too_long_pattern = strpos(CAST(lpad('', 1025, 'k') AS VARCHAR(1025)), 'k');
  WHEN ANY DO too_long_pattern = 'refused, SQLSTATE ' || SQLSTATE;
  END
  SUSPEND;
END^
SET TERM ;^
SET TERM ^;
EXECUTE BLOCK RETURNS (too_long_delimiters VARCHAR(40)) AS
BEGIN
  BEGIN
    too_long_delimiters = r_wordcount('a,b', CAST(lpad('', 256, ',') AS VARCHAR(256)), 0);
  WHEN ANY DO too_long_delimiters = 'refused, SQLSTATE ' || SQLSTATE;
  END
  SUSPEND;
END^
SET TERM ;^
