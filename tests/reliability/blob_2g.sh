#!/usr/bin/env bash
# The blob functions on a blob of 2^31 + 5 bytes in the embedded engine (a database of page size
# 16384): the record states its length as a negative 32-bit number, and every function must
# still work on the whole blob. About four minutes, and 7 GB of disk in the build folder.
#   tests/reliability/blob_2g.sh [build folder (default build)]
# The blob: 2^25 lines of 64 bytes ("0123456 " seven times, "0123456", LF), then "END" and two
# spaces.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
sandbox=$here/tools/sandbox.sh
work=$build/blob-2g
rm -rf "$work"
mkdir -p "$work"
root=$work/root db=$work/2g.fdb
trap 'rm -rf "$work"' EXIT
"$sandbox" root "$root" "$build"
printf "CREATE DATABASE '%s' USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET NONE;\n" "$db" |
    FIREBIRD=$root FIREBIRD_LOCK="$root/lock" isql-fb -q
"$sandbox" isql "$root" "$db" -b -i "$here/sql/declare.sql"

"$sandbox" isql "$root" "$db" -b > "$work/actual" 2>&1 <<'SQL' || true
SET LIST ON;
CREATE TABLE hb (id INTEGER, b BLOB SUB_TYPE TEXT CHARACTER SET NONE);
COMMIT;
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE b BLOB SUB_TYPE TEXT CHARACTER SET NONE;
  DECLARE i INTEGER = 0;
BEGIN
  b = '0123456 0123456 0123456 0123456 0123456 0123456 0123456 0123456' || ASCII_CHAR(10);
  WHILE (i < 25) DO BEGIN b = b || b; i = i + 1; END
  INSERT INTO hb VALUES (1, :b || 'END  ');
END^
SET TERM ;^
COMMIT;
SELECT blobsize(b) AS size_, blobwordcount(b) AS words, bloblinecount(b) AS lines_,
       blobsubstr(b, '0123456 0') AS first_word, blobsubstr(b, 'END') AS end_offset,
       blobright(b, 5) || '|' AS right_5, blobmid(b, 2147483640, 10) || '|' AS mid_at_2g,
       r_blobmid(b, 2147483647, 5) || '|' AS rmid_at_2g, blobline(b, 33554433) AS last_line,
       octet_length(blobaspchar(b)) AS text_bytes, octet_length(excelblob(b)) AS quoted_bytes,
       blobcompare(b, b) AS same
  FROM hb;
SELECT blobright(blobcat(b, strblob('tail')), 4) AS cat_end, blobright(blobcatstr(b, 'more'), 4) AS catstr_end
  FROM hb;
-- Replacing nothing in place keeps the whole text, less its trailing white space.
UPDATE hb SET b = blobreplacestring(b, 'no such text', 'q', 1, 0);
COMMIT;
SELECT blobwordcount(b) AS words_after, blobright(b, 6) AS end_after FROM hb;
SQL

cat > "$work/expected" <<'OUT'

SIZE_                           <null>
WORDS                           268435457
LINES_                          33554433
FIRST_WORD                      0
END_OFFSET                      <null>
RIGHT_5                         END|
MID_AT_2G                       0123456
EN|
RMID_AT_2G                      6
END|
LAST_LINE                       END
TEXT_BYTES                      32767
QUOTED_BYTES                    32760
SAME                            1


CAT_END                         tail
CATSTR_END                      more


WORDS_AFTER                     268435457
END_AFTER                       56
END
OUT
if ! diff -u -B "$work/expected" "$work/actual"; then
    echo "blob 2g: FAILED" >&2
    exit 1
fi
echo "blob 2g: passed"
