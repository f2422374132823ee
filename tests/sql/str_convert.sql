SET LIST ON;
SELECT convertsymbols('hello', 'lo', 'LO') AS cs, convertsymbols('x', 'abc', 'ab') AS from_longer,
       convertsymbols('a', 'aa', 'xy') AS first_wins,
       CAST(convertsymbols(_UTF8 'Müller', _UTF8 'ü', _UTF8 'û') AS VARCHAR(10) CHARACTER SET UTF8) AS accents
FROM rdb$database;

SELECT stripstring('a-b c', '- ') AS strip, stripstringhold('a-b c', 'ab') AS hold, stripstring('abc', '') AS strip_none,
       '[' || stripstringhold('abc', '') || ']' AS hold_none, digits('Tel. 030/12 34') AS dig,
       stripstring(_UTF8 'École', _UTF8 'É') AS no_e_acute
FROM rdb$database;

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
