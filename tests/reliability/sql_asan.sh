#!/usr/bin/env bash
# The SQL suite and the catalog examples through the embedded engine with the AddressSanitizer
# build of vexal.so loaded (the ASan runtime preloaded into isql-fb), in a UTF8 and a NONE
# database. Fails on a wrong result and on any sanitizer report.
#   tests/reliability/sql_asan.sh [sanitizer build folder (default build-asan)]
set -uo pipefail
here=$(cd "$(dirname "$0")/../.." && pwd)
build=$(cd "${1:-$here/build-asan}" && pwd)
[ -f "$build/vexal.so" ] || { echo "no $build/vexal.so: build it with -DVEXAL_SANITIZE=ON" >&2; exit 1; }
runtime=$(gcc -print-file-name=libasan.so)
work=$build/sql-asan
rm -rf "$work"
mkdir -p "$work/reports"
# The engine keeps some memory to the end of the process: leaks are not judged here.
export LD_PRELOAD=$runtime ASAN_OPTIONS="detect_leaks=0:halt_on_error=1:log_path=$work/reports/asan"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$work/reports/ubsan"
# one <charset> <file.sql or "examples">
one() {
    local cs=$1 f=$2 name
    name=$(basename "$f" .sql)
    if [ "$f" = examples ]; then set -- examples "$build" "$work" "$cs"; else set -- run "$build" "$work" "$cs" "$f"; fi
    "$here/tests/sql/run.sh" "$@" > "$work/$name.$cs.diff" 2>&1 ||
        { echo "FAILED: $name in $cs"; head -20 "$work/$name.$cs.diff"; return 1; }
}
export -f one
export here build work
failed=0
for cs in UTF8 NONE; do
    "$here/tests/sql/run.sh" setup "$build" "$work" "$cs" >/dev/null || { echo "setup of $cs failed" >&2; exit 1; }
    # Each file runs on a copy of the database of its own, so they run side by side.
    printf '%s\n' "$here"/tests/sql/*.sql examples | xargs -P "${VEXAL_JOBS:-4}" -I{} bash -c 'one "$@"' _ "$cs" {} ||
        failed=1
done
if ls "$work/reports"/* >/dev/null 2>&1; then
    head -50 "$work/reports"/*
    echo "sql under ASan: sanitizer reports above" >&2
    exit 1
fi
[ "$failed" -eq 0 ] || exit 1
echo "sql under ASan: $(ls "$here"/tests/sql/*.sql | wc -l) files and the examples in UTF8 and NONE, no report"
