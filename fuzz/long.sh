#!/usr/bin/env bash
# The long fuzz run: libFuzzer's fork mode over N processes for a given time, with a corpus
# that persists between runs (build-fuzz/fuzz-long/corpus). Findings land in
# build-fuzz/fuzz-long/ as crash-*, timeout-*, oom-* files; the run goes on after them, and
# exits non-zero at its end when it found anything. A call may ask for at most 64 MB at once, as
# in the smoke run.
#   fuzz/long.sh [seconds (default 3600)] [processes (default 8)]
# Figures: the last "#N" line of the log is the number of executions, "cov:" the edges covered.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-3600}
procs=${2:-8}
bin=$("$here/fuzz/build.sh" "$here/build-fuzz")
work=$here/build-fuzz/fuzz-long
mkdir -p "$work/corpus" "$work/seeds" "$work/tmp"
# Findings of an earlier run are not this run's.
rm -f "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-*
VEXAL_FUZZ_WRITE_SEEDS="$work/seeds" "$bin"
cd "$work"
TMP="$work/tmp" TEMP="$work/tmp" \
    "$bin" -fork="$procs" -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1 \
    -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -malloc_limit_mb=64 -max_len=4096 \
    -artifact_prefix="$work/" corpus "$here/fuzz/corpus" "$here/fuzz/regressions" seeds 2>&1 | tee "$work/log" |
    grep -E --line-buffered '^#[0-9]+: |INFO: exiting|crash|timeout|oom' || true
echo "executions and coverage: $(grep -E '^#[0-9]+: ' "$work/log" | tail -1)"
if ls "$work"/crash-* "$work"/timeout-* "$work"/oom-* "$work"/leak-* 2>/dev/null; then
    echo "findings above: replay with VEXAL_FUZZ_VERBOSE=1 $bin FILE" >&2
    exit 1
fi
echo "no findings"
