#!/usr/bin/env bash
# Peak memory of every blob function on blobs of 100 MB, in the embedded engine: one isql
# process per call, its peak resident set against that of the same query without the function.
# Every function must stay within a few MB of it (a blob function holds a few segments, whatever
# the blob's length and content); a function that held the blob would add 100 MB.
#   tests/reliability/blob_memory.sh [build folder (default build)] [allowed MB above the baseline (default 8)]
# The blobs: words on short lines; spaces with an x at the end (white space that turns out to be
# text); one line of a repeated word without white space; and white space of no short pattern
# (100 bytes of the six white-space characters in no order, repeated) with an x at the end.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build}" && pwd)
allowed_mb=${2:-8}
sandbox=$here/tools/sandbox.sh
work=$build/blob-memory
rm -rf "$work"
mkdir -p "$work"
root=$work/root db=$work/memory.fdb
"$sandbox" root "$root" "$build"
printf "CREATE DATABASE '%s' USER 'SYSDBA' PAGE_SIZE 16384 DEFAULT CHARACTER SET NONE;\n" "$db" |
    FIREBIRD=$root FIREBIRD_LOCK="$root/lock" isql-fb -q
"$sandbox" isql "$root" "$db" -b -i "$here/sql/declare.sql"

# 100 MiB each: a short text doubled 20 times (and then an x behind the spaces).
"$sandbox" isql "$root" "$db" -b <<'SQL'
CREATE TABLE m (id INTEGER, b BLOB SUB_TYPE TEXT CHARACTER SET NONE);
COMMIT;
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE words BLOB SUB_TYPE TEXT CHARACTER SET NONE;
  DECLARE spaces BLOB SUB_TYPE TEXT CHARACTER SET NONE = '                                                                                                    ';
  DECLARE line BLOB SUB_TYPE TEXT CHARACTER SET NONE = 'onelongwordwithoutanywhitespacebetween.onelongwordwithoutanywhitespacebetween.onelongwordwithoutsp';
  DECLARE mixed BLOB SUB_TYPE TEXT CHARACTER SET NONE = '';
  DECLARE i INTEGER = 0;
  DECLARE s INTEGER = 1;
BEGIN
  WHILE (i < 100) DO BEGIN
    s = MOD(s * 1103 + 12345, 65536);
    mixed = mixed || ASCII_CHAR(DECODE(MOD(s / 256, 6), 0, 32, 1, 9, 2, 10, 3, 13, 4, 11, 12));
    i = i + 1;
  END
  i = 0;
  words = 'lorem ipsum dolor sit amet, consectetur adipiscing elit, sed do eiusmod tempor incididunt ut' || ASCII_CHAR(13) || ASCII_CHAR(10);
  WHILE (i < 20) DO BEGIN
    words = words || words; spaces = spaces || spaces; line = line || line; mixed = mixed || mixed; i = i + 1;
  END
  INSERT INTO m VALUES (1, :words);
  INSERT INTO m VALUES (2, :spaces || 'x');
  INSERT INTO m VALUES (3, :line);
  INSERT INTO m VALUES (4, :mixed || 'x');
END^
SET TERM ;^
COMMIT;
SQL

# The peak resident set of one isql run of the statement, in KB.
peak() {
    python3 - "$1" "$sandbox" "$root" "$db" <<'PY'
import resource, subprocess, sys
sql, sandbox, root, db = sys.argv[1:5]
r = subprocess.run([sandbox, "isql", root, db], input=sql, capture_output=True, text=True)
if r.returncode != 0 or "Statement failed" in r.stdout + r.stderr:
    sys.exit("failed: " + sql + "\n" + r.stdout + r.stderr)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
}

# Each call's result goes through a function of the record alone or a count, so that isql never
# fetches a long text or a blob.
calls=(
    "blobsegmentcount(b)" "blobmaxsegmentlength(b)" "blobsize(b)"
    "octet_length(blobaspchar(b))" "blobwordcount(b)" "bloblinecount(b)"
    "blobsubstr(b, 'no such text')" "blobcompare(b, b)" "octet_length(blobline(b, 2000000000))"
    "octet_length(blobmid(b, 104850000, 100))" "octet_length(r_blobmid(b, 104850000, 100))"
    "octet_length(blobleft(b, 32767))" "octet_length(blobright(b, 32767))" "octet_length(excelblob(b))"
    "blobsize(blobcat(b, b))" "blobsize(blobcatstr(b, 'tail'))" "blobsize(strblob('abc'))"
    "blobsize(blobreplacestring(b, 'no such text', 'q', 1, 0))" "blobsize(blobreplacestring(b, ' ', '', 1, 0))"
)
failed=0
for id in 1 2 3 4; do
    # The engine reads the whole blob itself here, so its page cache is as full as it gets.
    a=$(peak "SELECT octet_length(SUBSTRING(b FROM 104857000 FOR 100)) FROM m WHERE id = $id;")
    h=$(peak "SELECT hash(b) FROM m WHERE id = $id;")
    base=$((a > h ? a : h))
    printf "blob %d: baseline %d KB\n" "$id" "$base"
    for c in "${calls[@]}"; do
        kb=$(peak "SELECT $c FROM m WHERE id = $id;")
        verdict=ok
        if [ $((kb - base)) -gt $((allowed_mb * 1024)) ]; then verdict=FAILED; failed=1; fi
        printf "  %-60s %8d KB  %+7d KB  %s\n" "$c" "$kb" $((kb - base)) "$verdict"
    done
done
[ "$failed" -eq 0 ] || { echo "blob memory: FAILED (more than $allowed_mb MB above the baseline)" >&2; exit 1; }
rm -rf "$work"
echo "blob memory: passed (every call within $allowed_mb MB of the baseline)"
