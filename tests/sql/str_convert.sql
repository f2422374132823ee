SET LIST ON;
SELECT convertsymbols('hello', 'lo', 'LO') AS cs, convertsymbols('x', 'abc', 'ab') AS from_longer,
       convertsymbols('a', 'aa', 'xy') AS first_wins,
       CAST(convertsymbols(_UTF8 'Müller', _UTF8 'ü', _UTF8 'û') AS VARCHAR(10) CHARACTER SET UTF8) AS accents
FROM rdb$database;

SELECT stripstring('a-b c', '- ') AS strip, stripstringhold('a-b c', 'ab') AS hold, stripstring('abc', '') AS strip_none,
       '[' || stripstringhold('abc', '') || ']' AS hold_none, digits('Tel. 030/12 34') AS dig,
       stripstring(_UTF8 'École', _UTF8 'É') AS no_e_acute
FROM rdb$database;

-- Sets up to their declared 255 characters are answered, a replacement up to 4096 and a search
-- string up to 1024; the server refuses a longer one before the call.
SELECT convertsymbols('abc', CAST(lpad('', 255, 'a') AS VARCHAR(255)), CAST(lpad('', 255, 'x') AS VARCHAR(255))) AS long_from,
       stripstring('a-b', CAST(lpad('', 255, '-') AS VARCHAR(255))) AS long_set,
       stripstringhold('a-b', CAST(lpad('', 255, '-') AS VARCHAR(255))) AS long_set_hold,
       char_length(vx_replace('a-b', '-', CAST(lpad('', 4096, 'x') AS VARCHAR(4096)))) AS long_replacement,
       vx_replace('a-b', CAST(lpad('', 1024, '-') AS VARCHAR(1024)), 'x') AS long_search
FROM rdb$database;
SET TERM ^;
EXECUTE BLOCK RETURNS (too_long_set VARCHAR(40)) AS
BEGIN
  BEGIN
    too_long_set = stripstring('a-b', CAST(lpad('', 256, '-') AS VARCHAR(256)));
  WHEN ANY DO too_long_set = 'refused, SQLSTATE ' || SQLSTATE;
  END
  SUSPEND;
END^
SET TERM ;^
SET TERM ^;
EXECUTE BLOCK RETURNS (too_long_replacement VARCHAR(40)) AS
BEGIN
  BEGIN
    too_long_replacement = vx_replace('a-b', '-', CAST(lpad('', 4097, 'x') AS VARCHAR(4097)));
  WHEN ANY DO too_long_replacement = 'refused, SQLSTATE ' || SQLSTATE;
  END
  SUSPEND;
END^
SET TERM ;^

SELECT telefonnr('+49 (0)30-123456', 3) AS t, telefonnr('0049 30 123', 0) AS t0, telefonnr('12', 5) AS stars,
       telefonnr('1+2', 0) AS plus_not_first, telefonnr('123', -2) AS negative
FROM rdb$database;

SELECT euroval(1234.5) AS e, euroval(-0.004) AS e_neg, dollarval(2) AS d, dollarval(-2) AS d_neg,
       euroval(NULL) AS e_null
FROM rdb$database;

-- Phonetic codes of accented names, whatever the database's character set.
SELECT soundex('Robert') AS robert, soundex('Tymczak') AS tymczak, soundex('Pfister') AS pfister, soundex('Lee') AS lee,
       '[' || soundex('') || ']' AS empty, soundex('robert') = soundex('ROBERT') AS same_case,
       CAST(soundex(_UTF8 'École') AS VARCHAR(5) CHARACTER SET UTF8) AS ecole,
       gsoundex(_UTF8 'Müller') AS mueller1, gsoundex('Mueller') AS mueller2, gsoundex('Meyer') AS meyer,
       gsoundex('Schmitt') AS schmitt, CAST(gsoundex('Goethe') AS VARCHAR(5) CHARACTER SET UTF8) AS goethe,
       CAST(gsoundex(_UTF8 'Göthe') AS VARCHAR(5) CHARACTER SET UTF8) AS goethe2,
       gsoundex(_UTF8 'Straße') AS strasse, gsoundex(_UTF8 'École') AS ecole2, '[' || gsoundex('123') || ']' AS digits_only
FROM rdb$database;
