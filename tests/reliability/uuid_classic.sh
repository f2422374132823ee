#!/usr/bin/env bash
# Version 1 UUIDs from the processes of a real Classic server (one process per connection, started
# by systemd-socket-activate on a loopback port, in a private root). Fails on any repeated UUID
# and on any node and clock sequence that two connections shared.
#   tests/reliability/uuid_classic.sh pool [claims (16383)] [rows (200000)] [build folder]
#       a usable state file; one connection stays, making UUIDs, while <claims> others come and
#       go, each making one; then it and a new one make <rows> UUIDs together. With 16383, the new
#       one is the 16385th claim: a counter of claims would give it the first one's sequence.
#   tests/reliability/uuid_classic.sh crowd [connections (1000)] [rows (1000)] [build folder]
#       a state file that cannot be used (a folder under its name); <connections> connections
#       open at once make <rows> UUIDs of each version 1 kind
# VEXAL_UDF_DIR names another folder's vexal.so to test (an older build, say): default the build's.
# VEXAL_BUILT=1: the build is done already (as under ctest), nothing is built.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
mode=${1:?pool or crowd}
case "$mode" in
pool) count=${2:-16383} rows=${3:-200000} ;;
crowd) count=${2:-1000} rows=${3:-1000} ;;
*) echo "usage: $0 pool|crowd [count] [rows] [build folder]" >&2; exit 2 ;;
esac
build=$(cd "${4:-$here/build}" && pwd)
command -v systemd-socket-activate >/dev/null || { echo "no systemd-socket-activate: skipped"; exit 77; }
[ -n "${VEXAL_BUILT:-}" ] || cmake --build "$build" -j "${VEXAL_JOBS:-4}" --target vexal uuid_classic >/dev/null
udf=${VEXAL_UDF_DIR:-$build}
work=$(mktemp -d)
root=$work/root
trap '"$here/tests/server/classic.sh" stop "$root"; rm -rf "$work"' EXIT
chmod 755 "$work"

port=$("$here/tests/server/superserver.sh" port)
tmp=$work/tmp
mkdir -p "$tmp"
# A folder under the state file's name: no process can use the file.
[ "$mode" = pool ] || mkdir "$tmp/uuid.state"
"$here/tests/server/classic.sh" start "$root" "$udf" "$port" "$tmp"
export ISC_USER=SYSDBA ISC_PASSWORD
ISC_PASSWORD=$(cat "$root/password")
db=127.0.0.1/$port:$work/uuid.fdb
echo "CREATE DATABASE '$db';" | isql-fb -q
isql-fb -q -b -i "$here/sql/declare.sql" "$db"
isql-fb -q -b "$db" <<'SQL'
CREATE TABLE n (i INTEGER);
COMMIT;
SET TERM ^;
EXECUTE BLOCK AS DECLARE k INTEGER = 0; BEGIN WHILE (k < 1000) DO BEGIN INSERT INTO n VALUES (:k); k = k + 1; END END^
SET TERM ;^
COMMIT;
SQL
start=$(date +%s)
status=0
"$build/tests/reliability/uuid_classic" "$mode" "$db" "$count" "$rows" || status=$?
echo "$mode: $(($(date +%s) - start)) s, status $status"
exit $status
