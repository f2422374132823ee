#!/usr/bin/env bash
# Fails when a generated file in the tree differs from what the catalog gives now.
set -euo pipefail
gen=$1 src=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/src/frame" "$tmp/sql" "$tmp/docs" "$tmp/udr"
"$gen" "$tmp" >/dev/null
status=0
for f in src/vexal.map sql/declare.sql sql/declare_compact.sql sql/drop.sql sql/upgrade.sql sql/examples.sql sql/examples_udr.sql sql/nulls.sql docs/functions.md docs/overview.md src/frame/entries.h udr/thunks.inc sql/create_udr.sql; do
    if ! diff -u "$src/$f" "$tmp/$f"; then
        echo "$f is stale: run cmake --build <build> --target regen" >&2
        status=1
    fi
done
exit $status
