#!/usr/bin/env bash
# The functions through the embedded engine in several locales: tests/reliability/locale.sql run
# by isql-fb under LC_ALL=C, de_DE.ISO-8859-1, tr_TR.ISO-8859-9, tr_TR.UTF-8 and de_DE.UTF-8
# must print locale.out every time. The engine runs inside isql, which takes its LC_CTYPE from
# the environment (the character classes and case mapping the library used to follow).
#   tests/reliability/locale.sh <folder of vexal.so> <work dir> <locale folder (make_locale.sh)>
# Exits 77 (skipped) when none of the locales other than C is there.
set -euo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
sandbox=$here/tools/sandbox.sh
lib=$1 work=$2 locales=$(cd "$3" && pwd)
sql=$here/tests/reliability/locale.sql expected=$here/tests/reliability/locale.out
root=$work/root db=$work/locale.fdb

mkdir -p "$work"
"$sandbox" root "$root" "$lib"
# Firebird 3 reads the keywords of plugins.conf through toupper and refuses its lines in the
# Turkish locales ("illegal line"); without the file it takes its built-in plugins, which is all
# a UDF needs.
rm -f "$root/plugins.conf"
LC_ALL=C "$sandbox" db "$root" "$db" UTF8

failed=0 tried=0
for loc in C de_DE.ISO-8859-1 tr_TR.ISO-8859-9 tr_TR.UTF-8 de_DE.UTF-8; do
    if [ "$loc" != C ] && [ ! -d "$locales/$loc" ]; then
        echo "$loc: not compiled, left out"
        continue
    fi
    [ "$loc" = C ] || tried=$((tried + 1))
    actual=$work/locale.$loc.actual
    # "-I", not "-i": isql upper-cases its switches in the process locale, and in Turkish 'i'
    # does not become 'I'.
    LOCPATH=$locales LC_ALL=$loc "$sandbox" isql "$root" "$db" -I "$sql" > "$actual" 2>&1 || true
    if diff -u "$expected" "$actual"; then
        echo "$loc: same results"
    else
        echo "FAILED: other results in $loc (output in $actual)" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] || exit 1
[ "$tried" -gt 0 ] || { echo "no locale but C compiled: skipped"; exit 77; }
