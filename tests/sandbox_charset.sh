#!/usr/bin/env bash
# ./vexal sql talks to the sandbox database (UTF8) in UTF8: non-ASCII text reaches the functions
# as characters, not as UTF-8 bytes.
#   sandbox_charset.sh <build dir>
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
out=$(VEXAL_BUILD=$(cd "$1" && pwd) "$here/vexal" sql -e "SET LIST ON;
SELECT padleft('Größe', '*', 8) AS p, vx_upper('größe') AS u, stringlength('Größe') AS n FROM rdb\$database;")
expected='P ***Größe
U GRÖßE
N 5'
got=$(echo "$out" | awk 'NF == 2 {print $1, $2}')
[ "$got" = "$expected" ] || { echo "expected:"; echo "$expected"; echo "got:"; echo "$out"; exit 1; }
echo "Größe went through ./vexal sql as characters"
