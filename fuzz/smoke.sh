#!/usr/bin/env bash
# The short fuzz run of the test command: the harness's own test (it must catch deliberately
# broken entry points), fresh seeds for every function of the catalog, the committed corpus and
# the reproducers of fuzz/regressions replayed, then fuzzing for VEXAL_FUZZ_SECONDS (default
# 60). Fails on any finding and when a function was never called.
#   fuzz/smoke.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bin=$("$here/fuzz/build.sh" "${1:-$here/build-fuzz}")
seconds=${VEXAL_FUZZ_SECONDS:-60}
work=$(dirname "$(dirname "$bin")")/fuzz-smoke
rm -rf "$work"
mkdir -p "$work/seeds" "$work/new" "$work/tmp"
"$(dirname "$bin")/fuzz_selftest" --gtest_brief=1 >"$work/selftest.log" 2>&1 ||
    { cat "$work/selftest.log"; echo "fuzz smoke: the harness's own test FAILED" >&2; exit 1; }
VEXAL_FUZZ_WRITE_SEEDS="$work/seeds" "$bin"

# The UUID generator writes its state file into TMP: keep it in the run's own folder. Three
# quarters of the time in the C locale, the rest in a Latin-1 one (other character classes,
# decimal comma), where it can be made. No call may ask for more than 64 MB at once (an input is
# at most a few hundred KB, so only a size taken on trust from a record would); -rss_limit_mb
# alone would also set that limit to 4096 MB.
fuzz() {  # fuzz <seconds> <stats file> [environment ...]
    local seconds=$1 stats=$2 status=0
    shift 2
    env TMP="$work/tmp" TEMP="$work/tmp" VEXAL_FUZZ_STATS="$stats" "$@" \
        "$bin" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -malloc_limit_mb=64 -max_len=4096 \
        -print_final_stats=1 -artifact_prefix="$work/" "$work/new" "$here/fuzz/corpus" \
        "$here/fuzz/regressions" "$work/seeds" > "$work/log" 2>&1 || status=$?
    grep -E '^(#[0-9]+ +(INITED|DONE)|Done |vexal: )|stat::number_of_executed_units|stat::peak_rss' "$work/log" || true
    if [ "$status" -ne 0 ]; then
        sed -n '/==== vexal: broken rule/,$p;/ERROR: AddressSanitizer/,$p;/runtime error/,$p' "$work/log" | head -60
        echo "fuzz smoke: FAILED (log: $work/log). Replay a reproducer with:" >&2
        echo "  VEXAL_FUZZ_VERBOSE=1 $* $bin $work/crash-*" >&2
        exit 1
    fi
}
"$here/tests/reliability/make_locale.sh" "$work/locales"
if [ -d "$work/locales/de_DE.ISO-8859-1" ]; then
    fuzz $((seconds * 3 / 4)) "$work/stats"
    echo "-- in the locale de_DE.ISO-8859-1:"
    fuzz $((seconds / 4)) "$work/stats.locale" LOCPATH="$work/locales" VEXAL_FUZZ_LOCALE=de_DE.ISO-8859-1
else
    fuzz "$seconds" "$work/stats"
fi
never=$(awk '$1 == 0 { print $2 }' "$work/stats")
if [ -n "$never" ]; then
    echo "fuzz smoke: FAILED, never called: $never" >&2
    exit 1
fi
echo "fuzz smoke: passed"
