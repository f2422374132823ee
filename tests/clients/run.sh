#!/usr/bin/env bash
# The client example of docs/clients.md against the SQL tests' UTF8 database (every function
# declared): what it prints must be tests/clients/perl_example.out.
#   run.sh <work dir of the SQL tests>
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$1
root=$(cd "$work/root-UTF8" && pwd)
if ! perl -MDBD::Firebird -e 1 2>/dev/null; then
    echo "DBD::Firebird is not installed (Debian: libdbd-firebird-perl)" >&2
    exit 77
fi
copy=$work/client.UTF8.fdb
cp "$work/UTF8.fdb" "$copy"
trap 'rm -f "$copy"' EXIT
FIREBIRD=$root FIREBIRD_LOCK=$root/lock TMP=$root/tmp ISC_USER=SYSDBA \
    perl "$here/perl_example.pl" "$copy" > "$work/perl_example.actual" 2>&1 || true
diff -u "$here/perl_example.out" "$work/perl_example.actual"
