#!/usr/bin/env bash
# Builds the Debian package, installs it into this machine with dpkg, runs the tour against the
# installed module and scripts in an embedded sandbox, and removes the package again.
# Needs root; skipped (exit 77) otherwise or when a vexal package is already installed.
#   deb_test.sh <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "$1" && pwd)
[ "$(id -u)" -eq 0 ] || { echo "not root: skipped"; exit 77; }
if dpkg-query -W -f='${Status}' vexal 2>/dev/null | grep -q 'install ok installed'; then
    echo "a vexal package is installed already: skipped"
    exit 77
fi
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/vexal_*_amd64.deb)
udf=/usr/lib/x86_64-linux-gnu/firebird/3.0/UDF
trap 'dpkg -r vexal >/dev/null 2>&1 || true' EXIT
dpkg -i "$deb" >/dev/null
test -f "$udf/vexal.so" && test -f /usr/share/vexal/sql/declare.sql && test -f /usr/share/vexal/docs/functions.md
nm -D --defined-only "$udf/vexal.so" | grep -c " T dtime$" >/dev/null

work=$build/deb-test
rm -rf "$work"
"$here/tools/sandbox.sh" root "$work/root" "$udf"
rm -f "$work/tour.fdb"
printf "CREATE DATABASE '%s' USER 'SYSDBA' DEFAULT CHARACTER SET UTF8;\n" "$work/tour.fdb" |
    FIREBIRD=$work/root FIREBIRD_LOCK=$work/root/lock isql-fb -q
"$here/tools/sandbox.sh" isql "$work/root" "$work/tour.fdb" -b -i /usr/share/vexal/sql/declare.sql
"$here/tools/sandbox.sh" isql "$work/root" "$work/tour.fdb" -b -i /usr/share/vexal/sql/tour.sql > "$work/tour.out"
grep -c 'MMXXVI' "$work/tour.out" >/dev/null

dpkg -r vexal >/dev/null
trap - EXIT
[ ! -e "$udf/vexal.so" ] && [ ! -e /usr/share/vexal ] || { echo "files left behind after dpkg -r"; exit 1; }
echo "packaged $(basename "$deb"), installed, toured and removed"
