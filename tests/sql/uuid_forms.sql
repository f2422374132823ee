SET LIST ON;
-- Fixed UUIDs through both text forms.
SELECT compressuuid('00000000-0000-0000-0000-000000000000') AS nil,
       compressuuid('ffffffff-ffff-ffff-ffff-ffffffffffff') AS all_ones,
       compressuuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS dns,
       expanduuidcompr('!!k2zIAAWoU*5FbOpfdvUE') AS dns_back,
       expanduuidcompr(compressuuid('6BA7B810-9DAD-11D1-80B4-00C04FD430C8')) AS upper_in_lower_out,
       compressuuid('------------------------------------') AS hyphens,
       compressuuid('nonsense') AS not_standard,
       expanduuidcompr('2zzzzzzzzzzzzzzzzzzzzz') AS not_compressed,
       compressuuid(NULL) AS null_compress,
       expanduuidcompr(NULL) AS null_expand
FROM rdb$database;

-- The checks are by value: never NULL, 0 for NULL.
SELECT check_uuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS standard,
       check_uuid('6ba7b810-9dad-11d1-80b4-00c04fd430c8 and more') AS with_tail,
       check_uuid('------------------------------------') AS hyphens,
       check_uuid('6ba7b810a9dad-11d1-80b4-00c04fd430c8') AS misplaced,
       check_uuid('6ba7b8109dad11d180b400c04fd430c8abcd') AS no_hyphens,
       check_uuid('') AS empty_text,
       check_uuid(NULL) AS null_standard,
       check_uuidcompr('!!k2zIAAWoU*5FbOpfdvUE') AS compressed,
       check_uuidcompr('!!k2zIAAWoU#5FbOpfdvUE') AS number_sign,
       check_uuidcompr('abcdefghijklmnopqrstuvw') AS letters_23,
       check_uuidcompr('2zzzzzzzzzzzzzzzzzzzzz') AS first_too_big,
       check_uuidcompr(NULL) AS null_compressed
FROM rdb$database;

-- Version, node and creation time of fixed UUIDs.
SELECT uuidversion('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS v1_hardware,
       uuidversion('6ba7b810-9dad-11d1-80b4-80c04fd430c8') AS v1_random,
       uuidversion('6ba7b810-9dad-41d1-80b4-00c04fd430c8') AS v4,
       uuidversion('6ba7b810-9dad-') AS too_short,
       uuidversion('6ba7b810-9dad-11d1-80b4-8') AS v1_too_short,
       uuid1macmac('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS mac,
       uuid1macmac('6ba7b810-9dad-11d1-80b4-80c04fd430c8') AS mac_of_random_node,
       uuid1macmac('6ba7b810-9dad-31d1-80b4-00c04fd430c8') AS mac_of_v3,
       uuid1maccomprmac('!!k2zIAAWoU*5FbOpfdvUE') AS compressed_mac,
       uuid1maccomprmac(compressuuid('6ba7b810-9dad-51d1-80b4-00c04fd430c8')) AS compressed_mac_of_v5,
       uuid1timestamp('6ba7b810-9dad-11d1-80b4-00c04fd430c8') IS NOT DISTINCT FROM
           uuid1comprtimestamp('!!k2zIAAWoU*5FbOpfdvUE') AS same_time_both_forms,
       uuid1timestamp('6ba7b810-9dad-41d1-80b4-00c04fd430c8') AS created_v4,
       uuid1comprtimestamp(compressuuid('6ba7b810-9dad-31d1-80b4-00c04fd430c8')) AS compressed_created_v3
FROM rdb$database;

-- The creation time is local time in whole seconds: 1998-02-04 22:13:53.151 UTC, shown in the
-- server's time zone (whole-hour zones keep the minute and second).
SELECT extract(year FROM t) AS created_year, extract(minute FROM t) AS created_minute,
       extract(second FROM t) AS created_second,
       datediff(second FROM t TO uuid1timestamp('96117810-9e76-11d1-80b4-00c04fd430c8')) AS one_day_later
FROM (SELECT uuid1timestamp('6ba7b810-9dad-11d1-80b4-00c04fd430c8') AS t FROM rdb$database);

-- Text that is not ASCII is just not a UUID: the argument takes bytes, nothing is transliterated.
SELECT check_uuid(_UTF8 'é') AS e_acute, compressuuid(_UTF8 'é') AS e_acute_compressed FROM rdb$database;

-- New UUIDs, judged by what they must be (their values differ from run to run). Each is kept
-- in a table: a derived column would call the function again at every use.
CREATE TABLE made (kind VARCHAR(10), u VARCHAR(36));
COMMIT;
INSERT INTO made SELECT 'v4', uuid4() FROM rdb$database;
INSERT INTO made SELECT 'v1rand', uuid1rand() FROM rdb$database;
INSERT INTO made SELECT 'v1mac', uuid1mac() FROM rdb$database;
INSERT INTO made SELECT 'c4', uuid4compr() FROM rdb$database;
INSERT INTO made SELECT 'c1rand', uuid1randcompr() FROM rdb$database;
INSERT INTO made SELECT 'c1mac', uuid1maccompr() FROM rdb$database;

SELECT kind, char_length(u) AS len,
       iif(char_length(u) = 22, check_uuidcompr(u), check_uuid(u)) AS valid,
       uuidversion(iif(char_length(u) = 22, expanduuidcompr(u), u)) AS version,
       position(substring(iif(char_length(u) = 22, expanduuidcompr(u), u) FROM 20 FOR 1) IN '89ab') > 0 AS variant
FROM made WHERE kind NOT IN ('v1mac', 'c1mac') ORDER BY kind;

-- eth0's address where the machine has one (V1a), else the random node (V1b): both forms agree.
SELECT m.kind, substring(m.u FROM 15 FOR 1) AS version_digit,
       expanduuidcompr(compressuuid(m.u)) = m.u AS round_trip,
       uuidversion(m.u) = uuidversion(expanduuidcompr(c.u)) AS same_node_kind,
       uuid1macmac(m.u) IS NOT DISTINCT FROM uuid1maccomprmac(c.u) AS same_mac,
       (uuid1macmac(m.u) IS NULL) = (uuidversion(m.u) = 'V1b') AS mac_unless_random,
       uuid1macmac(r.u) AS random_node_mac,
       datediff(second FROM uuid1timestamp(r.u) TO current_timestamp) BETWEEN 0 AND 2 AS made_now,
       uuid1comprtimestamp(c.u) IS NOT NULL AS compressed_has_time
FROM made m, made c, made r WHERE m.kind = 'v1mac' AND c.kind = 'c1mac' AND r.kind = 'v1rand';

-- A thousand at once are all distinct.
SELECT count(DISTINCT uuid1rand()) AS distinct_v1, count(DISTINCT uuid1mac()) AS distinct_v1_mac,
       count(DISTINCT uuid4()) AS distinct_v4
FROM (SELECT 1 AS x FROM rdb$types a CROSS JOIN rdb$types b ROWS 1000);
