#!/usr/bin/env bash
# A real SuperServer under load: 16 connections over TCP call functions of every family over
# generated rows for a while, each query counting the rows whose result is wrong. Passes when no
# result was wrong, no statement failed, the server is alive at the end and its memory stayed flat
# after warm-up (RSS sampled every few seconds).
#   load_test.sh <build dir> [seconds] [connections]
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
seconds=${2:-60}
connections=${3:-16}
work=$build/load-test
rm -rf "$work"
mkdir -p "$work"
root=$work/root
trap '"$here/tests/server/superserver.sh" stop "$root"' EXIT

port=$("$here/tests/server/superserver.sh" port)
"$here/tests/server/superserver.sh" start "$root" "$build" "$port"
pid=$(cat "$root/server.pid")
export ISC_USER=SYSDBA ISC_PASSWORD
ISC_PASSWORD=$(cat "$root/password")
db=127.0.0.1/$port:$work/load.fdb
echo "CREATE DATABASE '$db' DEFAULT CHARACTER SET UTF8;" | isql-fb -q
isql-fb -q -b -i "$here/sql/declare.sql" "$db"

# 2000 rows of integers, doubles, timestamps, ASCII and Latin-1 text and blobs.
isql-fb -q -b "$db" <<'SQL'
CREATE TABLE t (i INTEGER, x DOUBLE PRECISION, ts TIMESTAMP, s VARCHAR(200), b BLOB SUB_TYPE TEXT);
COMMIT;
SET TERM ^;
EXECUTE BLOCK AS
  DECLARE n INTEGER = 0;
BEGIN
  WHILE (n < 2000) DO BEGIN
    INSERT INTO t VALUES (:n * 7919 - 5000000, :n * 1.25 - 999.5,
      DATEADD(:n * 37 HOUR TO TIMESTAMP '1890-01-01 00:00:00'),
      'row ' || :n || ' M' || ASCII_CHAR(65 + MOD(:n, 26)) || 'ller stra' || ASCII_CHAR(97 + MOD(:n, 26)),
      'line ' || :n || ASCII_CHAR(10) || 'and a second line of text');
    n = n + 1;
  END
END^
SET TERM ;^
COMMIT;
SQL

# Each query counts wrong results; every count must be 0.
cat > "$work/checks.sql" <<'SQL'
SET LIST ON;
SELECT
  SUM(IIF(vx_year(ts) = EXTRACT(YEAR FROM ts), 0, 1)) +
  SUM(IIF(dtime(ts) = DATEDIFF(DAY FROM TIMESTAMP '1900-01-01 00:00:00' TO ts), 0, 1)) +
  SUM(IIF(dayofweek(ts) = EXTRACT(WEEKDAY FROM ts) + 1, 0, 1)) +
  SUM(IIF(ageindays(ts, DATEADD(10 DAY TO ts)) = 10, 0, 1)) +
  SUM(IIF(addday(ts, 3) = DATEADD(3 DAY TO ts), 0, 1)) +
  SUM(IIF(f_bin_and(i, 255) = BIN_AND(i, 255), 0, 1)) +
  SUM(IIF(zahlrunden(x, 0) = ROUND(x, 0), 0, 1)) +
  SUM(IIF(doubleabs(x) = ABS(x), 0, 1)) +
  SUM(IIF(ABS(lb2kg(kg2lb(x)) - x) <= 1e-9 * ABS(x), 0, 1)) +
  SUM(IIF(vx_upper(s) = UPPER(s), 0, 1)) +
  SUM(IIF(stringlength(s) = CHAR_LENGTH(s), 0, 1)) +
  SUM(IIF(vx_reverse(vx_reverse(s)) = s, 0, 1)) +
  SUM(IIF(vx_replace(s, 'row', 'ROW') = REPLACE(s, 'row', 'ROW'), 0, 1)) +
  SUM(IIF(CHAR_LENGTH(padleft(s, '*', 210)) = 210, 0, 1)) +
  SUM(IIF(soundex(s) STARTING WITH 'R', 0, 1)) +
  SUM(IIF(CHAR_LENGTH(encryptmd5(s)) = 32, 0, 1)) +
  SUM(IIF(blobsize(b) = OCTET_LENGTH(b), 0, 1)) +
  SUM(IIF(bloblinecount(b) = 2, 0, 1)) +
  SUM(IIF(uuidversion(uuid4()) = 'V4', 0, 1)) +
  SUM(IIF(roman2arabic(arabic2roman(MOD(ABS(i), 3999) + 1)) = MOD(ABS(i), 3999) + 1, 0, 1)) +
  SUM(IIF(hextoint(inttohex(i, 8)) = i, 0, 1))
  AS wrong
FROM t;
SQL

worker() {
    local k=$1 end=$(( $(date +%s) + seconds )) runs=0
    while [ "$(date +%s)" -lt "$end" ]; do
        isql-fb -q -i "$work/checks.sql" "$db" > "$work/worker$k.out" 2>&1 || true
        if ! grep -q -E '^WRONG +0$' "$work/worker$k.out"; then
            echo "connection $k, run $runs:"; cat "$work/worker$k.out"
            return 1
        fi
        runs=$((runs + 1))
    done
    echo "$runs" > "$work/worker$k.runs"
}

rss() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status"; }
pids=()
for k in $(seq "$connections"); do worker "$k" & pids+=($!); done
samples=()
while kill -0 "${pids[0]}" 2>/dev/null; do
    samples+=("$(rss)")
    sleep 5
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
kill -0 "$pid" || { echo "the server died"; exit 1; }
runs=$(cat "$work"/worker*.runs 2>/dev/null | awk '{s += $1} END {print s + 0}')
rows=$((runs * 2000))
echo "RSS samples (kB): ${samples[*]}"
echo "$connections connections, $seconds s: $runs check runs, $rows rows x 21 checks, status $status"
[ "$status" -eq 0 ] || exit 1
# Flat after warm-up: the last sample within 10 MB of the one a third of the way in.
n=${#samples[@]}
if [ "$n" -ge 3 ]; then
    warm=${samples[$((n / 3))]} last=${samples[$((n - 1))]}
    [ $((last - warm)) -lt 10240 ] || { echo "server memory grew from $warm kB to $last kB"; exit 1; }
fi
echo "no wrong result, the server alive, its memory flat"
