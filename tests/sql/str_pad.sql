SET LIST ON;
-- Padding, trimming and pieces. One byte is one character, also for accented letters in a UTF8
-- database: the text reaches the functions as Latin-1.
SELECT padleft('abc', 'xyz', 7) AS pl, padright('abc', 'xyz', 7) AS pr, padcenter('abc', 'xyz', 8) AS pc8,
       padcenter('ab', '-', 5) AS pc5, r_padleft('7', 3, '0') AS rpl, r_padright('ab', 4, '.') AS rpr,
       padright('abc', 'xyz', 2) AS unchanged, padleft('abc', 'x', -1) AS negative, padleft('abc', '', 9) AS no_padding,
       padleft(NULL, 'x', 3) AS null_text, padright('a', 'x', NULL) AS null_length
FROM rdb$database;

-- Lengths past 32767 are cut at 32767 characters.
SELECT char_length(padright('abc', 'xy', 40000)) AS cut_right, char_length(padleft('abc', 'xy', 40000)) AS cut_left,
       char_length(padcenter('abc', 'xy', 2147483647)) AS cut_center
FROM rdb$database;

SELECT '[' || ltrim(' a ') || ']' AS lt, '[' || rtrim(' a ') || ']' AS rt, '[' || lrtrim('   ') || ']' AS blanks,
       '[' || lrtrim(ascii_char(9) || 'a b' || ascii_char(10)) || ']' AS tab_lf
FROM rdb$database;

SELECT vx_left('hello', 10) AS l10, vx_left('hello', -1) AS lneg, vx_right('hello', 2) AS r2,
       mid('hello', 1, 3) AS m13, mid('hello', 3, 10) AS m310, mid('hello', 5, 1) AS m51, mid('hello', -1, 2) AS mneg,
       mid1('hello', 1, 3) AS m1, mid1('hello', 0, 3) AS m0,
       strcopy('hello', 3, 10) AS sc, strcopy('hello', 9, 2) AS sc9, strcopy('hello', -2, 3) AS scneg,
       strrm('hello', 0) AS rm0, strrm('hello', 4) AS rm4, strrm('hello', 9) AS rm9, strrm('', 0) AS rm_empty,
       vx_reverse('abc') AS rev, vx_reverse('') AS rev_empty, stringlength('') AS len0
FROM rdb$database;

-- Accented letters count as one character each.
SELECT CAST(vx_left(_UTF8 'Müller', 2) AS VARCHAR(10) CHARACTER SET UTF8) AS mu,
       CAST(vx_reverse(_UTF8 'École') AS VARCHAR(10) CHARACTER SET UTF8) AS rev,
       stringlength(_UTF8 'straße') AS len,
       CAST(padleft(_UTF8 'ß', _UTF8 'é', 3) AS VARCHAR(10) CHARACTER SET UTF8) AS pad,
       CAST(strrm(_UTF8 'Müller', 1) AS VARCHAR(10) CHARACTER SET UTF8) AS rm
FROM rdb$database;
